#pragma once

#include "data/TypesFeuille.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QMenu;
class QToolButton;
class ServicesPrincipale;
class FenetresEditeur;
class TRadioGroup;
class TcadreJoueur;

// One side's line-up of the current sheet (side from equipeEnSaisie; Tag 1 side A, 2 side X on
// the way in): club, joint team, team number, receiving side, forfeit, captain and six player
// lines. Saving hands the whole line-up to the data core, which checks it and writes it at once;
// Tag is then 1 and the window closes. Abandon: Tag 0.
class TFsaisieJoueurs : public QDialog {
    Q_OBJECT

public:
    TFsaisieJoueurs(ServicesPrincipale& services, FenetresEditeur& fenetres, QWidget* parent = nullptr);

    int Tag = 0;

    QLineEdit* champNumeroClub;
    QLineEdit* champNomClub;
    QToolButton* BTNclub;
    QLineEdit* champNumeroEntente;
    QLineEdit* champNomEntente;
    QToolButton* BTNentente;
    QLineEdit* champNumeroEquipe;
    TRadioGroup* RadioGroupEquipeRecevante;
    QCheckBox* CBforfait;
    QLineEdit* champNomCapitaine;
    QLineEdit* champPrenomCapitaine;
    QLineEdit* champNumeroLicenceCapitaine;
    QToolButton* BTNvexoCapitaine;
    std::array<TcadreJoueur*, 6> cadreJoueur{};
    QToolButton* BTNbases;
    QToolButton* BTNequipeType;
    QMenu* PopupMenuSelEquipe;
    QToolButton* BTNsauvegardeJoueurs;
    QToolButton* BTNabandonJoueurs;
    QMenu* PopupMenuLigues;
    QMenu* Ligues1;
    QMenu* Comites1;

    void FormShow();
    void BTNsauvegardeJoueursClick();
    void BTNabandonJoueursClick();
    void reject() override { BTNabandonJoueursClick(); }

    void champNumeroClubKeyDown();
    void champNumeroEntenteKeyDown();
    void champNumeroEquipeKeyDown();
    // Left button: the club choice; any other: the league and committee menu.
    void BTNclubMouseDown(Qt::MouseButton bouton);
    void BTNententeMouseDown(Qt::MouseButton bouton);
    void choisirLigue(const QString& libelle);
    void choisirComite(const QString& libelle);
    void CBforfaitClick();
    void cadreJoueur1BTNinitialiserJoueurClick(int ligne);
    void BTNbasesClick();
    void choisirEquipeType(int idTable);

    // The lookups by licence number.
    void cadreJoueur1champNumeroLicenceJKeyDown(int ligne);
    void champNumeroLicenceCapitaineKeyDown();
    void cadreJoueur1BTNlancerRechercheVexoJAMouseDown(int ligne, Qt::MouseButton bouton);
    void BTNvexoCapitaineMouseDown(Qt::MouseButton bouton);

    // Lines shown in the sheet's format.
    int lignes() const { return m_lignes; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    int cote() const { return m_cote; }
    void remplirMenuEquipesType();
    void viderLigne(int ligne);
    bool equipeForfait();
    void remplirLigne(int ligne, const typeInscrit& inscrit);
    // The captain's name and first name written as a player line shows them.
    void remplirCapitaine(const typeInscrit& inscrit);
    QString numeroClub() const;
    QString numeroEntente() const;
    // The club (or joint team) chosen in the club list, its base imported when the workbook has
    // none of its players.
    void choisirClubDeBase(QLineEdit* numero, QLineEdit* nom, bool club);
    // A licensee picked in the search windows of the team's clubs; nothing when none was.
    std::optional<typeInscrit> rechercherDansLesBases(Qt::MouseButton bouton);
    // Without a club: the licence typed looked up on the federation's server (asked once per
    // opening); its monthly points kept.
    std::optional<typeInscrit> rechercherSurLeWeb(QLineEdit* champLicence);

    ServicesPrincipale& m_services;
    FenetresEditeur& m_fenetres;
    int m_cote = 0;
    int m_lignes = 0;
    std::array<bool, 6> m_absents{};
    bool m_rechercheWebAcceptee = false;
    QToolButton* m_boutonLigues = nullptr;
};
