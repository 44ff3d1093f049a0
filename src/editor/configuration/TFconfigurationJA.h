#pragma once

#include "config/JugesArbitresConfiguration.h"

#include <QDialog>

class FenetresEditeur;
class QLineEdit;
class QMenu;
class QPushButton;
class QShowEvent;
class QTableWidget;
class QToolButton;

// "Configuration Juge Arbitre": the address book of referees that the referee block of a sheet
// fills its referee from. The form shows the card of JugesArbitresConfiguration, which does the
// work; the window searches, asks and shows. Each save and destroy writes the configuration file;
// closing writes nothing more.
class TFconfigurationJA : public QDialog {
    Q_OBJECT

public:
    explicit TFconfigurationJA(FenetresEditeur& fenetres, QWidget* parent = nullptr);

    QToolButton* BTNbases;
    QToolButton* BTNchargerIni;
    QMenu* PopupMenuSelJA;
    QToolButton* BTNsauvegarde;
    QToolButton* BTNgomme;
    QToolButton* BTNdetruire;
    QToolButton* BTNfermer;
    QTableWidget* grille;
    QPushButton* BTNclub;
    QLineEdit* champJAclub;
    QLineEdit* champJAnumeroClub;
    QLineEdit* champJAnom;
    QToolButton* BTNlancerRechercheVexoJA;
    QLineEdit* champJAprenom;
    QLineEdit* champJAville;
    QLineEdit* champJAcodepostal;
    QLineEdit* champJAnumerolicence;

    const JugesArbitresConfiguration& livre() const { return m_ja; }

    void FormShow();
    void BTNbasesClick();
    void BTNclubClick();
    // Left button: the search by name; right button: the club's list.
    void BTNlancerRechercheVexoJAMouseDown(Qt::MouseButton bouton);
    // Enter in the licence field.
    void champJAnumerolicenceKeyDown();
    void BTNgommeClick();
    void BTNdetruireClick();
    void BTNsauvegardeClick();
    void BTNfermerClick();
    void choixJAClick(int idJA);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chargerListeJA();
    // The menu and the grid from the book's list as last read.
    void remplirListe();
    void remplirGrilleJA();
    void lireFiche();
    void afficherFiche();

    FenetresEditeur& m_fenetres;
    JugesArbitresConfiguration m_ja;
};
