#include "editor/principale/Session.h"

#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/FormatsFeuille.h"
#include "data/LiguesDepartements.h"
#include "data/TScruteDossier.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "exchange/ServiceWeb.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/Programme.h"
#include "platform/Reglages.h"
#include "platform/TraductionsQt.h"
#include "preview/ApFontMapper.h"
#include "preview/fenetres/ApPrinter.h"
#include "sheets/ModesImpression.h"

#include <QFont>
#include <QFontDatabase>
#include <QLocale>

int nombreExemplairesRecto = 0;
int etatBarreTaches = 1;
int equipeEnSaisie = -1;
bool saisieEnContinu = false;

namespace {

// The folders beside the program, in the order they are made.
const char* const k_dossiers[] = {"VOREN_VEXO", "VORENclasseur", "VORENhtml", "VORENbasesClubs",
                                  "VORENini",   "VORENpdf",      "VORENcsv"};

bool creerDossiers() {
    const QString programme = dossierProgramme();
    for (const char* nom : k_dossiers) {
        const QString chemin = programme + QString::fromLatin1(nom);
        EchecEcriture echec;
        if (!creerDossier(chemin, &echec)) {
            avertir(QStringLiteral("impossible de créer le dossier %1 (%2)")
                        .arg(QString::fromLatin1(nom), echec.raison()));
            return false;
        }
    }
    return true;
}

// The older configuration files ("*.cfg", "*.eqt") in "VORENini" and its sub-folders.
void chercherAnciensFichiersConfiguration() {
    fichiersConfigurationAnciens.clear();
    TScruteDossier scrute;
    scrute.SousDossier = true;
    scrute.MaxPenetration = 10000;
    QObject::connect(&scrute, &TScruteDossier::OnExecute, &scrute, [&scrute] {
        scrute.Dossier = dossierProgramme() + QStringLiteral("VORENini");
        scrute.Filtre = QStringLiteral("*.cfg;*.eqt");
    });
    QObject::connect(&scrute, &TScruteDossier::OnFichier, &scrute,
                     [](const QString& nom) { fichiersConfigurationAnciens.append(nom); });
    scrute.Execute();
}

// A font counts when the font system has it for the screen and the printer (here one system):
// by its own name, or through a family the pages draw it with. The family list is costly to build
// (every family sorted and translated), so the caller builds it once.
bool policeDisponible(const QString& nom, const QStringList& familles) {
    return familles.contains(nom) || policeDessinable(nom);
}

void choisirPoliceFeuille() {
    const QStringList familles = QFontDatabase::families();
    for (const char* nom : {"@Arial Unicode MS", "Arial"}) {
        if (policeDisponible(QString::fromUtf8(nom), familles)) {
            policeFeuille = QString::fromUtf8(nom);
            return;
        }
    }
    informer(QStringLiteral(
        "La police utilisée par défaut est @Arial Unicode MS ou Arial\r"
        "Celle-ci n'a pas été trouvée à la fois comme police écran et comme police imprimante.\r"
        "Vous devez changer de police"));
    const QString premiere = familles.isEmpty() ? QString() : familles.first();
    const std::optional<QFont> choisie = dialogues().choisirPolice(QFont(premiere));
    policeFeuille = choisie ? choisie->family() : premiere;
}

} // namespace

bool demarrerSession() {
    // The program speaks French whatever the system's language: the names of file types in the
    // file dialogs, the calendar's months. The numbers of the files are written and read with
    // the C locale where they are made, never through this default.
    QLocale::setDefault(localeFrancaise());

    // The line-up window builds its league and committee menus from them (construireMenusLigues).
    remplirLigues();
    remplirDepartements();

    PrintScale = 100; // the print scale (echelleImpression)
    saisieEnContinu = false;
    dossierSauvegarde.clear();
    fichierBandeau.clear();
    nombreExemplairesRecto = 0;

    creerTablesClasseur();
    creerTamponsClasseur();
    creerTablesConfiguration();
    creerTamponsConfiguration();

    listeBasesClubs();

    equipeEnSaisie = -1;
    oublierSessionWeb();

    initialiserHasard(quint32(maintenant().toMSecsSinceEpoch()));

    chercherAnciensFichiersConfiguration();

    if (!creerDossiers())
        return false;
    avertirReglagesNonLus();

    // A damaged file keeps the configuration tables empty and is not written over.
    ouvrirConfiguration();

    impressionRectoVerso = false;
    etatBarreTaches = 1;
    feuilleVierge = false;
    feuilleSansScores = false;

    choisirPoliceFeuille();
    remplirGenresFeuille();
    return true;
}

void terminerSession() {
    // Only a workbook whose tables are those in memory: never a file that failed to load.
    if (!cheminClasseur.isEmpty() && tablesDuClasseur(cheminClasseur))
        enregistrerClasseur();
    // The session is over: another copy may open the workbook from now on.
    deverrouillerClasseur();
    viderConfiguration();
    libererTamponsClasseur();
    libererTamponsConfiguration();
    listeLigues.clear();
    listeDepartements.clear();
    listeGenresFeuille.clear();
    basesClubs.clear();
    fichiersConfigurationAnciens.clear();
}
