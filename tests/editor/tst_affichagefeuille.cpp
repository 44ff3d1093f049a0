#include "FenetreEditions.h"

#include "config/fenetres/TFrecapitulation.h"
#include "config/fenetres/TFrecapitulationReglages.h"
#include "platform/Dialogues.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/ApResource.h"
#include "sheets/FeuillePro.h"
#include "support/DialoguesScriptes.h"

#include <QApplication>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

namespace {

int nombreObjets(TApPreview& APV, int page) {
    return APV.Pages().GetPage(page)->Objects().Count();
}

// The text boxes of the preview's first page.
QList<const TApTextBoxObject*> boitesDeLaPage(TApPreview& APV) {
    QList<const TApTextBoxObject*> boites;
    const TApBaseObjectList& objets = APV.Pages().GetPage(1)->Objects();
    for (int i = 0; i < objets.Count(); ++i)
        if (objets.Items(i)->ObjectType() == otTextBox)
            boites << static_cast<const TApTextBoxObject*>(objets.Items(i));
    return boites;
}

} // namespace

class TestAffichageFeuille : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { preparerTablesEtPolice(); }
    void init() { nouveauClasseurDeTest(QStringLiteral("/classeurs/Championnat.phase2.ren")); }

    void titreSelonLeFormat_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("titre");
        const QString debut = QStringLiteral("   V.O.R.E.N.   Version  3.5.0  /  ");
        QTest::newRow("standard")
            << 4010 << "/classeurs/Championnat.phase2.ren"
            << debut + "Championnat   /   Régionale   /  Messieurs   /  division : R1  / poule : "
                       "B ";
        QTest::newRow("no point in the name")
            << 4010 << "/classeurs/Championnat"
            << debut + "   /   Régionale   /  Messieurs   /  division : R1  / poule "
                       ": B ";
        QTest::newRow("professional league") << 6500 << "/classeurs/ProA.ren" << debut + "ProA";
        QTest::newRow("cup relay") << 7000 << "/classeurs/Coupe.ren" << debut + "Coupe";
    }

    void titreSelonLeFormat() {
        QFETCH(int, code);
        QFETCH(QString, chemin);
        QFETCH(QString, titre);
        cheminClasseur = chemin;
        FenetreEditions f;
        const int id = f.ajouterFeuille(code);
        // Values kept exactly as stored, blanks included.
        feuilleCourante.NIVEAURENCONTRE = QStringLiteral(" Régionale ");
        feuilleCourante.GENRERENCONTRE = QStringLiteral("Messieurs ");
        feuilleCourante.DIVISIONRENCONTRE = QStringLiteral("R1");
        feuilleCourante.POULERENCONTRE = QStringLiteral("B ");
        enregistrerFeuille(id);
        reinitialiserFeuilleCourante();
        f.affichage.afficherFeuilleActive();
        QCOMPARE(f.titre(), titre);
        QCOMPARE(feuilleCourante.IDFEUILLE, id);
        QCOMPARE(f.majEtats(), 1);
    }

    // The sheet of the active tab is loaded and drawn alone on page 1, on its tab's colour; the
    // decided-score button follows the sheet.
    void feuilleDeLOngletActif() {
        FenetreEditions f;
        const int premiere = f.ajouterFeuille(4010, 0x00FFCC);
        f.ajouterFeuille(6500, 0xCCFFFF);
        f.APV->NewPage();
        f.APV->NewPage();
        f.classeur->SetTabIndex(0);
        f.affichage.afficherFeuilleActive();
        QCOMPARE(feuilleCourante.IDFEUILLE, premiere);
        QCOMPARE(f.APV->Color(), TColor(0x00FFCC));
        QCOMPARE(f.APV->PageCount(), 1);
        QCOMPARE(f.APV->PageNumber(), 1);
        QVERIFY(!f.APV->IsUpdating());
        QVERIFY(nombreObjets(*f.APV, 1) > 100);
        QCOMPARE(f.imageScoreAcquis(), 16);

        feuilleCourante.SCOREACQUIS = -1;
        enregistrerFeuille(premiere);
        f.affichage.afficherFeuilleActive();
        QCOMPARE(f.imageScoreAcquis(), 15);

        // A tab row whose sheet is -1 takes the colour and shows nothing else.
        Table& onglets = *data().CDSonglets;
        QVERIFY(chercher(onglets, "PLACE", 1));
        onglets.fixer("IDONGLET", -1);
        onglets.poster();
        f.classeur->SetTabIndex(1);
        f.fenetre.setWindowTitle(QString());
        f.affichage.afficherFeuilleActive();
        QCOMPARE(f.APV->Color(), TColor(0xCCFFFF));
        QCOMPARE(feuilleCourante.IDFEUILLE, premiere);
        QVERIFY(f.titre().isEmpty());
    }

    // While a two-sided print builds its job, the page routines draw on the page it prepared.
    void dessinSurLaPagePrepareeDuRectoVerso() {
        FenetreEditions f;
        f.ajouterFeuille(4010);
        f.affichage.afficherFeuilleActive();
        impressionRectoVerso = true;
        f.APV->NewPage();
        f.affichage.dessinerVerso();
        impressionRectoVerso = false;
        QCOMPARE(f.APV->PageCount(), 2);
        QVERIFY(nombreObjets(*f.APV, 2) > 10);
    }

    void scoreboardRefresh() {
        FenetreEditions f;
        const int premiere = f.ajouterFeuille(4010);
        f.ajouterFeuille(405);
        f.classeur->SetTabIndex(0);
        f.affichage.afficherFeuilleActive();
        // Not built: nothing happens.
        f.affichage.rafraichirEcranSecondaire();
        QVERIFY(!f.fenetres->recapitulationVisible());
        // Shown with no sheet listed, then the first sheet listed on the left grid.
        TFrecapitulation& recapitulation = f.fenetres->recapitulation();
        recapitulation.show();
        QVERIFY(!recapitulation.grilleG->item(0, 0));
        Table& onglets = *data().CDSonglets;
        QVERIFY(chercher(onglets, QStringLiteral("IDONGLET"), premiere));
        onglets.fixer("ECRANSECONDAIREG", 1);
        onglets.poster();
        // Hidden: nothing happens.
        recapitulation.hide();
        f.affichage.rafraichirEcranSecondaire();
        QVERIFY(!recapitulation.grilleG->item(0, 0));
        // Showing: redrawn; the tab, the current sheet's records (not saved yet) and the page
        // shown stay as they were.
        recapitulation.setVisible(true);
        recapitulation.grilleG->clearContents();
        feuilleCourante.NOMJA = QStringLiteral("PAS ENCORE ECRIT");
        f.fenetre.setWindowTitle(QString());
        f.affichage.rafraichirEcranSecondaire();
        QVERIFY(recapitulation.grilleG->item(0, 0));
        QCOMPARE(f.classeur->TabIndex(), 0);
        QCOMPARE(feuilleCourante.IDFEUILLE, premiere);
        QCOMPARE(feuilleCourante.NOMJA, QStringLiteral("PAS ENCORE ECRIT"));
        QVERIFY(f.titre().isEmpty());
    }

    void frontAndBackCommands() {
        FenetreEditions f;
        f.ajouterFeuille(6500);
        f.editions.Afficherleverso1Click();
        QCOMPARE(f.cases.masquages, 1);
        const int objetsVerso = nombreObjets(*f.APV, 1);
        f.editions.Afficherlerecto1Click();
        QVERIFY(nombreObjets(*f.APV, 1) != objetsVerso);
        QCOMPARE(f.APV->PageCount(), 1);

        const int zoom = f.APV->Zoom();
        f.APV->ZoomStyle = apFixedZoom;
        f.APV->ZoomIncrement = 5;
        f.editions.BTNzoomPlusClick();
        QCOMPARE(f.APV->Zoom(), zoom + 5);
        QCOMPARE(f.cases.replacements, 0);
        f.cases.montrees = true;
        f.editions.BTNzoomMoinsClick();
        QCOMPARE(f.APV->Zoom(), zoom);
        QCOMPARE(f.cases.replacements, 1);
    }

    void commandsWithoutWorkbook() {
        FenetreEditions f;
        cheminClasseur.clear();
        DialoguesScriptes script;
        const QString aucune = QStringLiteral("Aucune feuille chargée.\rAbandon\r");
        const QList<void (CommandesEditions::*)()> commandes = {
            &CommandesEditions::Afficherlerecto1Click,
            &CommandesEditions::Afficherleverso1Click,
            &CommandesEditions::BTNzoomPlusClick,
            &CommandesEditions::BTNzoomMoinsClick,
            &CommandesEditions::Rectodelafeuille1Click,
            &CommandesEditions::Versodelafeuille1Click,
            &CommandesEditions::Rectoversodelafeuille1Click,
            &CommandesEditions::Feuillesansscores1Click,
            &CommandesEditions::Feuillevierge1Click,
            &CommandesEditions::Feuilleviergeverso1Click,
            &CommandesEditions::FeuilleviergeRectoverso1Click,
            &CommandesEditions::Fichedecompositiondesquipes1Click,
            &CommandesEditions::Fichesdeparties1Click,
            &CommandesEditions::Fichesdepartiesdesdoubles1Click,
            &CommandesEditions::affichage1Click};
        const int zoom = f.APV->Zoom();
        for (auto commande : commandes) {
            script.attendreMessage(aucune);
            (f.editions.*commande)();
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(f.APV->Zoom(), zoom);
        QVERIFY(!feuilleVierge && !feuilleSansScores && !impressionRectoVerso);
    }

    // The new font draws the front page in the layout of the sheet's format; a cancelled dialog
    // changes nothing.
    void sheetFont() {
        FenetreEditions f;
        f.ajouterFeuille(6500);
        f.editions.Afficherleverso1Click();
        const QString information = QStringLiteral("La police utilisée par défaut est @Arial Unicode MS ou "
                                                   "Arial\rSi celle-ci n'est pas reconnue à la fois "
                                                   "par votre ordinateur et votre imprimante\r et que vous "
                                                   "rencontrez des problèmes, vous devez changer de "
                                                   "police");
        DialoguesScriptes script;
        script.attendreMessage(information);
        script.attendrePolice(std::nullopt);
        f.editions.changerdepolice1Click();
        QCOMPARE(policeFeuille, QStringLiteral("Liberation Sans"));
        script.attendreMessage(information);
        script.attendrePolice(QFont(QStringLiteral("DejaVu Sans")));
        f.editions.changerdepolice1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(policeFeuille, QStringLiteral("DejaVu Sans"));
        // The professional-league front page, in the new font.
        TApPageList pro;
        pro.Clear();
        feuilleProRecto(pro.Canvas());
        QCOMPARE(nombreObjets(*f.APV, 1), pro.GetPage(1)->Objects().Count());
        QSet<QString> polices;
        for (const TApTextBoxObject* boite : boitesDeLaPage(*f.APV))
            polices << boite->Font()->Name;
        QCOMPARE(polices, QSet<QString>{QStringLiteral("DejaVu Sans")});
        policeFeuille = QStringLiteral("Liberation Sans");
    }

    // "affichage" shows the scoreboard with its instructions; "réglages" needs it showing.
    void scoreboardCommands() {
        FenetreEditions f;
        f.ajouterFeuille(4010);
        int reglages = 0;
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Vous devez commencer par ouvrir la fenêtre d'affichage des résultats.\r"));
        f.editions.rglages1Click();
        QCOMPARE(reglages, 0);
        script.attendreMessage(
            QStringLiteral("Déplacez la fenêtre sur l'écran secondaire.\rAgrandissez-la au maximum "
                           "...\r... puis effectuez les réglages"));
        f.services.appels.clear();
        f.editions.affichage1Click();
        QVERIFY(f.fenetres->recapitulationVisible());
        QCOMPARE(f.majEtats(), 1);
        script.attendreModal([&](QDialog* fenetre) {
            reglages += qobject_cast<TFrecapitulationReglages*>(fenetre) != nullptr;
            return 0;
        });
        f.editions.rglages1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(reglages, 1);
        QCOMPARE(f.majEtats(), 2);
    }

    // On one screen the scoreboard covers it and stays above every other window: its instructions
    // come before it, never under it; once it is up nothing modal holds it, and its close hides it.
    void scoreboardNeverOverItsQuestion() {
        QCOMPARE(QGuiApplication::screens().size(), 1);
        FenetreEditions f;
        f.ajouterFeuille(4010);
        f.fenetre.show();
        // The windows above all others that are showing when each message comes.
        struct ScriptDessus : DialoguesScriptes {
            QStringList dessus;
            Reponse message(TypeMessage type, const QString& texte, Boutons boutons) override {
                for (const QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                        dessus << w->objectName();
                return DialoguesScriptes::message(type, texte, boutons);
            }
        } script;
        script.attendreMessage(
            QStringLiteral("Déplacez la fenêtre sur l'écran secondaire.\rAgrandissez-la au maximum "
                           "...\r... puis effectuez les réglages"));
        f.editions.affichage1Click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.dessus, QStringList());

        TFrecapitulation& recapitulation = f.fenetres->recapitulation();
        QVERIFY(recapitulation.isVisible());
        QVERIFY(recapitulation.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QTRY_COMPARE(recapitulation.frameGeometry(), recapitulation.screen()->availableGeometry());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(recapitulation.close());
        QVERIFY(!f.fenetres->recapitulationVisible());
    }
};

QTEST_MAIN(TestAffichageFeuille)
#include "tst_affichagefeuille.moc"
