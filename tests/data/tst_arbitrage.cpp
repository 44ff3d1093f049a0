#include "FeuillesDeTest.h"

#include "data/Arbitrage.h"

#include <QTest>

namespace {

const QList<int> formatsAvecPlan = {205,  304,  305,  306,  307,  309,  405,  409, 3010,
                                    4010, 4011, 4014, 4015, 4017, 4018, 6020, 6021};

} // namespace

class TestArbitrage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    void plans_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("variante");
        for (int code : formatsAvecPlan)
            for (int variante = 1; variante <= 4; ++variante)
                QTest::addRow("%d variant %d", code, variante) << code << variante;
    }

    // A plan covers every game, and the umpire of a game is a player of neither side's line-up in
    // that game; a side that umpires alone uses only its own letters.
    void plans() {
        QFETCH(int, code);
        QFETCH(int, variante);
        const QStringList arbitres = lettresArbitrage(code, variante);
        QCOMPARE(arbitres.size(), formatFeuille(code).nbParties);
        const QStringList lettresA = lettresCote(0, code);
        const QStringList lettresX = lettresCote(1, code);
        for (int g = 1; g <= arbitres.size(); ++g) {
            const QString arbitre = arbitres[g - 1];
            const QString joueurs = lettresJoueursPartie(0, g, code) + lettresJoueursPartie(1, g, code);
            const QString cas = QString("game %1: %2 umpired by %3").arg(g).arg(joueurs, arbitre);
            if (arbitre.size() != 1)
                continue; // a double's marker, no umpire, or a group of 6020/6021
            QVERIFY2(lettresA.contains(arbitre) || lettresX.contains(arbitre), qPrintable(cas));
            if (!joueurs.startsWith("Double"))
                QVERIFY2(!joueurs.contains(arbitre), qPrintable(cas));
            if (code != 4015 && variante == 2)
                QVERIFY2(lettresA.contains(arbitre), qPrintable(cas));
            if (code != 4015 && variante == 4)
                QVERIFY2(lettresX.contains(arbitre), qPrintable(cas));
        }
    }

    void varianteSelonTypeEtCote_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("recevant");
        QTest::addColumn<int>("variante");
        QTest::newRow("shared A") << 0 << "A" << 1;
        QTest::newRow("shared letters X") << 2 << "X" << 3;
        QTest::newRow("not shared A") << 3 << "A" << 2;
        QTest::newRow("not shared X") << 1 << "X" << 4;
        QTest::newRow("lower-case a is side X") << 1 << "a" << 4;
        QTest::newRow("no umpire") << 4 << "A" << 0;
        QTest::newRow("none chosen") << -1 << "A" << 0;
    }

    void varianteSelonTypeEtCote() {
        QFETCH(int, type);
        QFETCH(QString, recevant);
        QFETCH(int, variante);
        QCOMPARE(varianteArbitrage(type, recevant), variante);
    }

    void fiches_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("recevant");
        for (int code : tousLesFormats)
            for (int type = 0; type <= 4; ++type)
                for (const char* recevant : {"A", "X"})
                    QTest::addRow("%d type %d %s", code, type, recevant) << code << type << QString(recevant);
    }

    // The per-game records follow the plan of the sheet's format, and nobody umpires a game he plays.
    void fiches() {
        QFETCH(int, code);
        QFETCH(int, type);
        QFETCH(QString, recevant);
        const int id = creerFeuilleDeTest(code, recevant);
        const int n = formatFeuille(code).nbParties;
        construireFichesParties(id, type, code, recevant, n);
        const QStringList plan = lettresArbitrage(code, varianteArbitrage(type, recevant));
        for (int g = 1; g <= 20; ++g) {
            const typePAP& fiche = fichesParties[g - 1];
            QCOMPARE(fiche.IDPAP, id * 100 + g - 1);
            if (g > n) {
                QCOMPARE(fiche, (typePAP{id * 100 + g - 1, {}, {}, {}}));
                continue;
            }
            const QString lettre = plan.value(g - 1);
            const bool sansArbitre = type == 4 || lettre.isEmpty() || lettre.toLower().startsWith("double");
            if (type == 2 || type == 3) {
                QCOMPARE(fiche.JOUEUR1, lettresJoueursPartie(0, g, code));
                QCOMPARE(fiche.ARBITRE, sansArbitre ? QString() : lettre);
                continue;
            }
            if (sansArbitre)
                QVERIFY(fiche.ARBITRE.trimmed().isEmpty());
            else
                QCOMPARE(fiche.ARBITRE, nomJoueurLettre(id, code, lettre));
            if (!fiche.ARBITRE.trimmed().isEmpty()) {
                QVERIFY2(!fiche.JOUEUR1.contains(fiche.ARBITRE),
                         qPrintable(fiche.JOUEUR1 + " / " + fiche.ARBITRE));
                QVERIFY2(!fiche.JOUEUR2.contains(fiche.ARBITRE),
                         qPrintable(fiche.JOUEUR2 + " / " + fiche.ARBITRE));
            }
        }
    }

    void fiches205() {
        const int id = creerFeuilleDeTest(205, "A");
        construireFichesParties(id, 0, 205, "A", 5);
        QStringList arbitres;
        for (int g = 0; g < 5; ++g)
            arbitres << fichesParties[g].ARBITRE;
        QCOMPARE(arbitres, (QStringList{"JB  Prenom", "JA  Prenom", "", "JX  Prenom", "JY  Prenom"}));
        QCOMPARE(fichesParties[2].JOUEUR1, QString("Double 1"));
        QCOMPARE(fichesParties[0].JOUEUR1, QString("JA  Prenom (1000 / 12)"));

        equipesFeuille[0].DOUBLE1 = "AB";
        construireFichesParties(id, 0, 205, "A", 5);
        QCOMPARE(fichesParties[2].JOUEUR1, QString("JA  p / JB  p"));

        construireFichesParties(id, 2, 205, "A", 5);
        QCOMPARE(fichesParties[2], (typePAP{id * 100 + 2, "Double", "Double", ""}));
        QCOMPARE(fichesParties[4], (typePAP{id * 100 + 4, "B", "X", "Y"}));
    }

    void groupesDe6020() {
        const int id = creerFeuilleDeTest(6020, "A");
        construireFichesParties(id, 0, 6020, "A", 20);
        QCOMPARE(fichesParties[7].ARBITRE, QString("  "));
        QCOMPARE(fichesParties[12].ARBITRE, QString("  "));
        construireFichesParties(id, 2, 6020, "A", 20);
        QCOMPARE(fichesParties[7].ARBITRE, QString("DEF"));
        QCOMPARE(fichesParties[12].ARBITRE, QString("XYZ"));
    }

    void typeCinqLaisseLesFiches() {
        const int id = creerFeuilleDeTest(307);
        fichesParties.fill(typePAP{1, "a", "b", "c"});
        construireFichesParties(id, 5, 307, "A", 7);
        QCOMPARE(fichesParties[6], (typePAP{1, "a", "b", "c"}));
        QCOMPARE(fichesParties[7], (typePAP{id * 100 + 7, {}, {}, {}}));
    }

    // 3011 and 6500 have no plan: their umpires never come from the sheet built before.
    void formatsSansPlan() {
        const int id3010 = creerFeuilleDeTest(3010);
        construireFichesParties(id3010, 2, 3010, "A", 10);
        for (int code : {3011, 6500}) {
            const int id = creerFeuilleDeTest(code);
            for (int type : {0, 2}) {
                construireFichesParties(id, type, code, "A", formatFeuille(code).nbParties);
                for (int g = 0; g < formatFeuille(code).nbParties; ++g)
                    QCOMPARE(fichesParties[g].ARBITRE, QString());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestArbitrage)
#include "tst_arbitrage.moc"
