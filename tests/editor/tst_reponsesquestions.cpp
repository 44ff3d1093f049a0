// Every answer to a question whose answers change the sheet or a file, given as the user gives it (a button,
// Escape, the question's close box, Enter), does what it says and no more: the file read back holds the
// change after the answers that make it, and after the others it is not even written. A window or a command
// that changed nothing asks nothing and writes nothing.

#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "config/Configuration.h"
#include "data/Cartons.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/FormatsFeuille.h"
#include "data/Tdata.h"
#include "editor/configuration/TFconfiguration.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/onglets/TFchoixCouleurs.h"
#include "editor/onglets/TFordreOnglets.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/saisie/SaisieScores.h"
#include "editor/verso/TFarbitrage.h"
#include "editor/verso/TFcartons.h"
#include "editor/verso/TFrapportJA.h"
#include "editor/verso/TFrapportJugeArbitrageSaisie.h"
#include "editor/verso/TFreserves.h"
#include "platform/FichierBorne.h"
#include "sheets/ConvDisplay.h"
#include "sheets/RapportJA.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

const QString k_sauvegarde = QStringLiteral("Voulez-vous effectuer une sauvegarde ?");
const QString k_scoreAcquis = QStringLiteral("Arrêt au score acquis? \r");
const QString k_lectureSeule = QStringLiteral("Le classeur a été mis en lecture seule\rimpossible "
                                              "d'enregistrer les modifications s'il y en a eu");

// The main window with a workbook of one standard sheet open, and the script of the prompts.
struct Essai {
    PrincipaleDeTest& principale;
    DialoguesScriptes& script;
    int id;

    TFprincipale& p() { return principale.fenetre(); }
    FenetresEditeur& fenetres() { return p().fenetres(); }
};

// A card typed in row 1's panel of the cards window, left open.
TFcartons& carteTapee(Essai& e) {
    TFcartons& f = e.fenetres().cartons();
    f.show();
    enfant<QPushButton>(f, "BTN0")->click();
    f.RGcarton->bouton(1)->click();
    f.RGjoueurs->bouton(0)->click();
    QTest::keyClicks(f.Emotif, "geste");
    return f;
}

// A reserve typed in row 1's panel of the reserves window, left open.
TFreserves& reserveTapee(Essai& e) {
    TFreserves& f = e.fenetres().reserves();
    f.show();
    enfant<QPushButton>(f, "BTN0")->click();
    f.RG->bouton(1)->click();
    QTest::keyClicks(f.Eheures, "20");
    QTest::keyClicks(f.Eminutes, "30");
    QTest::keyClicks(f.Memo, "geste");
    return f;
}

// A question, and what the file holds of what its answers change.
struct Question {
    QString texte;
    // What the sheet holds before the workbook is written and opened.
    std::function<void(int id)> preparer;
    // Up to the question, which the script then answers.
    std::function<void(Essai&)> amener;
    // What asks it: a command, or the window closed as Escape closes it.
    std::function<void(Essai&)> poser;
    // The prompts that follow the answer that makes the change.
    std::function<void(Essai&)> suite;
    // The file it writes, and what it holds there, read back.
    std::function<QString()> fichier;
    std::function<QString(int id)> lire;
    QString avant;
    QString apres;
    // The answers that make the change; the question has Annuler when Non changes something.
    QList<Geste> changent;
    bool annuler = true;
};

QString classeurOuvert() {
    return cheminClasseur;
}

void fermerParEchap(QWidget& fenetre) {
    QTest::keyClick(&fenetre, Qt::Key_Escape);
}

const std::map<QString, Question>& questions() {
    static const std::map<QString, Question> toutes = {
        {"decided score turned off",
         {k_scoreAcquis,
          [](int id) {
              feuilleCourante.SCOREACQUIS = 0;
              enregistrerFeuille(id);
          },
          {},
          [](Essai& e) { enfant<SaisieScores>(e.p(), "saisieScores")->BTNscoreAcquisClick(); },
          {},
          classeurOuvert,
          [](int id) {
              chargerFeuille(id);
              return QString::number(feuilleCourante.SCOREACQUIS);
          },
          "0",
          "-1",
          {Geste::Non}}},
        {"decided score turned on",
         {k_scoreAcquis,
          {},
          {},
          [](Essai& e) { enfant<SaisieScores>(e.p(), "saisieScores")->BTNscoreAcquisClick(); },
          {},
          classeurOuvert,
          [](int id) {
              chargerFeuille(id);
              return QString::number(feuilleCourante.SCOREACQUIS);
          },
          "-1",
          "0",
          {Geste::Oui, Geste::Entree},
          false}},
        {"card typed in its panel",
         {k_sauvegarde,
          {},
          [](Essai& e) { carteTapee(e); },
          [](Essai& e) { fermerParEchap(e.fenetres().cartons()); },
          {},
          classeurOuvert,
          [](int id) { return lireCarton(idCarton(id, 0)).MOTIF; },
          "",
          "geste",
          {Geste::Oui, Geste::Entree}}},
        {"reserve typed in its panel",
         {k_sauvegarde,
          {},
          [](Essai& e) { reserveTapee(e); },
          [](Essai& e) { fermerParEchap(e.fenetres().reserves()); },
          {},
          classeurOuvert,
          [](int id) { return lireReserve(idReserve(id, 0)).NOTERESERVE; },
          "",
          "geste",
          {Geste::Oui, Geste::Entree}}},
        {"remarks typed",
         {k_sauvegarde,
          {},
          [](Essai& e) {
              TFrapportJA& f = e.fenetres().rapportJA();
              f.show();
              QTest::keyClicks(f.Memo, "geste");
          },
          [](Essai& e) { fermerParEchap(e.fenetres().rapportJA()); },
          {},
          classeurOuvert,
          [](int id) { return lireVerso(id).RAPPORTJA; },
          "",
          "geste",
          {Geste::Oui, Geste::Entree}}},
        {"venue report typed",
         {k_sauvegarde,
          {},
          [](Essai& e) {
              TFrapportJugeArbitrageSaisie& f = e.fenetres().rapportJugeArbitrage();
              f.show();
              QTest::keyClicks(f.Esol, "geste");
          },
          [](Essai& e) { fermerParEchap(e.fenetres().rapportJugeArbitrage()); },
          [](Essai& e) {
              e.script.attendreMessage(
                  entreesManquantesRapportJA(e.fenetres().rapportJugeArbitrage().rapport()));
              e.script.attendreMessage("Enregistrement effectué");
          },
          classeurOuvert,
          [](int id) {
              typeRapportJA r;
              lireRapportJA(id, r);
              return r.SOL;
          },
          "",
          "geste",
          {Geste::Oui, Geste::Entree}}},
        {"match day typed",
         {"Voulez-vous effectuer une sauvegarde de cette configuration ?",
          {},
          [](Essai& e) {
              QDir().mkpath(e.principale.chemin("VORENini"));
              QVERIFY(enregistrerConfiguration());
              TFconfiguration& f = e.fenetres().configuration();
              f.show();
              QTest::keyClicks(f.champLieuRencontre, "halle");
          },
          [](Essai& e) { fermerParEchap(e.fenetres().configuration()); },
          [](Essai& e) {
              e.script.attendreSaisie(QString("Phase 1"));
              e.script.attendreMessage("Enregistrement effectué");
          },
          [] { return cheminFichierConfiguration(); },
          [](int) {
              if (!chargerConfiguration())
                  return QStringLiteral("configuration not loaded");
              Table& t = *data().CDScfgJournee;
              t.effacerFiltre();
              QStringList lieux;
              for (bool ligne = t.premier(); ligne; ligne = t.suivant())
                  lieux << t.texte("LIEURENCONTRE").trimmed();
              lieux.removeAll(QString());
              return lieux.join(' ');
          },
          "",
          "HALLE",
          {Geste::Oui, Geste::Entree}}},
    };
    return toutes;
}

const std::pair<const char*, Geste> k_gestes[] = {{"Oui", Geste::Oui},
                                                  {"Non", Geste::Non},
                                                  {"Annuler", Geste::Annuler},
                                                  {"Escape", Geste::Echap},
                                                  {"close box", Geste::Fermeture},
                                                  {"Enter", Geste::Entree}};

// The workbook of one standard sheet ("Feuille 1"), as preparer leaves it, written and opened in the
// main window.
int ouvrirClasseur(PrincipaleDeTest& principale, const std::function<void(int)>& preparer = {}) {
    viderClasseur();
    const int id = creerFeuilleDeTest(305);
    if (preparer)
        preparer(id);
    ajouterOnglet(id, 0, feuilleCourante.ONGLET);
    principale.enregistrerEtOuvrir();
    return id;
}

// A window reached through the window owner, as the command that shows it reaches it.
QDialog& montrer(Essai& e, const QString& nom) {
    FenetresEditeur& f = e.fenetres();
    const std::map<QString, std::function<QDialog&()>> fenetres = {
        {"Fcartons", [&f]() -> QDialog& { return f.cartons(); }},
        {"Freserves", [&f]() -> QDialog& { return f.reserves(); }},
        {"FrapportJA", [&f]() -> QDialog& { return f.rapportJA(); }},
        {"FrapportJugeArbitrageSaisie", [&f]() -> QDialog& { return f.rapportJugeArbitrage(); }},
        {"Fconfiguration", [&f]() -> QDialog& { return f.configuration(); }},
    };
    QDialog& d = fenetres.at(nom)();
    d.show();
    return d;
}

// The umpire plan shown by its command and closed as it opened.
void planArbitrageFerme(Essai& e) {
    e.script.attendreModal([](QDialog* d) {
        d->show();
        static_cast<TFarbitrage*>(d)->BTNfermer->click();
        return 1;
    });
    declencher(e.p(), "Arbitrage1");
}

// A command of the main window that changes nothing, with what it asks on the way (faire), after
// what sets its scene while the workbook can still be written (preparer).
struct Commande {
    std::function<void(Essai&)> preparer;
    std::function<void(Essai&)> faire;
};

const std::map<QString, Commande>& commandesSansChangement() {
    static const std::map<QString, Commande> toutes = {
        {"tab colours closed unchanged",
         {{},
          [](Essai& e) {
              e.script.attendreModal([](QDialog* d) {
                  d->show();
                  static_cast<TFchoixCouleurs*>(d)->BTNfermer->click();
                  return 1;
              });
              declencher(e.p(), "Changerlacouleurdesfeuilles1");
          }}},
        {"tab order closed unchanged",
         {{},
          [](Essai& e) {
              e.script.attendreModal([](QDialog* d) {
                  d->show();
                  static_cast<TFordreOnglets*>(d)->BTNfermer->click();
                  return 1;
              });
              declencher(e.p(), "Ordonnerlesonglets1");
          }}},
        // Its first closing stores the plan, the workbook still writable; the next one finds it
        // stored.
        {"umpire plan closed unchanged", {planArbitrageFerme, planArbitrageFerme}},
        {"tab rename cancelled",
         {{},
          [](Essai& e) {
              e.script.attendreSaisie(std::nullopt);
              declencher(e.p(), "Renommerlongletcourant1");
          }}},
        {"tab given its own name",
         {{},
          [](Essai& e) {
              e.script.attendreSaisie(QString("Feuille 1"));
              declencher(e.p(), "Renommerlongletcourant1");
          }}},
        // The file already holds what the screen shows: it goes to the key without a save.
        {"workbook sent to the USB key",
         {{},
          [](Essai& e) {
              const QString cle = e.principale.chemin("cle");
              QVERIFY(QDir().mkpath(cle));
              e.script.attendreMessage("Sélectionnez la clé USB");
              e.script.attendreDossier(cle);
              e.script.attendreMessage(
                  "Le classeur a été copié, faut-il copier également le fichier de configuration?",
                  Reponse::Non);
              declencher(e.p(), "envoyerleclasseurverslaclUSB1");
              QFile copie(cle + "/essai.ren"), classeur(cheminClasseur);
              QVERIFY(copie.open(QIODevice::ReadOnly) && classeur.open(QIODevice::ReadOnly));
              QVERIFY(copie.readAll() == classeur.readAll());
          }}},
    };
    return toutes;
}

} // namespace

class TestReponsesQuestions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { fixerResolutionEcran(96, 96); }

    void answerDoesWhatItSays_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<Geste>("geste");
        for (const auto& [nom, question] : questions())
            for (const auto& [libelle, geste] : k_gestes)
                if (geste != Geste::Annuler || question.annuler)
                    QTest::addRow("%s, %s", qPrintable(nom), libelle) << nom << geste;
    }
    void answerDoesWhatItSays() {
        QFETCH(QString, question);
        QFETCH(Geste, geste);
        const Question& q = questions().at(question);
        PrincipaleDeTest principale;
        const int id = ouvrirClasseur(principale, q.preparer);
        DialoguesScriptes script;
        Essai e{principale, script, id};
        if (q.amener)
            q.amener(e);
        const QString fichier = q.fichier();
        const std::optional<IdentiteFichier> avant = identiteFichier(fichier);
        const bool change = q.changent.contains(geste);
        script.attendreMessage(q.texte, geste);
        if (change && q.suite)
            q.suite(e);
        q.poser(e);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        // A window the answer kept open goes without a word.
        for (QDialog* fenetre : e.p().findChildren<QDialog*>())
            fenetre->hide();
        if (!change)
            QVERIFY2(identiteFichier(fichier) == avant, "the file was written");
        viderClasseur();
        QVERIFY(chargerClasseur(cheminClasseur));
        QCOMPARE(q.lire(id), change ? q.apres : q.avant);
    }

    // A window left as it opened closes on Escape without a question and writes nothing; so does a row's
    // panel opened and left as it showed, or taken by its "ok" as it was.
    void untouchedWindowClosesOnEscape_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("panneau");
        for (const char* nom : {"Fcartons", "Freserves"})
            for (const char* panneau : {"", "BTNabandon", "BTNok"})
                QTest::addRow("%s%s%s", nom, *panneau ? ", " : "", panneau) << nom << panneau;
        for (const char* nom : {"FrapportJA", "FrapportJugeArbitrageSaisie", "Fconfiguration"})
            QTest::newRow(nom) << nom << "";
    }
    void untouchedWindowClosesOnEscape() {
        QFETCH(QString, nom);
        QFETCH(QString, panneau);
        PrincipaleDeTest principale;
        const int id = ouvrirClasseur(principale, [](int id) {
            ecrireCarton(cartonSaisi(1, "geste", 0, joueursParEquipe(305)), idCarton(id, 0));
            ecrireReserve({0, 20, 30, 1, 2, "geste", 1}, idReserve(id, 0));
            ecrireVerso({id, "ligne 1\r\nligne 2"}, id);
        });
        QDir().mkpath(principale.chemin("VORENini"));
        QVERIFY(enregistrerConfiguration());
        const std::optional<IdentiteFichier> classeur = identiteFichier(cheminClasseur);
        const std::optional<IdentiteFichier> configuration = identiteFichier(cheminFichierConfiguration());
        DialoguesScriptes script;
        Essai e{principale, script, id};
        QDialog& f = montrer(e, nom);
        if (!panneau.isEmpty()) {
            enfant<QPushButton>(f, "BTN0")->click();
            if (panneau != "BTNabandon")
                enfant<QPushButton>(f, panneau)->click();
        }
        fermerParEchap(f);
        QVERIFY(!f.isVisible());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(identiteFichier(cheminClasseur) == classeur);
        QVERIFY(identiteFichier(cheminFichierConfiguration()) == configuration);
    }

    // On a workbook that cannot be written, a command that changed nothing neither writes nor says
    // anything; a change is still said unwritten.
    void commandChangingNothingWritesNothing_data() {
        QTest::addColumn<QString>("commande");
        for (const auto& [nom, commande] : commandesSansChangement())
            QTest::newRow(qPrintable(nom)) << nom;
        QTest::newRow("tab renamed") << QString();
    }
    void commandChangingNothingWritesNothing() {
        QFETCH(QString, commande);
        PrincipaleDeTest principale;
        const int id = ouvrirClasseur(principale);
        const QString chemin = cheminClasseur;
        DialoguesScriptes script;
        Essai e{principale, script, id};
        if (!commande.isEmpty() && commandesSansChangement().at(commande).preparer)
            commandesSansChangement().at(commande).preparer(e);
        const std::optional<IdentiteFichier> avant = identiteFichier(chemin);
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner));
        if (commande.isEmpty()) {
            script.attendreSaisie(QString("Autre"));
            script.attendreMessage(k_lectureSeule);
            declencher(e.p(), "Renommerlongletcourant1");
        } else {
            commandesSansChangement().at(commande).faire(e);
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(identiteFichier(chemin) == avant);
    }
};

QTEST_MAIN(TestReponsesQuestions)
#include "tst_reponsesquestions.moc"
