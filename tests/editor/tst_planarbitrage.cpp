#include "FenetreEditions.h"
#include "data/Arbitrage.h"
#include "data/Classeur.h"
#include "editor/verso/TFarbitrage.h"
#include "editor/verso/TFgestionArbitres.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/PageDecrite.h"
#include "support/DialoguesScriptes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList arbitresDesParties(int nbParties) {
    QStringList arbitres;
    for (int g = 1; g <= nbParties; ++g)
        arbitres << fichesParties[size_t(g - 1)].ARBITRE;
    return arbitres;
}

} // namespace

class TestPlanArbitrage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() {
        nouveauClasseurDeTest(m_dossier.filePath("classeur.ren"));
        QFile::remove(cheminClasseur);
        m_feuille = creerFeuilleDeTest(309);
        m_principale = std::make_unique<QWidget>();
        m_fenetres = new FenetresEditeur(*m_principale, m_services);
        m_plan = &m_fenetres->arbitrage();
        m_gestion = &m_fenetres->gestionArbitres();
    }
    void cleanup() {
        // The windows and their owner go with the main window.
        m_principale.reset();
        cheminClasseur.clear();
    }

    // A new sheet opens with no mode shown and mode 0's rotation as its plan. An umpire pressed in the list
    // and released over the umpire cell of game 3 umpires it; closing writes the per-game records, PAP 0 and
    // the workbook file; the back page shows the umpire.
    void glisserDeposer() {
        ecrireArbitre({0, "DUPONT", "Jean", "123", 0, {}}, idArbitre(m_feuille, 0));
        QCOMPARE(feuilleCourante.PAP, -1);
        m_plan->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_plan));
        // No mode in the list: it shows "Choix du type d'arbitrage".
        QCOMPARE(m_plan->CBtype->currentIndex(), -1);
        QCOMPARE(m_plan->CBtype->placeholderText(), QString("Choix du type d'arbitrage"));
        QCOMPARE(m_plan->mode(), 0);
        QCOMPARE(m_plan->grillePlan->rowCount(), 10);
        QCOMPARE(m_plan->grillePlan->item(0, 3)->text(), QString("Arbitre"));
        QVERIFY(!fichesParties[0].ARBITRE.isEmpty());

        int entree = -1;
        for (int i = 0; i < m_plan->listeArbitres().size(); ++i)
            if (m_plan->listeArbitres()[i].NOM == "DUPONT")
                entree = i;
        QVERIFY(entree >= 0);
        QWidget* liste = m_plan->grilleArbitres->viewport();
        m_plan->grilleArbitres->scrollToItem(m_plan->grilleArbitres->item(entree, 0));
        const QPoint depart =
            m_plan->grilleArbitres->visualItemRect(m_plan->grilleArbitres->item(entree, 0)).center();
        // A release on the player column changes nothing.
        const auto avant = fichesParties;
        glisser(liste, depart, 3, 1);
        QVERIFY(fichesParties == avant);
        QVERIFY(!QFileInfo::exists(cheminClasseur));
        glisser(liste, depart, 3, 3);
        QCOMPARE(fichesParties[2].ARBITRE, QString("DUPONT  Jean"));
        QVERIFY(QFileInfo::exists(cheminClasseur));
        QCOMPARE(m_plan->grillePlan->item(3, 3)->text().trimmed(), QString("DUPONT  Jean"));

        QTest::mouseClick(m_plan->BTNfermer, Qt::LeftButton);
        QVERIFY(!m_plan->isVisible());
        viderClasseur();
        QVERIFY(chargerClasseur());
        chargerFeuille(m_feuille);
        QCOMPARE(feuilleCourante.PAP, 0);
        QCOMPARE(lirePAP(idPartie(m_feuille, 3)).ARBITRE, QString("DUPONT  Jean"));
        QVERIFY(!lirePAP(idPartie(m_feuille, 1)).ARBITRE.isEmpty());
        QVERIFY(objetsDessines(feuilleCouranteVerso).join('\n').contains("DUPONT"));
    }

    // Mode 5 answered No goes back to the mode shown; closing stores that mode and its plan.
    void typeCinqRefuse() {
        m_plan->FormShow();
        m_plan->CBtype->setCurrentIndex(2);
        Q_EMIT m_plan->CBtype->activated(2);
        const QStringList lettres = arbitresDesParties(9);
        DialoguesScriptes script;
        script.attendreMessage("Il n'y a pas d'arbitres sur le verso de la feuille,\rvoulez-vous en placer?",
                               Reponse::Non);
        m_plan->CBtype->setCurrentIndex(5);
        Q_EMIT m_plan->CBtype->activated(5);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(m_plan->CBtype->currentIndex(), 2);
        m_plan->BTNfermerClick();
        chargerFeuille(m_feuille);
        QCOMPARE(feuilleCourante.PAP, 2);
        chargerFichesParties(m_feuille);
        QCOMPARE(arbitresDesParties(9), lettres);
    }

    // Mode 5 answered Yes opens the manager; the two back-page umpires added there take the nine
    // games in turn. Adding through the manager keeps the plan shown; a clear mark empties a game.
    void typeCinqAvecGestion() {
        m_plan->FormShow();
        DialoguesScriptes script;
        script.attendreMessage("Il n'y a pas d'arbitres sur le verso de la feuille,\rvoulez-vous en placer?",
                               Reponse::Oui);
        script.attendreModal([](QDialog* fenetre) {
            auto* gestion = qobject_cast<TFgestionArbitres*>(fenetre);
            if (!gestion)
                return 0;
            gestion->FormShow();
            for (auto [nom, licence] : {std::pair{"martin", "1"}, std::pair{"bernard", "2"}}) {
                gestion->Enom->setText(nom);
                gestion->Eprenom->setText("anne");
                gestion->Elicence->setText(licence);
                gestion->RGarbitreVersoClick(0);
            }
            return 0;
        });
        m_plan->CBtype->setCurrentIndex(5);
        Q_EMIT m_plan->CBtype->activated(5);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QStringList attendus;
        for (int g = 1; g <= 9; ++g)
            attendus << (g % 2 ? "BERNARD  Anne" : "MARTIN  Anne");
        QCOMPARE(arbitresDesParties(9), attendus);

        // Another umpire added: the plan on screen stays, not the stored one.
        script.attendreModal([](QDialog* fenetre) {
            auto* gestion = static_cast<TFgestionArbitres*>(fenetre);
            gestion->FormShow();
            gestion->Enom->setText("PETIT");
            gestion->Eprenom->setText("Paul");
            gestion->RGarbitreVersoClick(1);
            return 0;
        });
        m_plan->BTNajouterArbitreClick();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(arbitresDesParties(9), attendus);
        QCOMPARE(m_plan->listeArbitres().size(), 3 + 6);

        m_plan->grillePlanMouseDown(4, 4);
        QCOMPARE(fichesParties[3].ARBITRE, QString());
        m_plan->BTNfermerClick();
        chargerFeuille(m_feuille);
        QCOMPARE(feuilleCourante.PAP, 5);
        QCOMPARE(lirePAP(idPartie(m_feuille, 4)).ARBITRE, QString());
        QCOMPARE(lirePAP(idPartie(m_feuille, 5)).ARBITRE, QString("BERNARD  Anne"));
    }

    // The manager deletes the umpire of the row clicked, found by its identifier: of two umpires
    // without licence, the second.
    void suppressionDansGestion() {
        ecrireArbitre({0, "PREMIER", "Un", "", 0, {}}, idArbitre(m_feuille, 3));
        ecrireArbitre({0, "SECOND", "Deux", "", 0, {}}, idArbitre(m_feuille, 4));
        m_gestion->FormShow();
        int ligne = -1;
        for (int r = 1; r < m_gestion->grilleARBautres->rowCount(); ++r)
            if (m_gestion->grilleARBautres->item(r, 1)->text() == "SECOND")
                ligne = r;
        QVERIFY(ligne > 0);
        DialoguesScriptes script;
        script.attendreMessage("Confirmez-vous vouloir effacer l'arbitre \rSECOND  Deux", Reponse::Oui);
        m_gestion->grilleARBautresMouseDown(ligne, 0);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireArbitre(idArbitre(m_feuille, 3)).NOM, QString("PREMIER"));
        QCOMPARE(lireArbitre(idArbitre(m_feuille, 4)).NOM, QString());
    }

    // Enter in the manager's licence field: a registered player fills name and first name; an
    // unknown licence says so and empties the three fields.
    void licenceDansGestion() {
        Table& t = *data().CDSinscrits;
        t.ajouter();
        t.fixer("IDLICENCIE", 1);
        t.fixer("NOM", "d''artagnan");
        t.fixer("PRENOM", "charles");
        t.fixer("NUMEROLICENCE", "4012");
        t.poster();
        m_gestion->FormShow();
        m_gestion->Elicence->setText(" 4012 ");
        QTest::keyClick(m_gestion->Elicence, Qt::Key_Return);
        QCOMPARE(m_gestion->Enom->text(), QString("D'ARTAGNAN"));
        QCOMPARE(m_gestion->Eprenom->text(), QString("Charles"));
        m_gestion->Elicence->setText("999");
        DialoguesScriptes script;
        script.attendreMessage(
            "Aucun joueur ne correspond dans les bases chargées dans le classeur\rRecommencez.");
        QTest::keyClick(m_gestion->Elicence, Qt::Key_Return);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(m_gestion->Enom->text() + m_gestion->Eprenom->text() + m_gestion->Elicence->text(),
                 QString());
    }

private:
    // A press on the list, moves, and the release over a cell of the plan: the mouse stays with
    // the list as it does while a button is held.
    void glisser(QWidget* liste, const QPoint& depart, int ligne, int colonne) {
        QWidget* plan = m_plan->grillePlan->viewport();
        const QPoint arrivee = liste->mapFromGlobal(plan->mapToGlobal(
            m_plan->grillePlan->visualRect(m_plan->grillePlan->model()->index(ligne, colonne)).center()));
        QTest::mousePress(liste, Qt::LeftButton, {}, depart);
        QTest::mouseMove(liste, (depart + arrivee) / 2);
        QTest::mouseRelease(liste, Qt::LeftButton, {}, arrivee);
    }

    QTemporaryDir m_dossier;
    ServicesDeTest m_services;
    std::unique_ptr<QWidget> m_principale;
    FenetresEditeur* m_fenetres = nullptr;
    TFgestionArbitres* m_gestion = nullptr;
    TFarbitrage* m_plan = nullptr;
    int m_feuille = 0;
};

QTEST_MAIN(TestPlanArbitrage)
#include "tst_planarbitrage.moc"
