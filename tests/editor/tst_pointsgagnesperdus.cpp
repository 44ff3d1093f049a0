#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "data/OrdresParties.h"
#include "data/Tdata.h"
#include "editor/verso/PointsGagnesPerdus.h"
#include "editor/verso/TFpointsGagnesPerdus.h"
#include "preview/fenetres/ApPrinter.h"
#include "support/Programmes.h"

#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int k_format = 307; // A/Y, B/X, C/Z, double, A/X, C/Y, B/Z

// A side's player whose monthly and licence points are given.
typeJoueurEquipe joueur(const QString& nom, const QString& mensuels, const QString& licence = "1000 / 10") {
    typeJoueurEquipe j = joueurDeTest(nom, QStringLiteral("prenom"), licence);
    j.POINTSMENSUELS = mensuels;
    return j;
}

// Side A: A 1500, B 1300, C 1100; side X: X 1400, Y 1200, Z 1000 (monthly points).
std::array<typeJoueurEquipe, 12> joueursDeTest() {
    std::array<typeJoueurEquipe, 12> joueurs;
    joueurs[0] = joueur("a", "1500");
    joueurs[1] = joueur("b", "1300");
    joueurs[2] = joueur("c", "1100");
    joueurs[6] = joueur("x", "1400");
    joueurs[7] = joueur("y", "1200");
    joueurs[8] = joueur("z", "1000");
    return joueurs;
}

typeScore partie(int joueePar, int pointsA, int pointsX) {
    typeScore s;
    s.SCORE = {"05", "07", "-09", "06", "-1"};
    s.PARTIEJOUEE = joueePar;
    s.POINTSA = pointsA;
    s.POINTSX = pointsX;
    return s;
}

int ligne(const GrilleTextes& grille, const QString& lettre) {
    for (int r = 1; r < grille.size(); ++r)
        if (grille[r][k_colonneLettrePoints].trimmed() == lettre)
            return r;
    return -1;
}

int colonne(const GrilleTextes& grille, const QString& lettre) {
    return int(grille[0].indexOf(QLatin1Char(' ') + lettre));
}

QString cellule(const GrilleTextes& grille, const QString& joueur, const QString& adversaire) {
    return grille[ligne(grille, joueur)][colonne(grille, adversaire)];
}

// Every player cell but the listed ones ("A/Y" is row A, column Y) is empty.
void verifierVides(const GrilleTextes& grille, const QStringList& remplies) {
    const int fin = int(grille[0].size()) - 1;
    for (int r = 1; r < grille.size(); ++r)
        for (int c = k_premiereColonneJoueur; c < fin; ++c) {
            const QString nom = grille[r][k_colonneLettrePoints].trimmed() + "/" + grille[0][c].trimmed();
            if (!remplies.contains(nom))
                QVERIFY2(grille[r][c].isEmpty(), qPrintable(nom + " = " + grille[r][c]));
        }
}

} // namespace

class TestPointsGagnesPerdus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { creerTablesClasseur(); }

    void grilleNationale_data() {
        QTest::addColumn<int>("resultat");
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("adversaire");
        QTest::addColumn<double>("attendu");
        // The national grid: the differences of each band, then won by the stronger player, won by
        // the weaker (or equal) one, lost by the stronger, lost by the weaker.
        struct Bande {
            int de, a;
            double gagneFort, gagneFaible, perduFort, perduFaible;
        };
        const Bande bandes[] = {{0, 24, 6, 6, -5, -5},        {25, 49, 5.5, 7, -6, -4.5},
                                {50, 99, 5, 8, -7, -4},       {100, 149, 4, 10, -8, -3},
                                {150, 199, 3, 13, -10, -2},   {200, 299, 2, 17, -12.5, -1},
                                {300, 399, 1, 22, -16, -0.5}, {400, 499, 0.5, 28, -20, 0},
                                {500, 10000, 0, 40, -29, 0},  {10001, 20000, 0, 0, 0, 0}};
        for (const Bande& b : bandes) {
            for (int ecart : {b.de, b.a}) {
                const int fort = qMax(ecart, 1); // a difference of 0 is the weaker side's
                QTest::addRow("gagné, plus fort de %d", fort)
                    << 1 << 12000.0 + fort << 12000.0 << b.gagneFort;
                QTest::addRow("gagné, plus faible de %d", ecart)
                    << 1 << 12000.0 << 12000.0 + ecart << b.gagneFaible;
                QTest::addRow("perdu, plus fort de %d", fort)
                    << 0 << 12000.0 + fort << 12000.0 << b.perduFort;
                QTest::addRow("perdu, plus faible de %d", ecart)
                    << 0 << 12000.0 << 12000.0 + ecart << b.perduFaible;
            }
        }
        QTest::newRow("perdu contre plus faible de 120") << 0 << 1620.0 << 1500.0 << -8.0;
        QTest::newRow("gagné contre plus fort de 120") << 1 << 1500.0 << 1620.0 << 10.0;
        QTest::newRow("gagné contre plus faible de 600") << 1 << 2100.0 << 1500.0 << 0.0;
        QTest::newRow("égalité gagnée") << 1 << 1500.0 << 1500.0 << 6.0;
        QTest::newRow("égalité perdue") << 0 << 1500.0 << 1500.0 << -5.0;
        // The difference is rounded half to even before its band is found.
        QTest::newRow("24,5 va à 24") << 1 << 1024.5 << 1000.0 << 6.0;
        QTest::newRow("25,5 va à 26") << 1 << 1025.5 << 1000.0 << 5.5;
        QTest::newRow("49,5 va à 50") << 1 << 1049.5 << 1000.0 << 5.0;
        QTest::newRow("-24,5 va à -24") << 0 << 1000.0 << 1024.5 << -5.0;
        QTest::newRow("-25,5 va à -26") << 0 << 1000.0 << 1025.5 << -4.5;
        QTest::newRow("résultat 2") << 2 << 1500.0 << 1000.0 << 0.0;
        QTest::newRow("résultat -1") << -1 << 1000.0 << 1500.0 << 0.0;
    }

    void grilleNationale() {
        QFETCH(int, resultat);
        QFETCH(double, points);
        QFETCH(double, adversaire);
        QFETCH(double, attendu);
        QCOMPARE(pointsGagnesPerdus(resultat, points, adversaire), attendu);
    }

    void tableau() {
        std::array<typeJoueurEquipe, 12> joueurs;
        joueurs[0] = joueurDeTest("dupont", "jean-marc", "1523 / N12");
        joueurs[0].POINTSMENSUELS = "1530.5";
        joueurs[6] = joueurDeTest("martin", "luc", "987");
        const GrilleTextes grille = tableauPoints(405, joueurs);
        QCOMPARE(grille.size(), 9);
        QCOMPARE(grille[0], QStringList({"Nom", "n° licence", "Pts licence", "Pts mensuels", "Lettre", " A",
                                         " B", " C", " D", " X", " Y", " W", " Z", "Total"}));
        QCOMPARE(grille[1], QStringList({"DUPONT  Jean-marc", "Ldupont", "1523 ", "1530.5", " A", "", "", "",
                                         "", "", "", "", "", ""}));
        // No "/" in the points text: no licence points.
        QCOMPARE(grille[5].mid(0, 5), QStringList({"MARTIN  Luc", "Lmartin", "", "", "X"}));
        QCOMPARE(grille[8][k_colonneLettrePoints], QStringLiteral("Z"));
    }

    // Which games count, each alone on the sheet: the side A player's cell (in the column of his
    // opponent) and the side X player's.
    void partiesComptees_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<typeScore>("score");
        QTest::addColumn<bool>("preRemplies");
        QTest::addColumn<QString>("celluleA");
        QTest::addColumn<QString>("celluleX");
        QTest::newRow("A bat Y, plus faible de 300") << 1 << partie(1, 1, 0) << false << "1"
                                                     << "-0.5";
        QTest::newRow("X bat B, plus faible de 100") << 2 << partie(1, 0, 1) << false << "-3"
                                                     << "4";
        QTest::newRow("X absent") << 3 << partie(4, 1, 0) << false << ""
                                  << "";
        QTest::newRow("A absent") << 3 << partie(3, 0, 1) << false << ""
                                  << "";
        QTest::newRow("deux absents") << 3 << partie(2, 0, 0) << false << ""
                                      << "";
        QTest::newRow("double") << 4 << partie(1, 1, 0) << false << ""
                                << "";
        QTest::newRow("non saisie") << 5 << typeScore{} << false << ""
                                    << "";
        QTest::newRow("points de X manquants") << 6 << partie(1, 1, -1) << false << ""
                                               << "";
        QTest::newRow("points égaux vident") << 7 << partie(1, 1, 1) << true << ""
                                             << "";
    }

    void partiesComptees() {
        QFETCH(int, numero);
        QFETCH(typeScore, score);
        QFETCH(bool, preRemplies);
        QFETCH(QString, celluleA);
        QFETCH(QString, celluleX);
        GrilleTextes grille = tableauPoints(k_format, joueursDeTest());
        const QString a = lettresJoueursPartie(0, numero, k_format);
        const QString x = lettresJoueursPartie(1, numero, k_format);
        const bool simple = ligne(grille, a) > 0;
        if (preRemplies) {
            grille[ligne(grille, a)][colonne(grille, x)] = "9";
            grille[ligne(grille, x)][colonne(grille, a)] = "9";
        }
        std::array<typeScore, 20> scores{};
        scores[size_t(numero - 1)] = score;
        calculerPoints(grille, k_format, scores);
        if (simple) {
            QCOMPARE(cellule(grille, a, x), celluleA);
            QCOMPARE(cellule(grille, x, a), celluleX);
        }
        verifierVides(grille, {a + "/" + x, x + "/" + a});
    }

    // A's points in his win over Y (1200): the monthly points, else the licence points; a text that is
    // no number leaves both cells empty.
    void pointsDuJoueur_data() {
        QTest::addColumn<QString>("mensuels");
        QTest::addColumn<QString>("licence");
        QTest::addColumn<QString>("celluleA");
        QTest::addColumn<QString>("celluleY");
        QTest::newRow("mensuels") << "1500"
                                  << "900 / 9"
                                  << "1"
                                  << "-0.5";
        QTest::newRow("sans mensuels, licence") << ""
                                                << "1500 / 15"
                                                << "1"
                                                << "-0.5";
        QTest::newRow("mensuels blancs") << "  "
                                         << "1500 / 15"
                                         << "1"
                                         << "-0.5";
        QTest::newRow("mensuels décimaux") << "1224.5"
                                           << "900 / 9"
                                           << "6"
                                           << "-5";
        QTest::newRow("mensuels non numériques") << "abc"
                                                 << "1500 / 15"
                                                 << ""
                                                 << "";
        QTest::newRow("licence non numérique") << ""
                                               << "N12 / 15"
                                               << ""
                                               << "";
        QTest::newRow("rien") << ""
                              << ""
                              << ""
                              << "";
    }

    void pointsDuJoueur() {
        QFETCH(QString, mensuels);
        QFETCH(QString, licence);
        QFETCH(QString, celluleA);
        QFETCH(QString, celluleY);
        std::array<typeJoueurEquipe, 12> joueurs = joueursDeTest();
        joueurs[0] = joueur("a", mensuels, licence);
        GrilleTextes grille = tableauPoints(k_format, joueurs);
        std::array<typeScore, 20> scores{};
        scores[0] = partie(1, 1, 0);
        calculerPoints(grille, k_format, scores);
        QCOMPARE(cellule(grille, "A", "Y"), celluleA);
        QCOMPARE(cellule(grille, "Y", "A"), celluleY);
    }

    // The totals add the player columns only, a cell that is no number counting for nothing, and
    // are written with "." under a French locale too.
    void totaux() {
        const QLocale avant;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        std::array<typeJoueurEquipe, 12> joueurs = joueursDeTest();
        joueurs[0] = joueur("a", "1000");
        joueurs[6] = joueur("x", "1040");
        joueurs[7] = joueur("y", "1030");
        GrilleTextes grille = tableauPoints(k_format, joueurs);
        grille[ligne(grille, "B")][colonne(grille, "Z")] = "x";
        std::array<typeScore, 20> scores{};
        scores[0] = partie(1, 1, 0); // A beats Y, stronger by 30: 7 and -6
        scores[4] = partie(1, 0, 1); // X beats A, weaker by 40: 5.5 and -4.5
        calculerPoints(grille, k_format, scores);
        QLocale::setDefault(avant);
        const int total = int(grille[0].size()) - 1;
        QCOMPARE(grille[ligne(grille, "A")][total], QStringLiteral("2.5"));
        QCOMPARE(grille[ligne(grille, "X")][total], QStringLiteral("5.5"));
        QCOMPARE(grille[ligne(grille, "Y")][total], QStringLiteral("-6"));
        QCOMPARE(grille[ligne(grille, "B")][total], QStringLiteral("0"));
        QCOMPARE(cellule(grille, "A", "X"), QStringLiteral("-4.5"));
    }

    // The window over the current sheet: its grid's shape and widths, the letters locked, the
    // user's correction of a player's points counted by "Recalculer" and never stored.
    void fenetre_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("largeur");
        QTest::newRow("3 joueurs") << 306 << 780;
        QTest::newRow("6 joueurs") << 6020 << 1020;
        QTest::newRow("2 joueurs") << 205 << 760;
    }

    void fenetre() {
        QFETCH(int, code);
        QFETCH(int, largeur);
        viderClasseur();
        const int id = creerFeuilleDeTest(code);
        scoresFeuille[0] = partie(1, 1, 0); // game 1: equal points, A's side wins: 6 and -5
        TFpointsGagnesPerdus f;
        f.show();
        QTableWidget* grille = f.grille;
        const int p = joueursParEquipe(code);
        QCOMPARE(grille->rowCount(), 2 * p + 1);
        QCOMPARE(grille->columnCount(), 2 * p + 6);
        QList<int> largeurs;
        for (int c = 0; c < grille->columnCount(); ++c)
            largeurs << grille->columnWidth(c);
        QList<int> attendues = {150, 70, 70, 70, 40};
        for (int i = 0; i < 2 * p; ++i)
            attendues << 40;
        attendues << 50;
        QCOMPARE(largeurs, attendues);
        QCOMPARE(f.width(), largeur);
        QVERIFY(!(grille->item(1, k_colonneLettrePoints)->flags() & Qt::ItemIsEditable));
        QVERIFY(grille->item(1, 0)->flags() & Qt::ItemIsEditable);
        QVERIFY(grille->item(1, 3)->flags() & Qt::ItemIsEditable);

        const QString a = lettresJoueursPartie(0, 1, code);
        const QString x = lettresJoueursPartie(1, 1, code);
        QCOMPARE(cellule(f.textes(), a, x), QStringLiteral("6"));
        QCOMPARE(cellule(f.textes(), x, a), QStringLiteral("-5"));
        grille->item(ligne(f.textes(), a), 3)->setText("1500");
        QTest::mouseClick(f.BTNcalculer, Qt::LeftButton);
        QCOMPARE(cellule(f.textes(), a, x), QStringLiteral("0"));
        QCOMPARE(cellule(f.textes(), x, a), QStringLiteral("0"));
        QCOMPARE(lireJoueurEquipe(idJoueurEquipe(id, 0, 1)).POINTSMENSUELS, QStringLiteral("1000"));
        // Opened again, the table comes back from the sheet.
        f.close();
        f.show();
        QCOMPARE(cellule(f.textes(), a, x), QStringLiteral("6"));
        QVERIFY(f.width() <= 1366);
    }

    // "Imprimer le tableau": one landscape page with the title and the table.
    void impression() {
        viderClasseur();
        creerFeuilleDeTest(306);
        scoresFeuille[0] = partie(1, 1, 0);
        TFpointsGagnesPerdus f;
        f.show();
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath("points.pdf");
        imprimante().setOutputFormat(QPrinter::PdfFormat);
        imprimante().setOutputFileName(pdf);
        QTest::mouseClick(f.BTNimprimer, Qt::LeftButton);
        imprimante().setOutputFileName(QString());
        const QString info = executer("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        const auto taille = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
        QCOMPARE(QSizeF(qRound(taille.captured(1).toDouble()), qRound(taille.captured(2).toDouble())),
                 QSizeF(842, 595));
        const QString texte = executer("pdftotext", {"-layout", pdf, "-"}).simplified();
        QVERIFY2(texte.contains("Points gagnés / perdus"), qPrintable(texte));
        QVERIFY2(texte.contains("JA Prenom LjA 1000 1000 A 6 6"), qPrintable(texte));
    }
};

QTEST_MAIN(TestPointsGagnesPerdus)
#include "tst_pointsgagnesperdus.moc"
