#include "FeuillesDeTest.h"
#include "InstantaneClasseur.h"

#include "data/SaisieDoubles.h"
#include "support/DialoguesScriptes.h"

#include <QTest>

namespace {

constexpr int k_deuxDoubles = 4011; // doubles at games 5 and 6, side X lettered W X Y Z
constexpr int k_unDouble = 405;     // double at game 3

std::array<bool, 6> positions(std::initializer_list<int> cochees) {
    std::array<bool, 6> c{};
    for (int p : cochees)
        c[p - 1] = true;
    return c;
}

CochesDoubles valides() {
    return {positions({1, 3}), positions({2, 4}), positions({1, 3}), positions({2, 4})};
}

} // namespace

class TestSaisieDoubles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    // Letters joined in position order; with names on the per-game sheets the doubles' games show
    // their players, and every game keeps its umpire.
    void enregistrement() {
        const int id = creerFeuilleDeTest(k_deuxDoubles);
        feuilleCourante.PAP = 0;
        const int parties = formatFeuille(k_deuxDoubles).nbParties;
        for (int g = 1; g <= parties; ++g)
            ecrirePAP({0, "j1", "j2", QString("ARBITRE %1").arg(g)}, idPartie(id, g));
        DialoguesScriptes script;
        QVERIFY(enregistrerDoubles(valides()));
        for (int g = 1; g <= parties; ++g)
            QCOMPARE(lirePAP(idPartie(id, g)).ARBITRE, QString("ARBITRE %1").arg(g));
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE1, QString("AC"));
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE2, QString("BD"));
        QCOMPARE(lireEquipe(idEquipe(id, 1)).DOUBLE1, QString("WY"));
        QCOMPARE(lireEquipe(idEquipe(id, 1)).DOUBLE2, QString("XZ"));
        QCOMPARE(lirePAP(idPartie(id, 5)).JOUEUR1, QString("JA  p / JC  p"));
        QCOMPARE(lirePAP(idPartie(id, 6)).JOUEUR2, QString("JX  p / JZ  p"));
        QCOMPARE(cochesDoublesFeuille(), valides());
    }

    // Umpiring mode not chosen: the per-game sheets stay as they were.
    void sansNomsSurLesFiches() {
        const int id = creerFeuilleDeTest(k_deuxDoubles);
        QCOMPARE(feuilleCourante.PAP, -1);
        DialoguesScriptes script;
        QVERIFY(enregistrerDoubles(valides()));
        QCOMPARE(lirePAP(idPartie(id, 5)), typePAP{});
    }

    // The checks in order, each refusal writing nothing.
    void refus_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<CochesDoubles>("coches");
        QTest::addColumn<QStringList>("messages");
        CochesDoubles dansLesDeux = valides();
        dansLesDeux[k_doubleA2] = positions({1, 2});
        dansLesDeux[k_doubleX1] = positions({1});
        QTest::newRow("A dans les 2 doubles avant les nombres")
            << k_deuxDoubles << dansLesDeux
            << QStringList{"un joueur est dans les 2 doubles de l'équipe A.\rAbandon"};
        CochesDoubles xDansLesDeux = valides();
        xDansLesDeux[k_doubleX2] = positions({3, 4});
        QTest::newRow("X dans les 2 doubles")
            << k_deuxDoubles << xDansLesDeux
            << QStringList{"un joueur est dans les 2 doubles de l'équipe X.\rAbandon"};
        CochesDoubles unSeul = valides();
        unSeul[k_doubleX1] = positions({1});
        QTest::newRow("un seul") << k_deuxDoubles << unSeul
                                 << QStringList{
                                        "Un seul joueur est sélectionné dans l'équipe X double 1.\rAbandon"};
        CochesDoubles trois = valides();
        trois[k_doubleA1] = positions({1, 2, 3, 5}); // the fifth is past the format's players
        trois[k_doubleA2] = positions({4});
        QTest::newRow("plus de 2")
            << k_deuxDoubles << trois
            << QStringList{"Plus de 2 joueurs sont sélectionnés dans l'équipe A double 1.\rAbandon"};
        // Two doubles wrong: the first in the order A1, X1, A2, X2 is said.
        CochesDoubles deuxFaux = valides();
        deuxFaux[k_doubleA2] = positions({2});
        deuxFaux[k_doubleX1] = positions({1});
        QTest::newRow("X double 1 avant A double 2")
            << k_deuxDoubles << deuxFaux
            << QStringList{"Un seul joueur est sélectionné dans l'équipe X double 1.\rAbandon"};
        CochesDoubles aucun = valides();
        aucun[k_doubleA1] = {};
        QTest::newRow("aucun, non")
            << k_deuxDoubles << aucun
            << QStringList{"Aucun joueur n'est sélectionné dans l'équipe A double 1.\rEst-ce normal?"};
    }

    void refus() {
        QFETCH(int, code);
        QFETCH(CochesDoubles, coches);
        QFETCH(QStringList, messages);
        creerFeuilleDeTest(code);
        feuilleCourante.PAP = 0;
        const Instantane avant = instantane();
        const auto equipes = equipesFeuille;
        DialoguesScriptes script;
        for (const QString& m : messages)
            script.attendreMessage(m, m.endsWith("normal?") ? Reponse::Non : Reponse::Ok);
        QVERIFY(!enregistrerDoubles(coches));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QVERIFY(instantane() == avant);
        QVERIFY(equipesFeuille == equipes);
    }

    // Nobody in a double, confirmed: that double is saved empty, the others as ticked.
    void aucunConfirme() {
        const int id = creerFeuilleDeTest(k_deuxDoubles);
        CochesDoubles coches = valides();
        coches[k_doubleX2] = {};
        DialoguesScriptes script;
        script.attendreMessage("Aucun joueur n'est sélectionné dans l'équipe X double 2.\rEst-ce normal?",
                               Reponse::Oui);
        QVERIFY(enregistrerDoubles(coches));
        QCOMPARE(lireEquipe(idEquipe(id, 1)).DOUBLE2, QString());
        QCOMPARE(lireEquipe(idEquipe(id, 1)).DOUBLE1, QString("WY"));
    }

    // One double: a stale DOUBLE2 is neither ticked, nor checked, nor changed.
    void unDouble() {
        const int id = creerFeuilleDeTest(k_unDouble);
        equipesFeuille[0].DOUBLE1 = "BCD";
        equipesFeuille[0].DOUBLE2 = "AB";
        ecrireEquipeCourante(idEquipe(id, 0), 0);
        const CochesDoubles lues = cochesDoublesFeuille();
        QCOMPARE(lues[k_doubleA1], positions({2, 3}));
        QCOMPARE(lues[k_doubleA2], positions({}));
        CochesDoubles coches = lues;
        coches[k_doubleA2] = positions({2, 3}); // never looked at
        coches[k_doubleX1] = positions({1, 2});
        DialoguesScriptes script;
        QVERIFY(enregistrerDoubles(coches));
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE1, QString("BC"));
        QCOMPARE(lireEquipe(idEquipe(id, 0)).DOUBLE2, QString("AB"));
        QCOMPARE(lireEquipe(idEquipe(id, 1)).DOUBLE1, QString("XY"));
    }
};

QTEST_GUILESS_MAIN(TestSaisieDoubles)
#include "tst_saisiedoubles.moc"
