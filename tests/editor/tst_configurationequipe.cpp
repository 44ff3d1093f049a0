#include "PrincipaleDeTest.h"
#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/Tdata.h"
#include "editor/ServicesDeTest.h"
#include "editor/compositions/TFconfigurationEquipe.h"
#include "editor/compositions/TcadreJoueur.h"
#include "editor/principale/FenetresEditeur.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/FenetreAttendue.h"
#include "support/LicenciesDeTest.h"
#include "support/RecherchesScriptees.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// A licensee registered in the workbook, his club in the club list.
void inscrire(int id, const QString& club, const QString& licence, const QString& nom) {
    inscrireLicencie(id, club, licence, nom, "anne", "Club " + club, "02/02/2026 10:00:00", "1234");
}

// The clubs a licensee search of this window covers.
const QString k_clubs = QStringLiteral("01750001 / 01750009");

const QString k_remplacer = QStringLiteral(
    "Les valeurs actuelles seront remplacées par celles du fichier sélectionné\rConfirmez-vous?");

} // namespace

class TestConfigurationEquipe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        creerTablesClasseur();
        creerTablesConfiguration();
        creerTamponsConfiguration();
    }

    // The whole use of the window: searches after the clubs are chosen (a cancelled club choice
    // changes nothing), clearing a player moves the next ones up, the save's description, the
    // menu, loading and destroying.
    void equipeType() {
        DossierProgrammeTemporaire dossier;
        QDir().mkpath(dossier.chemin("VORENini"));
        viderClasseur();
        inscrire(1, "01750001", "111", "o''brien");
        inscrire(2, "01750009", "222", "entente");
        listeBasesClubs();
        QWidget principale;
        ServicesDeTest services;
        FenetresEditeur fenetres(principale, services);
        TFconfigurationEquipe& f = fenetres.configurationEquipe();
        QCOMPARE(&fenetres.configurationEquipe(), &f);
        f.show();
        QCOMPARE(f.windowTitle(), QString("  Configuration Equipe type"));
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(f.cadreJoueur[7]->titre->text(), QString("Joueur 8"));
        // The column headings wrap between words only: every word fits its column.
        for (const QLabel* e : f.findChildren<QLabel*>())
            if (e->wordWrap())
                for (const QString& mot : e->text().split(' '))
                    QVERIFY2(e->fontMetrics().horizontalAdvance(mot) <= e->width(), qPrintable(mot));
        QVERIFY(f.PopupMenuSelEquipe->actions().isEmpty());

        DialoguesScriptes script;
        script.attendreMessage("Le club n'a pas été choisi\rRecommencez.");
        QTest::mouseClick(f.cadreCapitaine->BTNlancerRechercheVexoJA, Qt::LeftButton);
        script.attendreModal(clubChoisi("absent"));
        f.BTNclubLocal->click();
        QCOMPARE(f.champNumeroClub->text(), QString());
        QCOMPARE(f.equipe().numeroClubCFG, QString());
        script.attendreModal(clubChoisi("01750001"));
        f.BTNclubLocal->click();
        script.attendreModal(clubChoisi("01750009"));
        f.BTNententeLocal->click();
        QCOMPARE(indexBaseChoisie, -1);
        QCOMPARE(f.champNumeroClub->text(), QString("CLUB 01750001"));
        QCOMPARE(f.champNumeroEntente->text(), QString("CLUB 01750009"));

        // Left button: by surname; right button: the clubs' lists.
        script.attendreModal(licenceChoisieDans("TFsaisieVexo", k_clubs, "111"));
        QTest::mouseClick(f.cadreCapitaine->BTNlancerRechercheVexoJA, Qt::LeftButton);
        script.attendreModal(licenceChoisieDans("TFsaisieVexoDroit", k_clubs, "222"));
        QTest::mouseClick(f.cadreJoueur[0]->BTNlancerRechercheVexoJA, Qt::RightButton);
        script.attendreModal(licenceChoisieDans("TFsaisieVexo", k_clubs, "111"));
        QTest::mouseClick(f.cadreJoueur[1]->BTNlancerRechercheVexoJA, Qt::LeftButton);
        QCOMPARE(f.cadreCapitaine->champNomJ->text(), QString("O'BRIEN"));
        QCOMPARE(f.cadreCapitaine->champIDnational->text(), QString("1"));
        // Shown again after each search, a name shows from its start.
        QCOMPARE(f.cadreCapitaine->champNomJ->cursorPosition(), 0);
        QCOMPARE(f.cadreJoueur[1]->champNomJ->cursorPosition(), 0);
        QCOMPARE(f.cadreJoueur[0]->champNumeroLicenceJ->text(), QString("222"));
        QCOMPARE(f.cadreJoueur[0]->champPointsJ->text(), QString("1234 / 12"));

        f.cadreJoueur[0]->BTNinitialiserJoueur->click();
        QCOMPARE(f.cadreJoueur[0]->champNumeroLicenceJ->text(), QString("111"));
        QCOMPARE(f.cadreJoueur[0]->titre->text(), QString("Joueur 1"));
        QCOMPARE(f.cadreJoueur[1]->champIDnational->text(), QString());

        // Cancel proposes the description as it was: empty for a new team type.
        script.attendreSaisie(std::nullopt);
        script.attendreMessage("La description du fichier de configuration ne peut pas être vide!\rAbandon");
        f.BTNsauvegarde->click();
        script.attendreSaisie(QString("  Equipe 1 "));
        script.attendreMessage("Enregistrement effectué");
        f.BTNsauvegarde->click();
        QCOMPARE(script.saisiesVues().last(), QString("Equipe type|Description de l'équipe :||200"));
        QCOMPARE(f.cadreCapitaine->champNomJ->text(), QString());
        QCOMPARE(f.champNumeroClub->text(), QString());
        QAction* entree = f.findChild<QAction*>("fichierEquipe_0");
        QVERIFY(entree);
        QCOMPARE(entree->text(), QString("Equipe 1"));

        script.attendreMessage(k_remplacer, Reponse::Non);
        entree->trigger();
        QCOMPARE(f.cadreCapitaine->champNomJ->text(), QString());
        script.attendreMessage(k_remplacer, Reponse::Oui);
        entree->trigger();
        QCOMPARE(f.windowTitle(), QString("Configuration équipe  Equipe 1"));
        QCOMPARE(f.champNumeroEntente->text(), QString("CLUB 01750009"));
        QCOMPARE(f.cadreCapitaine->champNomJ->text(), QString("O'BRIEN"));
        QCOMPARE(f.cadreJoueur[0]->champNomJ->text(), QString("O'BRIEN"));

        // Saving again proposes the loaded description; the file keeps one team type.
        script.attendreSaisie(QString("Equipe 1"));
        script.attendreMessage("Enregistrement effectué");
        f.BTNsauvegarde->click();
        QCOMPARE(script.saisiesVues().last(), QString("Equipe type|Description de l'équipe :|Equipe 1|200"));
        QCOMPARE(f.PopupMenuSelEquipe->actions().size(), 1);

        script.attendreMessage(k_remplacer, Reponse::Oui);
        f.findChild<QAction*>("fichierEquipe_0")->trigger();
        script.attendreMessage(
            "Confirmez-vous vouloir détruire ce fichier de configuration \rCeci est irréversible",
            Reponse::Oui);
        f.BTNdetruire->click();
        QVERIFY(f.PopupMenuSelEquipe->actions().isEmpty());
        QCOMPARE(f.windowTitle(), QString("  Configuration Equipe type"));
        // Nothing loaded: nothing to destroy, no question.
        f.BTNdetruire->click();
        f.BTNfermer->click();
        QVERIFY(!f.isVisible());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // The main window's "équipe type": after Yes to its warning, the window is shown.
    void commandeEquipeType() {
        PrincipaleDeTest principale;
        DialoguesScriptes script;
        script.attendreMessage(
            QStringLiteral(
                "Pour la configuration, le logiciel utilise les bases de licenciés situées dans le "
                "dossier VORENbaseClubs.\rIl n'est pas nécessaire d'avoir un classeur ouvert.\r\r"
                "Vous devez avoir  :\r  …  la base de votre club pour configurer l'équipe type "
                "(utilisation Club)\rVoulez-vous continuer ?\r"),
            Reponse::Oui);
        script.attendreModal(fenetreAttendue("TFconfigurationEquipe", "  Configuration Equipe type"));
        principale.fenetre().findChild<QAction*>("quipetype1")->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // "Maintenance du fichier de configuration" shows its window when the file exists; its fields,
    // those of its day rows too, take in only what the file can hold.
    void commandeMaintenance() {
        PrincipaleDeTest principale;
        QVERIFY(QFile::exists(cheminFichierConfiguration()));
        DialoguesScriptes script;
        QString affiche;
        script.attendreModal(fenetreAttendue("TFcfgMaintenanceJournees",
                                             "Maintenance du fichier de configuration - Journées",
                                             [&](QDialog* d) {
                                                 auto* champ = new QLineEdit(d);
                                                 d->show();
                                                 champ->setText(QStringLiteral("Łódź"));
                                                 affiche = champ->text();
                                                 d->hide();
                                                 return 1;
                                             }));
        principale.fenetre().findChild<QAction*>("Maintenancedufichierdeconfiguration1")->trigger();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(affiche, QStringLiteral("Lódz"));
    }
};

QTEST_MAIN(TestConfigurationEquipe)
#include "tst_configurationequipe.moc"
