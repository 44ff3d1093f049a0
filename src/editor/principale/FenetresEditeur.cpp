#include "editor/principale/FenetresEditeur.h"

#include "config/fenetres/TFcfgMaintenanceJournees.h"
#include "config/fenetres/TFidentificationAdmin.h"
#include "config/fenetres/TFrecapitulation.h"
#include "config/fenetres/TFrecapitulationReglages.h"
#include "config/fenetres/TFverification.h"
#include "data/BasesClubs.h"
#include "data/FormatsFeuille.h"
#include "data/LiguesDepartements.h"
#include "editor/cartouches/TFconfigurationComplement.h"
#include "editor/cartouches/TFsaisieJA.h"
#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/cartouches/TFsaisieRencontreCDF.h"
#include "editor/cartouches/TFsaisieRencontreProAB.h"
#include "editor/compositions/TFconfigurationEquipe.h"
#include "editor/compositions/TFequipeType.h"
#include "editor/compositions/TFsaisieDoubles.h"
#include "editor/compositions/TFsaisieJoueurs.h"
#include "editor/configuration/TFconfiguration.h"
#include "editor/configuration/TFconfigurationArbitres.h"
#include "editor/configuration/TFconfigurationJA.h"
#include "editor/editions/TFeditions.h"
#include "editor/editions/TFfeuilleDeFrais.h"
#include "editor/onglets/TFchoixCouleurs.h"
#include "editor/onglets/TFordreOnglets.h"
#include "editor/principale/TFvoren.h"
#include "editor/saisie/TFforfaitJoueurs.h"
#include "editor/verso/TFarbitrage.h"
#include "editor/verso/TFcartons.h"
#include "editor/verso/TFgestionArbitres.h"
#include "editor/verso/TFgestionRemplacants.h"
#include "editor/verso/TFpointsGagnesPerdus.h"
#include "editor/verso/TFrapportJA.h"
#include "editor/verso/TFrapportJugeArbitrageSaisie.h"
#include "editor/verso/TFreserves.h"
#include "editor/verso/TFsignature.h"
#include "exchange/fenetres/TFbases.h"
#include "exchange/fenetres/TFchoixRencontreChampionnatAPI.h"
#include "exchange/fenetres/TFcommunicationVorenVexo.h"
#include "exchange/fenetres/TFconstructionBase.h"
#include "exchange/fenetres/TFexportResultats.h"
#include "exchange/fenetres/TFidentification.h"
#include "exchange/fenetres/recherche/TFanalyseBases.h"
#include "exchange/fenetres/recherche/TFclubs.h"
#include "exchange/fenetres/recherche/TFsaisieVexo.h"
#include "exchange/fenetres/recherche/TFsaisieVexoDroit.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/SaisieWindows1252.h"

#include <QMenu>

FenetresEditeur::FenetresEditeur(QWidget& principale, ServicesPrincipale& services)
    : QObject(&principale), m_principale(principale), m_services(services) {}

template <class Fenetre, class... Arguments>
Fenetre& FenetresEditeur::fenetre(Fenetre*& instance, Arguments&... arguments) {
    if (!instance) {
        instance = new Fenetre(arguments..., &m_principale);
        // What a window's fields take in is what the workbook can keep.
        filtrerSaisiesWindows1252(*instance);
    }
    return *instance;
}

TFvoren& FenetresEditeur::bandeau() {
    return fenetre(m_bandeau);
}

TFrecapitulation& FenetresEditeur::recapitulation() {
    return fenetre(m_recapitulation);
}

bool FenetresEditeur::bandeauVisible() const {
    return m_bandeau && m_bandeau->isVisible();
}

bool FenetresEditeur::recapitulationVisible() const {
    return m_recapitulation && m_recapitulation->isVisible();
}

void FenetresEditeur::fermerBandeau() {
    if (m_bandeau)
        m_bandeau->fermerSiVisible();
}

void FenetresEditeur::fermerRecapitulation() {
    if (recapitulationVisible())
        m_recapitulation->close();
}

TFsaisieRencontre& FenetresEditeur::saisieRencontre() {
    return fenetre(m_saisieRencontre, *this);
}

TFconfigurationComplement& FenetresEditeur::configurationComplement() {
    return fenetre(m_configurationComplement);
}

TFsaisieRencontreCDF& FenetresEditeur::saisieRencontreCDF() {
    return fenetre(m_saisieRencontreCDF);
}

TFsaisieRencontreProAB& FenetresEditeur::saisieRencontreProAB() {
    return fenetre(m_saisieRencontreProAB);
}

FenetreCartouche& FenetresEditeur::cartouche(int genre) {
    if (genre == k_genrePro)
        return saisieRencontreProAB();
    if (genre == k_genreCoupe)
        return saisieRencontreCDF();
    return saisieRencontre();
}

TFsaisieJoueurs& FenetresEditeur::saisieJoueurs() {
    if (!m_saisieJoueurs) {
        fenetre(m_saisieJoueurs, m_services, *this);
        construireMenusLigues(m_saisieJoueurs->Ligues1, m_saisieJoueurs->Comites1);
    }
    return *m_saisieJoueurs;
}

TFequipeType& FenetresEditeur::equipeType() {
    return fenetre(m_equipeType);
}

TFconfigurationEquipe& FenetresEditeur::configurationEquipe() {
    return fenetre(m_configurationEquipe, *this);
}

TFconfiguration& FenetresEditeur::configuration() {
    return fenetre(m_configuration, *this);
}

TFsaisieDoubles& FenetresEditeur::saisieDoubles() {
    return fenetre(m_saisieDoubles);
}

TFordreOnglets& FenetresEditeur::ordreOnglets() {
    return fenetre(m_ordreOnglets);
}

TFchoixCouleurs& FenetresEditeur::choixCouleurs() {
    return fenetre(m_choixCouleurs);
}

TFsignature& FenetresEditeur::signature() {
    return fenetre(m_signature);
}

TFcartons& FenetresEditeur::cartons() {
    return fenetre(m_cartons, signature());
}

TFreserves& FenetresEditeur::reserves() {
    return fenetre(m_reserves, signature());
}

TFsaisieJA& FenetresEditeur::saisieJA() {
    return fenetre(m_saisieJA, *this);
}

TFarbitrage& FenetresEditeur::arbitrage() {
    return fenetre(m_arbitrage, gestionArbitres());
}

TFgestionArbitres& FenetresEditeur::gestionArbitres() {
    return fenetre(m_gestionArbitres, *this);
}

TFrapportJA& FenetresEditeur::rapportJA() {
    return fenetre(m_rapportJA);
}

TFrapportJugeArbitrageSaisie& FenetresEditeur::rapportJugeArbitrage() {
    return fenetre(m_rapportJugeArbitrage);
}

TFgestionRemplacants& FenetresEditeur::gestionRemplacants() {
    return fenetre(m_gestionRemplacants);
}

TFpointsGagnesPerdus& FenetresEditeur::pointsGagnesPerdus() {
    return fenetre(m_pointsGagnesPerdus);
}

TFeditions& FenetresEditeur::editions() {
    return fenetre(m_editions, m_services);
}

TFfeuilleDeFrais& FenetresEditeur::feuilleDeFrais() {
    return fenetre(m_feuilleDeFrais, m_services, editions());
}

TFrecapitulationReglages& FenetresEditeur::recapitulationReglages() {
    return fenetre(m_recapitulationReglages, recapitulation());
}

TFforfaitJoueurs& FenetresEditeur::forfaitJoueurs() {
    return fenetre(m_forfaitJoueurs);
}

TFidentificationAdmin& FenetresEditeur::identificationAdmin() {
    return fenetre(m_identificationAdmin);
}

TFverification& FenetresEditeur::verification() {
    return fenetre(m_verification);
}

TFverificationCFG& FenetresEditeur::verificationCFG() {
    return fenetre(m_verificationCFG);
}

TFconfigurationArbitres& FenetresEditeur::configurationArbitres() {
    return fenetre(m_configurationArbitres, *this);
}

TFconfigurationJA& FenetresEditeur::configurationJA() {
    return fenetre(m_configurationJA, *this);
}

void FenetresEditeur::exporterResultats() {
    TFexportResultats fenetre(&m_principale);
    filtrerSaisiesWindows1252(fenetre);
    dialogues().executerModal(&fenetre);
}

void FenetresEditeur::maintenanceConfiguration() {
    TFcfgMaintenanceJournees fenetre(&m_principale);
    filtrerSaisiesWindows1252(fenetre);
    dialogues().executerModal(&fenetre);
}

void FenetresEditeur::gererBases() {
    TFbases fenetre(constructionBase(), &m_principale);
    filtrerSaisiesWindows1252(fenetre);
    dialogues().executerModal(&fenetre);
}

TFconstructionBase& FenetresEditeur::constructionBase() {
    return fenetre(m_constructionBase);
}

void FenetresEditeur::analyserBases() {
    TFanalyseBases fenetre(&m_principale);
    filtrerSaisiesWindows1252(fenetre);
    dialogues().executerModal(&fenetre);
}

TFclubs& FenetresEditeur::clubs() {
    return fenetre(m_clubs);
}

TFsaisieVexo& FenetresEditeur::saisieVexo() {
    return fenetre(m_saisieVexo);
}

TFsaisieVexoDroit& FenetresEditeur::saisieVexoDroit() {
    return fenetre(m_saisieVexoDroit);
}

std::optional<typeBase> FenetresEditeur::choisirBaseClub() {
    return clubs().choisirBase();
}

QString FenetresEditeur::choisirLicencie(const QString& clubs, bool dansListe) {
    return dansListe ? saisieVexoDroit().choisirLicence(clubs) : saisieVexo().choisirLicence(clubs);
}

QString FenetresEditeur::choisirLicencieDuClub(const QString& club, bool dansListe) {
    const QString clubsAvant = clubsRecherche;
    const QString licence = choisirLicencie(club, dansListe);
    clubsRecherche = clubsAvant;
    return licence;
}

TFchoixRencontreChampionnatAPI& FenetresEditeur::choixRencontreChampionnat() {
    return fenetre(m_choixRencontreChampionnat);
}

TFidentification& FenetresEditeur::identification() {
    return fenetre(m_identification);
}

TFcommunicationVorenVexo& FenetresEditeur::communicationVorenVexo() {
    return fenetre(m_communicationVorenVexo);
}

void construireMenusLigues(QMenu* ligues, QMenu* comites) {
    int numero = 0;
    for (const auto& [menu, liste] :
         {std::pair{ligues, &listeLigues}, std::pair{comites, &listeDepartements}})
        for (const QString& libelle : std::as_const(*liste))
            menu->addAction(libelle)->setObjectName(QStringLiteral("ligueComite%1").arg(numero++));
}
