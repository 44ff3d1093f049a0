// The front page of the cup relay sheet, checked object by object against the printed layout.
// Every text of the page is confined to its box: a box (l,t)-(r,b) records its clip and a text box
// widened by 30 mm away from the alignment.

#include "PageDecrite.h"

#include "data/Enregistrements.h"
#include "sheets/FeuilleCoupe.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/ModesImpression.h"

#include <QtTest>

namespace {

// Sheet 7 as a cup match: side A's women are an adult (D1) and two youths, its men an adult (M1)
// and two youths; side X the same with its own names.
void remplirCoupe() {
    remplirFeuilleType(7000, 0);
    struct Joueur {
        const char *nom, *prenom, *categorie, *points;
    };
    const Joueur joueurs[12] = {
        {"Rose", "anne", "S", "1523"},  {"LILA", "zoe", "J1", "980 / 9"}, {"Iris", "lou", "C2", "612"},
        {"PAUL", "marc", "V1", "1204"}, {"Jean", "tom", "J2", "700"},     {"Luc", "max", "M1", "650"},
        {"Vert", "ida", "V2", "1100"},  {"Noir", "eva", "J3", "800"},     {"Blanc", "mia", "B2", "500"},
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

// Relays 1 to n with their points, each relay's running totals and won marks as the score entry
// writes them.
void saisirRelais(const QList<QPair<int, int>>& relais) {
    int cumulA = 0, cumulX = 0;
    for (int n = 0; n < relais.size(); ++n) {
        const int a = relais[n].first, x = relais[n].second;
        cumulA += a;
        cumulX += x;
        typeScore s;
        s.SCORE[0] = QString::number(a).rightJustified(2, QLatin1Char('0'));
        s.SCORE[1] = QString::number(x).rightJustified(2, QLatin1Char('0'));
        s.SCORE[2] = a > x ? QStringLiteral("1") : QStringLiteral("0");
        s.SCORE[3] = x > a ? QStringLiteral("1") : QStringLiteral("0");
        s.POINTSA = cumulA;
        s.POINTSX = cumulX;
        s.PARTIEJOUEE = 1;
        ecrireScore(s, feuilleCourante.IDFEUILLE * 100 + n);
    }
}

// The text box of a text written in (l,t)-(r,b) with the alignment g, d or c.
QString dansCadre(long double l, long double t, long double r, long double b, const QString& police,
                  QChar alignement, const QString& texte, QChar vertical = QLatin1Char('m')) {
    const long double gauche = alignement == QLatin1Char('g') ? l : l - 30;
    const long double droite = alignement == QLatin1Char('d') ? r : r + 30;
    return QStringLiteral("B %1,%2-%3,%4 %5 %6 %7 |%8|")
        .arg(mm(gauche), mm(t), mm(droite), mm(b), police, alignement, vertical, texte);
}

// The six values of relay n that a row may show, in their columns.
QStringList valeursRelais(int n, const QStringList& valeurs) {
    const long double colonnes[6][2] = {{7, 18}, {18, 29}, {245, 255}, {255, 266}, {266, 277}, {277, 288}};
    QStringList textes;
    for (int i = 0; i < 6; ++i)
        textes << dansCadre(colonnes[i][0], 85 + 5 * n, colonnes[i][1], 90 + 5 * n, "6", 'c', valeurs[i]);
    return textes;
}

void verifierRelaisVide(const QStringList& objets, int n) {
    const long double colonnes[] = {7, 18, 245, 255, 266, 277};
    for (const long double gauche : colonnes) {
        const QString debut = QStringLiteral("B %1,%2-").arg(mm(gauche - 30), mm(85 + 5 * n));
        for (const QString& objet : objets)
            QVERIFY2(!objet.startsWith(debut), qPrintable(QStringLiteral("relay %1: %2").arg(n).arg(objet)));
    }
}

} // namespace

class TestFeuilleCoupe : public QObject {
    Q_OBJECT

private:
    QStringList dessiner() { return objetsDessines(feuilleCDFRecto); }
    int id(int n) const { return feuilleCourante.IDFEUILLE * 100 + n; }

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirCoupe();
        ecrireSignatureDeTest(id(2), imageSignature(300, 100, "BMP"));
    }
    void cleanup() {
        feuilleVierge = false;
        feuilleSansScores = false;
    }

    void avantTouteRelais_data();
    void avantTouteRelais();
    void victoireA();
    void victoireX();
    void joueursEnGras_data();
    void joueursEnGras();
    void doubleMixteImpossible();
    void marqueJoueur_data();
    void marqueJoueur();
    void entente();
    void feuilleVierge_();
    void sansScoresIgnore();
    void canvasDejaUtilise();
    void versoStandard();
};

// Before any relay: labels, players and the result box at 0, no relay value, no match points.
void TestFeuilleCoupe::avantTouteRelais_data() {
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("en-tête") << QStringList{"I 48,190-72.87,198.29 8800c6 300x100",
                                            "I 7,5-33,18 cc0020 283x165", "I 265,5-288,18 cc0020 300x167",
                                            "T c148,3 13B |ZOLK|", "T c148,10 10B |CHAMPIONNAT PAR EQUIPES|"};
    QTest::newRow("juge-arbitre et rencontre")
        << QStringList{"L 7,20-142,20 w1",
                       "L 142,20-142,35 w1",
                       "L 142,35-7,35 w1",
                       "L 7,35-7,20 w1",
                       "L 7,25-142,25 w1",
                       "L 7,30-142,30 w1",
                       "L 115,25-115,35 w1",
                       "C 7,20-142,25",
                       dansCadre(7, 20, 142, 25, "6", 'c', "Nom, Prénom, Adresse du Juge-Arbitre"),
                       dansCadre(115, 25, 142, 30, "6", 'c', "N° de licence du JA"),
                       dansCadre(34, 25, 115, 30, "6B", 'c', "MARTIN   Paul"),
                       dansCadre(34, 30, 115, 35, "6", 'c', "Angers   49000"),
                       dansCadre(115, 30, 142, 35, "6", 'c', "4912345"),
                       "L 152,20-288,20 w1",
                       "L 288,20-288,30 w1",
                       "L 152,25-288,25 w1",
                       "L 174,20-174,30 w1",
                       "L 206,20-206,30 w1",
                       "L 223,20-223,30 w1",
                       "L 250,20-250,30 w1",
                       "L 266,20-266,30 w1",
                       dansCadre(152, 20, 174, 25, "6", 'd', "Ligue : "),
                       dansCadre(174, 20, 206, 25, "6B", 'c', "PAYS DE LA LOIRE"),
                       dansCadre(206, 20, 223, 25, "6", 'd', "Niveau : "),
                       dansCadre(250, 20, 266, 25, "6", 'd', "Date : "),
                       dansCadre(266, 20, 288, 25, "6B", 'c', "12/10/2025"),
                       dansCadre(152, 25, 174, 30, "6", 'd', "Poule ou Niveau : "),
                       dansCadre(174, 25, 206, 30, "6B", 'c', " B "),
                       dansCadre(206, 25, 223, 30, "6", 'd', "Rencontre : "),
                       dansCadre(223, 25, 250, 30, "6B", 'c', "MASCULIN"),
                       dansCadre(250, 25, 266, 30, "6", 'd', "Heure : "),
                       dansCadre(266, 25, 288, 30, "6B", 'c', "14H30")};
    QTest::newRow("équipes") << QStringList{"L 7,37-142,37 w4",
                                            "L 142,37-142,77 w4",
                                            "L 142,77-7,77 w4",
                                            "L 7,77-7,37 w4",
                                            "L 7,42-142,42 w1",
                                            "L 7,72-142,72 w1",
                                            "L 34,37-34,77 w1",
                                            "L 93,42-93,77 w1",
                                            "L 108,42-108,77 w1",
                                            "L 115,42-115,77 w1",
                                            "L 132,42-132,77 w1",
                                            "L 152,37-288,37 w4",
                                            "L 288,37-288,77 w4",
                                            "L 152,42-288,42 w1",
                                            "L 179,37-179,77 w1",
                                            "L 238,42-238,77 w1",
                                            "L 253,42-253,77 w1",
                                            "L 260,42-260,77 w1",
                                            "L 277,42-277,77 w1",
                                            dansCadre(7, 37, 13, 42, "6", 'c', "N°"),
                                            dansCadre(34, 37, 115, 42, "6", 'g', "Association"),
                                            dansCadre(34, 37, 115, 42, "6", 'd', "N°équipe"),
                                            dansCadre(7, 42, 34, 47, "6", 'c', "N° licence"),
                                            dansCadre(34, 42, 93, 47, "6", 'c', " NOM - PRENOM"),
                                            dansCadre(93, 42, 110, 47, "6", 'c', "Points / Clt"),
                                            dansCadre(108, 42, 115, 47, "6", 'c', "Cat"),
                                            dansCadre(115, 42, 132, 47, "6", 'c', "Muté / Etranger"),
                                            dansCadre(132, 42, 142, 47, "6", 'c', "Cartons"),
                                            dansCadre(277, 42, 287, 47, "6", 'c', "Cartons"),
                                            dansCadre(13, 37, 34, 42, "6B", 'c', "4901"),
                                            dansCadre(45, 37, 106, 42, "6B", 'c', "PING ANGERS"),
                                            dansCadre(115, 37, 120, 42, "6B", 'c', "1"),
                                            dansCadre(7, 47, 34, 52, "6B", 'c', "4911111"),
                                            dansCadre(35, 47, 42, 52, "6B", 'c', "D1A"),
                                            dansCadre(43, 47, 93, 52, "6B", 'g', "ROSE Anne"),
                                            dansCadre(93, 47, 108, 52, "6B", 'c', "1523"),
                                            dansCadre(93, 52, 108, 57, "5B", 'c', "980 / 9"),
                                            dansCadre(108, 47, 115, 52, "6B", 'c', "S"),
                                            dansCadre(132, 47, 142, 52, "6B", 'c', "J"),
                                            dansCadre(35, 72, 42, 77, "6B", 'c', "M3A"),
                                            dansCadre(180, 47, 187, 52, "6B", 'c', "D1X"),
                                            dansCadre(188, 72, 238, 77, "6B", 'g', "ROUX Gil"),
                                            dansCadre(158, 37, 179, 42, "6B", 'c', "4902")};
    QTest::newRow("grille des relais")
        << QStringList{"L 7,80-288,80 w4",
                       "L 288,80-288,175 w4",
                       "L 288,175-7,175 w4",
                       "L 7,175-7,80 w4",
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
                       dansCadre(7, 80, 29, 85, "6B", 'c', "Score"),
                       dansCadre(7, 85, 18, 90, "6B", 'c', "A"),
                       dansCadre(18, 85, 29, 90, "6B", 'c', "X"),
                       dansCadre(29, 80, 245, 90, "6B", 'c', "ORDRE DES PARTIES"),
                       dansCadre(245, 80, 266, 85, "6B", 'c', "Relais gagné"),
                       dansCadre(266, 80, 288, 85, "6B", 'c', "Cumul score"),
                       dansCadre(245, 85, 255.5L, 90, "6B", 'c', "A"),
                       dansCadre(255.5L, 85, 266, 90, "6B", 'c', "X"),
                       dansCadre(266, 85, 277, 90, "6B", 'c', "A"),
                       dansCadre(277, 85, 288, 90, "6B", 'c', "X")};
    QTest::newRow("relais") << QStringList{dansCadre(29, 90, 45, 95, "6", 'c', "1er relais"),
                                           "B 45,90-61,95 5 c m |Db mixte sénior|",
                                           dansCadre(61, 90, 70, 95, "6", 'c', "DXSA"),
                                           dansCadre(145, 90, 155, 95, "6", 'c', "contre"),
                                           dansCadre(160, 90, 169, 95, "6", 'c', "DXSX"),
                                           dansCadre(70, 90, 145, 95, "6", 'g', "PAUL Marc / ROSE Anne"),
                                           dansCadre(169, 90, 242, 95, "6", 'g', "GRIS Leo / VERT Ida"),
                                           dansCadre(29, 95, 45, 100, "6", 'c', "2e relais"),
                                           dansCadre(45, 95, 61, 100, "6", 'c', "N°3 masculin"),
                                           dansCadre(61, 95, 70, 100, "6", 'c', "M3A"),
                                           dansCadre(70, 95, 145, 100, "6", 'g', "LUC Max"),
                                           dansCadre(45, 100, 61, 105, "6", 'c', "N°3 féminin"),
                                           dansCadre(70, 100, 145, 105, "6", 'g', "IRIS Lou"),
                                           "B 45,105-61,110 5 c m |Db jeune masc.|",
                                           dansCadre(61, 105, 70, 110, "6", 'c', "DJMA"),
                                           dansCadre(70, 105, 145, 110, "6", 'g', "LUC Max / JEAN Tom"),
                                           dansCadre(169, 105, 242, 110, "6", 'g', "ROUX Gil / BRUN Noe"),
                                           dansCadre(45, 110, 61, 115, "6", 'c', "N°2 masculin"),
                                           dansCadre(45, 115, 61, 120, "6", 'c', "N°2 féminin"),
                                           dansCadre(45, 120, 61, 125, "6", 'c', "Db jeune fém."),
                                           dansCadre(61, 120, 70, 125, "6", 'c', "DJFA"),
                                           dansCadre(70, 120, 145, 125, "6", 'g', "IRIS Lou / LILA Zoe"),
                                           dansCadre(169, 120, 242, 125, "6", 'g', "BLANC Mia / NOIR Eva"),
                                           dansCadre(45, 125, 61, 130, "6", 'c', "N°1 féminin"),
                                           dansCadre(29, 130, 45, 135, "6", 'c', "9e relais"),
                                           dansCadre(45, 130, 61, 135, "6", 'c', "N°1 masculin"),
                                           dansCadre(61, 130, 70, 135, "6", 'c', "M1A"),
                                           dansCadre(160, 130, 169, 135, "6", 'c', "M1X"),
                                           dansCadre(70, 130, 145, 135, "6", 'g', "PAUL Marc"),
                                           dansCadre(29, 135, 45, 140, "6", 'c', "10e relais"),
                                           dansCadre(61, 135, 70, 140, "6", 'c', "DXSA"),
                                           dansCadre(29, 170, 45, 175, "6", 'c', "17e relais"),
                                           dansCadre(45, 170, 61, 175, "6", 'c', "N°1 féminin"),
                                           dansCadre(61, 170, 70, 175, "6", 'c', "D1A"),
                                           dansCadre(160, 170, 169, 175, "6", 'c', "D1X"),
                                           dansCadre(70, 170, 145, 175, "6", 'g', "ROSE Anne")};
    QTest::newRow("bas de page") << QStringList{
        "L 40,180-127,180 w1",
        "L 127,180-127,204 w1",
        "L 83,180-83,204 w1",
        dansCadre(40, 180, 83, 184, "5", 'c', "Capitaine équipe A"),
        dansCadre(83, 180, 127, 184, "5", 'c', "Capitaine équipe X"),
        dansCadre(40, 183, 83, 187, "5", 'c', "DURAND Marc"),
        dansCadre(40, 186, 83, 190, "5", 'c', "N° licence 4933333"),
        dansCadre(83, 186, 127, 190, "5", 'c', "N° licence "),
        dansCadre(40, 200, 83, 204, "5", 'c', "Signature à la fin de la rencontre", 'b'),
        dansCadre(245, 180, 288, 184, "5", 'c', "Signature du juge arbitre"),
        "L 132,180-240,180 w1",
        "L 207,180-207,204 w1",
        "L 218,180-218,204 w1",
        "L 229,180-229,204 w1",
        "L 132,188-240,188 w1",
        "L 132,196-240,196 w1",
        dansCadre(132, 180, 207, 188, "6", 'c', "Association"),
        dansCadre(207, 180, 218, 188, "6", 'c', "Score"),
        dansCadre(218, 180, 229, 185, "6", 'c', "Relais"),
        dansCadre(218, 183, 229, 188, "6", 'c', "gagnés"),
        dansCadre(229, 180, 240, 185, "6", 'c', "Points"),
        dansCadre(229, 183, 240, 188, "6", 'c', "rencontre"),
        dansCadre(132, 188, 207, 196, "6B", 'c', "PING ANGERS  1"),
        dansCadre(132, 196, 207, 204, "6B", 'c', "TT CHOLET  2"),
        dansCadre(207, 188, 218, 196, "6B", 'c', "0"),
        dansCadre(207, 196, 218, 204, "6B", 'c', "0"),
        dansCadre(218, 188, 229, 196, "6B", 'c', "0"),
        dansCadre(218, 196, 229, 204, "6B", 'c', "0"),
        "L 7,180-18,180 w1",
        "L 7,186.6-18,186.6 w1",
        "L 18,193.3-18,197.3 w1",
        "L 18,204-7,204 w1",
        dansCadre(19, 180, 39, 184, "5", 'g', "Réserves"),
        dansCadre(19, 186.6L, 39, 190.6L, "5", 'g', "Réclamations"),
        dansCadre(19, 193.3L, 39, 197.3L, "5", 'g', "Cartons"),
        dansCadre(19, 200, 39, 204, "5", 'g', "Rapport JA"),
        dansCadre(7, 193.3L, 18, 197.3L, "5", 'c', "X")};
}

void TestFeuilleCoupe::avantTouteRelais() {
    QFETCH(QStringList, attendus);
    // A cup sheet shows no padlock, even blocked.
    feuilleCourante.VERROU = 2;
    const QStringList objets = dessiner();
    verifierContient(objets, attendus);
    for (int n = 1; n <= 17; ++n)
        verifierRelaisVide(objets, n);
    for (const QString& objet : objets)
        QVERIFY2(!objet.startsWith(QLatin1String("B 199,188-270,196")) &&
                     !objet.contains(QLatin1String("256x256")),
                 qPrintable(objet));
}

// Side A leads 99 to 73 after relay 12, six relays won to four (two drawn): three match points to
// one; relays 13 to 17 keep their labels and players but show no number.
void TestFeuilleCoupe::victoireA() {
    saisirRelais({{11, 2},
                  {11, 3},
                  {11, 1},
                  {11, 2},
                  {11, 3},
                  {11, 2},
                  {5, 11},
                  {6, 11},
                  {4, 11},
                  {2, 11},
                  {8, 8},
                  {8, 8}});
    const QStringList objets = dessiner();
    verifierContient(objets, valeursRelais(1, {"11", "2", "1", "0", "11", "2"}));
    verifierContient(objets, valeursRelais(12, {"8", "8", "0", "0", "99", "73"}));
    verifierContient(
        objets,
        {dansCadre(207, 188, 218, 196, "6B", 'c', "99"), dansCadre(207, 196, 218, 204, "6B", 'c', "73"),
         dansCadre(218, 188, 229, 196, "6B", 'c', "6"), dansCadre(218, 196, 229, 204, "6B", 'c', "4"),
         dansCadre(229, 188, 240, 196, "6B", 'c', "3"), dansCadre(229, 196, 240, 204, "6B", 'c', "1"),
         dansCadre(29, 150, 45, 155, "6", 'c', "13e relais"),
         dansCadre(70, 150, 145, 155, "6", 'g', "LUC Max / JEAN Tom")});
    for (int n = 13; n <= 17; ++n)
        verifierRelaisVide(objets, n);
}

void TestFeuilleCoupe::victoireX() {
    saisirRelais({{5, 11}, {5, 11}, {5, 11}, {5, 11}, {5, 11}, {5, 11}, {5, 11}, {5, 11}, {5, 11}});
    verifierContient(
        dessiner(),
        {dansCadre(207, 188, 218, 196, "6B", 'c', "45"), dansCadre(207, 196, 218, 204, "6B", 'c', "99"),
         dansCadre(218, 188, 229, 196, "6B", 'c', "0"), dansCadre(218, 196, 229, 204, "6B", 'c', "9"),
         dansCadre(229, 188, 240, 196, "6B", 'c', "1"), dansCadre(229, 196, 240, 204, "6B", 'c', "3")});
}

// The side that scored more points in a relay has its players in bold; equal points leave both
// plain.
void TestFeuilleCoupe::joueursEnGras_data() {
    QTest::addColumn<int>("pointsA");
    QTest::addColumn<int>("pointsX");
    QTest::addColumn<QString>("policeA");
    QTest::addColumn<QString>("policeX");
    QTest::newRow("9 contre 5") << 9 << 5 << "6B"
                                << "6";
    QTest::newRow("5 contre 5") << 5 << 5 << "6"
                                << "6";
    QTest::newRow("3 contre 8") << 3 << 8 << "6"
                                << "6B";
}

void TestFeuilleCoupe::joueursEnGras() {
    QFETCH(int, pointsA);
    QFETCH(int, pointsX);
    QFETCH(QString, policeA);
    QFETCH(QString, policeX);
    saisirRelais({{pointsA, pointsX}});
    verifierContient(dessiner(), {dansCadre(70, 90, 145, 95, policeA, 'g', "PAUL Marc / ROSE Anne"),
                                  dansCadre(169, 90, 242, 95, policeX, 'g', "GRIS Leo / VERT Ida"),
                                  dansCadre(70, 95, 145, 100, "6", 'g', "LUC Max")});
}

// Side A has no adult woman: its mixed double cannot be formed, the codes stay.
void TestFeuilleCoupe::doubleMixteImpossible() {
    joueursFeuille[0].CATEGORIEADMINISTRATIVE = QStringLiteral("J1");
    verifierContient(dessiner(),
                     {dansCadre(70, 90, 145, 95, "6", 'g', ""), dansCadre(70, 135, 145, 140, "6", 'g', ""),
                      dansCadre(61, 90, 70, 95, "6", 'c', "DXSA"),
                      dansCadre(160, 90, 169, 95, "6", 'c', "DXSX"),
                      dansCadre(61, 135, 70, 140, "6", 'c', "DXSA"),
                      dansCadre(169, 90, 242, 95, "6", 'g', "GRIS Leo / VERT Ida")});
}

// Transferred below 365 days, foreign unless "F" or beginning with "C", on both sides alike; a
// date that cannot be read leaves the player not transferred.
void TestFeuilleCoupe::marqueJoueur_data() {
    QTest::addColumn<int>("cote");
    QTest::addColumn<QString>("mutation");
    QTest::addColumn<QString>("nationalite");
    QTest::addColumn<QString>("marque");
    QTest::newRow("f") << 0 << ""
                       << "f"
                       << "";
    QTest::newRow("CH") << 0 << ""
                        << "CH"
                        << "";
    QTest::newRow("E") << 0 << ""
                       << "E"
                       << "E";
    QTest::newRow("FRA côté X") << 1 << ""
                                << "FRA"
                                << "E";
    QTest::newRow("364 jours") << 0 << "13/10/2024"
                               << ""
                               << "M";
    QTest::newRow("365 jours") << 0 << "12/10/2024"
                               << ""
                               << "";
    QTest::newRow("muté et étranger") << 1 << "04/07/2025"
                                      << "E"
                                      << "M / E";
    QTest::newRow("date illisible") << 0 << "2025-07-04"
                                    << ""
                                    << "";
}

void TestFeuilleCoupe::marqueJoueur() {
    QFETCH(int, cote);
    QFETCH(QString, mutation);
    QFETCH(QString, nationalite);
    QFETCH(QString, marque);
    joueursFeuille[cote * 6].DATEMUTATIONJOUEUR = mutation;
    joueursFeuille[cote * 6].NATIONALITEJOUEUR = nationalite;
    // The page is drawn to its end whatever the date.
    verifierContient(dessiner(), {dansCadre(115 + 145 * cote, 47, 132 + 145 * cote, 52, "6B", 'c', marque),
                                  dansCadre(19, 200, 39, 204, "5", 'g', "Rapport JA")});
}

// A joint team's club numbers are written smaller.
void TestFeuilleCoupe::entente() {
    equipesFeuille[1].NUMEROENTENTE = QStringLiteral("4903");
    equipesFeuille[1].NOMENTENTE = QStringLiteral("CHOLET NORD");
    verifierContient(dessiner(), {dansCadre(158, 37, 179, 42, "5B", 'c', "4902 / 4903"),
                                  dansCadre(190, 37, 251, 42, "6B", 'c', "TT CHOLET / CHOLET NORD"),
                                  dansCadre(132, 196, 207, 204, "6B", 'c', "TT CHOLET / CHOLET NORD  2")});
}

// The blank sheet: frames, titles, relay labels, kinds, codes and "contre", the heading and the
// title, "N° licence " under each captain; nothing of the match.
void TestFeuilleCoupe::feuilleVierge_() {
    saisirRelais({{11, 2}});
    feuilleVierge = true;
    const QStringList objets = dessiner();
    verifierContient(objets, {"T c148,10 10B |CHAMPIONNAT PAR EQUIPES|", "L 7,80-288,80 w4",
                              dansCadre(29, 90, 45, 95, "6", 'c', "1er relais"),
                              dansCadre(61, 90, 70, 95, "6", 'c', "DXSA"),
                              dansCadre(145, 170, 155, 175, "6", 'c', "contre"),
                              dansCadre(40, 186, 83, 190, "5", 'c', "N° licence "),
                              dansCadre(83, 186, 127, 190, "5", 'c', "N° licence "),
                              dansCadre(152, 20, 174, 25, "6", 'd', "Ligue : "),
                              dansCadre(229, 180, 240, 185, "6", 'c', "Points")});
    verifierRelaisVide(objets, 1);
    verifierAbsents(objets, {dansCadre(35, 47, 42, 52, "6B", 'c', "D1A"),
                             dansCadre(207, 188, 218, 196, "6B", 'c', "0"),
                             dansCadre(7, 193.3L, 18, 197.3L, "5", 'c', "X"),
                             dansCadre(174, 20, 206, 25, "6B", 'c', "PAYS DE LA LOIRE")});
    verifierAucunTexteContenant(objets, QStringLiteral("ROSE"));
    verifierAucunTexteContenant(objets, QStringLiteral("MARTIN"));
    verifierAucunTexteContenant(objets, QStringLiteral("PING ANGERS"));
    verifierAucuneImageSignature(objets);
}

// The cup sheet has no print mode without scores: its front page is drawn whole.
void TestFeuilleCoupe::sansScoresIgnore() {
    saisirRelais({{11, 2}});
    const QStringList attendu = dessiner();
    feuilleSansScores = true;
    QCOMPARE(dessiner(), attendu);
}

// The page sets everything it draws with: a canvas left otherwise by an earlier page gives the
// same objects.
void TestFeuilleCoupe::canvasDejaUtilise() {
    saisirRelais({{11, 2}});
    ecrireSignatureDeTest(id(1), imageSignature(300, 100, "BMP"));
    const QStringList attendu = dessiner();
    QCOMPARE(objetsDessines(feuilleCDFRecto, true), attendu);
}

// The back of a cup sheet is the standard back page: its umpires block, and a card given to side
// X's third man (the sixth position) with his licence.
void TestFeuilleCoupe::versoStandard() {
    viderIncidentsDeTest();
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("ROUX Gil");
    carton.JAUNE = 1;
    carton.NROEQUIPE = 1;
    carton.NROJOUEUR = 5;
    ecrireCarton(carton, id(0));
    verifierContient(objetsDessines(feuilleCouranteVerso),
                     {"B 6,169-146,173 8B c m |ARBITRES|", "B 8,22-53,28 8 g m |ROUX Gil|",
                      QStringLiteral("B 55,22-98,28 8 g m |%1|").arg(joueursFeuille[11].NUMEROLICENCEJOUEUR),
                      "B 98,22-110,28 8 c m |X|"});
    QVERIFY(!joueursFeuille[11].NUMEROLICENCEJOUEUR.isEmpty());
}

QTEST_MAIN(TestFeuilleCoupe)
#include "tst_feuillecoupe.moc"
