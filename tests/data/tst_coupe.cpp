#include "FeuillesDeTest.h"

#include "InstantaneClasseur.h"
#include "data/Coupe.h"
#include "data/VerrouFeuille.h"

#include <QTest>

namespace {

void fixerCategories(int cote, const QStringList& categories) {
    for (int p = 0; p < 6; ++p)
        joueursFeuille[cote * 6 + p].CATEGORIEADMINISTRATIVE = categories.value(p);
}

} // namespace

class TestCoupe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    void avantLePremierRelais() {
        creerFeuilleDeTest(7000);
        for (int selecteur = 0; selecteur <= 7; ++selecteur)
            QCOMPARE(valeurPartie(1, selecteur), -1);
        QCOMPARE(scoreFinalCoupe(0), 0);
        QCOMPARE(scoreFinalCoupe(1), 0);
    }

    void valeursDesRelais_data() {
        QTest::addColumn<QString>("score0");
        QTest::addColumn<int>("selecteur");
        QTest::addColumn<int>("valeur");
        QTest::newRow("two digits") << "07" << 1 << 7;
        QTest::newRow("not entered beside") << "07" << 2 << -1;
        QTest::newRow("selector 0") << "07" << 0 << -1;
        QTest::newRow("selector 7") << "07" << 7 << -1;
        QTest::newRow("negative") << "-05" << 1 << -5;
        QTest::newRow("cumulative A") << "07" << 5 << 7;
        QTest::newRow("not a number") << "a7" << 1 << -1;
    }

    void valeursDesRelais() {
        QFETCH(QString, score0);
        QFETCH(int, selecteur);
        QFETCH(int, valeur);
        const int id = creerFeuilleDeTest(7000);
        typeScore s;
        s.SCORE[0] = score0;
        s.POINTSA = 7;
        s.POINTSX = 0;
        s.PARTIEJOUEE = 1;
        ecrireScore(s, id * 100);
        QCOMPARE(valeurPartie(1, selecteur), valeur);
    }

    void matchTermineAvantLeDernierRelais() {
        const int id = creerFeuilleDeTest(7000);
        for (int relais = 1; relais <= 11; ++relais)
            saisirRelais(id, relais, 9, 6); // 99 - 66 after relay 11
        QCOMPARE(scoreFinalCoupe(0), 99);
        QCOMPARE(scoreFinalCoupe(1), 66);
        viderClasseur();
        const int id2 = creerFeuilleDeTest(7000);
        for (int relais = 1; relais <= 11; ++relais)
            saisirRelais(id2, relais, 8, 6); // 88 - 66
        saisirRelais(id2, 12, 11, 5);        // 99 - 71 in relay 12
        QCOMPARE(scoreFinalCoupe(0), 99);
        QCOMPARE(scoreFinalCoupe(1), 71);
        QCOMPARE(valeurPartie(13, 5), -1);
    }

    void doubles_data() {
        QTest::addColumn<QStringList>("categories"); // positions 1 to 6
        QTest::addColumn<QString>("mixte");
        QTest::addColumn<QString>("garcons");
        QTest::addColumn<QString>("filles");
        QTest::newRow("adults at 1, 3 and 4")
            << QStringList{"S", "C1", "V1", "V2", "C1", "J1"} << "M1A|D3A|JM1A Prenom / JD3A Prenom"
            << "M3A|M2A|JM3A Prenom / JM2A Prenom"
            << "";
        QTest::newRow("three youth boys") << QStringList{"", "", "", "C1", "B2", "M1"} << ""
                                          << "M3A|M2A|JM3A Prenom / JM2A Prenom"
                                          << "";
        QTest::newRow("one youth boy") << QStringList{"", "", "", "S", "", "C1"} << ""
                                       << ""
                                       << "";
        QTest::newRow("lower-case is no category") << QStringList{"s", "", "", "S", "", ""} << ""
                                                   << ""
                                                   << "";
        QTest::newRow("youth girls") << QStringList{"J3", "P", "S", "", "", ""} << ""
                                     << ""
                                     << "D2A|D1A|JD2A Prenom / JD1A Prenom";
    }

    void doubles() {
        QFETCH(QStringList, categories);
        QFETCH(QString, mixte);
        QFETCH(QString, garcons);
        QFETCH(QString, filles);
        creerFeuilleDeTest(7000);
        fixerCategories(0, categories);
        QCOMPARE(doubleMixteCoupe(0), mixte);
        QCOMPARE(doubleGarconsCoupe(0), garcons);
        QCOMPARE(doubleFillesCoupe(0), filles);
    }

    void fichesDesRelais() {
        const int id = creerFeuilleDeTest(7000);
        fixerCategories(0, {"S", "", "", "S", "", ""});
        fixerCategories(1, {"S", "", "", "S", "", ""});
        joueursFeuille[2] = typeJoueurEquipe{}; // side A's D3 missing
        fichesParties[18] = {7, "kept", "", ""};
        fichesPartiesCoupe();
        QCOMPARE(fichesParties[0],
                 (typePAP{id * 100, "JM1A Prenom / JD1A Prenom", "JM1X Prenom / JD1X Prenom", ""}));
        QCOMPARE(fichesParties[2].JOUEUR1, QString(" "));
        QCOMPARE(fichesParties[3].JOUEUR1, QString()); // no youth boys' double
        QCOMPARE(fichesParties[8].JOUEUR2, QString("JM1X Prenom"));
        QCOMPARE(fichesParties[18].JOUEUR1, QString("kept"));
        QCOMPARE(lirePAP(id * 100 + 16), fichesParties[16]);
        QCOMPARE(feuilleCourante.PAP, 4);
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.PAP, 4);
    }

    // The game sheets of a signed or blocked sheet still print, and leave its records as they were.
    void fichesDUneFeuilleSignee_data() {
        QTest::addColumn<int>("verrou");
        QTest::newRow("locked") << k_feuilleVerrouillee;
        QTest::newRow("blocked") << k_feuilleBloquee;
    }
    void fichesDUneFeuilleSignee() {
        QFETCH(int, verrou);
        const int id = creerFeuilleDeTest(7000);
        feuilleCourante.VERROU = verrou;
        enregistrerFeuille(id);
        const Instantane avant = instantane();
        fichesParties[0] = {};
        fichesPartiesCoupe();
        QCOMPARE(fichesParties[0].IDPAP, id * 100);
        QVERIFY(!fichesParties[0].JOUEUR1.isEmpty());
        QCOMPARE(feuilleCourante.PAP, -1);
        QVERIFY(instantane() == avant);
    }
};

QTEST_GUILESS_MAIN(TestCoupe)
#include "tst_coupe.moc"
