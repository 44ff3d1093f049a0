// A command that changed nothing asks nothing and writes nothing.

#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/onglets/TFchoixCouleurs.h"
#include "editor/onglets/TFordreOnglets.h"
#include "editor/principale/FenetresEditeur.h"
#include "editor/verso/TFarbitrage.h"
#include "platform/FichierBorne.h"
#include "sheets/ConvDisplay.h"

#include <QDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>

namespace {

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
