#pragma once

#include "data/BasesClubs.h"

#include <QDialog>

#include <optional>
#include <vector>

class QScrollArea;
class QShowEvent;
class QToolButton;
class TFcadreBaseLicencies;

// " Choix du club": exactly one club of the club list is ticked; its position in basesClubs goes
// in indexBaseChoisie (-1 when the window closes without a choice).
class TFclubs : public QDialog {
    Q_OBJECT

public:
    explicit TFclubs(QWidget* parent = nullptr);

    QToolButton* BTNselection;
    QToolButton* BTNfermer;
    QScrollArea* SBbases;

    void FormShow();
    void BTNselectionClick();
    void BTNfermerClick();
    const std::vector<TFcadreBaseLicencies*>& lignes() const { return m_lignes; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void detruireLignes();

    QWidget* m_panneau;
    std::vector<TFcadreBaseLicencies*> m_lignes;
};

// Shows the window modally over parent; indexBaseChoisie afterwards.
int choisirClub(QWidget* parent);
// The club chosen in the window, copied (an import that follows may rebuild the club list);
// nothing when the window closes without a choice. indexBaseChoisie is left at -1.
std::optional<typeBase> choisirBaseClub(QWidget* parent);
