#pragma once

#include "data/BasesClubs.h"

#include <QDialog>

#include <optional>
#include <vector>

class QScrollArea;
class QShowEvent;
class QToolButton;
class TFcadreBaseLicencies;

// " Choix du club": exactly one club of the club list is ticked; that club is what the window
// answers (its position in basesClubs is also left in indexBaseChoisie, -1 when the window closes
// without a choice, for the windows that take it from there).
class TFclubs : public QDialog {
    Q_OBJECT

public:
    explicit TFclubs(QWidget* parent = nullptr);

    // Shows the window modally; the club chosen, copied (an import that follows may rebuild the
    // club list), nothing when the window closes without a choice. indexBaseChoisie is left at -1.
    std::optional<typeBase> choisirBase();
    // Picks the entry at that position in basesClubs (-1: none) and closes the window.
    void choisir(int index);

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
    int m_index = -1;
};
