#include "PrincipaleDeTest.h"
#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Tdata.h"
#include "editor/ServicesDeTest.h"
#include "editor/configuration/TFconfiguration.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/principale/FenetresEditeur.h"
#include "support/ConfigurationDeTest.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/FenetreAttendue.h"
#include "support/RecherchesScriptees.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

const QString k_question = QStringLiteral(
    "Pour la configuration, le logiciel utilise les bases de licenciés situées dans le dossier "
    "VORENbaseClubs.\rIl n'est pas nécessaire d'avoir un classeur ouvert.\r\rVous devez avoir  :\r"
    "  …  les bases de tous les clubs entrant dans la composition du calendrier de la phase.\r"
    "  …  la base du club du JA (utilisation JA)\r\rVoulez-vous continuer ?\r");
const QString k_sauvegarde = QStringLiteral("Voulez-vous effectuer une sauvegarde de cette configuration ?");

QStringList captions(const QTabBar& onglets) {
    QStringList textes;
    for (int i = 0; i < onglets.count(); ++i)
        textes << onglets.tabText(i);
    return textes;
}

QStringList journees(int premiere) {
    QStringList textes;
    for (int i = 0; i < 7; ++i)
        textes << QStringLiteral("   Journée %1").arg(premiere + i);
    return textes;
}

// The window the menu command shows, after Yes to its warning; the window is shown as the modal
// call would.
TFconfiguration* ouvrir(PrincipaleDeTest& principale, DialoguesScriptes& script) {
    TFconfiguration* fenetre = nullptr;
    script.attendreMessage(k_question, Reponse::Oui);
    script.attendreModal(fenetreMenee<TFconfiguration>("  Les fichiers de configuration ",
                                                       [&fenetre](TFconfiguration& f) { fenetre = &f; }));
    principale.fenetre().findChild<QAction*>("rencontreparjourne1")->trigger();
    return fenetre;
}

} // namespace

class TestConfigurationJournees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window from the configuration menu: a day refused on a tab change while both teams are the
    // same, the league completed (never on Backspace, never for two leagues), a copy, a clear, the
    // tabs renumbered, the close question whose description Cancel keeps the window open; opened
    // again, the saved set is loaded from the menu, then destroyed, which closes without a question.
    void journeesDepuisLeMenu() {
        PrincipaleDeTest principale;
        DialoguesScriptes script;
        TFconfiguration* f = ouvrir(principale, script);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QString("  Les fichiers de configuration "));
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(f->width() <= 1366 && f->height() <= 768);
        QCOMPARE(captions(*f->TCrencontre), journees(1));
        QVERIFY(f->PopupMenuSelJournee->actions().isEmpty());
        QCOMPARE(f->champtitreGeneral->text(), QString("Championnat par Equipes"));
        QCOMPARE(f->DateRencontreCFG->text(), QString("07/03/2025"));
        QCOMPARE(f->champHeure->text() + f->champMinutes->text(), QString("0000"));
        QCOMPARE(f->RGphase->ItemIndex(), -1);

        QTest::keyClicks(f->champLieuRencontre, "halle");
        QCOMPARE(f->champLieuRencontre->text(), QString("HALLE"));
        f->RGcomptage->setItemIndex(1);
        f->champNomClubL->setText("RENNES TT");
        f->champNumeroEquipeL->setText("1");
        f->champNomClubV->setText("RENNES TT ");
        f->champNumeroEquipeV->setText(" 1");
        script.attendreMessage("L'équipe locale et l'équipe visiteuse sont les mêmes\rAbandon");
        f->TCrencontre->setCurrentIndex(2);
        QCOMPARE(f->TCrencontre->currentIndex(), 0);
        QCOMPARE(f->champLieuRencontre->text(), QString("HALLE"));
        f->champNumeroEquipeV->setText("2");
        f->TCrencontre->setCurrentIndex(2);
        QCOMPARE(f->champLieuRencontre->text(), QString());
        QCOMPARE(f->RGcomptage->ItemIndex(), -1);
        f->TCrencontre->setCurrentIndex(0);
        QCOMPARE(f->champLieuRencontre->text(), QString("HALLE"));
        QCOMPARE(f->RGcomptage->ItemIndex(), 1);

        script.attendreMessage("BRETAGNE");
        QTest::keyClicks(f->champLigueRencontre, "br");
        QCOMPARE(f->champLigueRencontre->text(), QString("BRETAGNE"));
        QTest::keyClick(f->champLigueRencontre, Qt::Key_Backspace);
        QCOMPARE(f->champLigueRencontre->text(), QString("BRETAGN"));
        f->champLigueRencontre->setText("p");
        QTest::keyClick(f->champLigueRencontre, Qt::Key_A);
        f->champLigueRencontre->setText("BRETAGNE");

        script.attendreSaisie(QString("9"));
        script.attendreSaisie(QString("5"));
        f->BTNcopierJournee->click();
        QCOMPARE(f->TCrencontre->currentIndex(), 4);
        QCOMPARE(f->champLieuRencontre->text(), QString("HALLE"));
        QCOMPARE(f->champLigueRencontre->text(), QString("BRETAGNE"));
        f->TCrencontre->setCurrentIndex(1);
        f->champLieuRencontre->setText("GYMNASE");
        script.attendreMessage("Confirmez-vous vouloir effacer les données de la journée 2\rConfirmez-vous?",
                               Reponse::Oui);
        f->BTNgomme->click();
        QCOMPARE(f->champLieuRencontre->text(), QString());
        script.attendreSaisie(QString("8"));
        f->BTNnumeroter->click();
        QCOMPARE(captions(*f->TCrencontre), journees(8));

        // Escape on the question, as an abandoned save, keeps the window open with its days.
        script.attendreMessage(k_sauvegarde, Reponse::Annuler);
        f->BTNfermer->click();
        QVERIFY(f->isVisible());
        QCOMPARE(captions(*f->TCrencontre), journees(8));
        script.attendreMessage(k_sauvegarde, Reponse::Oui);
        script.attendreSaisie(std::nullopt);
        f->BTNfermer->click();
        QVERIFY(f->isVisible());
        script.attendreMessage(k_sauvegarde, Reponse::Oui);
        script.attendreSaisie(QString("Essai"));
        script.attendreMessage("Enregistrement effectué");
        f->BTNfermer->click();
        QVERIFY(!f->isVisible());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));

        QCOMPARE(ouvrir(principale, script), f);
        QCOMPARE(captions(*f->TCrencontre), journees(1));
        QCOMPARE(f->champLieuRencontre->text(), QString());
        // Nothing loaded: nothing to destroy, no question.
        f->BTNcorbeille->click();
        QAction* entree = f->findChild<QAction*>("fichierJournee_0");
        QVERIFY(entree);
        QCOMPARE(entree->text(), QString("Essai"));
        script.attendreMessage("Les valeurs actuelles seront remplacées par celles du fichier "
                               "sélectionné\rConfirmez-vous?",
                               Reponse::Oui);
        entree->trigger();
        QCOMPARE(f->windowTitle(), QString("Configuration  Essai"));
        QCOMPARE(captions(*f->TCrencontre), journees(8));
        QCOMPARE(f->champLieuRencontre->text(), QString("HALLE"));
        QCOMPARE(f->champLigueRencontre->text(), QString("BRETAGNE"));
        QCOMPARE(f->champNumeroEquipeV->text(), QString("2"));
        QCOMPARE(f->RGcomptage->ItemIndex(), 1);
        f->TCrencontre->setCurrentIndex(4);
        QCOMPARE(f->champLieuRencontre->text(), QString("HALLE"));
        f->TCrencontre->setCurrentIndex(1);
        QCOMPARE(f->champLieuRencontre->text(), QString());

        script.attendreMessage(
            "Confirmez-vous vouloir détruire ce fichier de configuration (les 7 journées)\r"
            "Ceci est irréversible",
            Reponse::Oui);
        script.attendreMessage("Le fichier de configuration a été détruit et la nouvelle configuration "
                               "enregistrée\rLe module de configuration va se fermer.");
        f->BTNcorbeille->click();
        QVERIFY(!f->isVisible());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        data().CDScfgTableGenerale->vider();
        data().CDScfgJournee->vider();
        QVERIFY(chargerConfiguration());
        QVERIFY(data().CDScfgTableGenerale->estVide());
        QVERIFY(data().CDScfgJournee->estVide());
    }

    // A stored date that the date field cannot take shows today, like an empty one, instead of
    // stopping the window.
    void dateStockee() {
        DossierProgrammeTemporaire dossier;
        QDir().mkpath(dossier.chemin("VORENini"));
        fixerHorloge([] { return QDateTime(QDate(2025, 3, 7), QTime(9, 0)); });
        creerTablesConfiguration();
        creerTamponsConfiguration();
        ajouterEntree(1, 1, "Dates");
        const QStringList dates{"31/12/2024", "2024-12-31", "", "31/12"};
        Table& t = *data().CDScfgJournee;
        for (int i = 0; i < dates.size(); ++i) {
            t.ajouter();
            t.fixer("IDJOURNEE", i + 1);
            t.fixer("IDTABLE", 1);
            t.fixer("NUMEROJOURNEE", i + 1);
            t.fixer("DATERENCONTRE", dates[i]);
            t.poster();
        }
        QVERIFY(enregistrerConfiguration());
        QWidget principale;
        ServicesDeTest services;
        FenetresEditeur fenetres(principale, services);
        TFconfiguration& f = fenetres.configuration();
        QCOMPARE(&fenetres.configuration(), &f);
        f.show();
        DialoguesScriptes script;
        script.attendreMessage("Les valeurs actuelles seront remplacées par celles du fichier "
                               "sélectionné\rConfirmez-vous?",
                               Reponse::Oui);
        f.findChild<QAction*>("fichierJournee_0")->trigger();
        const QStringList attendues{"31/12/2024", "07/03/2025", "07/03/2025", "07/03/2025"};
        for (int i = 0; i < dates.size(); ++i) {
            f.TCrencontre->setCurrentIndex(i);
            QCOMPARE(f.DateRencontreCFG->text(), attendues[i]);
        }
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        fixerHorloge({});
    }

    // The referee: his club first (a cancelled choice keeps the fields), then the search, by name
    // with the left button and in the club's list with the right one, refills his fields.
    void rechercheJugeArbitre() {
        DossierProgrammeTemporaire dossier;
        QDir().mkpath(dossier.chemin("VORENini"));
        creerTablesClasseur();
        creerTablesConfiguration();
        creerTamponsConfiguration();
        viderClasseur();
        Table& inscrits = *data().CDSinscrits;
        for (const auto& [id, licence, nom] :
             {std::tuple(1, "111", "o''brien"), std::tuple(2, "222", "durand")}) {
            inscrits.ajouter();
            inscrits.fixer("IDLICENCIE", id);
            inscrits.fixer("NOM", nom);
            inscrits.fixer("PRENOM", "jean-luc");
            inscrits.fixer("NUMEROLICENCE", licence);
            inscrits.fixer("NUMEROCLUB", "01750001");
            inscrits.fixer("NOMCLUB", "PING CLUB");
            inscrits.fixer("MAJ", "02/02/2026 10:00:00");
            inscrits.poster();
        }
        listeBasesClubs();
        QWidget principale;
        ServicesDeTest services;
        FenetresEditeur fenetres(principale, services);
        TFconfiguration& f = fenetres.configuration();
        f.show();

        DialoguesScriptes script;
        script.attendreMessage("Vous devez commencer par choisir le club");
        QTest::mouseClick(f.BTNlancerRechercheVexoJA, Qt::LeftButton);
        f.champAdresseJA->setText("3 rue des Lilas");
        script.attendreModal(clubChoisi("absent"));
        f.BTNclubJA->click();
        QCOMPARE(f.champAdresseJA->text(), QString("3 rue des Lilas"));
        QCOMPARE(f.champNumeroClubJA->text(), QString());
        script.attendreModal(clubChoisi("01750001"));
        f.BTNclubJA->click();
        QCOMPARE(indexBaseChoisie, -1);
        QCOMPARE(f.champNumeroClubJA->text(), QString("01750001"));
        QCOMPARE(f.champAdresseJA->text(), QString());

        clubsRecherche = "avant";
        script.attendreModal(licenceChoisieDans("TFsaisieVexo", "01750001", "111"));
        QTest::mouseClick(f.BTNlancerRechercheVexoJA, Qt::LeftButton);
        QCOMPARE(f.champNomJA->text(), QString("O'BRIEN"));
        QCOMPARE(f.champPrenomJA->text(), QString("Jean-luc"));
        QCOMPARE(f.champNumeroLicenceJA->text(), QString("111"));
        QCOMPARE(f.champClubJA->text(), nomClubNumero("01750001"));
        QVERIFY(!f.champClubJA->text().isEmpty());
        QCOMPARE(clubsRecherche, QString("avant"));
        f.champAdresseJA->setText("3 rue des Lilas");
        script.attendreModal(licenceChoisieDans("TFsaisieVexoDroit", "01750001", "222"));
        f.BTNlancerRechercheVexoJA->customContextMenuRequested({});
        QCOMPARE(f.champNomJA->text(), QString("DURAND"));
        QCOMPARE(f.champNumeroLicenceJA->text(), QString("222"));
        QCOMPARE(f.champAdresseJA->text(), QString());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }
};

QTEST_MAIN(TestConfigurationJournees)
#include "tst_configurationjournees.moc"
