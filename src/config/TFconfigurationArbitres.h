#pragma once

#include "config/ArbitresConfiguration.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;
class QToolButton;

// "Configuration : Arbitres": the usual potential umpires of the venue, added from the three fields
// and removed from the grid's first column; the list is written back with the configuration file
// whenever the window closes.
class TFconfigurationArbitres : public QDialog {
    Q_OBJECT

public:
    explicit TFconfigurationArbitres(QWidget* parent = nullptr);

    QLabel* PNremarque;
    QLineEdit* Enom;
    QLineEdit* Eprenom;
    QLineEdit* Elicence;
    QPushButton* BTNJAenregistrer;
    QTableWidget* grilleARB;
    QToolButton* BTNfermer;

    const ArbitresConfiguration& liste() const { return m_liste; }

    void FormShow();
    void FormCloseQuery();
    void BTNJAenregistrerClick();
    // A press in the first column of an umpire's row removes that umpire.
    void grilleARBMouseDown(int ligne, int colonne);
    void BTNfermerClick();
    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void afficherArbitres();

    ArbitresConfiguration m_liste;
    bool m_listeChargee = false;
};
