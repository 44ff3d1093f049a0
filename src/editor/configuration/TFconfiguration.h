#pragma once

#include "config/JourneesConfiguration.h"
#include "editor/controles/EntreesEnregistrees.h"

#include <QDialog>

class FenetresEditeur;
class QCloseEvent;
class QLineEdit;
class QMenu;
class QScrollArea;
class QShowEvent;
class QTabBar;
class QToolButton;
class TChampDate;
class TRadioGroup;

// "  Les fichiers de configuration ": the match blocks of seven consecutive match days (venue,
// league, presentation, date, teams, referee), prepared once per phase and saved as a named set
// of the configuration file for the match-block window to offer later. One tab per day; the form
// shows the state of JourneesConfiguration, which does the work; the window asks, searches and
// shows. It closes only through its question.
class TFconfiguration : public QDialog {
    Q_OBJECT

public:
    explicit TFconfiguration(FenetresEditeur& fenetres, QWidget* parent = nullptr);

    QToolButton* BTNbases;
    QToolButton* BTNchargerIni;
    QMenu* PopupMenuSelJournee;
    QToolButton* BTNcopierJournee;
    QToolButton* BTNgomme;
    QToolButton* BTNcorbeille;
    QToolButton* BTNnumeroter;
    QToolButton* BTNfermer;
    QTabBar* TCrencontre;
    QScrollArea* defilement;

    QLineEdit* champLieuRencontre;
    QLineEdit* champLigueRencontre;
    QLineEdit* champDivisionRencontre;
    QLineEdit* champPouleRencontre;
    QLineEdit* champtitreGeneral;
    TRadioGroup* RGphase;
    TRadioGroup* RGcomptage;
    TRadioGroup* RGmanches;
    TRadioGroup* RGniveau;
    TRadioGroup* RGtypeRencontre;
    TRadioGroup* RGcolonneCartons;
    TRadioGroup* RGpointsSets;
    TChampDate* DateRencontreCFG;
    QLineEdit* champHeure;
    QLineEdit* champMinutes;

    QToolButton* BTNclubLocal;
    QToolButton* BTNententeLocal;
    QLineEdit* champNomClubL;
    QLineEdit* champNumeroClubL;
    QLineEdit* champNomEntenteL;
    QLineEdit* champNumeroEntenteL;
    QLineEdit* champNumeroEquipeL;
    QToolButton* BTNclubVisiteur;
    QToolButton* BTNententeVisiteur;
    QLineEdit* champNomClubV;
    QLineEdit* champNumeroClubV;
    QLineEdit* champNomEntenteV;
    QLineEdit* champNumeroEntenteV;
    QLineEdit* champNumeroEquipeV;

    QToolButton* BTNclubJA;
    QToolButton* BTNlancerRechercheVexoJA;
    QLineEdit* champNomJA;
    QLineEdit* champPrenomJA;
    QLineEdit* champAdresseJA;
    QLineEdit* champVilleJA;
    QLineEdit* champClubJA;
    QLineEdit* champNumeroClubJA;
    QLineEdit* champNumeroLicenceJA;

    const JourneesConfiguration& journees() const { return m_journees; }

    void FormShow();
    void BTNbasesClick();
    void BTNcopierJourneeClick();
    void BTNgommeClick();
    void BTNcorbeilleClick();
    void BTNnumeroterClick();
    void choixFichierJourneeClick(int index);
    void BTNlancerRechercheVexoJAMouseDown(Qt::MouseButton bouton);
    void champLigueRencontreKeyUp(int touche);
    // The close question, asked when the days differ from those the window opened with or loaded;
    // the window closes when it allows.
    void FormCloseQuery();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void construireFormulaire();
    void remplirMenu();
    void numeroterOnglets();
    void choisirOnglet(int n);
    void TCrencontreChange(int nouveau);
    void afficherJourneeCFG(int n);
    typeRencontreCFG journeeAffichee() const;
    bool releverJourneeCFG(int n);
    // The club chosen in the club list into those two fields; false when the choice was cancelled.
    bool choisirClubDans(QLineEdit* nom, QLineEdit* numero);
    bool completerLigue();

    // What a save would write: the seven days, the one shown as its fields hold it, and the number
    // of the first.
    using Entrees = std::pair<std::array<typeRencontreCFG, JourneesConfiguration::k_journees>, int>;
    Entrees aEnregistrer() const;

    FenetresEditeur& m_fenetres;
    JourneesConfiguration m_journees;
    int m_onglet = 0;
    EntreesEnregistrees m_entrees;
};
