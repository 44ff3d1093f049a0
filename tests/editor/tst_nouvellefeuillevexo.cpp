#include "CommandesDeTest.h"
#include "PrincipaleDeTest.h"
#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/Tdata.h"
#include "editor/cartouches/TFsaisieRencontre.h"
#include "editor/controles/TChampDate.h"
#include "editor/controles/TRadioGroup.h"
#include "editor/controles/TSheetTabSet.h"
#include "exchange/ServeurFederation.h"
#include "exchange/ServiceWeb.h"
#include "exchange/fenetres/TFchoixRencontreChampionnatAPI.h"
#include "platform/Reseau.h"
#include "support/DialoguesScriptes.h"
#include "support/LireFichier.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// A new sheet whose match is taken from the federation's championship, through the main window's
// command against the stand-in server.
class TestNouvelleFeuilleVexo : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFederation> m_serveur;
    std::optional<PrincipaleDeTest> m_principale;

    TFprincipale& p() { return m_principale->fenetre(); }
    TSheetTabSet* classeur() { return enfant<TSheetTabSet>(p(), "classeur"); }

    // A list of the window chosen at that item, as the user does.
    static void choisir(QComboBox* liste, int position) {
        QVERIFY2(liste->isVisible(), qPrintable(liste->objectName()));
        QVERIFY(position < liste->count());
        liste->setCurrentIndex(position);
        emit liste->activated(position);
    }

    // Down to the round 1 matches of pool A of "Régionale 1" in "ligue de Bretagne".
    static void jusquAuxRencontres(TFchoixRencontreChampionnatAPI* f) {
        choisir(f->CBniveau, 0);
        choisir(f->CBorganisme, 6);
        choisir(f->CBepreuve, 0);
        choisir(f->CBdivision, 0);
        choisir(f->CBpoule, 0);
        choisir(f->CBtour, 0);
    }

    // Only the level list shows at first, and no list takes typed text.
    static void verifierDepart(TFchoixRencontreChampionnatAPI* f) {
        for (QComboBox* liste : f->listes()) {
            QVERIFY(!liste->isEditable());
            QCOMPARE(liste->isVisible(), liste == f->CBniveau);
        }
    }

    // The match list filled; choosing again above hides what lay below, the round list included.
    static void verifierRetour(TFchoixRencontreChampionnatAPI* f) {
        QCOMPARE(f->CBrencontre->count(), 3);
        choisir(f->CBpoule, 0);
        QVERIFY(f->CBtour->isVisible());
        QVERIFY(!f->CBrencontre->isVisible());
        choisir(f->CBtour, 0);
    }

    static void verifierCartouche(TFsaisieRencontre* f) {
        QCOMPARE(f->champLieuRencontre->text(), QStringLiteral("SALLE COLETTE BESSON, RENNES"));
        QCOMPARE(f->champLigueRencontre->text(), QStringLiteral("BRETAGNE"));
        QCOMPARE(f->champDivisionRencontre->text(), QStringLiteral("RÉGIONALE 1"));
        QCOMPARE(f->champNumeroJournee->text(), QStringLiteral("1"));
        QCOMPARE(f->champPhase->text(), QStringLiteral("2"));
        QCOMPARE(f->champDateRencontre->date(), QDate(2026, 9, 20));
        QCOMPARE(f->EidentifiantRencontre->text(), QStringLiteral("5001"));
    }

    // A match that cannot be read leaves the window open with Tag as it was.
    static void verifierOuverte(TFchoixRencontreChampionnatAPI* f) {
        QVERIFY(f->isVisible());
        QCOMPARE(f->Tag, 2);
    }

    static void annoncerQuestions(DialoguesScriptes& script) {
        script.attendreMessage(
            QStringLiteral("Confirmez-vous vouloir ajouter une nouvelle feuille à ce classeur?"),
            Reponse::Oui);
        script.attendreMessage(
            QStringLiteral("Voulez-vous remonter les résultats dans VEXO\ren utilisant VOREN ?"),
            Reponse::Oui);
    }

private Q_SLOTS:
    void initTestCase() { m_serveur = std::make_unique<ServeurFederation>(); }
    void cleanupTestCase() { m_serveur.reset(); }

    void init() {
        m_serveur->oublier();
        m_principale.emplace();
        oublierSessionWeb();
        fixerSondeReseau([] { return true; });
        viderClasseur();
        ajouterOnglet(creerFeuilleDeTest(4010), 0, QStringLiteral("Un"));
        m_principale->enregistrerEtOuvrir();
    }

    void cleanup() {
        fixerSondeReseau({});
        m_principale.reset();
    }

    // The match chosen from the stand-in: its summary, the tab name proposed from it, the match
    // block shown filled, then the new tab, the sheet and its teams in the workbook.
    void rencontreChoisie() {
        DialoguesScriptes script;
        annoncerQuestions(script);
        script.attendreModal([](QDialog* fenetre) {
            auto* f = qobject_cast<TFchoixRencontreChampionnatAPI*>(fenetre);
            f->show();
            verifierDepart(f);
            jusquAuxRencontres(f);
            verifierRetour(f);
            choisir(f->CBrencontre, 0);
            return f->isVisible() ? -1 : f->Tag;
        });
        // The summary of the match, shown before the window closes.
        script.attendreMessage(QStringLiteral(
            "Les renseignements recueillis :\r\rrencontre  : 5001\r\rdivision   : Régionale 1\r"
            "poule      : A\rdate       : 20/09/2026\rjournée    : 1\rphase      : 2\r"
            "ligue      : BRETAGNE\rlieu       : Salle Colette Besson, RENNES\r\rclub local \r"
            "nom club   : CLUB \rnuméro     : 07350001\réquipe     : 3\rnom entente: \r"
            "n° entente : \r\rclub visiteur\rnom club   : X 99 \rnuméro     : 12750002\r"
            "équipe     : 2\rnom entente: \rn° entente : \r\r"));
        script.attendreSaisie(std::nullopt);
        script.attendreModal([](QDialog* fenetre) {
            auto* f = qobject_cast<TFsaisieRencontre*>(fenetre);
            f->show();
            verifierCartouche(f);
            f->RGcomptage->setItemIndex(1);
            f->RGcomptageClick();
            f->RadioGroupTypeRencontre->setItemIndex(2);
            f->champHeure->setText(QStringLiteral("20"));
            f->BTNsauvegarderRencontre->click();
            return f->Tag;
        });
        ajouterFeuille(p(), 405);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(script.saisiesVues().size(), 1);
        QVERIFY2(script.saisiesVues().at(0).endsWith(QStringLiteral("|CLUB  3 / X 99  2|20")),
                 qPrintable(script.saisiesVues().at(0)));

        QCOMPARE(classeur()->SheetTabs()->Count(), 2);
        QCOMPARE(classeur()->SheetTabs()->Items(1)->Caption(), QStringLiteral("CLUB  3 / X 99  2"));
        chargerFeuille(2);
        QCOMPARE(feuilleCourante.ONGLET, QStringLiteral("CLUB  3 / X 99  2"));
        QCOMPARE(feuilleCourante.GENREFEUILLE, 405);
        QCOMPARE(feuilleCourante.NIVEAURENCONTRE, QStringLiteral("National"));
        QCOMPARE(rencontreCourante.IDrencontre, 5001);
        QCOMPARE(rencontreCourante.IDficheRencontre, 2);
        QCOMPARE(rencontreCourante.IDpoule, QStringLiteral("Poule A"));
        QCOMPARE(equipesFeuille[0].NOMCLUB, QStringLiteral("CLUB "));
        QCOMPARE(equipesFeuille[0].NUMEROEQUIPE, 3);
        QCOMPARE(equipesFeuille[1].NUMEROCLUB, QStringLiteral("12750002"));
    }

    // Abandoned after the lists were walked, or stopped by a match that cannot be read, or without
    // a connection: no sheet, and the workbook saved is the same file byte for byte.
    void sansRencontre_data() {
        QTest::addColumn<int>("cas");
        QTest::newRow("abandon") << 0;
        QTest::newRow("round not a number, then abandon") << 1;
        QTest::newRow("no connection") << 2;
    }

    void sansRencontre() {
        QFETCH(int, cas);
        QVERIFY(p().sauverClasseur());
        const QByteArray avant = lireFichier(cheminClasseur);
        QVERIFY(!avant.isEmpty());
        {
            DialoguesScriptes script;
            annoncerQuestions(script);
            if (cas == 2) {
                fixerSondeReseau([] { return false; });
                script.attendreMessage(
                    QStringLiteral("Il semblerait que vous ne soyez pas connecté au réseau Internet.\r"
                                   "ATTENTION : ceci n'est pas certain\rVoulez-vous continuer?"),
                    Reponse::Non);
                script.attendreMessage(QStringLiteral("Une connexion internet est nécessaire"));
            } else {
                script.attendreModal([&script, cas](QDialog* fenetre) {
                    auto* f = qobject_cast<TFchoixRencontreChampionnatAPI*>(fenetre);
                    f->show();
                    jusquAuxRencontres(f);
                    if (cas == 1) {
                        script.attendreMessage(
                            QStringLiteral("La journée de la rencontre (\"J1\") n'est pas un nombre entier.\r"
                                           "Choisissez une autre rencontre ou abandonnez."));
                        choisir(f->CBrencontre, 2);
                        verifierOuverte(f);
                    }
                    f->BTNabandon->click();
                    return f->isVisible() ? -1 : f->Tag;
                });
            }
            ajouterFeuille(p(), 405);
            QVERIFY2(script.termine(), qPrintable(script.rapport()));
        }
        QCOMPARE(classeur()->SheetTabs()->Count(), 1);
        Table& equipes = *data().CDSequipes;
        equipes.effacerFiltre();
        for (bool l = equipes.premier(); l; l = equipes.suivant())
            QVERIFY(equipes.entier("IDEQUIPE") < 200);
        QVERIFY(p().sauverClasseur());
        QCOMPARE(lireFichier(cheminClasseur), avant);
    }
};

QTEST_MAIN(TestNouvelleFeuilleVexo)
#include "tst_nouvellefeuillevexo.moc"
