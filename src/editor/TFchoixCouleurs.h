#pragma once

#include <QDialog>
#include <QList>

class PanneauOnglet;
class QLabel;
class QScrollArea;
class QToolButton;

// "Choix des couleurs": the workbook's tabs as bars; a double click on one chooses its colour,
// kept at once in its tab row.
class TFchoixCouleurs : public QDialog {
    Q_OBJECT

public:
    explicit TFchoixCouleurs(QWidget* parent = nullptr);

    QToolButton* BTNfermer;
    QLabel* PNaide;
    QScrollArea* SBonglets;

    void FormShow();
    void choisirCouleur(PanneauOnglet* panneau);
    void BTNfermerClick();
    const QList<PanneauOnglet*>& panneaux() const { return m_panneaux; }

    void reject() override {} // no title-bar button: only BTNfermer closes

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<PanneauOnglet*> m_panneaux;
};
