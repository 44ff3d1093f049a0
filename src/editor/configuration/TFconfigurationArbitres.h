#pragma once

#include "config/ArbitresConfiguration.h"

#include <QDialog>

class FenetresEditeur;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;
class QToolButton;

// "Configuration : Arbitres": the usual potential umpires of the venue, added from the three fields
// (typed, or filled by a licensee search in the chosen club) and removed from the grid's first
// column; the list is written back with the configuration file whenever the window closes.
class TFconfigurationArbitres : public QDialog {
    Q_OBJECT

public:
    explicit TFconfigurationArbitres(FenetresEditeur& fenetres, QWidget* parent = nullptr);

    QLabel* PNremarque;
    QLineEdit* Enom;
    QLineEdit* Eprenom;
    QLineEdit* Elicence;
    QLineEdit* champNumeroClub;
    QLineEdit* champNomClub;
    QPushButton* BTNclub;
    QPushButton* BTNvexo;
    QPushButton* BTNJAenregistrer;
    QTableWidget* grilleARB;
    QToolButton* BTNbases;
    QToolButton* BTNfermer;

    const ArbitresConfiguration& liste() const { return m_liste; }

    void FormShow();
    void FormCloseQuery();
    void BTNbasesClick();
    void BTNclubClick();
    // Left button: the search by name; right button: the club's list.
    void BTNvexoMouseDown(Qt::MouseButton bouton);
    void BTNJAenregistrerClick();
    // A press in the first column of an umpire's row removes that umpire.
    void grilleARBMouseDown(int ligne, int colonne);
    void BTNfermerClick();
    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void afficherArbitres();

    FenetresEditeur& m_fenetres;
    ArbitresConfiguration m_liste;
    bool m_listeChargee = false;
};
