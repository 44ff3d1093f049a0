#include "data/FormatsFeuille.h"

#include <QTest>

class TestFormatsFeuille : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void liste_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("0") << 0 << 6020
                           << QStringLiteral("6 joueurs répartis en deux groupes de trois (20 parties) "
                                             "tables non affectées à un groupe");
        QTest::newRow("1") << 1 << 6021
                           << QStringLiteral("6 joueurs répartis en deux groupes de trois (20 parties) "
                                             "tables affectées à  chaque groupe");
        QTest::newRow("2") << 2 << 4018 << QStringLiteral("4 joueurs en un groupe unique (18 parties)");
        QTest::newRow("3") << 3 << 4014 << QStringLiteral("4 joueurs en un groupe unique (14 parties)");
        QTest::newRow("4") << 4 << 409
                           << QStringLiteral("4 joueurs répartis en deux groupes de deux (9 parties) AW - CY "
                                             "- BX -DZ - AX - CZ - BW - DY- double");
        QTest::newRow("5") << 5 << 3010
                           << QStringLiteral("3 joueurs en un groupe unique (10 parties) AX - BY - CZ - BX - "
                                             "double - AZ - CY - BZ - CX - AY");
        QTest::newRow("6")
            << 6 << 309
            << QStringLiteral(
                   "3 joueurs en un groupe unique (9 parties) AX - BY - CZ - BX - AZ - CY - BZ - CX - AY");
        QTest::newRow("7")
            << 7 << 307
            << QStringLiteral(
                   "3 joueurs  en un groupe unique (7 parties)  AY - BX - CZ - double - AX - CY - BZ");
        QTest::newRow("8") << 8 << 306
                           << QStringLiteral(
                                  "3 joueurs  en un groupe unique (6 parties) AY - BX - CZ - AX - CY - BZ");
        QTest::newRow("9") << 9 << 305
                           << QStringLiteral(
                                  "3 joueurs  en un groupe unique (5 parties) AY - BX - CZ - AX - BY");
        QTest::newRow("10") << 10 << 205
                            << QStringLiteral(
                                   "2 joueurs  en un groupe unique (5 parties) AX - BY - double - AY - BX");
        QTest::newRow("11") << 11 << 405
                            << QStringLiteral("2(+2) joueurs en un groupe unique (5 parties) les joueurs du "
                                              "double peuvent ne pas être ceux des simples");
        QTest::newRow("12") << 12 << -1 << QStringLiteral("-");
        QTest::newRow("13") << 13 << 6500 << QStringLiteral("Feuille de rencontre Pro A - Pro B");
        QTest::newRow("14") << 14 << 7000 << QStringLiteral("Coupe de France des clubs");
        QTest::newRow("15") << 15 << -1 << QStringLiteral("-");
        QTest::newRow("16") << 16 << 4015
                            << QStringLiteral("4 joueurs en un groupe unique (14 parties - Doubles décalés)");
        QTest::newRow("17") << 17 << 4010
                            << QStringLiteral("D33 - 4 joueurs répartis en deux groupes de deux (10 parties) "
                                              "AW - CY - BX -DZ - double - AX - CZ - BW - DY- double");
        QTest::newRow("18")
            << 18 << 304
            << QStringLiteral(
                   "D44 - 3 joueurs en un groupe unique (5 parties) AY - BX - double BC/YZ - AX - CZ");
        QTest::newRow("19") << 19 << 4017
                            << QStringLiteral(
                                   "D49 - 4 joueurs - 16 simples et un double final - Coupe de l'Anjou");
        QTest::newRow("20") << 20 << 3011
                            << QStringLiteral("D72 - 3 (+2) joueurs - (10 parties) AX - BY - CZ - BX - "
                                              "double - AZ - CY - BZ - CX - AY Championnat Jeunes");
        QTest::newRow("21") << 21 << 4011
                            << QStringLiteral("L06 - 4 joueurs répartis en deux groupes de deux (10 parties) "
                                              "AW - CY - BX -DZ - double - double - AX - CZ - BW - DY");
    }

    void liste() {
        QFETCH(int, position);
        QFETCH(int, code);
        QFETCH(QString, libelle);
        remplirGenresFeuille();
        QCOMPARE(listeGenresFeuille.size(), 22);
        QCOMPARE(dernierGenreNational, 15);
        QCOMPARE(listeGenresFeuille.at(position), libelle);
        QCOMPARE(codeGenreFeuille(position), code);
        if (code != -1)
            QCOMPARE(libelleGenreFeuille(code), libelle);
    }

    void positionsEtLibellesHorsListe() {
        for (int position : {12, 15, 22, -3})
            QCOMPARE(codeGenreFeuille(position), -1);
        QCOMPARE(libelleGenreFeuille(7000), QStringLiteral("Coupe de France des clubs"));
        QCOMPARE(libelleGenreFeuille(999), libelleGenreFeuille(6020));
        QCOMPARE(libelleGenreFeuille(-1), QStringLiteral("-"));
    }

    void formats_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("hautEntete");
        QTest::addColumn<int>("hautEquipes");
        QTest::addColumn<int>("hautParties");
        QTest::addColumn<int>("hautSignatures");
        QTest::addColumn<int>("pasParties");
        QTest::addColumn<int>("pasLignes");
        QTest::addColumn<int>("partieDouble1");
        QTest::addColumn<int>("partieDouble2");
        QTest::addColumn<int>("nbJoueurs");
        QTest::addColumn<int>("nbParties");
        QTest::newRow("205") << 205 << 16 << 50 << 88 << 180 << 10 << 5 << 3 << -1 << 2 << 5;
        QTest::newRow("304") << 304 << 16 << 50 << 88 << 180 << 9 << 5 << 3 << -1 << 3 << 5;
        QTest::newRow("305") << 305 << 16 << 50 << 88 << 180 << 9 << 5 << -1 << -1 << 3 << 5;
        QTest::newRow("306") << 306 << 16 << 50 << 88 << 180 << 8 << 5 << -1 << -1 << 3 << 6;
        QTest::newRow("307") << 307 << 16 << 50 << 88 << 180 << 7 << 5 << 4 << -1 << 3 << 7;
        QTest::newRow("309") << 309 << 16 << 50 << 88 << 180 << 7 << 5 << -1 << -1 << 3 << 9;
        QTest::newRow("405") << 405 << 16 << 40 << 88 << 180 << 10 << 5 << 3 << -1 << 4 << 5;
        QTest::newRow("409") << 409 << 16 << 43 << 78 << 180 << 8 << 4 << 9 << -1 << 4 << 9;
        QTest::newRow("3010") << 3010 << 16 << 50 << 88 << 180 << 6 << 5 << 5 << -1 << 3 << 10;
        QTest::newRow("3011") << 3011 << 16 << 45 << 88 << 180 << 6 << 5 << 5 << -1 << 5 << 10;
        QTest::newRow("4010") << 4010 << 16 << 50 << 88 << 180 << 6 << 5 << 5 << 10 << 4 << 10;
        QTest::newRow("4011") << 4011 << 16 << 50 << 88 << 180 << 6 << 5 << 5 << 6 << 4 << 10;
        QTest::newRow("4014") << 4014 << 16 << 38 << 68 << 180 << 6 << 4 << 9 << 10 << 4 << 14;
        QTest::newRow("4015") << 4015 << 16 << 38 << 68 << 180 << 5 << 4 << 1 << 6 << 4 << 14;
        QTest::newRow("4017") << 4017 << 16 << 38 << 68 << 180 << 5 << 4 << 17 << -1 << 4 << 17;
        QTest::newRow("4018") << 4018 << 16 << 38 << 68 << 180 << 5 << 4 << 9 << 10 << 4 << 18;
        QTest::newRow("6020") << 6020 << 18 << 36 << 70 << 187 << 5 << 4 << 13 << 8 << 6 << 20;
        QTest::newRow("6021") << 6021 << 18 << 36 << 70 << 187 << 5 << 4 << 13 << 8 << 6 << 20;
        QTest::newRow("6500") << 6500 << 20 << 50 << 100 << 160 << 5 << 5 << 0 << 0 << 4 << 6;
    }

    void formats() {
        QFETCH(int, code);
        QFETCH(int, hautEntete);
        QFETCH(int, hautEquipes);
        QFETCH(int, hautParties);
        QFETCH(int, hautSignatures);
        QFETCH(int, pasParties);
        QFETCH(int, pasLignes);
        QFETCH(int, partieDouble1);
        QFETCH(int, partieDouble2);
        QFETCH(int, nbJoueurs);
        QFETCH(int, nbParties);
        const typeFormatFeuille attendu{hautEntete, hautEquipes,   hautParties,   hautSignatures,
                                        132,        274,           170,           10,
                                        152,        pasParties,    pasLignes,     hautParties,
                                        pasParties, partieDouble1, partieDouble2, nbJoueurs,
                                        nbParties};
        QCOMPARE(formatFeuille(code), attendu);
        QCOMPARE(joueursParEquipe(code), nbJoueurs);
        QCOMPARE(partieDouble(code, 1), partieDouble1);
        QCOMPARE(partieDouble(code, 2), partieDouble2);
        QCOMPARE(nombreDoubles(code), int(partieDouble1 > 0) + int(partieDouble2 > 0));
        // The score boxes of the last game stay on the page.
        QVERIFY(attendu.hautSaisie + (nbParties + 1) * attendu.pasSaisie < 210);
    }

    void coupe() {
        const typeFormatFeuille attendu{0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 80, 5, -1, -1, 6, 17};
        QCOMPARE(formatFeuille(7000), attendu);
        QCOMPARE(nombreDoubles(7000), 0);
    }

    void formatsInconnus() {
        const typeFormatFeuille vide{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, 0, 0};
        for (int code : {0, -1, 999, 6501})
            QCOMPARE(formatFeuille(code), vide);
    }

    void doubles() {
        QCOMPARE(nombreDoubles(6500), 0);
        QCOMPARE(partieDouble(6500, 1), 0);
        QCOMPARE(nombreDoubles(4015), 2);
        QCOMPARE(partieDouble(4015, 1), 1);
        QCOMPARE(nombreDoubles(6020), 2);
        QVERIFY(partieDouble(6020, 2) < partieDouble(6020, 1));
        QCOMPARE(partieDouble(4010, 0), 10);
        QCOMPARE(partieDouble(4010, 3), 10);
    }

    void toutesLesPositionsOntUnFormat() {
        remplirGenresFeuille();
        for (int position = 0; position < listeGenresFeuille.size(); ++position) {
            const int code = codeGenreFeuille(position);
            if (code != -1)
                QVERIFY2(formatFeuille(code).nbParties > 0, qPrintable(QString::number(code)));
        }
    }
};

QTEST_GUILESS_MAIN(TestFormatsFeuille)
#include "tst_formatsfeuille.moc"
