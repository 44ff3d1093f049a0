// The cup relay front page in PDF, its recorded calls checked against the layout tables.

#include "PagePDF.h"

#include "data/Enregistrements.h"
#include "data/FeuillesDeTest.h"
#include "pdf/FeuillesPDF.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Sheet 7 as a cup match: side A's women an adult and two youths, its men an adult and two youths;
// side X has one youth woman only, so it has no youth women's double.
void remplirCoupe() {
    remplirFeuilleType(7000, 0);
    struct Joueur {
        const char *nom, *prenom, *categorie, *points;
    };
    const Joueur joueurs[12] = {
        {"Rose", "anne", "S", "1523"},  {"LILA", "zoe", "J1", "980 / 9"}, {"Iris", "lou", "C2", "612"},
        {"PAUL", "marc", "V1", "1204"}, {"Jean", "tom", "J2", "700"},     {"Luc", "max", "M1", "650"},
        {"Vert", "ida", "V2", "1100"},  {"Noir", "eva", "J3", "800"},     {"Blanc", "mia", "S", "500"},
        {"Gris", "leo", "S", "1300"},   {"Brun", "noe", "C1", "900"},     {"Roux", "gil", "P", "510"}};
    for (int i = 0; i < 12; ++i) {
        typeJoueurEquipe& j = joueursFeuille[i];
        j.NOMJOUEUR = QString::fromUtf8(joueurs[i].nom);
        j.PRENOMJOUEUR = QString::fromUtf8(joueurs[i].prenom);
        j.CATEGORIEADMINISTRATIVE = QString::fromUtf8(joueurs[i].categorie);
        j.POINTSCLASSEMENTSJOUEUR = QString::fromUtf8(joueurs[i].points);
        j.NATIONALITEJOUEUR.clear();
        ecrireJoueurEquipe(j, j.IDJOUEUREQUIPE);
    }
}

// The six value cells of relay n, each with its text (empty: no call).
QStringList valeursRelais(int n, const QStringList& valeurs) {
    const int colonnes[6][2] = {{7, 18}, {18, 29}, {245, 255}, {255, 266}, {266, 277}, {277, 288}};
    QStringList appels;
    for (int i = 0; i < 6; ++i)
        appels << QStringLiteral("B %1,%2-%3,%4 36 5 |%5|")
                      .arg(colonnes[i][0])
                      .arg(85 + 5 * n)
                      .arg(colonnes[i][1])
                      .arg(90 + 5 * n)
                      .arg(valeurs[i]);
    return appels;
}

} // namespace

class TestFeuilleCDFRectoPDF : public QObject {
    Q_OBJECT

private:
    QStringList dessiner() { return appelsPage(feuilleCDFRectoPDF); }

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirCoupe();
    }
    void cleanup() { feuilleVierge = false; }

    void recto_data();
    void recto();
    void sansPartie();
    void victoireA();
    void relaisEgal();
    void doubleImpossible();
    void marques_data();
    void marques();
    void entente();
    void rectoVierge();
};

// Zone by zone, before any relay is entered.
void TestFeuilleCDFRectoPDF::recto_data() {
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("en-tête") << QStringList{"B 10,2-280,8 78B 5 |ZOLK|",
                                            "B 10,8-280,14 72B 5 |CHAMPIONNAT PAR EQUIPES|",
                                            "I 7,5-33,18 283x165", "I 265,5-288,18 300x167"};
    QTest::newRow("juge-arbitre") << QStringList{"R 7,20-142,35 w1 vide",
                                                 "L 7,25-142,25 w1",
                                                 "L 7,30-142,30 w1",
                                                 "L 115,25-115,35 w1",
                                                 "B 7,20-142,25 48B 5 |Nom, Prénom, Adresse du Juge-Arbitre|",
                                                 "B 115,25-142,30 48B 5 |N° de licence du JA|",
                                                 "B 34,25-115,30 48B 5 |MARTIN   Paul|",
                                                 "B 34,30-115,35 48 5 |Angers   49000|",
                                                 "B 115,30-142,35 48 5 |4912345|"};
    QTest::newRow("rencontre") << QStringList{"R 152,20-288,30 w1 vide",
                                              "L 152,25-288,25 w1",
                                              "L 174,20-174,30 w1",
                                              "L 266,20-266,30 w1",
                                              "B 152,20-174,25 48 6 |Ligue : |",
                                              "B 206,20-223,25 48 6 |Niveau : |",
                                              "B 250,20-266,25 48 6 |Date : |",
                                              "B 152,25-174,30 48 6 |Poule ou Niveau : |",
                                              "B 206,25-223,30 48 6 |Rencontre : |",
                                              "B 250,25-266,30 48 6 |Heure : |",
                                              "B 174,20-206,25 48B 5 |PAYS DE LA LOIRE|",
                                              "B 266,20-288,25 48B 5 |12/10/2025|",
                                              "B 174,25-206,30 48B 5 | B |",
                                              "B 223,25-250,30 48B 5 |MASCULIN|",
                                              "B 266,25-288,30 48B 5 |14H30|"};
    QTest::newRow("équipe A") << QStringList{"R 7,37-142,77 w4 vide",
                                             "L 7,42-142,42 w1",
                                             "L 7,72-142,72 w1",
                                             "L 34,37-34,77 w1",
                                             "L 93,42-93,77 w1",
                                             "L 132,42-132,77 w1",
                                             "B 7,37-13,42 36 5 |N°|",
                                             "B 34,37-115,42 36 4 |Association|",
                                             "B 34,37-115,42 36 6 |N°équipe|",
                                             "B 7,42-34,47 36 5 |N° licence|",
                                             "B 34,42-93,47 36 5 | NOM - PRENOM|",
                                             "B 93,42-110,47 36 5 |Points / Clt|",
                                             "B 108,42-115,47 36 5 |Cat|",
                                             "B 115,42-132,47 36 5 |Muté / Etranger|",
                                             "B 132,42-142,47 36 5 |Cartons|",
                                             "B 13,37-34,42 36B 5 |4901|",
                                             "B 45,37-106,42 36B 5 |PING ANGERS|",
                                             "B 115,37-120,42 36B 5 |1|",
                                             "B 7,47-34,52 36B 5 |4911111|",
                                             "B 35,47-42,52 36B 5 |D1A|",
                                             "B 43,47-93,52 36B 4 |ROSE Anne|",
                                             "B 108,47-115,52 36B 5 | S|",
                                             "B 132,47-142,52 36B 5 |J|",
                                             "B 35,72-42,77 36B 5 |M3A|"};
    // Side X's frame and lines end at 288, its cards column at 287.
    QTest::newRow("équipe X") << QStringList{"R 152,37-288,77 w4 vide",
                                             "L 152,42-288,42 w1",
                                             "L 179,37-179,77 w1",
                                             "L 277,42-277,77 w1",
                                             "B 277,42-287,47 36 5 |Cartons|",
                                             "B 158,37-179,42 36B 5 |4902|",
                                             "B 180,47-187,52 36B 5 |D1X|",
                                             "B 277,47-287,52 36B 5 ||"};
    QTest::newRow("grille des relais") << QStringList{"R 7,80-288,175 w4 vide",
                                                      "L 7,90-288,90 w1",
                                                      "L 7,170-288,170 w1",
                                                      "L 7,85-29,85 w1",
                                                      "L 245,85-288,85 w1",
                                                      "L 18,85-18,175 w1",
                                                      "L 29,80-29,175 w1",
                                                      "L 45,90-45,175 w1",
                                                      "L 61,90-61,175 w1",
                                                      "L 245,80-245,175 w1",
                                                      "L 255.5,85-255.5,175 w1",
                                                      "L 266,80-266,175 w1",
                                                      "L 277,85-277,175 w1",
                                                      "B 7,80-29,85 36B 5 |Score|",
                                                      "B 29,80-245,90 36B 5 |ORDRE DES PARTIES|",
                                                      "B 245,80-266,85 36B 5 |Relais gagné|",
                                                      "B 266,80-288,85 36B 5 |Cumul score|",
                                                      "B 255.5,85-266,90 36B 5 |X|"};
    QTest::newRow("relais") << QStringList{"B 29,90-45,95 36 5 |1er relais|",
                                           "B 45,90-61,95 36 5 |Db mixte sénior|",
                                           "B 61,90-70,95 36 5 |DXSA|",
                                           "B 145,90-155,95 36 5 |contre|",
                                           "B 160,90-169,95 36 5 |DXSX|",
                                           "B 70,90-145,95 36 4 |PAUL Marc / ROSE Anne|",
                                           "B 169,90-242,95 36 4 |GRIS Leo / BLANC Mia|",
                                           "B 29,95-45,100 36 5 |2e relais|",
                                           "B 70,95-145,100 36 4 |LUC Max|",
                                           "B 29,170-45,175 36 5 |17e relais|",
                                           "B 45,170-61,175 36 5 |N°1 féminin|",
                                           "B 61,170-70,175 36 5 |D1A|"};
    QTest::newRow("signatures et capitaines")
        << QStringList{"R 40,180-127,204 w1 vide",
                       "L 83,180-83,204 w1",
                       "I 48,190-71.23,197.74 300x100",
                       "I 90,190-113.23,197.74 300x100",
                       "I 255,190-278.23,197.74 300x100",
                       "B 40,180-83,184 32 5 |Capitaine équipe A|",
                       "B 40,183-83,187 32 5 |DURAND Marc|",
                       "B 40,186-83,190 32 5 |N° licence 4933333|",
                       "B 40,200-83,204 32 9 |Signature à la fin de la rencontre|",
                       "B 83,180-127,184 32 5 |Capitaine équipe X|",
                       "B 83,186-127,190 32 5 |N° licence |",
                       "B 245,180-288,184 32 5 |Signature du juge arbitre|"};
    QTest::newRow("résultat et incidents") << QStringList{"R 132,180-240,204 w1 vide",
                                                          "L 207,180-207,204 w1",
                                                          "L 132,188-240,188 w1",
                                                          "B 132,180-207,188 36 5 |Association|",
                                                          "B 207,180-218,188 36 5 |Score|",
                                                          "B 218,180-229,185 36 5 |Relais|",
                                                          "B 218,183-229,188 36 5 |gagnés|",
                                                          "B 229,180-240,185 36 5 |Points|",
                                                          "B 229,183-240,188 36 5 |rencontre|",
                                                          "R 7,180-18,184 w1 vide",
                                                          "R 7,186.6-18,190.6 w1 vide",
                                                          "R 7,193.3-18,197.3 w1 vide",
                                                          "R 7,200-18,204 w1 vide",
                                                          "B 19,180-39,184 32 4 |Réserves|",
                                                          "B 19,193.3-39,197.3 32 4 |Cartons|",
                                                          "B 7,193.3-18,197.3 32 5 |X|",
                                                          "B 19,200-39,204 32 4 |Rapport JA|"};
}

void TestFeuilleCDFRectoPDF::recto() {
    QFETCH(QStringList, attendus);
    verifierContient(dessiner(), attendus);
}

// No relay entered: no value written, every player plain, 0 and 0 in the result, no match points.
void TestFeuilleCDFRectoPDF::sansPartie() {
    const QStringList appels = dessiner();
    verifierContient(appels, {"B 132,188-207,196 36B 5 |PING ANGERS  1|", "B 207,188-218,196 36B 5 |0|",
                              "B 218,188-229,196 36B 5 |0|", "B 132,196-207,204 36B 5 |TT CHOLET  2|",
                              "B 207,196-218,204 36B 5 |0|", "B 218,196-229,204 36B 5 |0|"});
    static const QRegularExpression celluleValeur(
        QStringLiteral("^B (7|18|245|255|266|277),(9[05]|1[0-7][05])-"));
    for (const QString& appel : appels) {
        QVERIFY2(!celluleValeur.match(appel).hasMatch(), qPrintable(appel));
        QVERIFY2(!appel.startsWith(QLatin1String("B 229,188-")) &&
                     !appel.startsWith(QLatin1String("B 229,196-")),
                 qPrintable(appel));
        if (appel.startsWith(QLatin1String("B 70,")) || appel.startsWith(QLatin1String("B 169,")))
            QVERIFY2(appel.split(QLatin1Char(' ')).value(2) == QLatin1String("36"), qPrintable(appel));
    }
}

// Side A reaches 99 at relay 15 (seven points a relay, then two): 99 for A and its three match
// points, one for X; each relay's values in their cells, the winner's players in bold.
void TestFeuilleCDFRectoPDF::victoireA() {
    const int id = feuilleCourante.IDFEUILLE;
    for (int n = 1; n <= 14; ++n)
        saisirRelais(id, n, 7, 5);
    saisirRelais(id, 15, 1, 5);
    const QStringList appels = dessiner();
    verifierContient(appels, valeursRelais(1, {"7", "5", "1", "0", "7", "5"}));
    verifierContient(appels, valeursRelais(15, {"1", "5", "0", "1", "99", "75"}));
    verifierContient(appels, {"B 70,90-145,95 36B 4 |PAUL Marc / ROSE Anne|",
                              "B 169,90-242,95 36 4 |GRIS Leo / BLANC Mia|",
                              "B 70,160-145,165 36 4 |LILA Zoe|", "B 169,160-242,165 36B 4 |NOIR Eva|",
                              "B 207,188-218,196 36B 5 |99|", "B 218,188-229,196 36B 5 |14|",
                              "B 229,188-240,196 36B 5 |3|", "B 207,196-218,204 36B 5 |75|",
                              "B 218,196-229,204 36B 5 |1|", "B 229,196-240,204 36B 5 |1|"});
}

// Equal points in a relay: both sides plain.
void TestFeuilleCDFRectoPDF::relaisEgal() {
    saisirRelais(feuilleCourante.IDFEUILLE, 1, 11, 11);
    verifierContient(dessiner(), {"B 70,90-145,95 36 4 |PAUL Marc / ROSE Anne|",
                                  "B 169,90-242,95 36 4 |GRIS Leo / BLANC Mia|", "B 245,90-255,95 36 5 |0|",
                                  "B 255,90-266,95 36 5 |0|"});
}

// Side X has a single youth woman: its cell of relays 7 and 16 stays empty; side A's is written.
void TestFeuilleCDFRectoPDF::doubleImpossible() {
    verifierContient(dessiner(),
                     {"B 169,120-242,125 36 4 ||", "B 169,165-242,170 36 4 ||",
                      "B 70,120-145,125 36 4 |IRIS Lou / LILA Zoe|", "B 160,120-169,125 36 5 |DJFX|"});
}

// Only "F" is French; a nationality beginning with "C" is never marked; the points with their
// trailing blank go to size 32 beyond four characters.
void TestFeuilleCDFRectoPDF::marques_data() {
    QTest::addColumn<QString>("nationalite");
    QTest::addColumn<QString>("mutation");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("CH") << "CH"
                        << ""
                        << "B 115,47-132,52 36B 5 ||";
    QTest::newRow("ESP muté 100 jours") << "ESP"
                                        << "04/07/2025"
                                        << "B 115,47-132,52 36B 5 |M / E|";
    QTest::newRow("muté") << "F"
                          << "04/07/2025"
                          << "B 115,47-132,52 36B 5 |M|";
    QTest::newRow("FRA") << "FRA"
                         << ""
                         << "B 115,47-132,52 36B 5 |E|";
}

void TestFeuilleCDFRectoPDF::marques() {
    QFETCH(QString, nationalite);
    QFETCH(QString, mutation);
    QFETCH(QString, attendu);
    joueursFeuille[0].NATIONALITEJOUEUR = nationalite;
    joueursFeuille[0].DATEMUTATIONJOUEUR = mutation;
    const QStringList appels = dessiner();
    verifierContient(appels, {attendu, "B 93,47-108,52 32B 5 |1523 |", "B 93,57-108,62 36B 5 |612 |"});
}

// A joint team's club numbers are written at size 32.
void TestFeuilleCDFRectoPDF::entente() {
    equipesFeuille[1].NUMEROENTENTE = QStringLiteral("4903");
    verifierContient(dessiner(), {"B 158,37-179,42 32B 5 |4902 / 4903|", "B 13,37-34,42 36B 5 |4901|"});
}

// In blank mode every value of the sheet is left out; frames, labels, codes and logos stay.
void TestFeuilleCDFRectoPDF::rectoVierge() {
    feuilleVierge = true;
    saisirRelais(feuilleCourante.IDFEUILLE, 1, 11, 5);
    const QStringList appels = dessiner();
    verifierContient(appels, {"B 35,47-42,52 36B 5 |D1A|", "B 29,90-45,95 36 5 |1er relais|",
                              "B 40,186-83,190 32 5 |N° licence |", "I 7,5-33,18 283x165"});
    verifierAbsents(appels, {"B 34,25-115,30 48B 5 |MARTIN   Paul|", "B 7,90-18,95 36 5 |11|",
                             "B 43,47-93,52 36B 4 |ROSE Anne|", "B 207,188-218,196 36B 5 |0|",
                             "B 7,193.3-18,197.3 32 5 |X|", "I 48,190-71.23,197.74 300x100",
                             "B 174,20-206,25 48B 5 |PAYS DE LA LOIRE|"});
}

QTEST_MAIN(TestFeuilleCDFRectoPDF)
#include "tst_feuillecdfrectopdf.moc"
