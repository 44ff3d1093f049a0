#pragma once

#include <QObject>

#include <optional>

class FenetreCartouche;
class QMenu;
class QWidget;
class ServicesPrincipale;
class TFarbitrage;
class TFcartons;
class TFchoixRencontreChampionnatAPI;
class TFclubs;
class TFcommunicationVorenVexo;
class TFconfigurationComplement;
class TFconstructionBase;
class TFidentification;
class TFchoixCouleurs;
class TFconfiguration;
class TFconfigurationArbitres;
class TFeditions;
class TFconfigurationEquipe;
class TFconfigurationJA;
class TFequipeType;
class TFfeuilleDeFrais;
class TFforfaitJoueurs;
class TFgestionArbitres;
class TFgestionRemplacants;
class TFidentificationAdmin;
class TFordreOnglets;
class TFpointsGagnesPerdus;
class TFrapportJA;
class TFrapportJugeArbitrageSaisie;
class TFrecapitulation;
class TFrecapitulationReglages;
class TFreserves;
class TFsaisieDoubles;
class TFsaisieJA;
class TFsaisieJoueurs;
class TFsaisieRencontre;
class TFsaisieRencontreCDF;
class TFsaisieRencontreProAB;
class TFsaisieVexo;
class TFsaisieVexoDroit;
class TFsignature;
class TFverification;
class TFverificationCFG;
class TFvoren;
struct typeBase;

// The editor's windows, each made the first time it is asked for and kept until the main window
// goes: every caller gets the same window, which keeps what it was last shown with. The main
// window makes the owner; the windows are its children and get its services by reference. This is
// the only way to reach a window; a new window gets its accessor here.
class FenetresEditeur : public QObject {
public:
    FenetresEditeur(QWidget& principale, ServicesPrincipale& services);

    // Beside the main window.
    TFvoren& bandeau();
    TFrecapitulation& recapitulation();
    // Whether they show, without making them.
    bool bandeauVisible() const;
    bool recapitulationVisible() const;
    // Closes them when they show.
    void fermerBandeau();
    void fermerRecapitulation();

    // The match-block windows, and the one of a format (professional league 6500, cup relay 7000,
    // the standard one for every other code).
    TFsaisieRencontre& saisieRencontre();
    TFsaisieRencontreCDF& saisieRencontreCDF();
    TFsaisieRencontreProAB& saisieRencontreProAB();
    FenetreCartouche& cartouche(int genre);
    // The validation of a preset match day picked in the standard match block.
    TFconfigurationComplement& configurationComplement();

    // The line-up window (its league and committee menus filled as it is made), the team type
    // placement it opens, and the doubles window.
    TFsaisieJoueurs& saisieJoueurs();
    TFequipeType& equipeType();
    // The configuration's team types, made once and shown again at each use.
    TFconfigurationEquipe& configurationEquipe();
    // The configuration's sets of seven match days, made once and shown again at each use.
    TFconfiguration& configuration();
    TFsaisieDoubles& saisieDoubles();
    // The referee block.
    TFsaisieJA& saisieJA();

    // The tab windows.
    TFordreOnglets& ordreOnglets();
    TFchoixCouleurs& choixCouleurs();

    // The back-page windows.
    TFsignature& signature();
    TFcartons& cartons();
    TFreserves& reserves();
    TFrapportJA& rapportJA();
    TFrapportJugeArbitrageSaisie& rapportJugeArbitrage();
    TFgestionRemplacants& gestionRemplacants();
    TFpointsGagnesPerdus& pointsGagnesPerdus();
    // The umpire-plan window and the umpire manager it opens.
    TFarbitrage& arbitrage();
    TFgestionArbitres& gestionArbitres();

    // The print and expense windows, the scoreboard settings and the administrator's login.
    TFeditions& editions();
    TFfeuilleDeFrais& feuilleDeFrais();
    TFrecapitulationReglages& recapitulationReglages();
    TFidentificationAdmin& identificationAdmin();
    // The administrator's raw views of the workbook's tables and of the configuration's.
    TFverification& verification();
    TFverificationCFG& verificationCFG();
    // The configuration's address book of usual umpires.
    TFconfigurationArbitres& configurationArbitres();
    // The configuration's address book of referees.
    TFconfigurationJA& configurationJA();
    // The results export, made for one modal showing and freed after it: it lists the workbooks
    // found at each showing.
    void exporterResultats();
    // The licence-base manager and the missing-bases report, likewise: both read the bases on disk
    // and the workbook afresh at each showing.
    void gererBases();
    // The licence-base manager's import of new bases, made once and shown again at each use.
    TFconstructionBase& constructionBase();
    // The configuration file's maintenance, made for one modal showing.
    void maintenanceConfiguration();
    void analyserBases();

    // The club choice and the licensee searches, by surname and in the clubs' whole list.
    TFclubs& clubs();
    TFsaisieVexo& saisieVexo();
    TFsaisieVexoDroit& saisieVexoDroit();
    // A club of the club list, copied; nothing when none was chosen.
    std::optional<typeBase> choisirBaseClub();
    // A licensee of the clubs given ("club" or "club / joint club"), by surname or in their whole
    // list; the licence number picked, empty when none. clubsRecherche is left naming those clubs.
    QString choisirLicencie(const QString& clubs, bool dansListe);
    // The same for a window of its own (a referee, an umpire): the clubs the line-ups search
    // (clubsRecherche) are kept as they were.
    QString choisirLicencieDuClub(const QString& club, bool dansListe);

    // The score entry's question of a player forfeit.
    TFforfaitJoueurs& forfaitJoueurs();

    // The federation's championship match choice of a new sheet.
    TFchoixRencontreChampionnatAPI& choixRencontreChampionnat();
    // The club's identification and the results upload.
    TFidentification& identification();
    TFcommunicationVorenVexo& communicationVorenVexo();

private:
    template <class Fenetre, class... Arguments>
    Fenetre& fenetre(Fenetre*& instance, Arguments&... arguments);

    QWidget& m_principale;
    ServicesPrincipale& m_services;
    TFvoren* m_bandeau = nullptr;
    TFrecapitulation* m_recapitulation = nullptr;
    TFsaisieRencontre* m_saisieRencontre = nullptr;
    TFconfigurationComplement* m_configurationComplement = nullptr;
    TFsaisieRencontreCDF* m_saisieRencontreCDF = nullptr;
    TFsaisieRencontreProAB* m_saisieRencontreProAB = nullptr;
    TFsaisieJoueurs* m_saisieJoueurs = nullptr;
    TFsaisieJA* m_saisieJA = nullptr;
    TFarbitrage* m_arbitrage = nullptr;
    TFgestionArbitres* m_gestionArbitres = nullptr;
    TFequipeType* m_equipeType = nullptr;
    TFconfigurationEquipe* m_configurationEquipe = nullptr;
    TFconfiguration* m_configuration = nullptr;
    TFsaisieDoubles* m_saisieDoubles = nullptr;
    TFordreOnglets* m_ordreOnglets = nullptr;
    TFchoixCouleurs* m_choixCouleurs = nullptr;
    TFsignature* m_signature = nullptr;
    TFcartons* m_cartons = nullptr;
    TFreserves* m_reserves = nullptr;
    TFrapportJA* m_rapportJA = nullptr;
    TFrapportJugeArbitrageSaisie* m_rapportJugeArbitrage = nullptr;
    TFgestionRemplacants* m_gestionRemplacants = nullptr;
    TFpointsGagnesPerdus* m_pointsGagnesPerdus = nullptr;
    TFeditions* m_editions = nullptr;
    TFfeuilleDeFrais* m_feuilleDeFrais = nullptr;
    TFrecapitulationReglages* m_recapitulationReglages = nullptr;
    TFidentificationAdmin* m_identificationAdmin = nullptr;
    TFverification* m_verification = nullptr;
    TFverificationCFG* m_verificationCFG = nullptr;
    TFconfigurationArbitres* m_configurationArbitres = nullptr;
    TFconfigurationJA* m_configurationJA = nullptr;
    TFforfaitJoueurs* m_forfaitJoueurs = nullptr;
    TFconstructionBase* m_constructionBase = nullptr;
    TFclubs* m_clubs = nullptr;
    TFsaisieVexo* m_saisieVexo = nullptr;
    TFsaisieVexoDroit* m_saisieVexoDroit = nullptr;
    TFchoixRencontreChampionnatAPI* m_choixRencontreChampionnat = nullptr;
    TFidentification* m_identification = nullptr;
    TFcommunicationVorenVexo* m_communicationVorenVexo = nullptr;
};

// The league and committee items of the line-up window's menus: the leagues under ligues, the
// committees under comites, named "ligueComite" + a running number.
void construireMenusLigues(QMenu* ligues, QMenu* comites);
