#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "config/Configuration.h"
#include "config/fenetres/TFrecapitulation.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/FichierXmlFeuille.h"
#include "data/InstantaneClasseur.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/VerrouClasseur.h"
#include "data/VerrouFeuille.h"
#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/cartouches/TFsaisieRencontreCDF.h"
#include "editor/cartouches/TFsaisieRencontreProAB.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/onglets/PanneauOnglet.h"
#include "editor/onglets/TFchoixCouleurs.h"
#include "editor/onglets/TFordreOnglets.h"
#include "editor/principale/AffichageFeuille.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/TFprincipale.h"
#include "editor/principale/TFvoren.h"
#include "pdf/TdataPDF.h"
#include "platform/fenetres/Bureau.h"
#include "preview/fenetres/TApPreview.h"
#include "support/CheminsSansFichier.h"
#include "support/DialoguesScriptes.h"
#include "support/LicenciesDeTest.h"
#include "support/LireFichier.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString k_classeurDejaCharge = QStringLiteral(
    "Un classeur est déjà chargé, faut-il le sauvegarder ?\rOui : il est sauvegardé, puis fermé.\r"
    "Non : il est fermé sans être sauvegardé.\rAnnuler : il reste ouvert.");

// A command's prompts scripted up to where the user gives it up.
using Abandon = std::function<void(DialoguesScriptes&)>;

} // namespace

Q_DECLARE_METATYPE(Abandon)

// The workbook and tab commands of the main window, driven through the commands with scripted
// answers: new workbook, sheets of every format, match blocks, saving, opening, copies, export,
// swapping, destroying, renaming, ordering and recolouring tabs.
class TestCommandesClasseur : public QObject {
    Q_OBJECT

    std::optional<PrincipaleDeTest> m_principale;

    TFprincipale& p() { return m_principale->fenetre(); }
    TSheetTabSet* classeur() { return enfant<TSheetTabSet>(p(), "classeur"); }
    QString chemin(const QString& relatif) const { return m_principale->chemin(relatif); }

    // The match-block window of any format filled so that it passes, then saved.
    static int remplirCartouche(QDialog* fenetre) {
        fenetre->show();
        if (auto* f = qobject_cast<TFsaisieRencontre*>(fenetre)) {
            f->champLieuRencontre->setText(QStringLiteral("HALLE DES SPORTS"));
            f->champLigueRencontre->setText(QStringLiteral("BRETAGNE"));
            f->champDivisionRencontre->setText(QStringLiteral("PR"));
            f->champPouleRencontre->setText(QStringLiteral("B"));
            f->champNumeroJournee->setText(QStringLiteral("5"));
            f->champPhase->setText(QStringLiteral("2"));
            f->RGcomptage->setItemIndex(1);
            f->RGcomptageClick();
            f->RadioGroupNiveau->setItemIndex(2);
            f->RadioGroupTypeRencontre->setItemIndex(2);
            f->champDateRencontre->setDate(QDate(2025, 3, 7));
            f->champHeure->setText(QStringLiteral("20"));
        } else if (auto* c = qobject_cast<TFsaisieRencontreCDF*>(fenetre)) {
            c->champLieuRencontre->setText(QStringLiteral("GYMNASE"));
            c->champLigueRencontre->setText(QStringLiteral("ALSACE"));
            c->champHeure->setText(QStringLiteral("14"));
            c->champNiveau->setCurrentIndex(0);
            c->champPouleRencontre->setText(QStringLiteral("C"));
            c->champRencontre->setText(QStringLiteral("Tour 2"));
        } else if (auto* r = qobject_cast<TFsaisieRencontreProAB*>(fenetre)) {
            r->champLieuRencontre->setText(QStringLiteral("PALAIS"));
            r->champLigueRencontre->setText(QStringLiteral("PACA"));
            r->champPhase->setText(QStringLiteral("1"));
            r->champNumeroJournee->setText(QStringLiteral("3"));
            r->champHeure->setText(QStringLiteral("19"));
            r->RadioGroupTypeRencontre->setItemIndex(0);
        }
        auto* cartouche = static_cast<FenetreCartouche*>(fenetre);
        cartouche->BTNsauvegarderRencontre->click();
        return cartouche->Tag;
    }

    QStringList libellesOnglets() {
        QStringList libelles;
        for (int i = 0; i < classeur()->SheetTabs()->Count(); ++i)
            libelles << classeur()->SheetTabs()->Items(i)->Caption();
        return libelles;
    }

    // The start banner shown again, kept on top, as the program shows it at start-up.
    TFvoren& afficherBandeau() {
        auto* bandeau = p().findChild<TFvoren*>();
        QTEST_ASSERT(bandeau);
        bandeau->montrerAuPremierPlan();
        return *bandeau;
    }

    // The scoreboard shown through its command, over the workbook open.
    TFrecapitulation& afficherTableau() {
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Déplacez la fenêtre sur l'écran secondaire.\rAgrandissez-la au maximum "
                           "...\r... puis effectuez les réglages"));
        declencher(p(), "affichage1");
        auto* tableau = p().findChild<TFrecapitulation*>();
        QTEST_ASSERT(tableau && tableau->isVisible());
        return *tableau;
    }

    static int lignesDe(Table* t, const char* colonne, int debut, int fin) {
        t->effacerFiltre();
        int n = 0;
        for (bool l = t->premier(); l; l = t->suivant())
            n += t->entier(colonne) >= debut && t->entier(colonne) <= fin;
        return n;
    }

    // Two workbooks: the one at ailleurs with the sheets B1 and B2, closed, and a new one with the
    // sheet A1, open here.
    void deuxClasseurs(const QString& ailleurs) {
        classeurDeTest({4010, 405}, {QStringLiteral("B1"), QStringLiteral("B2")});
        QVERIFY(QFile::copy(cheminClasseur, ailleurs));
        {
            DialoguesScriptes script;
            script.attendreMessage(k_classeurDejaCharge, Reponse::Non);
            declencher(p(), "Crerunnouveauclasseur1");
        }
        classeurDeTest({4010}, {QStringLiteral("A1")});
    }

    // A workbook file with sheets of those formats, each with its tab, written and opened through
    // the open command's routine.
    void classeurDeTest(const QList<int>& genres, const QStringList& libelles) {
        viderClasseur();
        for (int i = 0; i < genres.size(); ++i)
            ajouterOnglet(creerFeuilleDeTest(genres.at(i)), i, libelles.at(i));
        m_principale->enregistrerEtOuvrir();
    }

    // A lock held by a holder of this test, as the warnings name it.
    static QString detenteurIci() {
        return QStringLiteral("ordinateur %1, processus %2 n° %3")
            .arg(QSysInfo::machineHostName(), QFileInfo(QCoreApplication::applicationFilePath()).fileName())
            .arg(QCoreApplication::applicationPid());
    }

    static inline const QString k_classeurOccupe =
        QStringLiteral("Le classeur\r%1\rest ouvert par un autre exemplaire du logiciel (%2) :\r%3\rAbandon");

    // The first questions of a load from the USB drive: the drive, then the workbook on it.
    void attendreClasseurSurCle(DialoguesScriptes& script, const QString& fichier) {
        script.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
        script.attendreDossier(chemin(QStringLiteral("cle")));
        script.attendreMessage(QStringLiteral("Sélectionnez le classeur à transférer"));
        script.attendreOuvrirFichier(fichier);
    }

    // The two questions after a workbook is copied from the USB drive, both answered No: the
    // configuration file is not copied, the copy not opened.
    static void attendreCopieDepuisCle(DialoguesScriptes& script) {
        script.attendreMessage(
            QStringLiteral("Le classeur a été copié, faut-il copier également le fichier de "
                           "configuration qui écrasera votre fichier actuel?"),
            Reponse::Non);
        script.attendreMessage(QStringLiteral("Le classeur a été copié, voulez-vous l'ouvrir?"),
                               Reponse::Non);
    }

    // The two questions before a sheet is exported and blocked.
    static void annoncerBlocage(DialoguesScriptes& script) {
        script.attendreMessage(signaturesManquantes() + QStringLiteral("Voulez-vous quand même continuer?\r"),
                               Reponse::Oui);
        script.attendreMessage(
            QStringLiteral("L'exportation de la feuille pour remonter les résultats va bloquer "
                           "celle-ci,\rplus aucune modification ne sera possible\rVoulez-vous "
                           "continuer?\r"),
            Reponse::Oui);
    }

private Q_SLOTS:
    void init() { m_principale.emplace(); }
    void cleanup() { m_principale.reset(); }

    // The whole road: a new workbook, a sheet of each of the twenty formats with its match block,
    // a colour, saved, closed and opened again with the same sheets, tabs, captions and colours.
    void parcoursComplet() {
        {
            DialoguesScriptes script;
            script.attendreMessage(QStringLiteral("Le nouveau classeur est prêt à recevoir des feuilles."));
            declencher(p(), "Crerunnouveauclasseur1");
        }
        const QString fichier = chemin(QStringLiteral("VORENclasseur/classeur_2025_03_07_PH2_J5.ren"));
        QStringList libelles;
        for (int genre : tousLesFormats) {
            const QString libelle = QStringLiteral("Feuille %1").arg(genre);
            libelles << libelle;
            DialoguesScriptes script;
            annoncerNouvelleFeuille(script, genre, libelle);
            script.attendreModal(&remplirCartouche);
            if (cheminClasseur.isEmpty())
                script.attendreEnregistrerFichier(QString()); // the proposal is kept
            ajouterFeuille(p(), genre);
            QCOMPARE(cheminClasseur, fichier);
            QCOMPARE(feuilleCourante.GENREFEUILLE, genre);
            QCOMPARE(classeur()->TabIndex(), classeur()->SheetTabs()->Count() - 1);
        }
        QCOMPARE(libellesOnglets(), libelles);
        QVERIFY(boutonVisible(bouton(p(), "BTNparametrage")));
        {
            DialoguesScriptes script;
            script.attendreModal([](QDialog* fenetre) {
                auto* f = qobject_cast<TFchoixCouleurs*>(fenetre);
                f->show();
                f->choisirCouleur(f->panneaux()[2]);
                f->BTNfermer->click();
                return 1;
            });
            script.attendreCouleur(QColor(0, 128, 255));
            classeur()->SetTabIndex(2);
            declencher(p(), "Changerlacouleurdesfeuilles1");
        }
        QCOMPARE(classeur()->TabIndex(), 2);
        QVERIFY(p().sauverClasseur());
        QVERIFY(p().windowTitle().contains(QStringLiteral("classeur_2025_03_07_PH2_J5")));
        {
            DialoguesScriptes script;
            script.attendreMessage(k_classeurDejaCharge, Reponse::Oui);
            declencher(p(), "Crerunnouveauclasseur1");
        }
        QVERIFY(cheminClasseur.isEmpty());
        QCOMPARE(classeur()->SheetTabs()->Count(), 0);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 0);
        // The caption no longer names the closed workbook.
        QCOMPARE(p().windowTitle(), titreSansClasseur());
        // The commands of "no workbook": nothing left that needs the closed one.
        QVERIFY(!boutonVisible(bouton(p(), "BTNparametrage")));
        QVERIFY(!action(p(), "Enregistrerleclasseursous1")->isEnabled());
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(fichier);
            declencher(p(), "Ouvrirunclasseur1");
            QCOMPARE(script.cheminsProposes(), QStringList{chemin(QStringLiteral("VORENclasseur/"))});
        }
        QCOMPARE(cheminClasseur, fichier);
        QCOMPARE(libellesOnglets(), libelles);
        QCOMPARE(classeur()->TabIndex(), 0);
        QCOMPARE(classeur()->SheetTabs()->Items(2)->TabColor(), TColor(0xFF8000));
        QCOMPARE(classeur()->SheetTabs()->Items(3)->TabColor(), TColor(16777215));
        for (int i = 0; i < tousLesFormats.size(); ++i) {
            Table& f = *data().CDSfeuilles;
            QVERIFY(chercher(f, "IDFEUILLE", i + 1));
            QCOMPARE(f.entier("GENREFEUILLE"), tousLesFormats.at(i));
            QCOMPARE(f.texte("ONGLET"), libelles.at(i));
            QVERIFY(!f.texte("LIEURENCONTRE").isEmpty());
        }
        Table& versions = *data().CDSversion;
        versions.effacerFiltre();
        QCOMPARE(versions.nombreLignes(), 1);
        QVERIFY(chercher(versions, "IDVERSION", 1));
        QCOMPARE(feuilleCourante.GENREFEUILLE, 205);
        QCOMPARE(feuilleCourante.HEURERENCONTRE, QStringLiteral("20H00"));
    }

    // Abandoning the match block of a new sheet removes every row of it, also the federation link
    // its first write made, so that the identifier is given again to a clean sheet.
    void nouvelleFeuilleAbandonnee() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        DialoguesScriptes script;
        annoncerNouvelleFeuille(script, 405, QStringLiteral("Deux"));
        script.attendreModal([](QDialog*) { return 0; });
        script.attendreMessage(QStringLiteral("La feuille n'a pas pu être sauvegardée\rAbandon"));
        ajouterFeuille(p(), 405);
        for (auto [table, colonne] : {std::pair{data().CDSfeuilles, "IDFEUILLE"},
                                      {data().CDSrencontre, "IDficheRencontre"},
                                      {data().CDSonglets, "IDONGLET"}})
            QCOMPARE(lignesDe(table, colonne, 2, 2), 0);
        QCOMPARE(lignesDe(data().CDSequipes, "IDEQUIPE", 200, 299), 0);
        QCOMPARE(lignesDe(data().CDSjoueurEquipe, "IDJOUEUREQUIPE", 200, 299), 0);
        QCOMPARE(lignesDe(data().CDSscores, "IDSCORE", 200, 299), 0);
        QCOMPARE(classeur()->SheetTabs()->Count(), 1);
        QCOMPARE(feuilleCourante.IDFEUILLE, 1);
    }

    // No new sheet when the user declines, cancels the results question, or the workbook has no
    // identifier left; the sheet shown, here a signed one, stays the current sheet as it is.
    void nouvelleFeuilleRefusee() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        feuilleCourante.VERROU = k_feuilleVerrouillee;
        enregistrerFeuille(1);
        const typeFeuille signee = feuilleCourante;
        const QString confirmation =
            QStringLiteral("Confirmez-vous vouloir ajouter une nouvelle feuille à ce classeur?");
        {
            DialoguesScriptes script;
            script.attendreMessage(confirmation, Reponse::Non);
            ajouterFeuille(p(), 405);
            script.attendreMessage(confirmation, Reponse::Oui);
            script.attendreMessage(
                QStringLiteral("Voulez-vous remonter les résultats dans VEXO\ren utilisant VOREN ?"),
                Reponse::Annuler);
            ajouterFeuille(p(), 405);
        }
        QVERIFY(feuilleCourante == signee);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 1);
        Table& feuilles = *data().CDSfeuilles;
        feuilles.ajouter();
        feuilles.fixer("IDFEUILLE", k_idFeuilleMaximum);
        feuilles.poster();
        DialoguesScriptes script;
        script.attendreMessage(confirmation, Reponse::Oui);
        script.attendreMessage(messageClasseurComplet());
        ajouterFeuille(p(), 7000);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);
        QCOMPARE(classeur()->SheetTabs()->Count(), 1);
        QVERIFY(feuilleCourante == signee);
    }

    // A cancelled tab name keeps the proposal.
    void nomOngletAnnule() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Confirmez-vous vouloir ajouter une nouvelle feuille à ce classeur?"),
            Reponse::Oui);
        script.attendreMessage(
            QStringLiteral("Voulez-vous remonter les résultats dans VEXO\ren utilisant VOREN ?"),
            Reponse::Non);
        script.attendreSaisie(std::nullopt);
        script.attendreModal(&remplirCartouche);
        ajouterFeuille(p(), 405);
        QCOMPARE(libellesOnglets(), (QStringList{QStringLiteral("Un"), QStringLiteral("Nom de l'onglet")}));
        QCOMPARE(ongletsParPlace(), (QList<int>{1, 2}));
    }

    // Without a workbook the workbook and tab commands refuse, each with the no-sheet warning, and
    // leave no workbook behind.
    void commandesSansClasseur() {
        const char* const commandes[] = {"Inverserles2quipes1",
                                         "Dtruirelafeuille1",
                                         "ExporterlafeuilleactiveauformatclasseurVOREN1",
                                         "Renommerlongletcourant1",
                                         "Ordonnerlesonglets1",
                                         "Changerlacouleurdesfeuilles1",
                                         "Enregistrerleclasseursous1",
                                         "envoyerleclasseurverslaclUSB1",
                                         "exportXML1",
                                         "ExporterlafeuilleauformatPDF1",
                                         "ImporterunefeuilleauformatXML1"};
        DialoguesScriptes script;
        for (const char* commande : commandes) {
            script.attendreMessage(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
            // The guard holds even where the item is not greyed out.
            action(p(), commande)->setEnabled(true);
            declencher(p(), commande);
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(cheminClasseur.isEmpty());
        QCOMPARE(classeur()->SheetTabs()->Count(), 0);
    }

    // Without a file, saving asks for the match block once: abandoning it ends the save.
    void sauverSansFichier() {
        creerFeuilleDeTest(4010);
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Vous devez commencer par remplir le cartouche Rencontre.\r"));
        script.attendreModal([](QDialog* fenetre) {
            fenetre->show();
            static_cast<FenetreCartouche*>(fenetre)->BTNabandonRencontre->click();
            return 0;
        });
        QVERIFY(!p().sauverClasseur());
        QVERIFY(cheminClasseur.isEmpty());
    }

    // A file that does not load leaves the previous workbook open as it was; with none before,
    // no workbook at all and no tables of another one.
    void ouvertureEchouee() {
        classeurDeTest({4010, 405}, {QStringLiteral("Un"), QStringLiteral("Deux")});
        const QString ouvert = cheminClasseur;
        const QString abime = chemin(QStringLiteral("VORENclasseur/abime.ren"));
        QFile f(abime);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("pas un classeur");
        f.close();
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(abime);
            script.attendreMessage(
                QStringLiteral("Le fichier\r%1\rest endommagé ou n'est pas un classeur de feuilles "
                               "de rencontres.\rAbandon")
                    .arg(abime));
            declencher(p(), "Ouvrirunclasseur1");
            QCOMPARE(script.filtresVus(), QStringList{QStringLiteral("Fichiers VOREN (*.ren)")});
        }
        QCOMPARE(cheminClasseur, ouvert);
        QCOMPARE(libellesOnglets(), (QStringList{QStringLiteral("Un"), QStringLiteral("Deux")}));
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);

        {
            DialoguesScriptes script;
            script.attendreMessage(k_classeurDejaCharge, Reponse::Non);
            declencher(p(), "Crerunnouveauclasseur1");
        }
        classeurDeTest({4010}, {QStringLiteral("Trois")});
        cheminClasseur = abime;
        {
            DialoguesScriptes script;
            script.attendreMessage(
                QStringLiteral("Le fichier\r%1\rest endommagé ou n'est pas un classeur de feuilles "
                               "de rencontres.\rAbandon")
                    .arg(abime));
            QVERIFY(!p().ouvrirClasseur(abime));
        }
        QVERIFY(cheminClasseur.isEmpty());
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 0);
        QCOMPARE(classeur()->SheetTabs()->Count(), 0);
    }

    // A workbook another copy of the program has open is neither opened nor written here: the open
    // command and a save-as onto it are refused with the machine and process that hold it, its file
    // keeps that copy's sheets and the workbook open here stays open. Once that copy has let it go,
    // it opens, and the workbook left is free for the others.
    void classeurOuvertAilleurs() {
        const QString ailleurs = chemin(QStringLiteral("VORENclasseur/ailleurs.ren"));
        deuxClasseurs(ailleurs);
        const QString ici = cheminClasseur;
        VerrouClasseur autreCopie;
        QVERIFY(autreCopie.prendre(ailleurs));
        const QByteArray octets = lireFichier(ailleurs);
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(ailleurs);
            script.attendreMessage(
                k_classeurOccupe.arg(ailleurs, detenteurIci(),
                                     QStringLiteral("il n'est pas ouvert ici. Fermez-le d'abord "
                                                    "dans l'autre exemplaire.")));
            declencher(p(), "Ouvrirunclasseur1");
            script.attendreEnregistrerFichier(ailleurs);
            script.attendreMessage(
                k_classeurOccupe.arg(ailleurs, detenteurIci(),
                                     QStringLiteral("il n'est pas remplacé par les feuilles "
                                                    "affichées.")));
            declencher(p(), "Enregistrerleclasseursous1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(cheminClasseur, ici);
        QCOMPARE(libellesOnglets(), QStringList{QStringLiteral("A1")});
        QCOMPARE(lireFichier(ailleurs), octets);

        autreCopie.liberer();
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(ailleurs);
            script.attendreMessage(messageBasesManquantes());
            declencher(p(), "Ouvrirunclasseur1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(cheminClasseur, ailleurs);
        QCOMPARE(libellesOnglets(), (QStringList{QStringLiteral("B1"), QStringLiteral("B2")}));
        QVERIFY(VerrouClasseur().libre(ici));
        QVERIFY(!VerrouClasseur().libre(ailleurs));
    }

    // A workbook whose lock another computer left (a laptop that lost power, a USB key pulled out):
    // the open command names that computer, its process and the lock's date, and asks, No by
    // default. No leaves the workbook open here as it was and the lock where it is; Yes takes the
    // lock over and opens it.
    // A lock cut short or damaged names no copy: asked about in the same way, named as unknown.
    void classeurOuvertSurAutreOrdinateur_data() {
        QTest::addColumn<bool>("ouvrir");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("detenteur");
        // As Qt writes a lock: process number, program, computer name and identifier, boot identifier.
        const QByteArray autre("4242\nvoren\nportable-salle\n0123456789abcdef0123456789abcdef\n"
                               "6c0ad2b5-2f4b-4a8e-9d43-0e6f1d6a2b11\n");
        const QString nomme = QStringLiteral("ordinateur portable-salle, processus voren n° 4242, depuis le "
                                             "12/12/2026 à 18h30");
        const QString inconnu =
            QStringLiteral("ordinateur inconnu, processus inconnu, depuis le 12/12/2026 à 18h30");
        QTest::newRow("Non") << false << autre << nomme;
        QTest::newRow("Oui") << true << autre << nomme;
        QTest::newRow("illisible, Non") << false << QByteArray(40, '\0') << inconnu;
        QTest::newRow("coupé, Oui") << true << QByteArray("4242\nvoren\nportable-sa") << inconnu;
    }
    void classeurOuvertSurAutreOrdinateur() {
        QFETCH(bool, ouvrir);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, detenteur);
        const QString ailleurs = chemin(QStringLiteral("VORENclasseur/ailleurs.ren"));
        deuxClasseurs(ailleurs);
        const QString ici = cheminClasseur;
        QFile verrou(VerrouClasseur::cheminVerrou(ailleurs));
        QVERIFY(verrou.open(QIODevice::WriteOnly));
        verrou.write(contenu);
        QVERIFY(verrou.flush());
        QVERIFY(verrou.setFileTime(QDateTime(QDate(2026, 12, 12), QTime(18, 30)),
                                   QFileDevice::FileModificationTime));
        verrou.close();
        const QByteArray octetsVerrou = lireFichier(verrou.fileName());
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(ailleurs);
            script.attendreMessage(questionClasseurAilleurs(ailleurs, detenteur),
                                   ouvrir ? Reponse::Oui : Reponse::Non);
            if (ouvrir)
                script.attendreMessage(messageBasesManquantes());
            declencher(p(), "Ouvrirunclasseur1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
            QCOMPARE(script.boutonsVus().first(), Boutons::OuiNonDefautNon);
        }
        if (!ouvrir) {
            QCOMPARE(cheminClasseur, ici);
            QCOMPARE(libellesOnglets(), QStringList{QStringLiteral("A1")});
            QCOMPARE(lireFichier(verrou.fileName()), octetsVerrou);
            return;
        }
        QCOMPARE(cheminClasseur, ailleurs);
        QCOMPARE(libellesOnglets(), (QStringList{QStringLiteral("B1"), QStringLiteral("B2")}));
        QVERIFY(!VerrouClasseur().libre(ailleurs, &detenteur));
        QCOMPARE(detenteur, detenteurIci());
        QVERIFY(VerrouClasseur().libre(ici));
    }

    // A folder in the place of a workbook's lock file is not the program's: it is not removed, and
    // the workbook is not opened, with a message that says what is in the way and what to do. Once
    // it is moved, the workbook opens.
    void verrouDossier() {
        const QString ailleurs = chemin(QStringLiteral("VORENclasseur/ailleurs.ren"));
        deuxClasseurs(ailleurs);
        const QString ici = cheminClasseur;
        const QString verrou = VerrouClasseur::cheminVerrou(ailleurs);
        QVERIFY(QDir().mkpath(verrou + QStringLiteral("/dedans")));
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(ailleurs);
            script.attendreMessage(
                QStringLiteral(
                    "Le classeur\r%1\rne peut être ni ouvert ni écrit : le dossier ou le lien caché\r%2\r"
                    "occupe la place de son fichier de verrou, et le logiciel ne le supprime pas.\r"
                    "Renommez-le ou déplacez-le, puis recommencez.\rAbandon")
                    .arg(ailleurs, verrou));
            declencher(p(), "Ouvrirunclasseur1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(cheminClasseur, ici);
        QCOMPARE(libellesOnglets(), QStringList{QStringLiteral("A1")});
        QVERIFY(QFileInfo(verrou + QStringLiteral("/dedans")).isDir());
        QVERIFY(QDir().rename(verrou, chemin(QStringLiteral("VORENclasseur/deplace"))));
        {
            DialoguesScriptes script;
            script.attendreOuvrirFichier(ailleurs);
            script.attendreMessage(messageBasesManquantes());
            declencher(p(), "Ouvrirunclasseur1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(cheminClasseur, ailleurs);
        QVERIFY(QFileInfo(verrou).isFile());
    }

    void inverserEquipes() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        typeEquipe a = lireEquipe(100);
        a.DOUBLE1 = QStringLiteral("AB");
        ecrireEquipe(a, 100);
        declencher(p(), "Inverserles2quipes1");
        QCOMPARE(lireEquipe(100).NOMCLUB, QStringLiteral("Club X"));
        QCOMPARE(lireEquipe(100).LETTRE, QStringLiteral("A"));
        QCOMPARE(lireEquipe(101).NOMCLUB, QStringLiteral("Club A"));
        QCOMPARE(lireEquipe(101).LETTRE, QStringLiteral("X"));
        QCOMPARE(lireEquipe(101).DOUBLE1, QString());
        QCOMPARE(lireJoueurEquipe(100).NOMJOUEUR, QStringLiteral("jW"));
        QCOMPARE(lireJoueurEquipe(110).NOMJOUEUR, QStringLiteral("jA"));
        QCOMPARE(feuilleCourante.LETTRECLUBRECEVANT, QStringLiteral("X"));
        QCOMPARE(joueursFeuille[0].NOMJOUEUR, QStringLiteral("jW"));

        typeEquipe x = lireEquipe(101);
        x.TOTALPOINTS = 1;
        ecrireEquipe(x, 101);
        chargerFeuille(1);
        {
            DialoguesScriptes script;
            script.attendreMessage(QStringLiteral("Un score est déjà enregistré.\rAbandon\r"));
            declencher(p(), "Inverserles2quipes1");
        }
        x.TOTALPOINTS = 0;
        x.NUMEROCLUB.clear();
        ecrireEquipe(x, 101);
        chargerFeuille(1);
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Les deux équipes ne sont pas saisies.\rAbandon\r"));
        declencher(p(), "Inverserles2quipes1");
    }

    // The middle one of three tabs destroyed: the last takes place 1, the first is shown, and no
    // row of the sheet survives; the workbook's version row stays.
    void detruireFeuille() {
        classeurDeTest({4010, 405, 205},
                       {QStringLiteral("Un"), QStringLiteral("Deux"), QStringLiteral("Trois")});
        // Rows that a destroyed sheet must not leave to a later one with its identifier.
        ecrireArbitre(typeArbitre{}, 250);
        for (int id : {201, 30201, 10202}) {
            Table& s = *data().CDSsignatures;
            s.ajouter();
            s.fixer("IDsignature", id);
            s.poster();
        }
        Table& rapport = *data().CDSrapportRencontre;
        rapport.ajouter();
        rapport.fixer("IDrapportRencontre", 2);
        rapport.poster();
        classeur()->SetTabIndex(1);
        QCOMPARE(feuilleCourante.IDFEUILLE, 2);
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral(
                "Confirmez-vous la destruction de cette feuille ?\rAttention, ceci est irréversible."),
            Reponse::Oui);
        declencher(p(), "Dtruirelafeuille1");
        QCOMPARE(libellesOnglets(), (QStringList{QStringLiteral("Un"), QStringLiteral("Trois")}));
        QCOMPARE(ongletsParPlace(), (QList<int>{1, 3}));
        QCOMPARE(classeur()->TabIndex(), 0);
        QCOMPARE(feuilleCourante.IDFEUILLE, 1);
        QCOMPARE(lignesDe(data().CDSfeuilles, "IDFEUILLE", 2, 2), 0);
        QCOMPARE(lignesDe(data().CDSrencontre, "IDficheRencontre", 2, 2), 0);
        QCOMPARE(lignesDe(data().CDSrapportRencontre, "IDrapportRencontre", 2, 2), 0);
        QCOMPARE(lignesDe(data().CDSjoueurEquipe, "IDJOUEUREQUIPE", 200, 299), 0);
        QCOMPARE(lignesDe(data().CDSscores, "IDSCORE", 200, 299), 0);
        QCOMPARE(lignesDe(data().CDSarbitres, "IDARBITRE", 200, 299), 0);
        QCOMPARE(lignesDe(data().CDSsignatures, "IDsignature", 0, 999999), 0);
        QCOMPARE(lignesDe(data().CDSjoueurEquipe, "IDJOUEUREQUIPE", 100, 199), 8);
        QCOMPARE(lignesDe(data().CDSversion, "IDVERSION", 1, 1), 1);

        // Sheet 1 gone, the workbook keeps its version row 1.
        script.attendreMessage(
            QStringLiteral(
                "Confirmez-vous la destruction de cette feuille ?\rAttention, ceci est irréversible."),
            Reponse::Oui);
        declencher(p(), "Dtruirelafeuille1");
        QCOMPARE(ongletsParPlace(), QList<int>{3});
        QCOMPARE(lignesDe(data().CDSversion, "IDVERSION", 1, 1), 1);
    }

    // Destroying the last sheet closes the workbook, its commands and its scoreboard; opened again,
    // the workbook without a sheet is named in the caption.
    void detruireDerniereFeuille() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        const QString ouvert = cheminClasseur;
        QVERIFY(boutonVisible(bouton(p(), "BTNparametrage")));
        TFrecapitulation& tableau = afficherTableau();
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral(
                "Confirmez-vous la destruction de cette feuille ?\rAttention, ceci est irréversible."),
            Reponse::Oui);
        declencher(p(), "Dtruirelafeuille1");
        QVERIFY(cheminClasseur.isEmpty());
        QVERIFY(!boutonVisible(bouton(p(), "BTNparametrage")));
        QVERIFY(!action(p(), "Enregistrerleclasseursous1")->isEnabled());
        QCOMPARE(data().CDSonglets->nombreLignes(), 0);
        QVERIFY(!tableau.isVisible());
        QCOMPARE(p().windowTitle(), titreSansClasseur());
        // The blank page left has no sheet's tab colour.
        QCOMPARE(enfant<TApPreview>(p(), "APV")->Color(), clWhite);
        script.attendreMessage(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        declencher(p(), "Dtruirelafeuille1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        // The file no longer holds the sheet: opened again, the workbook has none.
        script.attendreOuvrirFichier(ouvert);
        declencher(p(), "Ouvrirunclasseur1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(cheminClasseur, ouvert);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 0);
        QCOMPARE(data().CDSonglets->nombreLignes(), 0);
        QCOMPARE(p().windowTitle(), titreClasseur(ouvert));
        QVERIFY(p().windowTitle().endsWith(QStringLiteral("/  essai")));
    }

    // A command given up or refused leaves the workbook open as it was shown, with its scoreboard
    // and the banner: Annuler on the new workbook's question, the open, import and save dialogs
    // cancelled (the workbook then saved where it is), a name refused, the USB key's drive or
    // workbook not chosen, a new sheet or a configuration answered Non, the help missing. Non to
    // the question closes all three; the help opened closes the banner, which would cover it.
    void commandeAbandonneeGardeTableauEtBandeau_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<Abandon>("abandon");
        QTest::addColumn<bool>("tableau");
        QTest::addColumn<bool>("bandeau");
        const auto repondre = [](const QString& texte, Reponse reponse) {
            return Abandon([=](DialoguesScriptes& s) { s.attendreMessage(texte, reponse); });
        };
        const QString pasCopie = QStringLiteral("Le classeur n'a pas pu être copié.");
        const QString cle = QStringLiteral("Sélectionnez la clé USB");
        const QString configuration = QStringLiteral(
            "Pour la configuration, le logiciel utilise les bases de licenciés situées dans le dossier "
            "VORENbaseClubs.\rIl n'est pas nécessaire d'avoir un classeur ouvert.\r\rVous devez avoir  :\r");
        QTest::newRow("nouveau classeur, Annuler")
            << "Crerunnouveauclasseur1" << repondre(k_classeurDejaCharge, Reponse::Annuler) << true << true;
        QTest::newRow("nouveau classeur, Non")
            << "Crerunnouveauclasseur1" << repondre(k_classeurDejaCharge, Reponse::Non) << false << false;
        QTest::newRow("ouvrir, annulé")
            << "Ouvrirunclasseur1" << Abandon([](DialoguesScriptes& s) { s.attendreOuvrirFichier({}); })
            << true << true;
        QTest::newRow("clé USB, sans clé")
            << "chargerleclasseurdepuislaclUSB1" << Abandon([=](DialoguesScriptes& s) {
                   s.attendreMessage(cle);
                   s.attendreDossier({});
                   s.attendreMessage(pasCopie);
               })
            << true << true;
        QTest::newRow("clé USB, sans classeur")
            << "chargerleclasseurdepuislaclUSB1" << Abandon([=, this](DialoguesScriptes& s) {
                   s.attendreMessage(cle);
                   s.attendreDossier(chemin(QStringLiteral("cle")));
                   s.attendreMessage(QStringLiteral("Sélectionnez le classeur à transférer"));
                   s.attendreOuvrirFichier({});
                   s.attendreMessage(pasCopie);
               })
            << true << true;
        QTest::newRow("envoi sur la clé USB, sans clé")
            << "envoyerleclasseurverslaclUSB1" << Abandon([=](DialoguesScriptes& s) {
                   s.attendreMessage(cle);
                   s.attendreDossier({});
                   s.attendreMessage(QStringLiteral("La clé USB n'a pas été sélectionnée"));
               })
            << true << true;
        QTest::newRow("import XML, annulé")
            << "ImporterunefeuilleauformatXML1"
            << Abandon([](DialoguesScriptes& s) { s.attendreOuvrirFichier({}); }) << true << true;
        QTest::newRow("enregistrer sous, annulé")
            << "Enregistrerleclasseursous1"
            << Abandon([](DialoguesScriptes& s) { s.attendreEnregistrerFichier({}); }) << true << true;
        QTest::newRow("enregistrer sous, nom refusé")
            << "Enregistrerleclasseursous1" << Abandon([this](DialoguesScriptes& s) {
                   const QString nomLong = chemin(QString(252, QLatin1Char('n')) + QStringLiteral(".ren"));
                   s.attendreEnregistrerFichier(nomLong);
                   s.attendreMessage(
                       QStringLiteral(
                           "Le classeur\r%1\rn'a pas pu être enregistré : nom de fichier trop long.")
                           .arg(nomLong));
               })
            << true << true;
        QTest::newRow("nouvelle feuille, Non")
            << "nouvelle feuille"
            << repondre(QStringLiteral("Confirmez-vous vouloir ajouter une nouvelle feuille à ce classeur?"),
                        Reponse::Non)
            << true << true;
        QTest::newRow("rencontre par journée, Non")
            << "rencontreparjourne1"
            << repondre(configuration +
                            QStringLiteral("  …  les bases de tous les clubs entrant dans la composition du "
                                           "calendrier de la phase.\r  …  la base du club du JA "
                                           "(utilisation JA)\r\rVoulez-vous continuer ?\r"),
                        Reponse::Non)
            << true << true;
        QTest::newRow("équipe type, Non")
            << "quipetype1"
            << repondre(configuration + QStringLiteral("  …  la base de votre club pour configurer l'équipe "
                                                       "type (utilisation Club)\rVoulez-vous continuer ?\r"),
                        Reponse::Non)
            << true << true;
        QTest::newRow("aide absente")
            << "BTNaide" << Abandon([](DialoguesScriptes& s) { s.attendreMessage(messageAideAbsente()); })
            << true << true;
        QTest::newRow("aide ouverte") << "BTNaide" << Abandon([](DialoguesScriptes&) {
            QFile aide(dossierProgramme() + QStringLiteral("aideVOREN3_5.chm"));
            QVERIFY(aide.open(QIODevice::WriteOnly));
        }) << true << false;
    }
    void commandeAbandonneeGardeTableauEtBandeau() {
        QFETCH(QString, commande);
        QFETCH(Abandon, abandon);
        QFETCH(bool, tableau);
        QFETCH(bool, bandeau);
        classeurDeTest({4010}, {QStringLiteral("Un")});
        const QString ouvert = cheminClasseur;
        TFrecapitulation& recapitulation = afficherTableau();
        TFvoren& voren = afficherBandeau();
        fixerOuvreurDocuments([](const QString&) { return true; });
        DialoguesScriptes script;
        abandon(script);
        if (commande == QLatin1String("nouvelle feuille"))
            ajouterFeuille(p(), 4010);
        else
            declencher(p(), commande);
        fixerOuvreurDocuments({});
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(cheminClasseur, tableau ? ouvert : QString());
        QCOMPARE(libellesOnglets(), tableau ? QStringList{QStringLiteral("Un")} : QStringList{});
        QCOMPARE(recapitulation.isVisible(), tableau);
        QCOMPARE(voren.isVisible(), bandeau);
    }

    void renommer_data() {
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("invite");
        QTest::addColumn<QString>("propose");
        QTest::addColumn<std::optional<QString>>("reponse");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("nouveau nom") << "(1) Pomarez"
                                     << "Pomarez"
                                     << "Pomarez" << std::optional<QString>(" Dax 3 ") << "Dax 3";
        QTest::newRow("blancs") << "Pomarez 2"
                                << "Pomarez 2"
                                << "Pomarez 2" << std::optional<QString>("   ") << "Pomarez 2";
        QTest::newRow("plus de 20 caractères")
            << "Dax"
            << "Dax"
            << "Dax" << std::optional<QString>(" Club pongiste de Pomarez 2") << "Club pongiste de Po";
        QTest::newRow("annulé") << "(7) Dax"
                                << "(7) Dax"
                                << "Dax" << std::optional<QString>() << "Dax";
    }

    void renommer() {
        QFETCH(QString, libelle);
        QFETCH(QString, invite);
        QFETCH(QString, propose);
        QFETCH(std::optional<QString>, reponse);
        QFETCH(QString, attendu);
        classeurDeTest({4010}, {libelle});
        DialoguesScriptes script;
        script.attendreSaisie(reponse, invite);
        declencher(p(), "Renommerlongletcourant1");
        // The box stops the typing at 20 characters.
        QCOMPARE(script.saisiesVues(),
                 QStringList{QLatin1Char('|') + invite + QLatin1Char('|') + propose + QStringLiteral("|20")});
        QCOMPARE(libellesOnglets(), QStringList{attendu});
        QCOMPARE(feuilleCourante.ONGLET, attendu);
        Table& t = *data().CDSonglets;
        QVERIFY(chercher(t, "PLACE", 0));
        QCOMPARE(t.texte("LIBELLE"), attendu);
    }

    void ordonner() {
        classeurDeTest({4010, 405, 205, 304}, {QStringLiteral("Un"), QStringLiteral("Deux"),
                                               QStringLiteral("Trois"), QStringLiteral("Quatre")});
        classeur()->SetTabIndex(2);
        DialoguesScriptes script;
        script.attendreModal([](QDialog* fenetre) {
            auto* f = qobject_cast<TFordreOnglets*>(fenetre);
            f->show();
            f->deposerOnglet(f->panneaux()[3], f->panneaux()[1]);
            f->BTNfermer->click();
            return 1;
        });
        declencher(p(), "Ordonnerlesonglets1");
        QCOMPARE(libellesOnglets(), (QStringList{QStringLiteral("Un"), QStringLiteral("Quatre"),
                                                 QStringLiteral("Deux"), QStringLiteral("Trois")}));
        QCOMPARE(classeur()->TabIndex(), 0);
        QCOMPARE(feuilleCourante.IDFEUILLE, 1);
        classeur()->SetTabIndex(1);
        QCOMPARE(feuilleCourante.IDFEUILLE, 4);
    }

    // The one-sheet export: its name and message, the sheet blocked once written and the workbook
    // read back with every sheet.
    void exporterFeuille() {
        classeurDeTest({4010, 405}, {QStringLiteral("Un"), QStringLiteral("Deux")});
        classeur()->SetTabIndex(1);
        rencontreCourante.IDrencontre = 4321;
        enregistrerFeuille(2);
        // Umpires up to +99 of the other sheet stay behind; the exported sheet's go with it.
        ecrireArbitre({0, QStringLiteral("AUTRE"), QStringLiteral("Feuille"), {}, 0, {}}, 199);
        ecrireArbitre({0, QStringLiteral("DUPONT"), QStringLiteral("Jean"), {}, 0, {}}, 299);
        const QString vexo = chemin(QStringLiteral("VOREN_VEXO/"));
        const QString fichier = vexo + QStringLiteral("4321_ClubA1_ClubX2.ren");
        {
            DialoguesScriptes script;
            annoncerBlocage(script);
            script.attendreEnregistrerFichier(fichier);
            script.attendreMessage(messageBasesManquantes());
            script.attendreMessage(
                QStringLiteral("La feuille a été exportée sous forme de classeur dans le dossier ") + vexo);
            declencher(p(), "ExporterlafeuilleactiveauformatclasseurVOREN1");
            QCOMPARE(script.cheminsProposes(), QStringList{fichier});
            QCOMPARE(script.filtresVus(), QStringList{QStringLiteral("Fichiers VOREN (*.ren)")});
        }
        QCOMPARE(cheminClasseur, chemin(QStringLiteral("VORENclasseur/essai.ren")));
        QCOMPARE(classeur()->TabIndex(), 1);
        QCOMPARE(feuilleCourante.IDFEUILLE, 2);
        QCOMPARE(feuilleCourante.VERROU, 2);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);

        // The exported workbook holds that sheet alone, blocked, on the first tab.
        cheminClasseur = fichier;
        QVERIFY(chargerClasseur());
        QCOMPARE(ongletsParPlace(), QList<int>{2});
        QVERIFY(chercher(*data().CDSfeuilles, "IDFEUILLE", 2));
        QCOMPARE(data().CDSfeuilles->entier("VERROU"), 2);
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 1);
        QCOMPARE(lignesDe(data().CDSjoueurEquipe, "IDJOUEUREQUIPE", 100, 199), 0);
        QCOMPARE(lignesDe(data().CDSarbitres, "IDARBITRE", 100, 199), 0);
        QCOMPARE(lireArbitre(299).NOM, QStringLiteral("DUPONT"));
    }

    // The proposed name leaves out a team number nobody entered (not written as 0), and what a USB
    // key's FAT refuses in the clubs' names.
    void exporterFeuilleNomPropose_data() {
        QTest::addColumn<int>("numeroA");
        QTest::addColumn<QString>("clubA");
        QTest::addColumn<QString>("clubX");
        QTest::addColumn<QString>("propose");
        QTest::newRow("team number not entered") << 0 << "Club A"
                                                 << "Club X"
                                                 << "4321_ClubA_ClubX2.ren";
        QTest::newRow("what a USB key refuses") << 1 << "Club \"A\" <1>?"
                                                << "Club|X\t\x01"
                                                << "4321_ClubA11_ClubX2.ren";
    }
    void exporterFeuilleNomPropose() {
        QFETCH(int, numeroA);
        QFETCH(QString, clubA);
        QFETCH(QString, clubX);
        QFETCH(QString, propose);
        classeurDeTest({4010}, {QStringLiteral("Un")});
        rencontreCourante.IDrencontre = 4321;
        equipesFeuille[0].NUMEROEQUIPE = numeroA;
        equipesFeuille[0].NOMCLUB = clubA;
        equipesFeuille[1].NOMCLUB = clubX;
        for (int cote = 0; cote < 2; ++cote)
            ecrireEquipe(equipesFeuille[cote], idEquipe(1, cote));
        DialoguesScriptes script;
        annoncerBlocage(script);
        script.attendreEnregistrerFichier(QString());
        declencher(p(), "ExporterlafeuilleactiveauformatclasseurVOREN1");
        QCOMPARE(script.cheminsProposes(), QStringList{chemin("VOREN_VEXO/" + propose)});
    }

    // A cancelled target or a failed write leaves the sheet as it was and the workbook open.
    void exportationSansFichier() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        feuilleCourante.VERROU = 1;
        enregistrerFeuille(1);
        {
            DialoguesScriptes script;
            annoncerBlocage(script);
            script.attendreEnregistrerFichier(QString());
            declencher(p(), "ExporterlafeuilleactiveauformatclasseurVOREN1");
        }
        QCOMPARE(feuilleCourante.VERROU, 1);
        QFile bloquant(chemin(QStringLiteral("fichier")));
        QVERIFY(bloquant.open(QIODevice::WriteOnly));
        bloquant.close();
        const QString impossible = chemin(QStringLiteral("fichier/sous/export.ren"));
        {
            DialoguesScriptes script;
            annoncerBlocage(script);
            script.attendreEnregistrerFichier(impossible);
            script.attendreMessage(
                QStringLiteral("Le classeur\r%1\rn'a pas pu être enregistré : un élément du chemin "
                               "n'est pas un dossier.")
                    .arg(impossible));
            script.attendreMessage(messageBasesManquantes());
            declencher(p(), "ExporterlafeuilleactiveauformatclasseurVOREN1");
        }
        QCOMPARE(cheminClasseur, chemin(QStringLiteral("VORENclasseur/essai.ren")));
        QCOMPARE(feuilleCourante.VERROU, 1);
        QVERIFY(chercher(*data().CDSfeuilles, "IDFEUILLE", 1));
        QCOMPARE(data().CDSfeuilles->entier("VERROU"), 1);
    }

    // A one-sheet export over another file asks once, the program's question after its refusals
    // (the save dialog asks none), No by default: No leaves the file and the sheet as they were.
    void exporterSurUnFichierExistant_data() {
        QTest::addColumn<bool>("ecraser");
        QTest::newRow("gardé") << false;
        QTest::newRow("écrasé") << true;
    }
    void exporterSurUnFichierExistant() {
        QFETCH(bool, ecraser);
        classeurDeTest({4010, 405}, {QStringLiteral("Un"), QStringLiteral("Deux")});
        const QString vexo = chemin(QStringLiteral("VOREN_VEXO/"));
        const QString fichier = vexo + QStringLiteral("ancien.ren");
        const QByteArray avant("le fichier d'avant");
        QVERIFY(QDir().mkpath(vexo));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(avant);
        f.close();
        {
            DialoguesScriptes script;
            annoncerBlocage(script);
            script.attendreEnregistrerFichier(fichier);
            script.attendreMessage(
                QStringLiteral("Le fichier\r%1\rexiste déjà : son contenu serait remplacé par "
                               "la feuille exportée.\rVoulez-vous l'écraser ?")
                    .arg(fichier),
                ecraser ? Reponse::Oui : Reponse::Non);
            if (ecraser) {
                script.attendreMessage(messageBasesManquantes());
                script.attendreMessage(
                    QStringLiteral("La feuille a été exportée sous forme de classeur dans le dossier ") +
                    vexo);
            }
            declencher(p(), "ExporterlafeuilleactiveauformatclasseurVOREN1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
            QCOMPARE(script.boutonsVus().value(2), Boutons::OuiNonDefautNon);
        }
        QCOMPARE(lireFichier(fichier) == avant, !ecraser);
        QCOMPARE(feuilleCourante.VERROU, ecraser ? 2 : 0);
    }

    // A one-sheet export aimed at the open workbook's lock file, by its name or through a link, is
    // refused before anything changes: the lock keeps its bytes and the sheet stays unblocked.
    void exporterSurVerrou_data() {
        QTest::addColumn<QString>("cible");
        QTest::newRow("le verrou du classeur ouvert") << QStringLiteral("VORENclasseur/.essai.ren.verrou");
        QTest::newRow("un lien vers ce verrou") << QStringLiteral("VOREN_VEXO/verrou.ren");
        QTest::newRow("un lien vers un verrou absent") << QStringLiteral("VOREN_VEXO/parti.ren");
        // ld -> x/reel, x/reel/v.ren -> ../y/w.ren, x/y/w.ren -> the lock: the ".." climbs from
        // x/reel, where the link lies, not from VOREN_VEXO.
        QTest::newRow("un lien par un dossier lié, avec ..") << QStringLiteral("VOREN_VEXO/ld/v.ren");
    }
    void exporterSurVerrou() {
        QFETCH(QString, cible);
        classeurDeTest({4010, 405}, {QStringLiteral("Un"), QStringLiteral("Deux")});
        const QString verrou = VerrouClasseur::cheminVerrou(cheminClasseur);
        QCOMPARE(verrou, chemin(QStringLiteral("VORENclasseur/.essai.ren.verrou")));
        QVERIFY(QFile::link(verrou, chemin(QStringLiteral("VOREN_VEXO/verrou.ren"))));
        const QString absent = chemin(QStringLiteral("VORENclasseur/.parti.ren.verrou"));
        QVERIFY(QFile::link(absent, chemin(QStringLiteral("VOREN_VEXO/parti.ren"))));
        QVERIFY(QDir().mkpath(chemin(QStringLiteral("x/reel"))) &&
                QDir().mkpath(chemin(QStringLiteral("x/y"))));
        QVERIFY(QFile::link(verrou, chemin(QStringLiteral("x/y/w.ren"))));
        QVERIFY(QFile::link(QStringLiteral("../y/w.ren"), chemin(QStringLiteral("x/reel/v.ren"))));
        QVERIFY(QFile::link(chemin(QStringLiteral("x/reel")), chemin(QStringLiteral("VOREN_VEXO/ld"))));
        const QByteArray octetsVerrou = lireFichier(verrou);
        const QByteArray octets = lireFichier(cheminClasseur);
        cible = chemin(cible);
        {
            DialoguesScriptes script;
            annoncerBlocage(script);
            script.attendreEnregistrerFichier(cible);
            script.attendreMessage(
                QStringLiteral("Le fichier\r%1\rest le fichier de verrou d'un classeur : il n'est pas "
                               "remplacé par la feuille exportée.\rChoisissez un autre fichier.\rAbandon")
                    .arg(cible));
            declencher(p(), "ExporterlafeuilleactiveauformatclasseurVOREN1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(lireFichier(verrou), octetsVerrou);
        QVERIFY(!QFileInfo::exists(absent));
        QCOMPARE(lireFichier(cheminClasseur), octets);
        QCOMPARE(feuilleCourante.VERROU, 0);
        QVERIFY(!VerrouClasseur().libre(cheminClasseur));
    }

    // Every other command that writes a workbook file refuses a lock file as the export does, through
    // a link to it (or to where it would be: written through, the save would make it): save-as, a new
    // workbook's name (its dialog comes back) and the copy sent to the USB key. Nothing changes: the
    // lock keeps its bytes, none is made, the workbook open stays the one it was.
    void classeurSurVerrou_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("verrou");
        const char* const verrous[] = {"VORENclasseur/.essai.ren.verrou",
                                       "VORENclasseur/.ailleurs.ren.verrou",
                                       "VORENclasseur/.parti.ren.verrou"};
        for (const char* commande : {"enregistrer sous", "nouveau classeur", "envoi sur la clé"})
            for (const char* verrou : verrous)
                // A new workbook is named once the open one is closed: its lock is gone.
                if (qstrcmp(commande, "nouveau classeur") != 0 || verrou != verrous[0])
                    QTest::addRow("%s, %s", commande, verrou)
                        << QString::fromUtf8(commande) << QString::fromUtf8(verrou);
    }
    void classeurSurVerrou() {
        QFETCH(QString, commande);
        QFETCH(QString, verrou);
        classeurDeTest({4010}, {QStringLiteral("Un")});
        const QString ouvert = cheminClasseur;
        const QString ailleurs = chemin(QStringLiteral("VORENclasseur/ailleurs.ren"));
        QVERIFY(QFile::copy(ouvert, ailleurs));
        VerrouClasseur autreCopie;
        QVERIFY(autreCopie.prendre(ailleurs));
        verrou = chemin(verrou);
        const bool present = QFileInfo::exists(verrou);
        const QByteArray octetsVerrou = lireFichier(verrou);
        QVERIFY(QDir().mkpath(chemin(QStringLiteral("cle"))));
        const bool cle = commande == QStringLiteral("envoi sur la clé");
        const QString lien =
            chemin(cle ? QStringLiteral("cle/essai.ren") : QStringLiteral("VOREN_VEXO/lien.ren"));
        QVERIFY(QFile::link(verrou, lien));
        const QString refus =
            QStringLiteral("Le fichier\r%1\rest le fichier de verrou d'un classeur : il n'est pas remplacé "
                           "par %2.\rChoisissez un autre fichier.\rAbandon");
        DialoguesScriptes script;
        if (commande == QLatin1String("enregistrer sous")) {
            script.attendreEnregistrerFichier(lien);
            script.attendreMessage(refus.arg(lien, QStringLiteral("les feuilles affichées")));
            declencher(p(), "Enregistrerleclasseursous1");
            QCOMPARE(cheminClasseur, ouvert);
        } else if (cle) {
            script.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
            script.attendreDossier(chemin(QStringLiteral("cle")));
            script.attendreMessage(refus.arg(lien, QStringLiteral("le classeur envoyé")));
            declencher(p(), "envoyerleclasseurverslaclUSB1");
            QCOMPARE(cheminClasseur, ouvert);
        } else {
            script.attendreMessage(k_classeurDejaCharge, Reponse::Non);
            declencher(p(), "Crerunnouveauclasseur1");
            annoncerNouvelleFeuille(script, 4010, QStringLiteral("A1"));
            script.attendreModal(&remplirCartouche);
            script.attendreEnregistrerFichier(lien);
            script.attendreMessage(refus.arg(lien, QStringLiteral("ce classeur")));
            script.attendreEnregistrerFichier(QString());
            ajouterFeuille(p(), 4010);
            QCOMPARE(cheminClasseur, chemin(QStringLiteral("VORENclasseur/classeur_2025_03_07_PH2_J5.ren")));
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(QFileInfo::exists(verrou), present);
        QCOMPARE(lireFichier(verrou), octetsVerrou);
        QVERIFY(QFileInfo(lien).isSymLink());
        QVERIFY(autreCopie.tient(ailleurs));
        QVERIFY(!VerrouClasseur().libre(cheminClasseur));
        QVERIFY(!QFileInfo::exists(VerrouClasseur::cheminVerrou(lien)));
    }

    // A one-sheet export, or a workbook brought from the USB key into a folder, aimed at the open
    // workbook's own file, however spelt, or at a workbook another copy has open, is refused before
    // anything changes: the open workbook's file keeps its bytes and every sheet stays, unblocked.
    // A new file takes the sheet or the key's copy.
    void ecritureSurClasseurOuvert_data() {
        QTest::addColumn<bool>("cle");
        QTest::addColumn<QString>("cible");
        QTest::addColumn<bool>("refusee");
        const struct {
            const char* nom;
            const char* cible;
            bool refusee;
        } cibles[] = {{"le classeur ouvert", "VORENclasseur/essai.ren", true},
                      {"par un autre chemin", "VOREN_VEXO/../VORENclasseur/essai.ren", true},
                      {"par le dossier et .", "VORENclasseur/./essai.ren", true},
                      {"par un lien", "VOREN_VEXO/lien.ren", true},
                      {"par un lien du dossier", "raccourci/essai.ren", true},
                      {"classeur d'un autre exemplaire", "VORENclasseur/ailleurs.ren", true},
                      {"nouveau fichier", "VOREN_VEXO/nouveau.ren", false},
                      // profond -> VOREN_VEXO/sous: the ".." climbs from there, to VOREN_VEXO.
                      {"nouveau, lien et ..", "VORENclasseur/profond/../nouveau.ren", false}};
        for (const bool cle : {false, true})
            for (const auto& c : cibles)
                QTest::addRow("%s, %s", cle ? "depuis la clé USB" : "exportée", c.nom)
                    << cle << QString::fromUtf8(c.cible) << c.refusee;
    }
    void ecritureSurClasseurOuvert() {
        QFETCH(bool, cle);
        QFETCH(QString, cible);
        QFETCH(bool, refusee);
        classeurDeTest({4010, 405}, {QStringLiteral("Un"), QStringLiteral("Deux")});
        const QString ouvert = cheminClasseur;
        QVERIFY(QFile::link(ouvert, chemin(QStringLiteral("VOREN_VEXO/lien.ren"))));
        QVERIFY(QFile::link(chemin(QStringLiteral("VORENclasseur")), chemin(QStringLiteral("raccourci"))));
        QVERIFY(QDir().mkpath(chemin(QStringLiteral("VOREN_VEXO/sous"))));
        QVERIFY(QFile::link(chemin(QStringLiteral("VOREN_VEXO/sous")),
                            chemin(QStringLiteral("VORENclasseur/profond"))));
        const QString ailleurs = chemin(QStringLiteral("VORENclasseur/ailleurs.ren"));
        QVERIFY(QFile::copy(ouvert, ailleurs));
        VerrouClasseur autreCopie;
        QVERIFY(autreCopie.prendre(ailleurs));
        const QByteArray octets = lireFichier(ouvert);
        const QByteArray octetsAilleurs = lireFichier(ailleurs);
        cible = chemin(cible);
        // The folder as the user chose it, and the workbook on the key of the target's name.
        const QString dossier = cible.left(cible.lastIndexOf(QLatin1Char('/')));
        const QString surCle = chemin(QStringLiteral("cle/")) + QFileInfo(cible).fileName();
        const QByteArray octetsCle("le classeur de la clé");
        QVERIFY(QDir().mkpath(chemin(QStringLiteral("cle"))));
        QVERIFY(ecrireFichier(surCle, octetsCle));
        const QString remplacement = cle ? QStringLiteral("le classeur de la clé USB") : feuilleExportee();
        {
            DialoguesScriptes script;
            if (cle) {
                attendreClasseurSurCle(script, surCle);
                script.attendreMessage(
                    QStringLiteral("Sélectionnez le dossier vers lequel le classeur sera recopié."));
                script.attendreDossier(dossier);
            } else {
                annoncerBlocage(script);
                script.attendreEnregistrerFichier(cible);
            }
            if (cible == ailleurs)
                script.attendreMessage(
                    k_classeurOccupe.arg(ailleurs, detenteurIci(),
                                         QStringLiteral("il n'est pas remplacé par %1.").arg(remplacement)));
            else if (refusee)
                script.attendreMessage(messageCopieSurClasseurOuvert(cible, remplacement));
            else if (cle)
                attendreCopieDepuisCle(script);
            else
                script.attendreMessage(messageBasesManquantes());
            if (!refusee && !cle)
                script.attendreMessage(
                    QStringLiteral("La feuille a été exportée sous forme de classeur dans le dossier ") +
                    dossier + QLatin1Char('/'));
            declencher(p(), cle ? "chargerleclasseurdepuislaclUSB1"
                                : "ExporterlafeuilleactiveauformatclasseurVOREN1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(cheminClasseur, ouvert);
        QCOMPARE(libellesOnglets(), (QStringList{QStringLiteral("Un"), QStringLiteral("Deux")}));
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);
        QCOMPARE(lireFichier(ailleurs), octetsAilleurs);
        QCOMPARE(feuilleCourante.VERROU, refusee || cle ? 0 : 2);
        if (refusee)
            QCOMPARE(lireFichier(ouvert), octets);
        else if (cle)
            QCOMPARE(lireFichier(cible), octetsCle);
        else
            QVERIFY(QFileInfo(cible).size() > 0);
        QVERIFY(chargerClasseur(ouvert));
        QCOMPARE(ongletsParPlace(), (QList<int>{1, 2}));
    }

    void copiesCleUSB() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        QDir().mkpath(chemin(QStringLiteral("cle")));
        QVERIFY(enregistrerConfiguration());
        {
            DialoguesScriptes script;
            script.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
            script.attendreDossier(chemin(QStringLiteral("cle")));
            script.attendreMessage(
                QStringLiteral(
                    "Le classeur a été copié, faut-il copier également le fichier de configuration?"),
                Reponse::Oui);
            script.attendreMessage(QStringLiteral("Le fichier de configuration a été copié sur la clé USB"));
            declencher(p(), "envoyerleclasseurverslaclUSB1");
        }
        QVERIFY(QFileInfo::exists(chemin(QStringLiteral("cle/essai.ren"))));
        QVERIFY(QFileInfo::exists(chemin(QStringLiteral("cle/VorenConfig.vcfg"))));
        {
            DialoguesScriptes script;
            script.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
            script.attendreDossier(chemin(QStringLiteral("cle")));
            script.attendreMessage(QStringLiteral("Le classeur existe déjà\rVoulez-vous l'écraser?"),
                                   Reponse::Non);
            declencher(p(), "envoyerleclasseurverslaclUSB1");
        }
        {
            DialoguesScriptes script;
            script.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
            script.attendreDossier(QString());
            script.attendreMessage(QStringLiteral("La clé USB n'a pas été sélectionnée"));
            declencher(p(), "envoyerleclasseurverslaclUSB1");
        }
        {
            // The drive chosen is the workbook's own folder: nothing to copy, and the next save
            // finds its file as it left it.
            DialoguesScriptes script;
            script.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
            script.attendreDossier(chemin(QStringLiteral("VORENclasseur")));
            script.attendreMessage(
                QStringLiteral(
                    "Le classeur a été copié, faut-il copier également le fichier de configuration?"),
                Reponse::Non);
            declencher(p(), "envoyerleclasseurverslaclUSB1");
            QVERIFY(p().sauverClasseur());
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }

        // The scoreboard of the workbook left is closed, as by the other openings.
        {
            DialoguesScriptes script;
            script.attendreMessage(
                QStringLiteral("Déplacez la fenêtre sur l'écran secondaire.\rAgrandissez-la au maximum "
                               "...\r... puis effectuez les réglages"));
            declencher(p(), "affichage1");
        }
        QVERIFY(p().fenetres().recapitulationVisible());

        // Back from the drive into another folder, then opened.
        QDir().mkpath(chemin(QStringLiteral("arrivee")));
        DialoguesScriptes script;
        attendreClasseurSurCle(script, chemin(QStringLiteral("cle/essai.ren")));
        script.attendreMessage(
            QStringLiteral("Sélectionnez le dossier vers lequel le classeur sera recopié."));
        script.attendreDossier(chemin(QStringLiteral("arrivee")));
        script.attendreMessage(
            QStringLiteral("Le classeur a été copié, faut-il copier également le fichier de "
                           "configuration qui écrasera votre fichier actuel?"),
            Reponse::Oui);
        // The configuration file it replaces is kept beside it.
        script.attendreMessage(QStringLiteral("Le fichier de configuration a été copié.\rLe précédent est "
                                              "conservé sous le nom\r%1")
                                   .arg(chemin(QStringLiteral("VORENini/VorenConfig remplacé.vcfg"))));
        script.attendreMessage(QStringLiteral("Le classeur a été copié, voulez-vous l'ouvrir?"),
                               Reponse::Oui);
        script.attendreMessage(messageBasesManquantes());
        declencher(p(), "chargerleclasseurdepuislaclUSB1");
        QCOMPARE(script.filtresVus(), QStringList{QStringLiteral("Fichiers VOREN (*.ren)")});
        QCOMPARE(cheminClasseur, chemin(QStringLiteral("arrivee/essai.ren")));
        QCOMPARE(libellesOnglets(), QStringList{QStringLiteral("Un")});
        QVERIFY(!p().fenetres().recapitulationVisible());
    }

    // A workbook that another copy of the program has open is not replaced by the one on the key,
    // nor the one on the key by the workbook sent there: said before any question, nothing copied,
    // the workbook open here still open.
    void transfertsSurClasseurOuvertAilleurs() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        const QString ouvert = cheminClasseur;
        QDir().mkpath(chemin(QStringLiteral("cle")));
        QVERIFY(QFile::copy(ouvert, chemin(QStringLiteral("cle/ailleurs.ren"))));
        const QString ailleurs = chemin(QStringLiteral("VORENclasseur/ailleurs.ren"));
        QVERIFY(ecrireFichier(ailleurs, "les feuilles de l'autre exemplaire"));
        VerrouClasseur autreCopie;
        QVERIFY(autreCopie.prendre(ailleurs));
        DialoguesScriptes script;
        attendreClasseurSurCle(script, chemin(QStringLiteral("cle/ailleurs.ren")));
        script.attendreMessage(
            QStringLiteral("Sélectionnez le dossier vers lequel le classeur sera recopié."));
        script.attendreDossier(chemin(QStringLiteral("VORENclasseur")));
        script.attendreMessage(
            k_classeurOccupe.arg(ailleurs, detenteurIci(),
                                 QStringLiteral("il n'est pas remplacé par le classeur de la clé USB.")));
        declencher(p(), "chargerleclasseurdepuislaclUSB1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(ailleurs), QByteArray("les feuilles de l'autre exemplaire"));
        QVERIFY(autreCopie.tient(ailleurs));
        QCOMPARE(cheminClasseur, ouvert);
        QCOMPARE(libellesOnglets(), QStringList{QStringLiteral("Un")});

        const QString surCle = chemin(QStringLiteral("cle/") + QFileInfo(ouvert).fileName());
        QVERIFY(ecrireFichier(surCle, "les feuilles de la cle"));
        VerrouClasseur copieSurCle;
        QVERIFY(copieSurCle.prendre(surCle));
        DialoguesScriptes envoi;
        envoi.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
        envoi.attendreDossier(chemin(QStringLiteral("cle")));
        envoi.attendreMessage(k_classeurOccupe.arg(
            surCle, detenteurIci(), QStringLiteral("il n'est pas remplacé par le classeur envoyé.")));
        declencher(p(), "envoyerleclasseurverslaclUSB1");
        QVERIFY2(envoi.termine(), qPrintable(envoi.rapport()));
        QCOMPARE(lireFichier(surCle), QByteArray("les feuilles de la cle"));
        QCOMPARE(cheminClasseur, ouvert);
    }

    // The match block asked by a save is the window of the sheet's format, as the match block
    // command shows it; its save names the file.
    void cartoucheSelonFormat() {
        creerFeuilleDeTest(7000);
        {
            DialoguesScriptes script;
            script.attendreMessage(
                QStringLiteral("Vous devez commencer par remplir le cartouche Rencontre.\r"));
            script.attendreModal([](QDialog* fenetre) {
                [&] { QVERIFY(qobject_cast<TFsaisieRencontreCDF*>(fenetre)); }();
                return remplirCartouche(fenetre);
            });
            QVERIFY(p().sauverClasseur());
        }
        QCOMPARE(cheminClasseur,
                 chemin(QStringLiteral("VORENclasseur/classeur_2025_03_07_CDF_C_Tour_2.ren")));
        QVERIFY(QFileInfo(cheminClasseur).size() > 0);

        classeurDeTest({6500}, {QStringLiteral("Pro")});
        DialoguesScriptes script;
        script.attendreModal([](QDialog* fenetre) {
            [&] { QVERIFY(qobject_cast<TFsaisieRencontreProAB*>(fenetre)); }();
            return remplirCartouche(fenetre);
        });
        action(p(), "CartoucheRencontre1")->trigger();
        QCOMPARE(feuilleCourante.LIEURENCONTRE, QStringLiteral("PALAIS"));
        cheminClasseur = chemin(QStringLiteral("VORENclasseur/essai.ren"));
        QVERIFY(chargerClasseur());
        QVERIFY(chercher(*data().CDSfeuilles, "IDFEUILLE", 1));
        QCOMPARE(data().CDSfeuilles->texte("LIEURENCONTRE"), QStringLiteral("PALAIS"));
    }

    void chargementCleAnnule() {
        DialoguesScriptes script;
        attendreClasseurSurCle(script, QString());
        script.attendreMessage(QStringLiteral("Le classeur n'a pas pu être copié."));
        declencher(p(), "chargerleclasseurdepuislaclUSB1");
    }

    // The double backup copies the three folders and keeps a copy of every later save; a copy that
    // fails later is said once and the saves go on.
    void doubleSauvegarde() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        const QString secours = chemin(QStringLiteral("secours"));
        {
            DialoguesScriptes script;
            script.attendreMessage(
                QStringLiteral("Voulez-vous effectuer une double sauvegarde des dossiers\r"
                               "VORENclasseur et VORENbasesClubs\rsur une clé USB par exemple?"),
                Reponse::Oui);
            script.attendreDossier(secours);
            script.attendreMessage(QStringLiteral("Copie du dossier des classeurs effectuée avec succès"));
            script.attendreMessage(QStringLiteral("Copie du dossier des clubs effectuée avec succès"));
            script.attendreMessage(
                QStringLiteral("Copie du dossier des fichiers de configuration effectuée avec succès"));
            script.attendreMessage(
                QStringLiteral("A partir de maintenant toute modification dans un classeur sera "
                               "enregistrée également dans ce dossier de sauvegarde secondaire\ret "
                               "ceci jusqu'à la fermeture du logiciel"));
            declencher(p(), "Effectuerunedoublesauvegarde1");
        }
        QCOMPARE(dossierSauvegarde, secours + "/");
        // The open workbook's lock stays with the workbook: the copy can be opened elsewhere.
        QVERIFY(QFileInfo::exists(VerrouClasseur::cheminVerrou(cheminClasseur)));
        QVERIFY(!QFileInfo::exists(
            VerrouClasseur::cheminVerrou(secours + QStringLiteral("/VORENclasseur/essai.ren"))));
        // Each save that writes the workbook writes its copy.
        QFile::remove(secours + QStringLiteral("/VORENclasseur/essai.ren"));
        jouerPartie(1, 1);
        QVERIFY(p().sauverClasseur());
        QVERIFY(QFileInfo::exists(secours + QStringLiteral("/VORENclasseur/essai.ren")));

        // The backup folder becomes a file: its copy fails.
        QDir(secours).removeRecursively();
        QFile bloquant(secours);
        QVERIFY(bloquant.open(QIODevice::WriteOnly));
        bloquant.close();
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("La copie de sauvegarde\r%1\rn'a pas pu être enregistré : un élément du "
                           "chemin n'est pas un dossier.")
                .arg(secours + QStringLiteral("/VORENclasseur/essai.ren")));
        jouerPartie(1, 2);
        QVERIFY(p().sauverClasseur());
        jouerPartie(1, 3);
        QVERIFY(p().sauverClasseur());
    }

    void doubleSauvegardeAnnulee() {
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Voulez-vous effectuer une double sauvegarde des dossiers\r"
                           "VORENclasseur et VORENbasesClubs\rsur une clé USB par exemple?"),
            Reponse::Oui);
        script.attendreDossier(QString());
        script.attendreMessage(
            QStringLiteral("La double sauvegarde des dossiers ne pourra pas être effetuée"));
        declencher(p(), "Effectuerunedoublesauvegarde1");
        QVERIFY(dossierSauvegarde.isEmpty());
    }

    // A folder copy that fails ends the command with its message; the backup folder stays chosen.
    void doubleSauvegardeEchouee() {
        const QString secours = chemin(QStringLiteral("secours"));
        QDir().mkpath(secours);
        QFile bloquant(secours + QStringLiteral("/VORENbasesClubs"));
        QVERIFY(bloquant.open(QIODevice::WriteOnly));
        bloquant.close();
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Voulez-vous effectuer une double sauvegarde des dossiers\r"
                           "VORENclasseur et VORENbasesClubs\rsur une clé USB par exemple?"),
            Reponse::Oui);
        script.attendreDossier(secours);
        script.attendreMessage(QStringLiteral("Copie du dossier des classeurs effectuée avec succès"));
        script.attendreMessage(
            QStringLiteral("Copie du dossier des clubs non effectuée (le fichier existe déjà)\rAbandon"));
        declencher(p(), "Effectuerunedoublesauvegarde1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(dossierSauvegarde, secours + "/");
        QVERIFY(!QFileInfo::exists(secours + QStringLiteral("/VORENini")));
    }

    // The sheet XML commands of the main window: the shown sheet written, then brought back as a
    // new sheet with its tab, shown at once.
    void feuilleXML() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        {
            DialoguesScriptes script;
            script.attendreSaisie(QStringLiteral("Seniors"));
            script.attendreMessage(QStringLiteral("La feuille est dans le dossier VORENxml\r"));
            action(p(), "exportXML1")->trigger();
        }
        const QString fichier = cheminFeuilleXML(chemin(QStringLiteral("VORENxml")), QStringLiteral("Un"));
        QVERIFY(QFileInfo(fichier).size() > 0);
        DialoguesScriptes script;
        script.attendreOuvrirFichier(fichier);
        action(p(), "ImporterunefeuilleauformatXML1")->trigger();
        QCOMPARE(classeur()->SheetTabs()->Count(), 2);
        QCOMPARE(classeur()->TabIndex(), 1);
        QCOMPARE(ongletsParPlace(), (QList<int>{1, 2}));
        QCOMPARE(feuilleCourante.IDFEUILLE, 2);
        QCOMPARE(feuilleCourante.GENREFEUILLE, 4010);
        QCOMPARE(joueursFeuille[0].NOMJOUEUR, QStringLiteral("JA"));
    }

    // The PDF command of the main window: the shown sheet, neither signed by the captains nor by
    // the referee, written to VORENpdf once the user goes on past both questions.
    void feuillePDF() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral(
                "Si le fichier PDF qui va être construit remplace les feuilles jaune et bleue\ril faut "
                "que la feuille soit signée par les deux capitaines à l'aide d'une tablette graphique"
                "\r\rLa feuille n'est pas signée.\r\rVoulez-vous continuer quand même ?\r"),
            Reponse::Oui);
        script.attendreMessage(
            QStringLiteral("La feuille n'est pas signée par le Juge Arbitre.\r\rVoulez-vous "
                           "continuer quand même ?\r"),
            Reponse::Oui);
        const QString pdf = nomFichierPdfFeuille();
        QCOMPARE(QFileInfo(pdf).absolutePath(),
                 QFileInfo(chemin(QStringLiteral("VORENpdf"))).absoluteFilePath());
        script.attendreMessage(QStringLiteral("le fichier PDF suivant a été créé\r") +
                               QFileInfo(pdf).fileName() + QStringLiteral("\r"));
        action(p(), "ExporterlafeuilleauformatPDF1")->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // The open workbook's folder replaced behind the program's back: leaving the workbook first asks,
    // No by default; answered No, the sheets stay shown and in memory, with the scoreboard and the
    // banner, and a save-as elsewhere keeps them. Answered Yes, the command goes on.
    void quitterClasseurNonEnregistre_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<bool>("quitter");
        QTest::newRow("ouvrir") << QStringLiteral("Ouvrirunclasseur1") << false;
        QTest::newRow("nouveau") << QStringLiteral("Crerunnouveauclasseur1") << false;
        QTest::newRow("nouveau quand même") << QStringLiteral("Crerunnouveauclasseur1") << true;
        QTest::newRow("fermer le logiciel") << QString() << false;
    }
    void quitterClasseurNonEnregistre() {
        QFETCH(QString, commande);
        QFETCH(bool, quitter);
        classeurDeTest({4010, 405}, {QStringLiteral("Un"), QStringLiteral("Deux")});
        const QString ouvert = cheminClasseur;
        TFrecapitulation& recapitulation = afficherTableau();
        TFvoren& voren = afficherBandeau();
        const QString dossier = QFileInfo(ouvert).absolutePath();
        QVERIFY(QDir(dossier).removeRecursively());
        QFile remplacant(dossier);
        QVERIFY(remplacant.open(QIODevice::WriteOnly));
        remplacant.close();
        {
            DialoguesScriptes script;
            if (commande == QLatin1String("Crerunnouveauclasseur1"))
                script.attendreMessage(k_classeurDejaCharge, Reponse::Oui);
            script.attendreMessage(
                QStringLiteral("Le classeur\r%1\rn'a pas pu être enregistré : un élément du chemin n'est "
                               "pas un dossier.")
                    .arg(ouvert));
            script.attendreMessage(questionClasseurNonEnregistre(ouvert),
                                   quitter ? Reponse::Oui : Reponse::Non);
            if (commande.isEmpty())
                QVERIFY(!p().close());
            else
                declencher(p(), commande.toLatin1().constData());
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(recapitulation.isVisible(), !quitter);
        QCOMPARE(voren.isVisible(), !quitter);
        if (quitter) {
            QVERIFY(cheminClasseur.isEmpty());
            return;
        }
        QVERIFY(p().isVisible());
        QCOMPARE(cheminClasseur, ouvert);
        QCOMPARE(libellesOnglets(), (QStringList{QStringLiteral("Un"), QStringLiteral("Deux")}));
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);
        const QString ailleurs = chemin(QStringLiteral("ailleurs.ren"));
        DialoguesScriptes script;
        script.attendreEnregistrerFichier(ailleurs);
        declencher(p(), "Enregistrerleclasseursous1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(cheminClasseur, ailleurs);
        viderClasseur();
        QVERIFY(chargerClasseur(ailleurs));
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);
    }

    void enregistrerSous() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        DialoguesScriptes script;
        script.attendreEnregistrerFichier(chemin(QStringLiteral("copie.txt")));
        declencher(p(), "Enregistrerleclasseursous1");
        QCOMPARE(script.cheminsProposes(), QStringList{chemin(QStringLiteral("VORENclasseur/essai.ren"))});
        QCOMPARE(script.filtresVus(), QStringList{QStringLiteral("Fichier classeur (*.ren)")});
        QCOMPARE(cheminClasseur, chemin(QStringLiteral("copie.ren")));
        QCOMPARE(p().windowTitle(), titreFeuille(cheminClasseur, feuilleCourante));
        QVERIFY(p().windowTitle().contains(QStringLiteral("/  copie   /")));
        QVERIFY(QFileInfo(cheminClasseur).size() > 0);
        // The new file is the one held; the old one is free for another copy.
        QVERIFY(!VerrouClasseur().libre(cheminClasseur));
        QVERIFY(VerrouClasseur().libre(chemin(QStringLiteral("VORENclasseur/essai.ren"))));
    }

    // A name typed that names another workbook, or that does once ".ren" takes the place of its
    // extension, is replaced only once the user says so, asked once by the program (the file dialog
    // asks nothing). Save-as refused keeps everything as it was; a new workbook's name is asked again.
    void nomRenDejaPris_data() {
        QTest::addColumn<bool>("nouveau");
        QTest::addColumn<bool>("ecraser");
        QTest::addColumn<QString>("nomTape");
        QTest::newRow("enregistrer sous, gardé") << false << false << "autre.v2";
        QTest::newRow("enregistrer sous, écrasé") << false << true << "autre.v2";
        QTest::newRow("nouveau classeur, gardé") << true << false << "autre.v2";
        QTest::newRow("nouveau classeur, écrasé") << true << true << "autre.v2";
        QTest::newRow("enregistrer sous le nom même, gardé") << false << false << "autre.ren";
        QTest::newRow("enregistrer sous le nom même, écrasé") << false << true << "autre.ren";
        QTest::newRow("nouveau classeur du nom même, écrasé") << true << true << "autre.ren";
    }
    void nomRenDejaPris() {
        QFETCH(bool, nouveau);
        QFETCH(bool, ecraser);
        QFETCH(QString, nomTape);
        const QString autre = chemin(QStringLiteral("VORENclasseur/autre.ren"));
        const QString tape = chemin(QStringLiteral("VORENclasseur/") + nomTape);
        const QString question =
            QStringLiteral("Le fichier\r%1\r%2existe déjà : son contenu serait remplacé par ce classeur.\r"
                           "Voulez-vous l'écraser ?")
                .arg(autre,
                     tape == autre ? QString() : QStringLiteral("(le nom choisi, avec l'extension .ren) "));
        classeurDeTest({4010}, {QStringLiteral("B1")});
        const QString ouvert = cheminClasseur;
        const QByteArray avant("les feuilles d'un autre classeur");
        QFile f(autre);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(avant);
        f.close();
        DialoguesScriptes script;
        if (nouveau) {
            script.attendreMessage(k_classeurDejaCharge, Reponse::Non);
            declencher(p(), "Crerunnouveauclasseur1");
            annoncerNouvelleFeuille(script, 4010, QStringLiteral("A1"));
            script.attendreModal(&remplirCartouche);
            script.attendreEnregistrerFichier(tape);
            script.attendreMessage(question, ecraser ? Reponse::Oui : Reponse::Non);
            if (!ecraser)
                script.attendreEnregistrerFichier(QString());
            ajouterFeuille(p(), 4010);
            QCOMPARE(cheminClasseur,
                     ecraser ? autre
                             : chemin(QStringLiteral("VORENclasseur/classeur_2025_03_07_PH2_J5.ren")));
        } else {
            script.attendreEnregistrerFichier(tape);
            script.attendreMessage(question, ecraser ? Reponse::Oui : Reponse::Non);
            declencher(p(), "Enregistrerleclasseursous1");
            QCOMPARE(cheminClasseur, ecraser ? autre : ouvert);
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!VerrouClasseur().libre(cheminClasseur));
        QCOMPARE(lireFichier(autre) == avant, !ecraser);
    }

    // Any name the system takes is saved as, locked and saved again (its lock's name and its save's
    // temporary name cut to fit beside it); one it does not take is refused with its reason, as a
    // byte count (an accented letter takes two), and the open workbook stays.
    void enregistrerSousNomLong_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("accepte");
        QTest::newRow("243 + .ren") << QString(243, QLatin1Char('n')) + ".ren" << true;
        QTest::newRow("244 + .ren") << QString(244, QLatin1Char('n')) + ".ren" << true;
        QTest::newRow("251 + .ren") << QString(251, QLatin1Char('n')) + ".ren" << true;
        QTest::newRow("accents, 255 bytes") << "n" + QString(125, QChar(0xE9)) + ".ren" << true;
        QTest::newRow("252 + .ren") << QString(252, QLatin1Char('n')) + ".ren" << false;
        QTest::newRow("accents, 256 bytes") << QString(126, QChar(0xE9)) + ".ren" << false;
    }
    void enregistrerSousNomLong() {
        QFETCH(QString, nom);
        QFETCH(bool, accepte);
        classeurDeTest({4010}, {QStringLiteral("Un")});
        const QString ouvert = cheminClasseur;
        const QString cible = chemin(nom);
        DialoguesScriptes script;
        script.attendreEnregistrerFichier(cible);
        if (!accepte)
            script.attendreMessage(
                QStringLiteral("Le classeur\r%1\rn'a pas pu être enregistré : nom de fichier trop long.")
                    .arg(cible));
        declencher(p(), "Enregistrerleclasseursous1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(cheminClasseur, accepte ? cible : ouvert);
        QCOMPARE(QFileInfo::exists(cible), accepte);
        QVERIFY(!VerrouClasseur().libre(cheminClasseur));
        // Saved again: the temporary file beside it has room too.
        QCOMPARE(p().sauverClasseur(), true);
    }

    // The open workbook's file replaced by another program is written over only once the user says
    // so; deleted, it is written again without a question.
    void classeurRemplaceAilleurs_data() {
        QTest::addColumn<bool>("supprime");
        QTest::addColumn<bool>("remplacer");
        QTest::newRow("remplacé, gardé") << false << false;
        QTest::newRow("remplacé, écrasé") << false << true;
        QTest::newRow("supprimé") << true << true;
    }
    void classeurRemplaceAilleurs() {
        QFETCH(bool, supprime);
        QFETCH(bool, remplacer);
        classeurDeTest({4010, 405}, {QStringLiteral("Un"), QStringLiteral("Deux")});
        const QString ouvert = cheminClasseur;
        const QByteArray autre("un classeur mis là par un autre programme");
        QFile f(ouvert);
        if (supprime) {
            QVERIFY(f.remove());
        } else {
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(autre);
            f.close();
        }
        DialoguesScriptes script;
        if (!supprime)
            script.attendreMessage(
                QStringLiteral(
                    "Le classeur\r%1\ra été remplacé ou modifié par un autre programme depuis son "
                    "dernier enregistrement ici.\r\rOui : il est remplacé par les feuilles "
                    "affichées.\rNon : il est gardé tel quel et les feuilles affichées ne sont pas "
                    "enregistrées ; « Enregistrer le classeur sous ... » les garde dans un autre "
                    "fichier.\r\rVoulez-vous le remplacer ?")
                    .arg(ouvert),
                remplacer ? Reponse::Oui : Reponse::Non);
        QCOMPARE(p().sauverClasseur(), remplacer);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        if (!remplacer) {
            QCOMPARE(lireFichier(ouvert), autre);
            return;
        }
        // Written, the file is this program's again: the next save asks nothing, also when the
        // workbook is kept in the backup folder, which holds its own copy.
        dossierSauvegarde = chemin(QString()) + "/";
        QVERIFY(p().sauverClasseur());
        QVERIFY(p().sauverClasseur());
        viderClasseur();
        QVERIFY(chargerClasseur(ouvert));
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);
    }

    // A save-as that cannot write its file leaves the open workbook as it was, held by this copy,
    // also while the failure is said: another copy cannot open it meanwhile. A folder or a pipe of
    // that name is no file to replace: no question, the reason said, and nothing replaced.
    void enregistrerSousEchoue_data() {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("raison");
        QTest::newRow("folder") << QStringLiteral("dossier") << QStringLiteral("un dossier porte ce nom");
        QTest::newRow("pipe") << QStringLiteral("tube") << QStringLiteral("un tube nommé porte ce nom");
    }
    void enregistrerSousEchoue() {
        QFETCH(QString, genre);
        QFETCH(QString, raison);
        classeurDeTest({4010}, {QStringLiteral("Un")});
        const QString ouvert = cheminClasseur;
        const QString cible = chemin(QStringLiteral("autre.ren"));
        QVERIFY(creerCheminSansFichier(genre, cible));
        DialoguesScriptes script;
        script.attendreEnregistrerFichier(cible);
        bool librePendantLeMessage = true;
        script.attendreMessage(
            QStringLiteral("Le classeur\r%1\rn'a pas pu être enregistré : %2.").arg(cible, raison),
            Reponse::Ok, [&] { librePendantLeMessage = VerrouClasseur().libre(ouvert); });
        declencher(p(), "Enregistrerleclasseursous1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!librePendantLeMessage);
        QCOMPARE(cheminClasseur, ouvert);
        QVERIFY(!VerrouClasseur().libre(ouvert));
        QVERIFY(VerrouClasseur().libre(cible));
        QVERIFY(QFileInfo(cible).exists() && !QFileInfo(cible).isFile());
    }

    // Escape on the question before a new workbook gives the command up: the workbook stays open,
    // on its tabs, held by this copy. Non closes it without writing it.
    void nouveauClasseurEchap() {
        classeurDeTest({4010, 405}, {QStringLiteral("Un"), QStringLiteral("Deux")});
        const QString ouvert = cheminClasseur;
        const QString& question = k_classeurDejaCharge;
        DialoguesScriptes script;
        script.attendreMessage(question, Reponse::Annuler);
        declencher(p(), "Crerunnouveauclasseur1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.boutonsVus(), QList<Boutons>{Boutons::OuiNonAnnuler});
        QCOMPARE(cheminClasseur, ouvert);
        QCOMPARE(libellesOnglets(), (QStringList{QStringLiteral("Un"), QStringLiteral("Deux")}));
        QCOMPARE(data().CDSfeuilles->nombreLignes(), 2);
        QVERIFY(!VerrouClasseur().libre(ouvert));

        script.attendreMessage(question, Reponse::Non);
        declencher(p(), "Crerunnouveauclasseur1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(cheminClasseur.isEmpty());
        QCOMPARE(classeur()->SheetTabs()->Count(), 0);
        QVERIFY(VerrouClasseur().libre(ouvert));
    }

    // The key gets what the screen shows: a game erased on the screen is erased in the key's copy.
    // While the workbook's file cannot be written, its older content is not sent: the key gets
    // nothing until the file holds the screen again.
    void cleRecoitLEcran() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        for (int partie = 1; partie <= 3; ++partie)
            jouerPartie(1, partie);
        QVERIFY(p().sauverClasseur());
        const QString cle = chemin(QStringLiteral("cle"));
        QVERIFY(QDir().mkpath(cle));
        const QString effacer =
            QStringLiteral("Confirmez-vous vouloir effacer le dernier score enregistré ?\r");
        const QString lectureSeule = QStringLiteral("Le classeur a été mis en lecture seule\rimpossible "
                                                    "d'enregistrer les modifications s'il y en a eu");
        const QString copieRefusee = QStringLiteral("Le classeur n'a pas pu être copié sur la clé USB");
        {
            DialoguesScriptes script;
            script.attendreMessage(effacer, Reponse::Oui);
            declencher(p(), "BTNeffacerPartie");
            QVERIFY(QFile::setPermissions(cheminClasseur, QFile::ReadOwner));
            script.attendreMessage(effacer, Reponse::Oui);
            script.attendreMessage(lectureSeule);
            declencher(p(), "BTNeffacerPartie");
            script.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
            script.attendreDossier(cle);
            script.attendreMessage(lectureSeule);
            script.attendreMessage(copieRefusee);
            declencher(p(), "envoyerleclasseurverslaclUSB1");
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QVERIFY(!QFileInfo::exists(cle + QStringLiteral("/essai.ren")));
        QVERIFY(QFile::setPermissions(cheminClasseur, QFile::ReadOwner | QFile::WriteOwner));
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Sélectionnez la clé USB"));
        script.attendreDossier(cle);
        script.attendreMessage(
            QStringLiteral("Le classeur a été copié, faut-il copier également le fichier de configuration?"),
            Reponse::Non);
        declencher(p(), "envoyerleclasseurverslaclUSB1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const QList<QList<QByteArray>> ecran = lignesTriees();
        const QList<QList<QByteArray>> surLaCle = lignesDuFichier(cle + QStringLiteral("/essai.ren"));
        QVERIFY2(surLaCle == ecran, qPrintable(tableDifferente(surLaCle, ecran)));
        QCOMPARE(lireScore(100).PARTIEJOUEE, 1);
        QCOMPARE(lireScore(101).PARTIEJOUEE, -1);
        QCOMPARE(lireScore(102).PARTIEJOUEE, -1);
    }

    // The registered players an opening imports from the clubs' bases reach the file at once, as
    // any other change: the file holds what memory holds.
    void basesImporteesALOuverture() {
        viderClasseur();
        ajouterOnglet(creerFeuilleDeTest(4010), 0, QStringLiteral("Un"));
        const QString ouvert = chemin(QStringLiteral("VORENclasseur/essai.ren"));
        cheminClasseur = ouvert;
        QVERIFY(enregistrerClasseur());
        cheminClasseur.clear();
        QVERIFY(ecrireBaseLicencie(chemin(QStringLiteral("VORENbasesClubs/baseClub_CLUBA.cds")),
                                   QStringLiteral("01750001"), QStringLiteral("L1"), QStringLiteral("NOM"),
                                   QStringLiteral("Prenom"), QStringLiteral("CLUB A"),
                                   QStringLiteral("01/03/2025 10:00:00")));
        DialoguesScriptes script;
        script.attendreMessage(messageBasesManquantes({QStringLiteral("01750002")}));
        QVERIFY(p().ouvrirClasseur(ouvert));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(nombreInscrits(), 1);
        const QList<QList<QByteArray>> memoire = lignesTriees();
        const QList<QList<QByteArray>> fichier = lignesDuFichier(ouvert);
        QVERIFY2(fichier == memoire, qPrintable(tableDifferente(fichier, memoire)));
    }

    // Closed, the workbook leaves a blank page without its last sheet's tab colour.
    void pageBlancheApresFermeture() {
        classeurDeTest({4010}, {QStringLiteral("Un")});
        Table& onglets = *data().CDSonglets;
        QVERIFY(chercher(onglets, "PLACE", 0));
        onglets.fixer("COULEUR", int(clRed));
        onglets.poster();
        p().afficherFeuilleActive();
        auto* apercu = enfant<TApPreview>(p(), "APV");
        QCOMPARE(apercu->Color(), clRed);
        DialoguesScriptes script;
        script.attendreMessage(k_classeurDejaCharge, Reponse::Oui);
        declencher(p(), "Crerunnouveauclasseur1");
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(cheminClasseur.isEmpty());
        QCOMPARE(apercu->Color(), clWhite);
        QCOMPARE(apercu->viewport()->palette().color(QPalette::Window), QColor(Qt::white));
    }
};

QTEST_MAIN(TestCommandesClasseur)
#include "tst_commandesclasseur.moc"
