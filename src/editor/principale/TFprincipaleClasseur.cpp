// The main window's workbook and tab commands: saving with the check that the workbook has a file,
// opening, new workbook, save as, the removable-drive copies, the double backup, adding, swapping,
// destroying and exporting sheets, and renaming, ordering and recolouring the tabs.

#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesClasseur.h"
#include "data/FichierXmlFeuille.h"
#include "data/FormatsFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"
#include "editor/cartouches/FenetreCartouche.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/onglets/TFchoixCouleurs.h"
#include "editor/onglets/TFordreOnglets.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/CommandesXmlFeuille.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/TFprincipale.h"
#include "exchange/ServiceWeb.h"
#include "exchange/fenetres/TFchoixRencontreChampionnatAPI.h"
#include "pdf/CopieHTML.h"
#include "pdf/TdataPDF.h"
#include "platform/Dialogues.h"
#include "platform/Programme.h"
#include "preview/fenetres/ApPrinter.h"
#include "preview/fenetres/TApPreview.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// A tab's name: the 20 characters its prompt announces; the box stops the typing there.
constexpr int k_longueurOnglet = 20;
// A tab's label as typed, trimmed and kept to that length (a longer proposal is cut).
QString libelleSaisi(const QString& saisi) {
    return saisi.trimmed().left(k_longueurOnglet).trimmed();
}
const QString k_filtreClasseurs = QStringLiteral("Fichiers VOREN (*.ren)");

QString messageBasesManquantes(const QString& liste) {
    return QStringLiteral("la ou les bases suivantes n'ont pas pu être chargées dans le classeur.\r"
                          "elles ne sont pas présentes dans le dossier VORENbasesClubs.\r\r"
                          "1 - vous devez les télécharger\r"
                          "2 - recharger ce classeur pour qu'elles y soient incluses automatiquement.\r\r") +
           liste;
}

// The registered players of the clubs the workbook no longer uses go; the bases of the clubs it
// uses without registered players are imported. True when the registered players changed.
bool reconcilierBasesClubs() {
    const QStringList clubs = clubsDuClasseur();
    bool supprimes = false;
    Table& inscrits = *data().CDSinscrits;
    inscrits.effacerFiltre();
    for (bool ligne = inscrits.premier(); ligne;) {
        if (!clubs.contains(inscrits.texte("NUMEROCLUB").trimmed())) {
            inscrits.supprimer();
            supprimes = true;
            ligne = inscrits.editer();
        } else {
            ligne = inscrits.suivant();
        }
    }
    QString manquantes;
    bool importes = false;
    for (const QString& club : clubs) {
        if (clubAInscrits(club))
            continue;
        if (importerBaseClub(cheminBaseClub(club)))
            importes = true;
        else
            manquantes += QStringLiteral("club n° ") + club + QStringLiteral("\r");
    }
    if (!manquantes.isEmpty())
        avertir(messageBasesManquantes(manquantes));
    if (supprimes)
        listeBasesClubs();
    return supprimes || importes;
}

void ecrireVersionClasseur() {
    Table& versions = *data().CDSversion;
    ouvrirLigne(versions, QStringLiteral("IDVERSION"), 1);
    versions.fixer("VERSION", versionProgramme());
    versions.poster();
}

// Receiving side first: club name and team number, without punctuation nor what a USB key
// refuses in a file name.
QString nomEquipeExport(const typeEquipe& e) {
    if (e.NOMCLUB.isEmpty())
        return QString();
    return sansCaracteresInterdits(sansPonctuation(e.NOMCLUB + texteNumeroEquipe(e.NUMEROEQUIPE)));
}

} // namespace

// ---- Wiring and the match block -------------------------------------------------------

void TFprincipale::brancherCommandesClasseur() {
    connect(Crerunnouveauclasseur1, &QAction::triggered, this, &TFprincipale::Crerunnouveauclasseur1Click);
    connect(Ouvrirunclasseur1, &QAction::triggered, this, &TFprincipale::Ouvrirunclasseur1Click);
    connect(Enregistrerleclasseursous1, &QAction::triggered, this,
            &TFprincipale::Enregistrerleclasseursous1Click);
    connect(envoyerleclasseurverslaclUSB1, &QAction::triggered, this,
            &TFprincipale::envoyerleclasseurverslaclUSB1Click);
    connect(chargerleclasseurdepuislaclUSB1, &QAction::triggered, this,
            &TFprincipale::chargerleclasseurdepuislaclUSB1Click);
    connect(Effectuerunedoublesauvegarde1, &QAction::triggered, this, &TFprincipale::doubleSauvegardeClick);
    connect(Inverserles2quipes1, &QAction::triggered, this, &TFprincipale::Inverserles2quipes1Click);
    connect(Dtruirelafeuille1, &QAction::triggered, this, &TFprincipale::Dtruirelafeuille1Click);
    connect(ExporterResultats, &QAction::triggered, this, &TFprincipale::ExporterResultatsClick);
    connect(ExporterlafeuilleactiveauformatclasseurVOREN1, &QAction::triggered, this,
            &TFprincipale::ExporterFeuilleActiveClick);
    connect(Renommerlongletcourant1, &QAction::triggered, this, &TFprincipale::Renommerlesonglets1Click);
    connect(Ordonnerlesonglets1, &QAction::triggered, this, &TFprincipale::Ordonnerlesonglets1Click);
    connect(Changerlacouleurdesfeuilles1, &QAction::triggered, this,
            &TFprincipale::Changerlacouleurdelafeuille1Click);
    connect(exportXML1, &QAction::triggered, this, &TFprincipale::exportXML1Click);
    connect(ExporterlafeuilleauformatPDF1, &QAction::triggered, this, &TFprincipale::ditionauformatPDF1Click);
    connect(ExporterlafeuilleauformatHTML1, &QAction::triggered, this,
            &TFprincipale::ditionauformatHTML1Click);
    connect(ImporterunefeuilleauformatXML1, &QAction::triggered, this,
            &TFprincipale::ImporterunefeuilleauformatXML1Click);
    for (QMenu* groupe : {Feuillesnationales1, Feuilleslocales1})
        connect(groupe, &QMenu::triggered, this, &TFprincipale::choisirNouvelleFeuille);
    classeur->OnChanged = [this](int onglet) { classeurChanged(onglet); };
}

int TFprincipale::saisirCartouche() {
    FenetreCartouche& fenetre = m_fenetres->cartouche(feuilleCourante.GENREFEUILLE);
    fenetre.Tag = 0;
    dialogues().executerModal(&fenetre);
    return fenetre.Tag;
}

// ---- Save and open -------------------------------------------------------------------------------

bool TFprincipale::sauverClasseur() {
    if (cheminClasseur.trimmed().isEmpty()) {
        avertir(QStringLiteral("Vous devez commencer par remplir le cartouche Rencontre.\r"));
        // The match block names the file; abandoning it abandons the save.
        if (saisirCartouche() == 0 || cheminClasseur.trimmed().isEmpty())
            return false;
    }
    const bool ecrit = enregistrerClasseurModifie();
    rafraichirEcranSecondaire();
    return ecrit;
}

void TFprincipale::terminerSaisie() {
    masquerCasesScore();
}

void TFprincipale::reconstruireOnglets() {
    terminerSaisie();
    m_reconstructionOnglets = true;
    TTabCollection& onglets = *classeur->SheetTabs();
    onglets.Clear();
    Table& t = *::data().CDSonglets;
    t.effacerFiltre();
    t.choisirIndex(QStringLiteral("idxONGLET"));
    for (bool ligne = t.premier(); ligne; ligne = t.suivant()) {
        TTabCollectionItem* onglet = onglets.Add();
        onglet->SetCaption(t.texte("LIBELLE"));
        onglet->SetTabColor(TColor(t.entier("COULEUR")));
        onglet->SetTag(t.entier("IDONGLET"));
    }
    m_reconstructionOnglets = false;
}

void TFprincipale::activerOnglet(int index) {
    if (index < 0 || index >= classeur->SheetTabs()->Count())
        return;
    terminerSaisie();
    m_reconstructionOnglets = true;
    classeur->SetTabIndex(index);
    m_reconstructionOnglets = false;
    classeur->SetSelectedColor(classeur->SheetTabs()->Items(index)->TabColor());
}

void TFprincipale::fermerClasseur() {
    viderOngletsEtApercu();
    cheminClasseur.clear();
    deverrouillerClasseur();
    viderClasseur();
    listeBasesClubs();
    // The caption no longer names the closed workbook, nor does the scoreboard show it.
    m_affichage->afficherTitre();
    fermerRecapitulation();
    majEtatCommandes();
}

bool TFprincipale::ouvrirClasseur(const QString& cheminDemande, const QString& precedent) {
    fermerBandeau();
    // A copy: the caller may pass cheminClasseur itself, which closing the workbook empties.
    const QString chemin = cheminDemande;
    if (chemin.isEmpty())
        return false;
    terminerSaisie();
    // A workbook another copy has open is not opened here: that copy would write its own sheets
    // over ours, or we over its.
    const bool ouvert = verrouillerClasseur(chemin) && chargerClasseur(chemin);
    if (!ouvert) {
        // The tables are those they were: the previous workbook's when there was one, held again
        // since taking the new one's lock let go of its own.
        if (!precedent.isEmpty() && tablesDuClasseur(precedent) && cheminClasseur == precedent) {
            verrouillerClasseur(precedent);
            afficherClasseurCharge(false);
        } else {
            fermerClasseur();
        }
        return false;
    }
    cheminClasseur = chemin;
    // The scoreboard showed the workbook left.
    fermerRecapitulation();
    listeBasesClubs();
    // Nothing of the workbook left stays shown under the tabs of this one, while the opening speaks
    // of its bases or when it has no sheet.
    m_affichage->viderApercu();
    afficherClasseurCharge(true);
    return true;
}

void TFprincipale::afficherClasseurCharge(bool reconcilierBases) {
    reconstruireOnglets();
    activerOnglet(0);
    // The registered players the opening changed reach the file as any other change.
    if (reconcilierBases && reconcilierBasesClubs())
        sauverClasseur();
    if (classeur->SheetTabs()->Count() > 0)
        afficherFeuilleActive();
    else
        m_affichage->afficherTitre();
    majEtatCommandes();
}

bool TFprincipale::laisserClasseur() {
    terminerSaisie();
    // A workbook whose file failed to load has no sheets of its own in memory to keep.
    if (cheminClasseur.isEmpty() || !tablesDuClasseur(cheminClasseur) || enregistrerClasseurModifie())
        return true;
    return demanderOuiNonDefautNon(questionClasseurNonEnregistre(cheminClasseur), TypeMessage::Avertissement);
}

void TFprincipale::viderOngletsEtApercu() {
    terminerSaisie();
    m_reconstructionOnglets = true;
    classeur->SheetTabs()->Clear();
    m_reconstructionOnglets = false;
    m_affichage->viderApercu();
    // No sheet's tab colour around a page that shows none: white, as at start-up.
    APV->setColor(clWhite);
}

// ---- Workbook commands ----------------------------------------------------------------------------

void TFprincipale::Crerunnouveauclasseur1Click() {
    if (cheminClasseur.isEmpty()) {
        fermerBandeau();
        informer(QStringLiteral("Le nouveau classeur est prêt à recevoir des feuilles."));
    } else {
        const Reponse reponse =
            demanderSauvegarde(QStringLiteral("Un classeur est déjà chargé, faut-il le sauvegarder ?\r"
                                              "Oui : il est sauvegardé, puis fermé.\r"
                                              "Non : il est fermé sans être sauvegardé.\r"
                                              "Annuler : il reste ouvert."));
        // Given up, the workbook stays open as it is shown, and so do the scoreboard and the banner.
        if (reponse == Reponse::Annuler || (reponse == Reponse::Oui && !laisserClasseur()))
            return;
        fermerBandeau();
    }
    fermerClasseur();
}

void TFprincipale::Ouvrirunclasseur1Click() {
    const QString precedent = cheminClasseur;
    // Not written, the sheets shown would be lost to the workbook opened.
    if (!laisserClasseur())
        return;
    const QString choisi = dialogues().ouvrirFichier(QStringLiteral(" Ouverture d'un classeur."),
                                                     dossierClasseurs(), k_filtreClasseurs);
    // Cancelled, the workbook just written stays as it is shown, on the tab that was active, with
    // the scoreboard and the banner; it is not read back from its file.
    if (!choisi.isEmpty())
        ouvrirClasseur(choisi, precedent);
}

void TFprincipale::Enregistrerleclasseursous1Click() {
    if (!classeurOuvert())
        return;
    const QString choisi =
        dialogues().enregistrerFichier(QStringLiteral("Enregistrer le classeur sous ..."),
                                       dossierClasseurs() + QFileInfo(cheminClasseur).fileName(),
                                       QStringLiteral("Fichier classeur (*.ren)"));
    const QString cible = choisi.isEmpty() ? cheminClasseur : avecExtensionRen(choisi);
    // What the write would refuse is refused before the question (the file dialog asks none); the
    // open workbook's own file is its plain save.
    if (!choisi.isEmpty() && !estClasseurOuvert(cible) &&
        !cibleRemplacable(cible, QStringLiteral("les feuilles affichées")))
        return;
    if (!choisi.isEmpty() && !remplacementAccepte(choisi, cible))
        return;
    // Not written there, the open workbook stays the one it was, its lock held. The dialog
    // cancelled, the workbook is saved where it is, and the banner stays as it was.
    if (!enregistrerClasseur(cible, EcritureClasseur::ClasseurOuvert) || choisi.isEmpty())
        return;
    fermerBandeau();
    cheminClasseur = cible;
    m_affichage->afficherTitre();
}

void TFprincipale::envoyerleclasseurverslaclUSB1Click() {
    // Until the copy is made, the banner stays as it was.
    if (!classeurOuvert())
        return;
    informer(QStringLiteral("Sélectionnez la clé USB"));
    const QString cle = dialogues().choisirDossier(QStringLiteral("Sélectionnez la clé USB"), QString());
    if (cle.isEmpty()) {
        avertir(QStringLiteral("La clé USB n'a pas été sélectionnée"));
        return;
    }
    const QString cible = barreFinale(cle) + QFileInfo(cheminClasseur).fileName();
    // A drive chosen where the workbook already is: it is its own copy, which written again would
    // look replaced by another program at the next save. Nor is a lock file written over, nor a
    // workbook another copy of the program would go on writing its own sheets over.
    const bool dejaLa = estClasseurOuvert(cible);
    if (!dejaLa && !cibleRemplacable(cible, QStringLiteral("le classeur envoyé")))
        return;
    if (!dejaLa && QFileInfo::exists(cible) &&
        !demanderOuiNonDefautNon(QStringLiteral("Le classeur existe déjà\rVoulez-vous l'écraser?")))
        return;
    // The key gets what the screen shows: the file is copied once it holds it, never an older one;
    // a file that holds it already (a read-only workbook unchanged since its opening) is not
    // written first.
    const QString nonCopie = QStringLiteral("Le classeur n'a pas pu être copié sur la clé USB");
    if (!sauverClasseur())
        return avertir(nonCopie);
    EchecEcriture echec;
    if (!dejaLa && !copierFichier(cheminClasseur, cible, false, &echec))
        return avertir(QStringLiteral("%1 (%2)").arg(nonCopie, echec.raison()));
    fermerBandeau();
    if (!demanderOuiNon(
            QStringLiteral("Le classeur a été copié, faut-il copier également le fichier de configuration?")))
        return;
    const QString configuration = cheminFichierConfiguration();
    const QString cibleConfiguration = barreFinale(cle) + QFileInfo(configuration).fileName();
    if (QFileInfo::exists(cibleConfiguration) &&
        !demanderOuiNonDefautNon(
            QStringLiteral("Le fichier de configuration existe déjà, voulez-vous l'écraser?")))
        return;
    if (copierFichier(configuration, cibleConfiguration, false, &echec))
        informer(QStringLiteral("Le fichier de configuration a été copié sur la clé USB"));
    else
        avertir(QStringLiteral("Le fichier de configuration n'a pas pu être copié sur la clé USB (%1)")
                    .arg(echec.raison()));
}

void TFprincipale::chargerleclasseurdepuislaclUSB1Click() {
    // Until a copy is made, the workbook, the scoreboard and the banner stay as they were; the
    // opening of the copy closes the scoreboard, as every opening does.
    const QString echec = QStringLiteral("Le classeur n'a pas pu être copié.");
    informer(QStringLiteral("Sélectionnez la clé USB"));
    const QString cle = dialogues().choisirDossier(QStringLiteral("Sélectionnez la clé USB"), QString());
    if (cle.isEmpty())
        return avertir(echec);
    informer(QStringLiteral("Sélectionnez le classeur à transférer"));
    const QString source =
        dialogues().ouvrirFichier(QStringLiteral(" Sélection du classeur."), cle, k_filtreClasseurs);
    if (source.isEmpty())
        return avertir(echec);
    informer(QStringLiteral("Sélectionnez le dossier vers lequel le classeur sera recopié."));
    const QString dossier = dialogues().choisirDossier(
        QStringLiteral("Sélectionnez le dossier vers lequel le classeur sera recopié."),
        dossierProgramme() + QStringLiteral("VORENclasseur"));
    if (dossier.isEmpty())
        return avertir(echec);
    const QString copie = barreFinale(dossier) + QFileInfo(source).fileName();
    // Neither the open workbook, however its folder was spelt, whose signed and blocked sheets the
    // copy would take away, nor one another copy of the program goes on writing its sheets over.
    if (!cibleRemplacable(copie, QStringLiteral("le classeur de la clé USB")))
        return;
    if (QFileInfo::exists(copie) &&
        !demanderOuiNonDefautNon(QStringLiteral("Ce classeur existe déjà, voulez-vous l'écraser?")))
        return; // the user's No: nothing failed
    EchecEcriture raison;
    if (!copierFichier(source, copie, false, &raison))
        return avertir(QStringLiteral("Le classeur n'a pas pu être copié (%1).").arg(raison.raison()));
    fermerBandeau();
    if (demanderOuiNonDefautNon(
            QStringLiteral("Le classeur a été copié, faut-il copier également le fichier de "
                           "configuration qui écrasera votre fichier actuel?")))
        remplacerConfigurationPar(barreFinale(cle) + QStringLiteral("VorenConfig.vcfg"));
    if (!demanderOuiNon(QStringLiteral("Le classeur a été copié, voulez-vous l'ouvrir?")))
        return;
    const QString precedent = cheminClasseur;
    if (!laisserClasseur())
        return;
    if (!precedent.isEmpty())
        viderOngletsEtApercu();
    ouvrirClasseur(copie, precedent);
}

void TFprincipale::doubleSauvegardeClick() {
    if (!demanderOuiNon(
            QStringLiteral("Voulez-vous effectuer une double sauvegarde des dossiers\rVORENclasseur et "
                           "VORENbasesClubs\rsur une clé USB par exemple?")))
        return;
    dossierSauvegarde.clear();
    const QString dossier =
        dialogues().choisirDossier(QStringLiteral("Sélection du dossier des sauvegardes"), QString());
    if (dossier.isEmpty()) {
        signalerErreur(QStringLiteral("La double sauvegarde des dossiers ne pourra pas être effetuée"));
        return;
    }
    dossierSauvegarde = barreFinale(dossier);
    const struct {
        const char* dossier;
        const char* nom;
    } copies[] = {{"VORENclasseur", "des classeurs"},
                  {"VORENbasesClubs", "des clubs"},
                  {"VORENini", "des fichiers de configuration"}};
    for (const auto& c : copies) {
        const QString nom = QString::fromLatin1(c.dossier);
        EchecEcriture echec;
        if (!copierDossier(dossierProgramme() + nom, dossierSauvegarde + nom, &echec)) {
            signalerErreur(QStringLiteral("Copie du dossier %1 non effectuée (%2)\rAbandon")
                               .arg(QString::fromLatin1(c.nom), echec.raison()));
            return;
        }
        informer(QStringLiteral("Copie du dossier %1 effectuée avec succès").arg(QString::fromLatin1(c.nom)));
    }
    informer(QStringLiteral(
        "A partir de maintenant toute modification dans un classeur sera enregistrée également "
        "dans ce dossier de sauvegarde secondaire\ret ceci jusqu'à la fermeture du logiciel"));
}

// ---- Sheet commands ---------------------------------------------------------------------------------

void TFprincipale::choisirNouvelleFeuille(QAction* element) {
    if (element && element->data().toInt() > 0)
        ajouterFeuille(element->data().toInt());
}

void TFprincipale::ajouterFeuille(int genre) {
    // Given up on the way, the banner stays as it was; it closes once the sheet is added.
    if (!demanderOuiNon(QStringLiteral("Confirmez-vous vouloir ajouter une nouvelle feuille à ce classeur?")))
        return;
    reinitialiserFeuilleCourante();
    // Given up before the sheet exists, the records in memory are again those of the sheet shown:
    // left blank, the next command would write a sheet 0 that has no tab, and a signed sheet shown
    // would read as editable.
    const auto abandonner = [this] {
        if (classeur->SheetTabs()->Count() > 0)
            afficherFeuilleActive();
        else
            reinitialiserFeuilleCourante();
        majEtatCommandes();
    };
    const std::optional<int> nouvelId = nouvelIdFeuille();
    if (!nouvelId) {
        avertir(messageClasseurComplet());
        abandonner();
        return;
    }
    const int n = *nouvelId;
    if (genre != k_genreCoupe) {
        const Reponse vexo = dialogues().message(
            TypeMessage::Confirmation,
            QStringLiteral("Voulez-vous remonter les résultats dans VEXO\ren utilisant VOREN ?"),
            Boutons::OuiNonAnnuler);
        if (vexo == Reponse::Annuler || (vexo == Reponse::Oui && !choisirRencontreChampionnat(n))) {
            abandonner();
            return;
        }
    }
    const QString propose = feuilleCourante.ONGLET.trimmed().isEmpty() ? QStringLiteral("Nom de l'onglet")
                                                                       : feuilleCourante.ONGLET;
    const QString libelle = libelleSaisi(
        dialogues()
            .saisie(QString(),
                    QStringLiteral("Veuillez renommer l'onglet du classeur: \rexemple  : Pomarez 2 "
                                   "/ SM 4\r20 caractères maximum."),
                    propose, k_longueurOnglet)
            .value_or(propose));
    feuilleCourante.ONGLET = libelle;
    feuilleCourante.GENREFEUILLE = genre;
    feuilleCourante.VERROU = 0;
    feuilleCourante.IDFEUILLE = n;
    enregistrerFeuille(n);

    if (saisirCartouche() == 0) {
        avertir(QStringLiteral("La feuille n'a pas pu être sauvegardée\rAbandon"));
        supprimerFeuilleDesTables(n);
        // A preset match day may have written it to the file before the match block was given up.
        enregistrerClasseur();
        abandonner();
        return;
    }

    fermerBandeau();
    // The row first: the tab's selection then finds its sheet.
    ajouterLigneOnglet(n, libelle);
    m_reconstructionOnglets = true;
    TTabCollectionItem* onglet = classeur->SheetTabs()->Add();
    onglet->SetCaption(QStringLiteral("Nouvelle feuille"));
    onglet->SetTabColor(TColor(k_couleurOngletNeuf));
    onglet->SetTag(n);
    m_reconstructionOnglets = false;
    activerOnglet(classeur->SheetTabs()->Count() - 1);
    ecrireVersionClasseur();
    onglet->SetCaption(libelle);
    sauverClasseur();
    afficherFeuilleActive();
    majEtatCommandes();
}

bool TFprincipale::choisirRencontreChampionnat(int idFeuille) {
    if (!testerConnexionInternet()) {
        avertir(QStringLiteral("Une connexion internet est nécessaire"));
        return false;
    }
    TFchoixRencontreChampionnatAPI& fenetre = m_fenetres->choixRencontreChampionnat();
    fenetre.Tag = idFeuille;
    dialogues().executerModal(&fenetre);
    return fenetre.Tag == 1;
}

void TFprincipale::Inverserles2quipes1Click() {
    if (!classeurOuvert() || !modificationAcceptee())
        return;
    if (rencontreEntamee()) {
        avertir(QStringLiteral("Un score est déjà enregistré.\rAbandon\r"));
        return;
    }
    const int n = feuilleCourante.IDFEUILLE;
    typeEquipe a = lireEquipe(n * 100);
    typeEquipe x = lireEquipe(n * 100 + 1);
    if (a.NUMEROCLUB.isEmpty() || x.NUMEROCLUB.isEmpty()) {
        avertir(QStringLiteral("Les deux équipes ne sont pas saisies.\rAbandon\r"));
        return;
    }
    // The boxes open over a game would otherwise write its sets for the other team.
    terminerSaisie();
    std::swap(a, x);
    a.LETTRE = QStringLiteral("A");
    x.LETTRE = QStringLiteral("X");
    for (typeEquipe* e : {&a, &x}) {
        e->DOUBLE1.clear();
        e->DOUBLE2.clear();
    }
    ecrireEquipe(a, n * 100);
    ecrireEquipe(x, n * 100 + 1);
    for (int i = 0; i < 6; ++i) {
        typeJoueurEquipe joueurA = lireJoueurEquipe(n * 100 + i);
        typeJoueurEquipe joueurX = lireJoueurEquipe(n * 100 + 10 + i);
        ecrireJoueurEquipe(joueurX, n * 100 + i);
        ecrireJoueurEquipe(joueurA, n * 100 + 10 + i);
    }
    chargerFeuille(n);
    feuilleCourante.LETTRECLUBRECEVANT =
        feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A") ? QStringLiteral("X") : QStringLiteral("A");
    enregistrerFeuille(n);
    sauverClasseur();
    afficherFeuilleActive();
}

void TFprincipale::Dtruirelafeuille1Click() {
    if (!classeurOuvert() || !modificationAcceptee())
        return;
    if (!demanderOuiNonDefautNon(
            QStringLiteral(
                "Confirmez-vous la destruction de cette feuille ?\rAttention, ceci est irréversible."),
            TypeMessage::Avertissement))
        return;
    const int actif = classeur->TabIndex();
    const int n = retirerLigneOnglet(actif);
    if (n < 0)
        return;
    supprimerFeuilleDesTables(n);
    m_reconstructionOnglets = true;
    classeur->SheetTabs()->Delete(actif);
    m_reconstructionOnglets = false;
    // Written before the workbook closes with its last sheet: opened again, it has none.
    sauverClasseur();
    if (classeur->SheetTabs()->Count() > 0) {
        activerOnglet(0);
        afficherFeuilleActive();
    } else {
        fermerClasseur();
    }
}

void TFprincipale::ExporterFeuilleActiveClick() {
    if (!classeurOuvert())
        return;
    // The export blocks the sheet: a game typed in open boxes would be refused after it.
    masquerCasesScore();
    if (feuilleCourante.VERROU < 2) {
        const QString manquantes = signaturesManquantes();
        if (!manquantes.isEmpty() &&
            !demanderOuiNonDefautNon(manquantes + QStringLiteral("Voulez-vous quand même continuer?") +
                                     QStringLiteral("\r")))
            return;
        if (!demanderOuiNonDefautNon(QStringLiteral(
                "L'exportation de la feuille pour remonter les résultats va bloquer celle-ci,\r"
                "plus aucune modification ne sera possible\rVoulez-vous continuer?\r")))
            return;
    }
    const typeEquipe& a = equipesFeuille[0];
    const typeEquipe& x = equipesFeuille[1];
    const bool recoitA = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A");
    const QString recevant = nomEquipeExport(recoitA ? a : x);
    const QString visiteur = nomEquipeExport(recoitA ? x : a);
    const QString noms = !recevant.isEmpty() && !visiteur.isEmpty() ? recevant + "_" + visiteur : QString();
    const QString propose = dossierProgramme() + QStringLiteral("VOREN_VEXO/") +
                            QString::number(rencontreCourante.IDrencontre) + "_" + noms +
                            QStringLiteral(".ren");
    const QString cible = dialogues().enregistrerFichier(
        QStringLiteral("exporter la feuille au format VOREN"), propose, k_filtreClasseurs);
    // The export keeps that sheet alone in its file: never the open workbook's own file (this copy's
    // lock lets it through), nor a workbook another copy has open; another file is replaced once
    // the user says so.
    if (cible.isEmpty() || !cibleRemplacable(cible, feuilleExportee()) ||
        !remplacementAccepte(cible, cible, feuilleExportee()))
        return;

    // The open workbook is written first, as it stands: it is read back from its file afterwards,
    // so a failed export leaves it as it was.
    const int actif = classeur->TabIndex();
    const int n = feuilleCourante.IDFEUILLE;
    if (!enregistrerClasseur())
        return;

    feuilleCourante.VERROU = 2;
    enregistrerFeuille(n);
    garderSeuleFeuille(n);
    const bool exporte = enregistrerClasseur(cible, EcritureClasseur::Copie);
    viderOngletsEtApercu();
    if (!ouvrirClasseur(cheminClasseur))
        return;
    activerOnglet(actif);
    afficherFeuilleActive();
    if (!exporte)
        return;
    // Blocked only now that its copy is written.
    if (feuilleCourante.IDFEUILLE == n && feuilleCourante.VERROU < 2) {
        feuilleCourante.VERROU = 2;
        enregistrerFeuille(n);
        enregistrerClasseur();
        afficherFeuilleActive();
    }
    informer(QStringLiteral("La feuille a été exportée sous forme de classeur dans le dossier ") +
             barreFinale(QFileInfo(cible).path()));
}

void TFprincipale::exportXML1Click() {
    exporterFeuilleXML(*this);
}

void TFprincipale::ditionauformatPDF1Click() {
    if (classeurOuvert())
        exporterFeuillePDF(resolutionImprimante());
}

void TFprincipale::ditionauformatHTML1Click() {
    exporterFeuilleHTML(m_affichage->libelleOngletActif());
}

void TFprincipale::ImporterunefeuilleauformatXML1Click() {
    importerFeuilleXML(*this);
}

// ---- Tab commands ---------------------------------------------------------------------------------

void TFprincipale::Renommerlesonglets1Click() {
    if (!classeurOuvert())
        return;
    const int actif = classeur->TabIndex();
    if (actif < 0 || actif >= classeur->SheetTabs()->Count())
        return;
    TTabCollectionItem* onglet = classeur->SheetTabs()->Items(actif);
    const QString c = onglet->Caption();
    QString invite = c;
    retirerPrefixe(QStringLiteral("(%1) ").arg(feuilleCourante.IDFEUILLE), invite);
    // The current name is offered to edit (after its "(n) " prefix when it has one).
    const qsizetype parenthese = c.indexOf(QLatin1Char(')'));
    const QString propose = parenthese < 0 ? c : c.mid(parenthese + 1).trimmed();
    // Cancelled, the input box answers its proposal, as it always did.
    const QString reponse = saisieOuDefaut(QString(), invite, propose, k_longueurOnglet);
    const QString libelle = reponse.trimmed().isEmpty() ? c : libelleSaisi(reponse);
    feuilleCourante.ONGLET = libelle;
    enregistrerFeuille(feuilleCourante.IDFEUILLE);
    onglet->SetCaption(libelle);
    if (ongletALaPlace(actif)) {
        ::data().CDSonglets->fixer("LIBELLE", libelle);
        ::data().CDSonglets->poster();
    }
    sauverClasseur();
}

void TFprincipale::Ordonnerlesonglets1Click() {
    if (!classeurOuvert())
        return;
    dialogues().executerModal(&m_fenetres->ordreOnglets());
    sauverClasseur();
    reconstruireOnglets();
    activerOnglet(0);
    afficherFeuilleActive();
}

void TFprincipale::Changerlacouleurdelafeuille1Click() {
    if (!classeurOuvert())
        return;
    const int actif = classeur->TabIndex();
    dialogues().executerModal(&m_fenetres->choixCouleurs());
    sauverClasseur();
    reconstruireOnglets();
    activerOnglet(actif);
    afficherFeuilleActive();
}

void TFprincipale::classeurChanged(int onglet) {
    if (m_reconstructionOnglets)
        return;
    if (onglet >= 0 && onglet < classeur->SheetTabs()->Count())
        classeur->SetSelectedColor(classeur->SheetTabs()->Items(onglet)->TabColor());
    terminerSaisie();
    afficherFeuilleActive();
}

// ---- The tab strip, as the other windows see it ----------------------------------------------------

int TFprincipale::nombreOnglets() const {
    return classeur->SheetTabs()->Count();
}

QString TFprincipale::libelleOnglet(int index) const {
    if (index < 0 || index >= nombreOnglets())
        return QString();
    return classeur->SheetTabs()->Items(index)->Caption();
}

int TFprincipale::ongletActif() const {
    return classeur->TabIndex();
}

void TFprincipale::selectionnerOnglet(int index) {
    // As a click on the tab: the strip's change shows that tab's sheet.
    classeur->SetTabIndex(index);
}

void TFprincipale::ajouterOngletFeuille(const QString& libelle) {
    TTabCollectionItem* onglet = classeur->SheetTabs()->Add();
    onglet->SetCaption(libelle);
    onglet->SetTabColor(TColor(k_couleurOngletNeuf));
    // The first tab of a strip is selected as it comes; any other by its selection.
    classeur->SetTabIndex(classeur->SheetTabs()->Count() - 1);
}
