#include "CommandesDeTest.h"
#include "OngletsDeTest.h"
#include "PrincipaleDeTest.h"
#include "config/Configuration.h"
#include "data/Classeur.h"
#include "data/FeuillesDeTest.h"
#include "data/FormatsFeuille.h"
#include "data/LiguesDepartements.h"
#include "data/Tdata.h"
#include "data/VerrouClasseur.h"
#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/cartouches/TFsaisieRencontreCDF.h"
#include "editor/cartouches/TFsaisieRencontreProAB.h"
#include "editor/compositions/TFequipeType.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/onglets/TFchoixCouleurs.h"
#include "editor/onglets/TFordreOnglets.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/principale/Session.h"
#include "editor/principale/TFprincipale.h"
#include "editor/principale/TFvoren.h"
#include "editor/saisie/SaisieScores.h"
#include "exchange/ServiceWeb.h"
#include "platform/Reseau.h"
#include "platform/fenetres/Bureau.h"
#include "preview/fenetres/TApPreview.h"
#include "sheets/ModesImpression.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/EcrituresFichier.h"
#include "support/LireFichier.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <functional>

#include <sys/stat.h>

namespace {

const char* const k_dossiers[] = {"VOREN_VEXO", "VORENclasseur", "VORENhtml", "VORENbasesClubs",
                                  "VORENini",   "VORENpdf",      "VORENcsv"};

const QString k_configDir = QStringLiteral(VOREN_SOURCE_DIR "/tests/config/data/");
const QString k_questionConnexion =
    QStringLiteral("Il semblerait que vous ne soyez pas connecté au réseau "
                   "Internet.\rATTENTION : ceci n'est pas certain\rVoulez-vous "
                   "continuer?");

// Notes, at each message, whether the main window was already on the screen.
class DialoguesSurFenetre : public DialoguesScriptes {
public:
    std::function<bool()> fenetreAffichee;
    QList<bool> affichee;
    Reponse message(TypeMessage type, const QString& texte, Boutons boutons) override {
        affichee << fenetreAffichee();
        return DialoguesScriptes::message(type, texte, boutons);
    }
};

// Counts the presses of F12 that reach a widget.
class ComptePressions : public QObject {
public:
    int pressions = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12)
            ++pressions;
        return false;
    }
};

} // namespace

class TestTFprincipale : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DossierProgrammeTemporaire> m_dossier;
    std::unique_ptr<TFprincipale> m_fenetre;

    // The main window shown as the entry point shows it, with that command line.
    TFprincipale& demarrer(const QStringList& arguments = {}) {
        m_fenetre = std::make_unique<TFprincipale>(QStringList{"voren"} + arguments);
        m_fenetre->show();
        // The workbook of the command line opens once the window is on the screen.
        if (QTest::qWaitForWindowExposed(m_fenetre.get()))
            QCoreApplication::processEvents();
        return *m_fenetre;
    }

    // A workbook of one standard sheet with its tab, written to VORENclasseur; the tables are
    // emptied afterwards as at start-up.
    QString classeurDeTest() {
        creerTablesClasseur();
        const int id = creerFeuilleDeTest(405);
        Table& onglets = *data().CDSonglets;
        onglets.ajouter();
        onglets.fixer("IDONGLET", id);
        onglets.fixer("PLACE", 0);
        onglets.fixer("LIBELLE", "Feuille 1");
        onglets.poster();
        cheminClasseur = m_dossier->chemin("VORENclasseur/essai.ren");
        QDir().mkpath(m_dossier->chemin("VORENclasseur"));
        enregistrerClasseur();
        const QString chemin = cheminClasseur;
        cheminClasseur.clear();
        viderClasseur();
        reinitialiserFeuilleCourante();
        return chemin;
    }

    void appuyer(TFprincipale& f, Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
        QTest::keyClick(f.windowHandle(), touche, modificateurs);
    }

private Q_SLOTS:
    void init() {
        m_dossier = std::make_unique<DossierProgrammeTemporaire>();
        cheminClasseur.clear();
        reinitialiserFeuilleCourante();
    }

    void cleanup() {
        m_fenetre.reset();
        // A window destroyed without being closed keeps the workbook's lock: it goes before its folder.
        deverrouillerClasseur();
        m_dossier.reset();
        fixerOuvreurDocuments({});
        fixerSondeReseau({});
        cheminClasseur.clear();
    }

    void demarrageDossierVide() {
        DialoguesScriptes script;
        TFprincipale& f = demarrer();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        for (const char* nom : k_dossiers)
            QVERIFY2(QFileInfo(m_dossier->chemin(nom)).isDir(), nom);
        const QByteArray config = lireFichier(m_dossier->chemin("VORENini/VorenConfig.vcfg"));
        QVERIFY(!config.isEmpty());
        creerTablesConfiguration();
        cheminConfiguration = cheminFichierConfiguration();
        QVERIFY(chargerConfiguration());
        QCOMPARE(data().CDScfgTableGenerale->nombreLignes(), 0);

        QCOMPARE(f.windowTitle(), QStringLiteral("      V.O.R.E.N.    Version  3.5.0"));
        QCOMPARE(policeFeuille, QStringLiteral("Arial"));
        // The league and committee lists that the line-up window's menus are built from.
        QCOMPARE(listeLigues.size(), 31);
        QVERIFY(!listeDepartements.isEmpty());
        QCOMPARE(menu(f, "PopupMenuNouvelleFeuille")->actions().size(), 2);

        // The new-sheet menu: empty until one of its two menus shows, then every position of the
        // format list, separators included, in both.
        QVERIFY(menu(f, "Feuillesnationales1")->actions().isEmpty());
        QVERIFY(menu(f, "Feuilleslocales1")->actions().isEmpty());
        Q_EMIT menu(f, "Feuilleslocales1")->aboutToShow();
        Q_EMIT menu(f, "Feuillesnationales1")->aboutToShow();
        QList<QAction*> positions =
            menu(f, "Feuillesnationales1")->actions() + menu(f, "Feuilleslocales1")->actions();
        QCOMPARE(positions.size(), 22);
        QCOMPARE(listeGenresFeuille.size(), 22);
        QCOMPARE(menu(f, "Feuillesnationales1")->actions().size(), dernierGenreNational + 1);
        for (int i = 0; i < positions.size(); ++i) {
            QAction* a = positions[i];
            QCOMPARE(a->objectName(), QStringLiteral("Feuille%1").arg(i));
            QCOMPARE(a->data().toInt(), codeGenreFeuille(i));
            QCOMPARE(a->isSeparator(), listeGenresFeuille[i] == "-");
            if (!a->isSeparator())
                QCOMPARE(a->text(), listeGenresFeuille[i]);
        }

        // Commands of "no workbook".
        for (QToolButton* b :
             {bouton(f, "BTNaide"), bouton(f, "BTNbases"), bouton(f, "BTNclasseur"),
              bouton(f, "BTNnouvelleFeuille"), bouton(f, "BTNconfigurer"), bouton(f, "BTNfermer")})
            QVERIFY2(boutonVisible(b), qPrintable(b->objectName()));
        for (QToolButton* b :
             {bouton(f, "BTNparametrage"), bouton(f, "BTNeditions"), bouton(f, "BTNzoomPlus"),
              bouton(f, "BTNzoomMoins"), bouton(f, "BTNthanks"), bouton(f, "BTNscoreAcquis"),
              bouton(f, "BTNeffacerPartie"), bouton(f, "BTNverrou")})
            QVERIFY2(!boutonVisible(b), qPrintable(b->objectName()));
        QVERIFY(!action(f, "Enregistrerleclasseursous1")->isEnabled());
    }

    // The run's start and end need no window: folders, configuration file, sheet font and format
    // list made; at the end the open workbook written and the lists emptied.
    void sessionSansFenetre() {
        {
            DialoguesScriptes script;
            QVERIFY(demarrerSession());
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        // The run speaks French whatever the system's language (the tests run under the C locale):
        // the file types that the file dialogs name.
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
        QCOMPARE(QMimeDatabase().mimeTypeForName(QStringLiteral("application/vnd.ms-excel")).comment(),
                 QStringLiteral("feuille de calcul Excel"));
        for (const char* nom : k_dossiers)
            QVERIFY2(QFileInfo(m_dossier->chemin(nom)).isDir(), nom);
        QVERIFY(QFileInfo::exists(m_dossier->chemin("VORENini/VorenConfig.vcfg")));
        QCOMPARE(policeFeuille, QStringLiteral("Arial"));
        QCOMPARE(listeGenresFeuille.size(), 22);
        QCOMPARE(equipeEnSaisie, -1);
        const int id = creerFeuilleDeTest(405);
        cheminClasseur = m_dossier->chemin("VORENclasseur/fin.ren");
        QVERIFY(enregistrerClasseur());
        QVERIFY(QFile::remove(cheminClasseur));
        terminerSession();
        QVERIFY(QFileInfo::exists(cheminClasseur));
        QVERIFY(VerrouClasseur().libre(cheminClasseur));
        QVERIFY(listeGenresFeuille.isEmpty());
        QVERIFY(listeLigues.isEmpty());
        creerTablesClasseur();
        creerTamponsClasseur();
        QVERIFY(chargerClasseur());
        QVERIFY(chercher(*data().CDSfeuilles, QStringLiteral("IDFEUILLE"), id));
    }

    // A settings file that cannot be read is said as the run starts, and the start goes on.
    void sessionReglagesNonLus() {
        const QString ini = m_dossier->chemin("VORENini/VorenReglages.ini");
        QVERIFY(QDir().mkpath(m_dossier->chemin("VORENini")));
        QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Le fichier de réglages\r%1\rn'a pas été lu : ce n'est pas un fichier ordinaire "
                           "(dossier, tube ou périphérique).\rChaque réglage garde sa valeur par défaut.")
                .arg(ini));
        QVERIFY(demarrerSession());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        terminerSession();
    }

    // The match-block and tab windows are made on first use, once: every caller then gets the
    // same window, which keeps what was typed in it.
    void fenetresALaDemande() {
        TFprincipale& f = demarrer();
        QVERIFY(!f.findChild<FenetreCartouche*>());
        QVERIFY(!f.findChild<TFordreOnglets*>());
        QVERIFY(!f.findChild<TFchoixCouleurs*>());

        TFsaisieRencontre* standard = &f.fenetres().saisieRencontre();
        QVERIFY(standard);
        QCOMPARE(standard->parentWidget(), &f);
        standard->champLieuRencontre->setText(QStringLiteral("PARIS"));
        QCOMPARE(&f.fenetres().cartouche(405), standard);
        QCOMPARE(f.fenetres().saisieRencontre().champLieuRencontre->text(), QStringLiteral("PARIS"));
        QCOMPARE(&f.fenetres().cartouche(6500), &f.fenetres().saisieRencontreProAB());
        QCOMPARE(&f.fenetres().cartouche(7000), &f.fenetres().saisieRencontreCDF());
        QCOMPARE(f.findChildren<FenetreCartouche*>().size(), 3);
        QCOMPARE(&f.fenetres().ordreOnglets(), &f.fenetres().ordreOnglets());
        QCOMPARE(&f.fenetres().choixCouleurs(), &f.fenetres().choixCouleurs());
        QCOMPARE(f.findChildren<TFordreOnglets*>().size(), 1);
        QCOMPARE(f.findChildren<TFchoixCouleurs*>().size(), 1);
    }

    void menusLiguesComites() {
        remplirLigues();
        remplirDepartements();
        QMenu ligues;
        QMenu comites;
        construireMenusLigues(&ligues, &comites);
        QCOMPARE(ligues.actions().size(), 31);
        QCOMPARE(ligues.actions().first()->text(), listeLigues.first());
        QCOMPARE(ligues.actions().last()->objectName(), QStringLiteral("ligueComite30"));
        QCOMPARE(comites.actions().size(), listeDepartements.size());
        QCOMPARE(comites.actions().first()->objectName(), QStringLiteral("ligueComite31"));
        QCOMPARE(comites.actions().first()->text(), listeDepartements.first());
    }

    void demarrageAnciensFichiers() {
        QDir().mkpath(m_dossier->chemin("VORENini/ancien"));
        const QString cfg = m_dossier->chemin("VORENini/journees8.cfg");
        const QString eqt = m_dossier->chemin("VORENini/ancien/equipe_une.eqt");
        QVERIFY(QFile::copy(k_configDir + "journees8.cfg", cfg));
        QVERIFY(QFile::copy(k_configDir + "equipe_une.eqt", eqt));
        DialoguesScriptes script;
        demarrer();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!QFile::exists(cfg));
        QVERIFY(!QFile::exists(eqt));
        QCOMPARE(data().CDScfgJournee->nombreLignes(), 7);
        QCOMPARE(data().CDScfgEquipe->nombreLignes(), 1);
        QCOMPARE(data().CDScfgTableGenerale->nombreLignes(), 2);

        // The file written holds them.
        creerTablesConfiguration();
        QVERIFY(chargerConfiguration());
        QCOMPARE(data().CDScfgJournee->nombreLignes(), 7);
        QCOMPARE(data().CDScfgEquipe->nombreLignes(), 1);
    }

    // A damaged configuration file: said, empty tables, the file left as it is.
    void configurationEndommagee() {
        QDir().mkpath(m_dossier->chemin("VORENini"));
        const QString chemin = m_dossier->chemin("VORENini/VorenConfig.vcfg");
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x05\0\0\0abc", 8);
        f.close();
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Le fichier de configuration\r%1\rest endommagé ou illisible : il "
                           "n'est pas chargé et n'est pas modifié.\rAbandon")
                .arg(chemin));
        TFprincipale& fenetre = demarrer();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(chemin), QByteArray("\x05\0\0\0abc", 8));
        QCOMPARE(data().CDScfgTableGenerale->nombreLignes(), 0);
        QCOMPARE(fenetre.windowTitle(), QStringLiteral("      V.O.R.E.N.    Version  3.5.0"));
    }

    // Any folder in the way: the folders before it are made, those after it are not, and start-up
    // stops there.
    void dossierImpossible_data() {
        QTest::addColumn<int>("bloque");
        for (int i = 0; i < int(std::size(k_dossiers)); ++i)
            QTest::newRow(k_dossiers[i]) << i;
    }

    void dossierImpossible() {
        QFETCH(int, bloque);
        const QString nom = QString::fromLatin1(k_dossiers[bloque]);
        QFile fichier(m_dossier->chemin(nom));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.close();
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("impossible de créer le dossier %1 (le fichier existe déjà)").arg(nom));
        TFprincipale& f = demarrer();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        for (int i = 0; i < int(std::size(k_dossiers)); ++i)
            if (i != bloque)
                QVERIFY2(QFileInfo(m_dossier->chemin(k_dossiers[i])).isDir() == (i < bloque), k_dossiers[i]);
        QVERIFY(!QFileInfo::exists(m_dossier->chemin("VORENini/VorenConfig.vcfg")));
        // The window is that of "no workbook", never half set up.
        for (QToolButton* b :
             {bouton(f, "BTNaide"), bouton(f, "BTNbases"), bouton(f, "BTNclasseur"),
              bouton(f, "BTNnouvelleFeuille"), bouton(f, "BTNconfigurer"), bouton(f, "BTNfermer")})
            QVERIFY2(boutonVisible(b), qPrintable(b->objectName()));
        for (QToolButton* b :
             {bouton(f, "BTNparametrage"), bouton(f, "BTNeditions"), bouton(f, "BTNzoomPlus"),
              bouton(f, "BTNeffacerPartie"), bouton(f, "BTNverrou")})
            QVERIFY2(!boutonVisible(b), qPrintable(b->objectName()));
        QVERIFY(!action(f, "Enregistrerleclasseursous1")->isEnabled());
    }

    // The bar is built as the commands of "no workbook" leave it, so that the window's first
    // showing measures and lays it out once.
    void barreConstruiteSansClasseur() {
        m_fenetre = std::make_unique<TFprincipale>(QStringList{"voren"});
        const auto visibles = [this] {
            QStringList noms;
            for (QToolButton* b : enfant<QToolBar>(*m_fenetre, "ToolBar1")->findChildren<QToolButton*>())
                if (b->objectName().startsWith(QLatin1String("BTN")) && boutonVisible(b))
                    noms << b->objectName();
            return noms;
        };
        const QStringList construite = visibles();
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
        QCOMPARE(visibles(), construite);
    }

    void etatsCommandes_data() {
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<int>("verrou");
        QTest::addColumn<int>("genre");
        // Shown: parametrage group, score acquis, effacer, verrou, configurer.
        QTest::addColumn<QList<bool>>("boutons");
        // Enabled: save as, block commands, referee signature, block the sheet.
        QTest::addColumn<QList<bool>>("menus");
        const QList<int> genres{405, 6500, 7000};
        for (int genre : genres) {
            const bool acquis = genre < 7000;
            const QByteArray g = QByteArray::number(genre);
            QTest::newRow("no workbook " + g)
                << false << 0 << genre << QList<bool>{false, false, false, false, true}
                << QList<bool>{false, false, false, false};
            QTest::newRow("VERROU 0 " + g)
                << true << 0 << genre << QList<bool>{true, acquis, true, false, true}
                << QList<bool>{true, true, true, true};
            QTest::newRow("VERROU -1 " + g)
                << true << -1 << genre << QList<bool>{true, acquis, true, false, true}
                << QList<bool>{true, true, true, true};
            QTest::newRow("VERROU 1 " + g)
                << true << 1 << genre << QList<bool>{true, acquis, false, true, false}
                << QList<bool>{true, false, true, true};
            QTest::newRow("VERROU 2 " + g)
                << true << 2 << genre << QList<bool>{true, acquis, false, false, false}
                << QList<bool>{true, false, false, false};
        }
    }

    void etatsCommandes() {
        QFETCH(bool, ouvert);
        QFETCH(int, verrou);
        QFETCH(int, genre);
        QFETCH(QList<bool>, boutons);
        QFETCH(QList<bool>, menus);
        TFprincipale& f = demarrer();
        const QList<QAction*> bloc{action(f, "CartoucheJugeArbitre1"),
                                   action(f, "CartoucheRencontre1"),
                                   action(f, "CartouchequipeA1"),
                                   action(f, "CartouchequipeX1"),
                                   action(f, "Arbitrage1"),
                                   action(f, "Saisiedesdoubles1"),
                                   action(f, "Inverserles2quipes1"),
                                   action(f, "Saisiecartons1"),
                                   action(f, "Rclamationsrserves1"),
                                   action(f, "RapportJA1"),
                                   action(f, "CapitaineA1"),
                                   action(f, "CapitaineX1"),
                                   action(f, "Dtruirelafeuille1"),
                                   action(f, "ProABgestiondesremplaants1")};
        // Without a workbook these keep what they had: start them all disabled.
        for (QAction* a : bloc + QList<QAction*>{action(f, "JugeArbitre1"), action(f, "Bloquerlafeuille1")})
            a->setEnabled(false);
        action(f, "RapportJA1")->setText("autre");

        cheminClasseur = ouvert ? QStringLiteral("classeur.ren") : QString();
        feuilleCourante.VERROU = verrou;
        feuilleCourante.GENREFEUILLE = genre;
        f.majEtatCommandes();

        for (QToolButton* b : {bouton(f, "BTNaide"), bouton(f, "BTNbases"), bouton(f, "BTNfermer"),
                               bouton(f, "BTNnouvelleFeuille"), bouton(f, "BTNclasseur")})
            QVERIFY(boutonVisible(b));
        for (QToolButton* b : {bouton(f, "BTNparametrage"), bouton(f, "BTNeditions"),
                               bouton(f, "BTNzoomPlus"), bouton(f, "BTNzoomMoins"), bouton(f, "BTNthanks")})
            QCOMPARE(boutonVisible(b), boutons[0]);
        QCOMPARE(boutonVisible(bouton(f, "BTNscoreAcquis")), boutons[1]);
        QCOMPARE(boutonVisible(bouton(f, "BTNeffacerPartie")), boutons[2]);
        QCOMPARE(boutonVisible(bouton(f, "BTNverrou")), boutons[3]);
        QCOMPARE(boutonVisible(bouton(f, "BTNconfigurer")), boutons[4]);
        for (QAction* a :
             {action(f, "Enregistrerleclasseursous1"), action(f, "envoyerleclasseurverslaclUSB1"),
              action(f, "ExporterResultatsAutreCompetition")})
            QCOMPARE(a->isEnabled(), menus[0]);
        for (QAction* a : bloc)
            QVERIFY2(a->isEnabled() == menus[1], qPrintable(a->objectName()));
        QCOMPARE(action(f, "JugeArbitre1")->isEnabled(), menus[2]);
        QCOMPARE(action(f, "Bloquerlafeuille1")->isEnabled(), menus[3]);
        QCOMPARE(action(f, "RapportJA1")->text(),
                 ouvert ? QStringLiteral("Rapport JA du verso de la feuille") : "autre");
    }

    // On a laptop screen and on a larger one, sized as a window manager would (less the title
    // bar), every tool button shows its picture and its whole caption inside the bar, and the
    // page fills the preview once the window has its size.
    void ecranPortable_data() {
        QTest::addColumn<QSize>("ecran");
        QTest::newRow("1280x720") << QSize(1280, 720);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1600x1000") << QSize(1600, 1000);
    }

    void ecranPortable() {
        QFETCH(QSize, ecran);
        TFprincipale& f = demarrer();
        cheminClasseur = QStringLiteral("classeur.ren");
        feuilleCourante.GENREFEUILLE = 405;
        f.majEtatCommandes();
        QToolBar* barre = enfant<QToolBar>(f, "ToolBar1");
        // Every button shown, through its action.
        for (QAction* a : barre->actions())
            a->setVisible(true);
        f.resize(ecran - QSize(0, 30));
        QCoreApplication::processEvents();
        for (QToolButton* b : barre->findChildren<QToolButton*>()) {
            if (!b->objectName().startsWith(QLatin1String("BTN")))
                continue;
            const QString nom = b->objectName();
            QVERIFY2(!b->icon().isNull(), qPrintable(nom));
            QVERIFY2(b->isVisible(), qPrintable(nom));
            // At the size the style asks for the whole caption, and each of its lines within.
            QVERIFY2(b->width() >= b->sizeHint().width() && b->height() >= b->sizeHint().height(),
                     qPrintable(nom));
            for (const QString& ligne : b->text().split(QLatin1Char('\n')))
                QVERIFY2(b->fontMetrics().horizontalAdvance(ligne) <= b->width(), qPrintable(nom));
            QVERIFY2(barre->rect().contains(b->geometry()), qPrintable(nom));
        }

        TApPreview* APV = enfant<TApPreview>(f, "APV");
        // A4 landscape at 96 pixels per inch and 100 %: 1122 by 794 pixels.
        const auto largeurPage = [&] { return APV->Zoom() * 1122 / 100; };
        const auto hauteurPage = [&] { return APV->Zoom() * 794 / 100; };
        QVERIFY2(
            largeurPage() <= APV->width() && hauteurPage() <= APV->height(),
            qPrintable(
                QStringLiteral("zoom %1 in %2x%3").arg(APV->Zoom()).arg(APV->width()).arg(APV->height())));
        // Filling it but for the preview's gutters.
        QVERIFY2(
            largeurPage() * 5 >= APV->width() * 4 || hauteurPage() * 5 >= APV->height() * 4,
            qPrintable(
                QStringLiteral("zoom %1 in %2x%3").arg(APV->Zoom()).arg(APV->width()).arg(APV->height())));
        // Once the user zooms, a new size keeps the zoom.
        bouton(f, "BTNzoomMoins")->click();
        const int zoom = APV->Zoom();
        f.resize(ecran - QSize(200, 200));
        QCoreApplication::processEvents();
        QCOMPARE(APV->Zoom(), zoom);
    }

    void etatDeuxPuisUn() {
        TFprincipale& f = demarrer();
        cheminClasseur = QStringLiteral("classeur.ren");
        feuilleCourante.VERROU = 2;
        f.majEtatCommandes();
        feuilleCourante.VERROU = 1;
        f.majEtatCommandes();
        QVERIFY(action(f, "JugeArbitre1")->isEnabled());
        QVERIFY(boutonVisible(bouton(f, "BTNverrou")));
    }

    void zoomClavier_data() {
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<bool>("casesScore");
        QTest::addColumn<Qt::KeyboardModifiers>("modificateurs");
        QTest::addColumn<bool>("zoom");
        QTest::newRow("workbook") << true << false << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("no workbook") << false << false << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
        QTest::newRow("score boxes open")
            << true << true << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
        QTest::newRow("with Ctrl") << true << false << (Qt::KeypadModifier | Qt::ControlModifier) << false;
        QTest::newRow("main keyboard") << true << false << Qt::KeyboardModifiers() << false;
    }

    void zoomClavier() {
        QFETCH(bool, ouvert);
        QFETCH(bool, casesScore);
        QFETCH(Qt::KeyboardModifiers, modificateurs);
        QFETCH(bool, zoom);
        TFprincipale& f = demarrer();
        cheminClasseur = ouvert ? QStringLiteral("classeur.ren") : QString();
        // The boxes are made the first time they are needed: a start makes none.
        QVERIFY(!f.findChild<QLineEdit*>(QStringLiteral("EditScore1")));
        enfant<SaisieScores>(f, "saisieScores")->cases()[0]->setVisible(casesScore);
        enfant<TApPreview>(f, "APV")->setZoom(100);
        appuyer(f, Qt::Key_Plus, modificateurs);
        QCOMPARE(enfant<TApPreview>(f, "APV")->Zoom(), zoom ? 105 : 100);
        appuyer(f, Qt::Key_Minus, modificateurs);
        appuyer(f, Qt::Key_Minus, modificateurs);
        QCOMPARE(enfant<TApPreview>(f, "APV")->Zoom(), zoom ? 95 : 100);
    }

    // The keypad's "-" and "+" typed in a window over the preview (the team type, which takes the
    // top row's "-" as line 6) stay that window's: the preview behind keeps its zoom.
    void zoomPasDepuisUneAutreFenetre() {
        TFprincipale& f = demarrer();
        cheminClasseur = QStringLiteral("classeur.ren");
        TApPreview* APV = enfant<TApPreview>(f, "APV");
        APV->setZoom(100);
        QDialog& equipeType = f.fenetres().equipeType();
        equipeType.show();
        QVERIFY(QTest::qWaitForWindowExposed(&equipeType));
        QTest::keyClick(equipeType.windowHandle(), Qt::Key_Minus, Qt::KeypadModifier);
        QTest::keyClick(equipeType.windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(equipeType.windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(APV->Zoom(), 100);
        equipeType.close();
        appuyer(f, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(APV->Zoom(), 95);
    }

    // The banner's picture opens the product's web site once the connection test passes.
    void bandeauOuvreLeSite_data() {
        QTest::addColumn<bool>("connecte");
        QTest::addColumn<int>("reponse"); // to the connection question; -1: none asked
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("connected") << true << -1 << true;
        QTest::newRow("not connected, go on") << false << int(Reponse::Oui) << true;
        QTest::newRow("not connected, stop") << false << int(Reponse::Non) << false;
    }

    void bandeauOuvreLeSite() {
        QFETCH(bool, connecte);
        QFETCH(int, reponse);
        QFETCH(bool, ouvert);
        oublierSessionWeb();
        fixerSondeReseau([connecte] { return connecte; });
        QStringList ouverts;
        fixerOuvreurDocuments([&](const QString& adresse) {
            ouverts << adresse;
            return true;
        });
        TFvoren bandeau;
        bandeau.show();
        DialoguesScriptes script;
        if (reponse >= 0)
            script.attendreMessage(k_questionConnexion, Reponse(reponse));
        QTest::mouseClick(bandeau.findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(ouverts, ouvert ? QStringList{QStringLiteral("http://www.voren.fr")} : QStringList());
    }

    // A "go on" given in an earlier run of the start-up sequence holds no more: the question comes again.
    void demarrageOublieLaConnexion() {
        fixerSondeReseau([] { return false; });
        {
            DialoguesScriptes script;
            script.attendreMessage(k_questionConnexion, Reponse::Oui);
            QVERIFY(testerConnexionInternet());
        }
        DialoguesScriptes script;
        demarrer();
        script.attendreMessage(k_questionConnexion, Reponse::Non);
        QVERIFY(!testerConnexionInternet());
    }

    void aide() {
        TFprincipale& f = demarrer();
        QStringList ouverts;
        fixerOuvreurDocuments([&](const QString& chemin) {
            ouverts << chemin;
            return true;
        });
        {
            DialoguesScriptes script;
            script.attendreMessage(messageAideAbsente());
            appuyer(f, Qt::Key_F1);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
            QVERIFY(ouverts.isEmpty());
        }
        QFile aide(m_dossier->chemin("aideVOREN3_5.chm"));
        QVERIFY(aide.open(QIODevice::WriteOnly));
        aide.close();
        DialoguesScriptes script;
        appuyer(f, Qt::Key_F1);
        QCOMPARE(ouverts, QStringList{dossierProgramme() + "aideVOREN3_5.chm"});
        // Shift+F1 is no shortcut.
        appuyer(f, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(ouverts.size(), 1);
    }

    void administrateur_data() {
        QTest::addColumn<Qt::Key>("touche");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<bool>("ecrit");
        QTest::addColumn<QString>("visionneuse");
        QTest::newRow("F11 refused") << Qt::Key_F11 << -2 << false << "";
        QTest::newRow("F11 closed") << Qt::Key_F11 << -1 << false << "";
        QTest::newRow("F11 accepted") << Qt::Key_F11 << 1 << true << "FverificationCFG";
        QTest::newRow("F12 refused") << Qt::Key_F12 << -2 << false << "";
        QTest::newRow("F12 closed") << Qt::Key_F12 << -1 << false << "";
        QTest::newRow("F12 accepted") << Qt::Key_F12 << 1 << false << "Fverification";
    }

    void administrateur() {
        QFETCH(Qt::Key, touche);
        QFETCH(int, resultat);
        QFETCH(bool, ecrit);
        QFETCH(QString, visionneuse);
        TFprincipale& f = demarrer();
        const QString config = m_dossier->chemin("VORENini/VorenConfig.vcfg");
        QVERIFY(QFile::remove(config));
        DialoguesScriptes script;
        script.attendreModal([&](QDialog* fenetre) {
            [&] { QCOMPARE(fenetre->objectName(), QStringLiteral("FidentificationAdmin")); }();
            return resultat;
        });
        if (resultat == -2)
            script.attendreMessage(QStringLiteral("Erreur d'identification"));
        // Accepted, the viewer of the key's tables.
        if (!visionneuse.isEmpty())
            script.attendreModal([&](QDialog* fenetre) {
                [&] { QCOMPARE(fenetre->objectName(), visionneuse); }();
                return 0;
            });
        appuyer(f, touche, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(QFile::exists(config), ecrit);
        // Without Ctrl: nothing at all.
        appuyer(f, touche);
        QApplication::processEvents();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Only Ctrl+F11 and Ctrl+F12 open the login: not "{", whose key has F12's Windows number, nor
    // Ctrl with Shift, Alt (AltGr on Windows), AltGr (X11's group switch) or the logo key, nor a
    // held key's repeats, nor the keys pressed while the login or a viewer is open; and closing
    // the first viewer of a run after a click in its grid opens nothing more.
    void administrateurUneFois() {
        TFprincipale& f = demarrer();
        cheminClasseur = m_dossier->chemin("VORENclasseur/ouvert.ren");
        DialoguesScriptes script;
        appuyer(f, Qt::Key_BraceLeft, Qt::ControlModifier);
        appuyer(f, Qt::Key_BraceLeft, Qt::ControlModifier | Qt::ShiftModifier);
        for (const Qt::KeyboardModifiers autre :
             {Qt::ShiftModifier, Qt::AltModifier, Qt::GroupSwitchModifier, Qt::MetaModifier}) {
            appuyer(f, Qt::Key_F12, Qt::ControlModifier | autre);
            appuyer(f, Qt::Key_F11, Qt::ControlModifier | autre);
        }
        QKeyEvent repetee(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier, QString(), true);
        QCoreApplication::sendEvent(f.windowHandle(), &repetee);
        QApplication::processEvents();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        script.attendreModal([&](QDialog*) {
            appuyer(f, Qt::Key_F12, Qt::ControlModifier);
            appuyer(f, Qt::Key_F11, Qt::ControlModifier);
            QApplication::processEvents();
            return 1;
        });
        script.attendreModal([&](QDialog* visionneuse) {
            [&] {
                QCOMPARE(visionneuse->objectName(), QStringLiteral("Fverification"));
                visionneuse->show();
                QVERIFY(QTest::qWaitForWindowExposed(visionneuse));
                auto* grille = visionneuse->findChild<QTableView*>(QStringLiteral("DBGrid1"));
                const QRect cellule = grille->visualRect(grille->model()->index(0, 0));
                QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, cellule.center());
                QCOMPARE(QApplication::focusWidget(), grille);
                appuyer(f, Qt::Key_F12, Qt::ControlModifier);
                QTest::keyClick(visionneuse->windowHandle(), Qt::Key_F12, Qt::ControlModifier);
                QTest::keyClick(visionneuse->windowHandle(), Qt::Key_Escape);
                QApplication::processEvents();
                QVERIFY(!visionneuse->isVisible());
            }();
            return visionneuse->result();
        });
        appuyer(f, Qt::Key_F12, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Each press opens the login once, whatever the window system's clock says (its 32 bits of
    // milliseconds since the computer started pass 2^31 after 24.9 days and wrap after 49.7):
    // the press goes no further than the shortcut, and the login opens once its handling is over.
    void administrateurChaquePression() {
        TFprincipale& f = demarrer();
        DialoguesScriptes script;
        ComptePressions recues;
        f.installEventFilter(&recues);
        const quint64 k_jours25 = 25ULL * 24 * 3600 * 1000;
        for (const quint64 instant : {0x80000000ULL, 0x80000000ULL + 10, 0xFFFFFFF0ULL, 5ULL, 5 + k_jours25,
                                      5 + 2 * k_jours25, 7291093ULL}) {
            QKeyEvent appui(QEvent::KeyPress, Qt::Key_F12, Qt::ControlModifier);
            appui.setTimestamp(instant);
            QCoreApplication::sendEvent(f.windowHandle(), &appui);
            script.attendreModal([](QDialog* fenetre) {
                [&] { QCOMPARE(fenetre->objectName(), QStringLiteral("FidentificationAdmin")); }();
                return -1;
            });
            QVERIFY2(!script.termine(), qPrintable(QString::number(instant)));
            QApplication::processEvents();
            QVERIFY2(script.termine(), qPrintable(QString::number(instant) + script.rapport()));
        }
        QCOMPARE(recues.pressions, 0);
        // Ctrl with another modifier goes on to the windows as any other key.
        appuyer(f, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(recues.pressions, 1);

        // Not over a question: the command that asked it waits for its answer.
        QMessageBox question(QMessageBox::Question, QStringLiteral("VOREN"),
                             QStringLiteral("Voulez-vous continuer?"), QMessageBox::Yes | QMessageBox::No,
                             &f);
        question.open();
        QVERIFY(QTest::qWaitForWindowExposed(&question));
        QTest::keyClick(question.windowHandle(), Qt::Key_F12, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        question.done(QMessageBox::No);
        script.attendreModal([](QDialog*) { return -1; });
        appuyer(f, Qt::Key_F11, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The login never opens over a window that awaits its answer: neither for a press while it is
    // open, nor when the press and the command that opens it are handled in one batch of events,
    // where the login's call, queued behind the command, runs in that window's event loop (the
    // scripted window turns it, as a shown one does). The press is dropped; the next one opens
    // the login.
    void administrateurPasSousUneFenetre_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<bool>("memeLot");
        const QList<std::pair<const char*, const char*>> fenetres = {
            {"help's warning (F1), through the dialogs", "aide"},
            {"a message box of Qt's own", "boite"},
            {"match form", "CartoucheRencontre1"},
            {"team line-up", "CartouchequipeA1"},
            {"doubles", "Saisiedesdoubles1"},
            {"player forfeit", "forfait"}};
        for (const auto& [libelle, fenetre] : fenetres) {
            QTest::addRow("%s, pressed in the same batch", libelle) << QString::fromLatin1(fenetre) << true;
            QTest::addRow("%s, pressed while open", libelle) << QString::fromLatin1(fenetre) << false;
        }
    }

    void administrateurPasSousUneFenetre() {
        QFETCH(QString, fenetre);
        QFETCH(bool, memeLot);
        const QString chemin = classeurDeTest();
        DialoguesScriptes script;
        script.attendreMessage(messageBasesManquantes());
        TFprincipale& f = demarrer({chemin});
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        const auto boucle = [] {
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        };
        auto poster = [&](QObject* cible, Qt::Key touche, Qt::KeyboardModifiers modificateurs = {},
                          const QString& texte = {}) {
            QCoreApplication::postEvent(cible, new QKeyEvent(QEvent::KeyPress, touche, modificateurs, texte));
            QCoreApplication::postEvent(cible,
                                        new QKeyEvent(QEvent::KeyRelease, touche, modificateurs, texte));
        };
        QMessageBox boite(QMessageBox::Question, QStringLiteral("VOREN"), QStringLiteral("Continuer ?"),
                          QMessageBox::Yes | QMessageBox::No, &f);
        if (fenetre == "forfait") {
            auto& saisie = *enfant<SaisieScores>(f, "saisieScores");
            saisie.ouvrirPartie(2);
            QVERIFY(saisie.ouverte());
        }

        // What the window handles while it is open.
        const auto ouverte = [&] {
            if (!memeLot)
                appuyer(f, Qt::Key_F12, Qt::ControlModifier);
            boucle();
        };
        if (memeLot)
            poster(f.windowHandle(), Qt::Key_F12, Qt::ControlModifier);
        if (fenetre == "aide") {
            script.attendreMessage(messageAideAbsente(), Reponse::Ok, ouverte);
            poster(f.windowHandle(), Qt::Key_F1);
        } else if (fenetre == "boite") {
            QMetaObject::invokeMethod(
                &f,
                [&] {
                    if (!memeLot)
                        poster(f.windowHandle(), Qt::Key_F12, Qt::ControlModifier);
                    // Closed by a call queued behind the login's, or behind the press.
                    QMetaObject::invokeMethod(
                        &boite, [&] { boite.done(QMessageBox::No); }, Qt::QueuedConnection);
                    boite.exec();
                },
                Qt::QueuedConnection);
        } else {
            script.attendreModal([&](QDialog*) {
                ouverte();
                return 0;
            });
            if (fenetre == "forfait") {
                poster(f.windowHandle(), Qt::Key_F, {}, QStringLiteral("f"));
                poster(f.windowHandle(), Qt::Key_Return);
            } else {
                QMetaObject::invokeMethod(action(f, fenetre), &QAction::trigger, Qt::QueuedConnection);
            }
        }
        boucle();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        if (fenetre == "boite")
            QCOMPARE(boite.result(), int(QMessageBox::No));

        // Nothing waits for later; the next press opens the login.
        boucle();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        script.attendreModal([](QDialog* login) {
            [&] { QCOMPARE(login->objectName(), QStringLiteral("FidentificationAdmin")); }();
            return -1;
        });
        appuyer(f, Qt::Key_F12, Qt::ControlModifier);
        boucle();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void barreDesTachesEtRemerciements() {
        TFprincipale& f = demarrer();
        QCOMPARE(etatBarreTaches, 1);
        action(f, "MontrerCacherlabarredestaches1")->trigger();
        QCOMPARE(etatBarreTaches, 0);
        QVERIFY(f.windowState().testFlag(Qt::WindowFullScreen));
        action(f, "MontrerCacherlabarredestaches1")->trigger();
        QCOMPARE(etatBarreTaches, 1);
        QVERIFY(!f.windowState().testFlag(Qt::WindowFullScreen));

        // The thanks panel is made when its button is first pressed; the button shows once a
        // workbook is open.
        QVERIFY(!f.findChild<QFrame*>(QStringLiteral("PNthanks")));
        cheminClasseur = QStringLiteral("classeur.ren");
        f.majEtatCommandes();
        // On a laptop screen the button is near the right edge: the panel still shows whole.
        f.showNormal();
        f.resize(1366, 700);
        QCoreApplication::processEvents();
        declencher(f, "BTNthanks");
        const QFrame* merci = enfant<QFrame>(f, "PNthanks");
        QVERIFY(!merci->isHidden());
        QVERIFY(merci->parentWidget()->rect().contains(merci->geometry()));
        QCOMPARE(enfant<QLabel>(f, "LBthanks1")->text(), QStringLiteral("Remerciements à"));
        QCOMPARE(enfant<QLabel>(f, "LBthanks4")->text(), QStringLiteral("pour leur aide précieuse."));
        declencher(f, "BTNthanks");
        QVERIFY(enfant<QFrame>(f, "PNthanks")->isHidden());
    }

    void commandesGardees() {
        TFprincipale& f = demarrer();
        DialoguesScriptes script;
        const QList<QAction*> sansFeuille = {action(f, "CartoucheJugeArbitre1"),
                                             action(f, "CartoucheRencontre1"),
                                             action(f, "CartouchequipeA1"),
                                             action(f, "Arbitrage1"),
                                             action(f, "Saisiedesdoubles1"),
                                             action(f, "Saisiecartons1"),
                                             action(f, "RapportJA1"),
                                             action(f, "Tableaupointsgagnsperdus1")};
        for (qsizetype i = 0; i < sansFeuille.size(); ++i)
            script.attendreMessage(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        script.attendreMessage(
            QStringLiteral("Cette option n'est valable que pour la feuille de Pro A ou B"));
        for (QAction* a : sansFeuille)
            a->trigger();
        action(f, "ProABgestiondesremplaants1")->trigger();
        QCOMPARE(equipeEnSaisie, -1);

        cheminClasseur = QStringLiteral("classeur.ren");
        feuilleCourante.GENREFEUILLE = 7000;
        script.attendreMessage(QStringLiteral("Il n'y a pas de plan d'arbitrage pour cette feuille."));
        script.attendreMessage(QStringLiteral("Les doubles sont constitués automatiquement.\r"));
        script.attendreMessage(QStringLiteral("Impossible pour ce type de feuille."));
        script.attendreMessage(QStringLiteral("Cette feuille ne peut pas être personnalisée."));
        action(f, "Arbitrage1")->trigger();
        action(f, "Saisiedesdoubles1")->trigger(); // the cup relay's doubles, though its format lists none
        action(f, "Tableaupointsgagnsperdus1")->trigger();
        action(f, "rencontreparjourne1")->trigger();
        feuilleCourante.GENREFEUILLE = 304;
        script.attendreMessage(QStringLiteral("Les doubles sont constitués automatiquement.\r"));
        action(f, "Saisiedesdoubles1")->trigger();
        feuilleCourante.GENREFEUILLE = 305;
        script.attendreMessage(QStringLiteral("Aucun double dans cette feuille.\rAbandon\r"));
        action(f, "Saisiedesdoubles1")->trigger();

        script.attendreMessage(
            QStringLiteral(
                "Pour la configuration, le logiciel utilise les bases de licenciés situées dans le "
                "dossier VORENbaseClubs.\rIl n'est pas nécessaire d'avoir un classeur ouvert.\r\r"
                "Vous devez avoir  :\r  …  la base de votre club pour configurer l'équipe type "
                "(utilisation Club)\rVoulez-vous continuer ?\r"),
            Reponse::Non);
        action(f, "quipetype1")->trigger();
        script.attendreMessage(
            QStringLiteral(
                "ATTENTION\rCette fonction n'est pas à utiliser pour le championnat.\r\r"
                "Le Juge Arbitre responsable des épreuves telles que Interclubs, interligues, etc\r"
                "  …  peut remonter les résultats sous forme de fichier CSV\rCONSEIL\r"
                "Vérifiez au préalable dans le fichier XLS s'il existe des parties qui doivent être "
                "supprimées (abandon)\rSupprimez les alors à la ligne correspondante dans le fichier "
                "CSV\r\rVoulez-vous continuer ?\r"),
            Reponse::Non);
        action(f, "ExporterlesrsultatsauformatCSV1")->trigger();
        QVERIFY(QFile::remove(m_dossier->chemin("VORENini/VorenConfig.vcfg")));
        script.attendreMessage(QStringLiteral("Aucun fichier de configuration\rAbandon"));
        action(f, "Maintenancedufichierdeconfiguration1")->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The workbook named on the command line opens; "Quitter" and the title bar's close both
    // write it, once, when it changed, and leave its file as it is otherwise.
    void classeurLigneCommande_data() {
        QTest::addColumn<bool>("barreDeTitre");
        QTest::addColumn<bool>("change");
        QTest::newRow("Quitter") << false << true;
        QTest::newRow("barre de titre") << true << true;
        QTest::newRow("Quitter, unchanged") << false << false;
        QTest::newRow("barre de titre, unchanged") << true << false;
    }

    void classeurLigneCommande() {
        QFETCH(bool, barreDeTitre);
        QFETCH(bool, change);
        const QString chemin = classeurDeTest();
        const QDateTime ancienne = QDateTime::currentDateTime().addDays(-2);
        {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(ancienne, QFileDevice::FileModificationTime));
        }
        DialoguesSurFenetre script;
        script.fenetreAffichee = [this] {
            return m_fenetre && m_fenetre->windowHandle() && m_fenetre->windowHandle()->isExposed();
        };
        // The test sheet's clubs have no licence base: the opening says so, over the main window.
        script.attendreMessage(messageBasesManquantes());
        TFprincipale& f = demarrer({chemin});
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.affichee, QList<bool>{true});
        QCOMPARE(cheminClasseur, chemin);
        QCOMPARE(enfant<TSheetTabSet>(f, "classeur")->SheetTabs()->Count(), 1);
        QCOMPARE(feuilleCourante.GENREFEUILLE, 405);
        QVERIFY(enfant<TApPreview>(f, "APV")->PageCount() >= 1);
        QVERIFY(boutonVisible(bouton(f, "BTNparametrage")));
        EcrituresFichier ecritures(chemin);
        if (change)
            ecrireVerso({feuilleCourante.IDFEUILLE, QStringLiteral("remarque")}, feuilleCourante.IDFEUILLE);
        if (barreDeTitre)
            QVERIFY(f.close());
        else
            bouton(f, "BTNfermer")->click();
        QVERIFY(!f.isVisible());
        QCOMPARE(QFileInfo(chemin).lastModified() > ancienne.addDays(1), change);
        QCOMPARE(ecritures.nombre(), change ? 1 : 0);
        QVERIFY(VerrouClasseur().libre(chemin));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Around the page, the preview shows the colour of the active tab, and follows a change of tab.
    void fondDeLApercu() {
        creerTablesClasseur();
        const QList<TColor> couleurs = {TColor(0x99CCFF), TColor(0xCCFF99)};
        for (int i = 0; i < couleurs.size(); ++i)
            ajouterOnglet(creerFeuilleDeTest(405), i, QStringLiteral("Feuille %1").arg(i + 1), couleurs[i]);
        cheminClasseur = m_dossier->chemin("VORENclasseur/couleurs.ren");
        QDir().mkpath(m_dossier->chemin("VORENclasseur"));
        QVERIFY(enregistrerClasseur());
        const QString chemin = cheminClasseur;
        cheminClasseur.clear();
        viderClasseur();
        reinitialiserFeuilleCourante();
        DialoguesScriptes script;
        script.attendreMessage(messageBasesManquantes());
        TFprincipale& f = demarrer({chemin});
        f.resize(1366, 768);
        auto* APV = enfant<TApPreview>(f, "APV");
        for (int onglet = 0; onglet < couleurs.size(); ++onglet) {
            f.selectionnerOnglet(onglet);
            QTest::qWait(20);
            const QImage image = APV->grab().toImage();
            const QColor attendue(couleurQt(couleurs[onglet]));
            // The corner beyond the page's shadow, inside the frame.
            QCOMPARE(QColor(image.pixel(image.width() - 4, image.height() - 4)), attendue);
            QCOMPARE(QColor(image.pixel(4, image.height() - 4)), attendue);
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void classeurAbsentIgnore() {
        DialoguesScriptes script;
        demarrer({m_dossier->chemin("absent.ren")});
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(cheminClasseur.isEmpty());
    }

    // A damaged workbook is said and never written over, by Quit or by closing.
    void classeurEndommage() {
        const QString chemin = m_dossier->chemin("abime.ren");
        const QByteArray octets("\x40\0\0\0pas un classeur", 19);
        {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(octets);
        }
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral("Le fichier\r%1\rest endommagé ou n'est pas un classeur de feuilles "
                           "de rencontres.\rAbandon")
                .arg(chemin));
        TFprincipale& f = demarrer({chemin});
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(!boutonVisible(bouton(f, "BTNparametrage")));
        // Even with its path left set, closing writes nothing over it.
        cheminClasseur = chemin;
        bouton(f, "BTNfermer")->click();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireFichier(chemin), octets);
    }
};

QTEST_MAIN(TestTFprincipale)
#include "tst_tfprincipale.moc"
