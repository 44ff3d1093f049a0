// The main window's commands that open another window, each behind its guards. A window that the
// program does not have yet leaves its command at the guards and the redisplay around it.

#include "config/Configuration.h"
#include "data/Arbitrage.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/VerrouFeuille.h"
#include "editor/cartouches/TFsaisieJA.h"
#include "editor/compositions/TFconfigurationEquipe.h"
#include "editor/compositions/TFsaisieDoubles.h"
#include "editor/compositions/TFsaisieJoueurs.h"
#include "editor/configuration/TFconfiguration.h"
#include "editor/configuration/TFconfigurationArbitres.h"
#include "editor/configuration/TFconfigurationJA.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/CommandesEditions.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/Session.h"
#include "editor/principale/TFprincipale.h"
#include "editor/saisie/SaisieScores.h"
#include "editor/verso/CommandesSignatures.h"
#include "editor/verso/TFarbitrage.h"
#include "editor/verso/TFcartons.h"
#include "editor/verso/TFgestionRemplacants.h"
#include "editor/verso/TFpointsGagnesPerdus.h"
#include "editor/verso/TFrapportJA.h"
#include "editor/verso/TFrapportJugeArbitrageSaisie.h"
#include "editor/verso/TFreserves.h"
#include "editor/verso/TFsignature.h"
#include "platform/Dialogues.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

int genreFeuille() {
    return feuilleCourante.GENREFEUILLE;
}

// Parts of a question, each followed by one line break unless it ends with one.
QString lignes(std::initializer_list<QString> parties) {
    QString texte;
    for (const QString& partie : parties)
        texte += partie.endsWith(QLatin1Char('\r')) ? partie : partie + QLatin1Char('\r');
    return texte;
}

const QString k_basesConfiguration = QStringLiteral(
    "Pour la configuration, le logiciel utilise les bases de licenciés situées dans le dossier "
    "VORENbaseClubs.\r");
const QString k_sansClasseur = QStringLiteral("Il n'est pas nécessaire d'avoir un classeur ouvert.\r\r");
const QString k_vousDevezAvoir = QStringLiteral("Vous devez avoir  :");
const QString k_continuer = QStringLiteral("Voulez-vous continuer ?");

bool feuillePersonnalisable() {
    if (genreFeuille() != k_genreCoupe)
        return true;
    informer(QStringLiteral("Cette feuille ne peut pas être personnalisée."));
    return false;
}

} // namespace

bool TFprincipale::classeurOuvert() {
    return classeurOuvertSinonAvertir();
}

void TFprincipale::BTNbasesClick() {
    fermerBandeau();
    m_fenetres->gererBases();
}

void TFprincipale::CartoucheJugeArbitre1Click() {
    if (!classeurOuvert())
        return;
    clubsRecherche.clear();
    TFsaisieJA& arbitre = m_fenetres->saisieJA();
    arbitre.Tag = 0;
    dialogues().executerModal(&arbitre);
    afficherFeuilleActive();
    if (arbitre.Tag == 1)
        sauverClasseur();
}

void TFprincipale::CartoucheRencontre1Click() {
    if (!classeurOuvert())
        return;
    // The match block sets the sets to win and the counting that an open game would be written with.
    terminerSaisie();
    if (saisirCartouche() == 1)
        sauverClasseur();
    afficherFeuilleActive();
}

void TFprincipale::CartouchequipeA1Click() {
    saisirEquipe(0);
}

void TFprincipale::CartouchequipeX1Click() {
    saisirEquipe(1);
}

void TFprincipale::saisirEquipe(int cote) {
    if (!classeurOuvert())
        return;
    // The players and the team's forfeit change the games under the boxes.
    terminerSaisie();
    clubsRecherche.clear();
    equipeEnSaisie = cote;
    TFsaisieJoueurs& saisie = m_fenetres->saisieJoueurs();
    saisie.Tag = cote + 1;
    dialogues().executerModal(&saisie);
    equipeEnSaisie = -1;
    // A forfeit team loses every game: side A's forfeit gives them to side X (0), side X's to A (1).
    // A locked sheet's line-up was refused as it was saved: nothing follows from it.
    if (equipesFeuille[cote].FORFAIT == 1 && refusModification().isEmpty())
        m_saisie->forfaitEquipe(cote);
    if (saisie.Tag == 1)
        sauverClasseur();
    afficherFeuilleActive();
}

void TFprincipale::Arbitrage1Click() {
    if (!classeurOuvert())
        return;
    if (genreFeuille() == k_genreCoupe) {
        informer(QStringLiteral("Il n'y a pas de plan d'arbitrage pour cette feuille."));
        return;
    }
    afficherPlanArbitrage();
}

void TFprincipale::afficherPlanArbitrage() {
    dialogues().executerModal(&m_fenetres->arbitrage());
}

void TFprincipale::Saisiedesdoubles1Click() {
    if (!classeurOuvert())
        return;
    // The cup relay's doubles are built from the players and its format lists none: the
    // automatic formats are told so before the test for a format without double.
    const int genre = genreFeuille();
    if (genre == 304 || genre == 4015 || genre == k_genreCoupe) {
        informer(QStringLiteral("Les doubles sont constitués automatiquement.\r"));
        return;
    }
    if (nombreDoubles(genre) == 0) {
        avertir(QStringLiteral("Aucun double dans cette feuille.\rAbandon\r"));
        return;
    }
    terminerSaisie();
    TFsaisieDoubles& doubles = m_fenetres->saisieDoubles();
    doubles.Tag = 0;
    dialogues().executerModal(&doubles);
    if (doubles.Tag != 1)
        return;
    sauverClasseur();
    afficherFeuilleActive();
    const typeFeuille& f = feuilleCourante;
    construireFichesParties(f.IDFEUILLE, f.PAP, f.GENREFEUILLE, f.LETTRECLUBRECEVANT,
                            nombrePartiesFeuille(f.IDFEUILLE));
    rafraichirEcranSecondaire();
}

// The back-page windows open over the back page and leave it shown with what they changed.
void TFprincipale::Saisiecartons1Click() {
    if (!classeurOuvert())
        return;
    masquerCasesScore();
    dessinerVerso();
    dialogues().executerModal(&m_fenetres->cartons());
    dessinerVerso();
}

void TFprincipale::Rclamationsrserves1Click() {
    if (!classeurOuvert())
        return;
    masquerCasesScore();
    dessinerVerso();
    dialogues().executerModal(&m_fenetres->reserves());
    dessinerVerso();
}

void TFprincipale::RapportJA1Click() {
    if (!classeurOuvert())
        return;
    masquerCasesScore();
    dessinerVerso();
    dialogues().executerModal(&m_fenetres->rapportJA());
    dessinerVerso();
}

// The signature and lock commands close an open score entry first: typed after the lock, it would
// be refused.
void TFprincipale::JugeArbitre1Click() {
    signer(1);
}

void TFprincipale::CapitaineA1Click() {
    signer(2);
}

void TFprincipale::CapitaineX1Click() {
    signer(3);
}

void TFprincipale::signer(int signataire) {
    if (!classeurOuvert())
        return;
    masquerCasesScore();
    commandeSignature(signataire, m_fenetres->signature(), *this);
}

void TFprincipale::BTNverrouClick() {
    if (!classeurOuvert())
        return;
    masquerCasesScore();
    commandeDeverrouiller(*this);
}

void TFprincipale::Bloquerlafeuille1Click() {
    if (!classeurOuvert())
        return;
    masquerCasesScore();
    commandeBloquer(*this);
}

void TFprincipale::ProABgestiondesremplaants1Click() {
    if (genreFeuille() != k_genrePro) {
        avertir(QStringLiteral("Cette option n'est valable que pour la feuille de Pro A ou B"));
        return;
    }
    terminerSaisie();
    TFgestionRemplacants& remplacants = m_fenetres->gestionRemplacants();
    remplacants.Tag = 0;
    dialogues().executerModal(&remplacants);
    // The records changed: the file takes them and the front page shows the substitutes where
    // they now play.
    if (remplacants.Tag != 0) {
        sauverClasseur();
        m_affichage->dessinerRectoSelonFormat();
    }
}

void TFprincipale::Tableaupointsgagnsperdus1Click() {
    if (!classeurOuvert())
        return;
    if (genreFeuille() >= k_genrePro) {
        informer(QStringLiteral("Impossible pour ce type de feuille."));
        return;
    }
    fermerBandeau();
    afficherFeuilleActive();
    dialogues().executerModal(&m_fenetres->pointsGagnesPerdus());
}

void TFprincipale::RapportdeJugeArbitrage1Click() {
    dialogues().executerModal(&m_fenetres->rapportJugeArbitrage());
}

void TFprincipale::Analysedesbases1Click() {
    m_fenetres->analyserBases();
}

void TFprincipale::ExporterlesrsultatsauformatCSV1Click() {
    const QString question = lignes(
        {QStringLiteral("ATTENTION\r"),
         QStringLiteral("Cette fonction n'est pas à utiliser pour le championnat.\r\r"),
         QStringLiteral("Le Juge Arbitre responsable des épreuves telles que Interclubs, interligues, etc"),
         QStringLiteral("  …  peut remonter les résultats sous forme de fichier CSV"),
         QStringLiteral("CONSEIL"),
         QStringLiteral("Vérifiez au préalable dans le fichier XLS s'il existe des parties qui doivent être "
                        "supprimées (abandon)"),
         QStringLiteral("Supprimez les alors à la ligne correspondante dans le fichier CSV"), QString(),
         k_continuer});
    if (!demanderOuiNon(question, TypeMessage::Avertissement))
        return;
    exporterResultatsClasseurs();
}

void TFprincipale::ExporterResultatsAutreCompetitionClick() {
    exporterResultatsClasseurs();
}

void TFprincipale::exporterResultatsClasseurs() {
    // The export loads the open workbook back from its file: unsaved, its changes would be lost.
    if (!sauverClasseur())
        return;
    m_fenetres->exporterResultats();
    // The export loaded the workbook back; one that no longer loads is closed.
    if (cheminClasseur.isEmpty())
        fermerClasseur();
    else
        afficherFeuilleActive();
}

void TFprincipale::rencontreparjourne1Click() {
    if (!feuillePersonnalisable())
        return;
    const QString question = lignes(
        {k_basesConfiguration, k_sansClasseur, k_vousDevezAvoir,
         QStringLiteral(
             "  …  les bases de tous les clubs entrant dans la composition du calendrier de la phase."),
         QStringLiteral("  …  la base du club du JA (utilisation JA)\r\r"), k_continuer});
    // The question shows above the banner; answered Non, the banner stays as it was.
    if (!demanderOuiNon(question, TypeMessage::Avertissement))
        return;
    fermerBandeau();
    dialogues().executerModal(&m_fenetres->configuration());
}

void TFprincipale::quipetype1Click() {
    if (!feuillePersonnalisable())
        return;
    const QString question =
        lignes({k_basesConfiguration, k_sansClasseur, k_vousDevezAvoir,
                QStringLiteral("  …  la base de votre club pour configurer l'équipe type (utilisation Club)"),
                k_continuer});
    // The question shows above the banner; answered Non, the banner stays as it was.
    if (!demanderOuiNon(question, TypeMessage::Avertissement))
        return;
    fermerBandeau();
    dialogues().executerModal(&m_fenetres->configurationEquipe());
}

void TFprincipale::arbitres1Click() {
    if (!feuillePersonnalisable())
        return;
    fermerBandeau();
    dialogues().executerModal(&m_fenetres->configurationArbitres());
}

void TFprincipale::JugeArbitre2Click() {
    fermerBandeau();
    dialogues().executerModal(&m_fenetres->configurationJA());
}

void TFprincipale::Maintenancedufichierdeconfiguration1Click() {
    if (!QFileInfo::exists(cheminFichierConfiguration())) {
        avertir(QStringLiteral("Aucun fichier de configuration\rAbandon"));
        return;
    }
    m_fenetres->maintenanceConfiguration();
}
