#pragma once

#include "config/EquipeTypeConfiguration.h"

#include <QDialog>

#include <array>

class FenetresEditeur;
class QLineEdit;
class QMenu;
class QShowEvent;
class QToolButton;
class TcadreJoueur;

// "  Configuration Equipe type": the usual composition of a team kept in the configuration file
// (the club, the joint team, the captain and eight players taken from the club licence bases), for
// the line-up window to offer later. The form shows the state of EquipeTypeConfiguration, which
// does the work; the window asks, searches and shows.
class TFconfigurationEquipe : public QDialog {
    Q_OBJECT

public:
    explicit TFconfigurationEquipe(FenetresEditeur& fenetres, QWidget* parent = nullptr);

    QToolButton* BTNbases;
    QToolButton* BTNchargerIni;
    QMenu* PopupMenuSelEquipe;
    QToolButton* BTNsauvegarde;
    QToolButton* BTNgomme;
    QToolButton* BTNdetruire;
    QToolButton* BTNfermer;
    QToolButton* BTNclubLocal;
    QToolButton* BTNententeLocal;
    QLineEdit* champNumeroClub;
    QLineEdit* champNumeroEntente;
    TcadreJoueur* cadreCapitaine;
    // cadreJoueur1 to cadreJoueur8 at [0] to [7].
    std::array<TcadreJoueur*, EquipeTypeConfiguration::k_joueurs> cadreJoueur{};

    const EquipeTypeConfiguration& equipe() const { return m_equipe; }

    void FormShow();
    void BTNbasesClick();
    void BTNclubLocalClick();
    void BTNententeLocalClick();
    // Place 0 the captain, 1 to 8 the players.
    void rechercherJoueur(int place, Qt::MouseButton bouton);
    void effacerJoueur(int place);
    void BTNsauvegardeClick();
    void BTNgommeClick();
    void BTNdetruireClick();
    void choixEquipeTypeClick(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chargerListeEquipesTypes();
    void remplirMenu();
    void afficher();
    TcadreJoueur* cadre(int place) const;

    FenetresEditeur& m_fenetres;
    EquipeTypeConfiguration m_equipe;
};
