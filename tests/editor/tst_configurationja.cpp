// The referee address book's window: its controls, the club choice (a cancel imports and clears
// nothing), the searches, Enter in the licence field, save, menu choice and destroy; and the main
// window's commands that show it and the umpire list.

#include "PrincipaleDeTest.h"
#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/Tdata.h"
#include "editor/ServicesDeTest.h"
#include "editor/configuration/TFconfigurationJA.h"
#include "editor/principale/FenetresEditeur.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/FenetreAttendue.h"
#include "support/LicenciesDeTest.h"
#include "support/RecherchesScriptees.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QString k_maj = QStringLiteral("02/02/2026 10:00:00");

void inscrire(int id, const QString& club, const QString& licence, const QString& nom) {
    inscrireLicencie(id, club, licence, nom, "jean-luc", "Club " + club, k_maj);
}

// A club's base file of one licensee, as the licence-base windows write it.
void ecrireBase(const QString& club, const QString& nomClub, const QString& nom, const QString& licence) {
    QVERIFY(ecrireBaseLicencie(cheminFichierBaseClub(nomClub), club, licence, nom, "MARIE", nomClub, k_maj));
}

QStringList textes(const TFconfigurationJA& f) {
    return {f.champJAnom->text(),        f.champJAprenom->text(),        f.champJAville->text(),
            f.champJAcodepostal->text(), f.champJAnumerolicence->text(), f.champJAnumeroClub->text(),
            f.champJAclub->text()};
}

} // namespace

class TestConfigurationJA : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        creerTablesConfiguration();
        creerTamponsConfiguration();
    }

    // The whole use of the window.
    void carnetDesJugesArbitres() {
        DossierProgrammeTemporaire dossier;
        QDir().mkpath(dossier.chemin("VORENini"));
        QDir().mkpath(dossierBasesClubs());
        viderClasseur();
        inscrire(1, "01750001", "111", "o''brien");
        ecrireBase("02690001", "LYON TT", "leroy", "555");
        listeBasesClubs();
        QWidget principale;
        ServicesDeTest services;
        FenetresEditeur fenetres(principale, services);
        TFconfigurationJA& f = fenetres.configurationJA();
        QCOMPARE(&fenetres.configurationJA(), &f);
        f.show();
        QCOMPARE(f.windowTitle(), QString("Configuration Juge Arbitre"));
        QCOMPARE(f.BTNchargerIni->toolTip(), QString("Charger un fichier ini pour modification"));
        QCOMPARE(f.BTNchargerIni->menu(), f.PopupMenuSelJA);
        QCOMPARE(f.BTNgomme->toolTip(), QString("Réinitiliser la fiche"));
        QVERIFY(!f.BTNdetruire->icon().isNull());
        QCOMPARE(f.grille->columnCount(), 5);
        QCOMPARE(f.grille->rowCount(), 1);
        // Every column headed, the heading whole, no column narrower than its width on the form.
        const QStringList titres = {"Nom", "Prénom", "Numéro de licence", "Adresse", "Code postal et Ville"};
        const QList<int> largeurs = {100, 100, 60, 130, 130};
        QVERIFY(!f.grille->horizontalHeader()->isHidden());
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(f.grille->horizontalHeaderItem(c)->text(), titres.at(c));
            const int titre = f.grille->horizontalHeader()->fontMetrics().horizontalAdvance(titres.at(c));
            QVERIFY2(f.grille->columnWidth(c) >= qMax(largeurs.at(c), titre), qPrintable(titres.at(c)));
        }
        // Every heading in view at once, without scrolling the grid.
        const int colonnes = f.grille->horizontalHeader()->length();
        QVERIFY2(colonnes <= f.grille->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(colonnes).arg(f.grille->viewport()->width())));
        QVERIFY(f.PopupMenuSelJA->actions().isEmpty());
        QCOMPARE(f.champJAville->maxLength(), 100);
        QCOMPARE(f.champJAcodepostal->maxLength(), 50);

        DialoguesScriptes script;
        script.attendreMessage("Vous devez commencer par saisir le n° du club ou choisir le club");
        QTest::mouseClick(f.BTNlancerRechercheVexoJA, Qt::LeftButton);

        // A cancelled club choice: nothing imported, the card kept, no message.
        f.champJAnom->setText("GARDE");
        script.attendreModal(clubChoisi("absent"));
        f.BTNclub->click();
        QCOMPARE(f.champJAnom->text(), QString("GARDE"));
        QCOMPARE(nombreInscrits(), 1);
        QCOMPARE(indexBaseChoisie, -1);
        // A chosen club without registered players: its base imported, the card emptied.
        script.attendreModal(clubChoisi("02690001"));
        f.BTNclub->click();
        QCOMPARE(nombreInscrits(), 2);
        QCOMPARE(textes(f), (QStringList{"", "", "", "", "", "02690001", "LYON TT"}));

        // Left button: by name; right button: the club's list. The search's club is put back.
        clubsRecherche = "avant";
        f.champJAville->setText("rue A");
        script.attendreModal(licenceChoisieDans("TFsaisieVexo", "02690001", "555"));
        QTest::mouseClick(f.BTNlancerRechercheVexoJA, Qt::LeftButton);
        QCOMPARE(clubsRecherche, QString("avant"));
        QCOMPARE(textes(f), (QStringList{"LEROY", "Marie", "", "", "555", "02690001", "LYON TT"}));
        f.champJAnumeroClub->setText("01750001");
        script.attendreModal(licenceChoisieDans("TFsaisieVexoDroit", "01750001", "111"));
        QTest::mouseClick(f.BTNlancerRechercheVexoJA, Qt::RightButton);
        QCOMPARE(textes(f), (QStringList{"O'BRIEN", "Jean-luc", "", "", "111", "01750001", "Club 01750001"}));

        // Enter in the licence field looks the licence up among the registered players.
        f.champJAnumeroClub->setText("02690001");
        f.champJAnumerolicence->setText("555");
        QTest::keyClick(f.champJAnumerolicence, Qt::Key_Return);
        QCOMPARE(f.champJAnom->text(), QString("LEROY"));
        // The club's players are now registered in the workbook: a licence none of them holds
        // changes nothing.
        f.champJAnumerolicence->setText("777");
        QTest::keyClick(f.champJAnumerolicence, Qt::Key_Enter);
        QCOMPARE(textes(f), (QStringList{"LEROY", "Marie", "", "", "777", "02690001", "LYON TT"}));

        // Saved: the grid and the menu list the referee, the card is emptied.
        f.champJAville->setText("1 rue du Stade");
        f.champJAnumerolicence->setText("555");
        f.BTNsauvegarde->click();
        QCOMPARE(f.champJAnom->text(), QString());
        QCOMPARE(f.grille->item(0, 3)->text(), QString("1 rue du Stade"));
        QCOMPARE(f.PopupMenuSelJA->actions().size(), 1);
        QAction* choix = f.PopupMenuSelJA->actions().first();
        QCOMPARE(choix->text(), QString("LEROY Marie"));
        choix->trigger();
        QCOMPARE(textes(f),
                 (QStringList{"LEROY", "Marie", "1 rue du Stade", "", "555", "02690001", "LYON TT"}));
        f.BTNgomme->click();
        QCOMPARE(f.champJAnom->text(), QString());

        script.attendreMessage("Confirmez-vous vouloir détruire la fiche courante \rCeci est irréversible",
                               Reponse::Oui);
        f.BTNdetruire->click();
        QVERIFY(f.PopupMenuSelJA->actions().isEmpty());
        QCOMPARE(f.grille->rowCount(), 1);
        // Nothing chosen: nothing to destroy, no question.
        f.BTNdetruire->click();
        f.BTNfermer->click();
        QVERIFY(!f.isVisible());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The configuration menu's "arbitres" and "Juge Arbitre" show their window modally.
    void commandesDuMenu_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("titre");
        QTest::newRow("arbitres") << "arbitres1"
                                  << "TFconfigurationArbitres"
                                  << "Configuration : Arbitres";
        QTest::newRow("Juge Arbitre") << "JugeArbitre2"
                                      << "TFconfigurationJA"
                                      << "Configuration Juge Arbitre";
    }
    void commandesDuMenu() {
        QFETCH(QString, commande);
        QFETCH(QString, fenetre);
        QFETCH(QString, titre);
        PrincipaleDeTest principale;
        DialoguesScriptes script;
        script.attendreModal(fenetreAttendue(fenetre, titre));
        principale.fenetre().findChild<QAction*>(commande)->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }
};

QTEST_MAIN(TestConfigurationJA)
#include "tst_configurationja.moc"
