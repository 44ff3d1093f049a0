#include "FeuillesDeTest.h"

#include "data/OrdresParties.h"

#include <QTest>

namespace {

bool estMarqueDouble(const QString& texte) {
    return texte == "Double" || texte == "Double 1" || texte == "Double 2";
}

} // namespace

class TestOrdresParties : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    void ordresDesFormats_data() {
        QTest::addColumn<int>("code");
        for (int code : tousLesFormats)
            QTest::addRow("%d", code) << code;
    }

    // Every game names letters of its side's line-up, or a doubles marker exactly where the format
    // puts its doubles, and the order has as many games as the format.
    void ordresDesFormats() {
        QFETCH(int, code);
        const typeFormatFeuille format = formatFeuille(code);
        QVERIFY(!lettresJoueursPartie(0, format.nbParties, code).isEmpty());
        QVERIFY(lettresJoueursPartie(0, format.nbParties + 1, code).isEmpty());
        QVERIFY(lettresJoueursPartie(1, 0, code).isEmpty());
        for (int g = 1; g <= format.nbParties; ++g) {
            const bool partieDouble = g == format.partieDouble1 || g == format.partieDouble2;
            for (int cote = 0; cote < 2; ++cote) {
                const QString texte = lettresJoueursPartie(cote, g, code);
                const QStringList lettres = lettresCote(cote, code);
                const QString cas = QString("game %1 side %2: %3").arg(g).arg(cote).arg(texte);
                const QStringList relaisDoubles = {"DXS", "DJM", "DJF"};
                if (code == 7000) {
                    const QString relais = texte.chopped(1);
                    QVERIFY2(texte.endsWith(cote == 0 ? 'A' : 'X'), qPrintable(cas));
                    const bool relaisConnu = lettres.contains(texte) || relaisDoubles.contains(relais);
                    QVERIFY2(relaisConnu, qPrintable(cas));
                    continue;
                }
                if (partieDouble)
                    QVERIFY2(estMarqueDouble(texte) || texte.size() > 1, qPrintable(cas));
                else
                    QVERIFY2(texte.size() == 1, qPrintable(cas));
                if (!estMarqueDouble(texte))
                    for (const QChar lettre : texte)
                        QVERIFY2(lettres.contains(QString(lettre)), qPrintable(cas));
            }
        }
    }

    void lettresDesPositions_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("coteA");
        QTest::addColumn<QString>("coteX");
        QTest::newRow("205") << 205 << "A B C D E F"
                             << "X Y";
        QTest::newRow("3011") << 3011 << "A B C D E F"
                              << "X Y Z R S";
        QTest::newRow("405") << 405 << "A B C D E F"
                             << "X Y W Z";
        QTest::newRow("4015") << 4015 << "A B C D E F"
                              << "W X Y Z";
        QTest::newRow("6021") << 6021 << "A B C D E F"
                              << "X Y Z R S T";
        QTest::newRow("6500") << 6500 << "A B C Rpt"
                              << "X Y Z Rpt";
        QTest::newRow("7000") << 7000 << "D1A D2A D3A M1A M2A M3A"
                              << "D1X D2X D3X M1X M2X M3X";
        QTest::newRow("unknown") << 999 << "A B C D E F"
                                 << "";
    }

    void lettresDesPositions() {
        QFETCH(int, code);
        QFETCH(QString, coteA);
        QFETCH(QString, coteX);
        for (int cote = 0; cote < 2; ++cote) {
            const QStringList attendues = (cote == 0 ? coteA : coteX).split(' ', Qt::SkipEmptyParts);
            QCOMPARE(lettreJoueur(cote, 0, code), QString());
            QCOMPARE(lettreJoueur(cote, 7, code), QString());
            for (int p = 1; p <= 6; ++p)
                QCOMPARE(lettreJoueur(cote, p, code), attendues.value(p - 1));
        }
    }

    void remplirLettresGardeLesEntreesSuivantes() {
        remplirLettresParties(4018);
        remplirLettresParties(205);
        QCOMPARE(lettresParties[2], (typeParties{"Double", "Double"}));
        QCOMPARE(lettresParties[4], (typeParties{"B", "X"}));
        QCOMPARE(lettresParties[5], (typeParties{"B", "W"})); // still 4018's game 6
    }

    void doublesLusDansLesEquipes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("partie");
        QTest::addColumn<QString>("double1");
        QTest::addColumn<QString>("double2");
        QTest::addColumn<QString>("attendu"); // side A's players, "" for none
        QTest::newRow("304 fixed double") << 304 << 3 << ""
                                          << ""
                                          << "jB jC";
        QTest::newRow("4015 game 1 from DOUBLE1") << 4015 << 1 << "AD"
                                                  << ""
                                                  << "jA jD";
        QTest::newRow("6020 game 8 from DOUBLE2") << 6020 << 8 << "AB"
                                                  << "EF"
                                                  << "jE jF";
        QTest::newRow("double not entered") << 205 << 3 << ""
                                            << ""
                                            << "";
        QTest::newRow("unknown letter") << 205 << 3 << "BQ"
                                        << ""
                                        << "jB";
        QTest::newRow("cup relay") << 7000 << 2 << ""
                                   << ""
                                   << "";
    }

    void doublesLusDansLesEquipes() {
        QFETCH(int, code);
        QFETCH(int, partie);
        QFETCH(QString, double1);
        QFETCH(QString, double2);
        QFETCH(QString, attendu);
        const int id = creerFeuilleDeTest(code);
        equipesFeuille[0].DOUBLE1 = double1;
        equipesFeuille[0].DOUBLE2 = double2;
        const typeJoueursParties joueurs = joueursPartie(id, 0, partie, code);
        QCOMPARE(QStringList({joueurs.joueur1.NOMJOUEUR, joueurs.joueur2.NOMJOUEUR}).join(' ').trimmed(),
                 attendu);
        QCOMPARE(equipesFeuille[0].DOUBLE1, double1); // nothing reloaded
    }

    void nomsEtTextes() {
        const int id = creerFeuilleDeTest(6500);
        QCOMPARE(nomJoueurLettre(id, 6500, "Rpt"), QString("JRPT  Prenom"));
        ecrireJoueurEquipe(joueurDeTest("Substitut", "marc"), id * 100 + 13); // side X's fourth
        QCOMPARE(nomJoueurLettre(id, 6500, "Rpt"), QString("SUBSTITUT  Marc"));
        QCOMPARE(nomJoueurLettre(id, 6500, "DEF"), QString("  "));
        QCOMPARE(nomJoueurLettre(id, 6500, ""), QString("  "));
        QCOMPARE(texteJoueursPartie(id, 6500, 1, 1), QString("JY  Prenom"));
        QCOMPARE(texteJoueursPartieFiche(id, 6500, 1, 1), QString("JY  Prenom (1000 / 12)"));
        QCOMPARE(pointsJoueurPartie(id, 6500, 1, 1), 1000);

        ecrireJoueurEquipe(joueurDeTest("Durand", "luc", "1523 / N12"), id * 100 + 11);
        QCOMPARE(texteJoueursPartieClassement(id, 6500, 1, 1), QString("DURAND  Luc (1523) N12"));
        QCOMPARE(pointsMensuelsJoueurPartie(id, 6500, 1, 1), 1523.0);

        ecrireJoueurEquipe(typeJoueurEquipe{}, id * 100 + 11);
        QCOMPARE(texteJoueursPartie(id, 6500, 1, 1), QString("  "));
        QCOMPARE(texteJoueursPartieFiche(id, 6500, 1, 1), QString());
    }

    void doubleAvecAbsent() {
        const int id = creerFeuilleDeTest(205);
        equipesFeuille[0].DOUBLE1 = "AB";
        QCOMPARE(texteJoueursPartie(id, 205, 3, 0), QString("JA  p / JB  p"));
        QCOMPARE(texteJoueursPartieFiche(id, 205, 3, 0), QString("JA  p / JB  p"));
        QCOMPARE(pointsJoueurPartie(id, 205, 3, 0), 0);
        ecrireJoueurEquipe(joueurDeTest("Absent", ""), id * 100);
        QCOMPARE(texteJoueursPartie(id, 205, 3, 0), QString());
        equipesFeuille[0].DOUBLE1 = "BQ"; // no position holds Q: the texts show B as a single
        QCOMPARE(texteJoueursPartie(id, 205, 3, 0), QString("JB  Prenom"));
    }
};

QTEST_GUILESS_MAIN(TestOrdresParties)
#include "tst_ordresparties.moc"
