// The professional-league front page in PDF, its recorded calls checked against the layout tables.

#include "PagePDF.h"

#include "data/Enregistrements.h"
#include "pdf/FeuillesPDF.h"

#include <QtTest>

class TestFeuilleProRectoPDF : public QObject {
    Q_OBJECT

private:
    QStringList dessiner() { return appelsPage(feuilleProRectoPDF); }
    int id(int n) const { return feuilleCourante.IDFEUILLE * 100 + n; }

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(6500, 0);
    }
    void cleanup() { feuilleVierge = false; }

    void recto_data();
    void recto();
    void division_data();
    void division();
    void partiesNonComptees();
    void remplacant();
    void joueurAbsent();
    void marques_data();
    void marques();
    void presentationDeux();
    void rectoVierge();
    void signature();
};

// A played sheet (game 4 not entered), zone by zone.
void TestFeuilleProRectoPDF::recto_data() {
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("en-tête et juge-arbitre")
        << QStringList{"B 10,2-280,8 78B 5 |ZOLK|",
                       "B 10,6-280,12 72B 5 |CHAMPIONNAT PAR EQUIPES|",
                       "I 12,2-34,15 283x165",
                       "I 257,2-280,15 300x167",
                       "R 10,20-142,40 w1 blanc",
                       "L 10,25-142,25 w1",
                       "L 10,30-142,30 w1",
                       "L 10,35-142,35 w1",
                       "L 88,35-88,40 w1",
                       "B 10,19-142,26 48B 5 |Nom, Prénom, Adresse du Juge-Arbitre :|",
                       "B 89,34-142,41 48B 4 |N° Licence du JA :|",
                       "B 11,24-142,31 48B 4 |MARTIN   Paul|",
                       "B 11,29-142,36 48B 4 |Angers|",
                       "B 11,34-87,41 48B 4 |49000|",
                       "B 115,34-141,41 48B 5 |4912345|"};
    QTest::newRow("rencontre") << QStringList{
        "R 152,20-284,40 w1 blanc", "L 152,30-284,30 w1", "L 191,30-191,40 w1", "L 230,20-230,40 w1",
        "L 257,20-257,40 w1", "L 270.5,20-270.5,30 w1",
        "B 153,21.5-229,28.5 48B 4 |Lieu de rencontre : Salle Jean Moulin|",
        "B 153,31.5-190,38.5 48B 4 |Date : 12/10/2025|", "B 192,31.5-229,38.5 48B 4 |Heure : 14h30|",
        "B 230,21.5-257,28.5 48B 5 |PRO|", "B 257,21.5-270.5,28.5 48B 5 |A|",
        "B 270.5,21.5-284,28.5 48B 5 |B|", "B 230,31.5-257,38.5 48B 5 |Masculin|",
        "B 257,31.5-284,38.5 48B 5 |Féminin|",
        // Men: the women's box is crossed.
        "L 257,40-284,30 w1", "L 257,30-284,40 w1"};
    QTest::newRow("équipe A") << QStringList{"R 10,55-142,60 w1 invisible gris",
                                             "R 10,50-142,80 w10 vide",
                                             "L 10,55-142,55 w1",
                                             "L 10,75-142,75 w1",
                                             "L 49,50-49,80 w1",
                                             "L 103,55-103,80 w1",
                                             "L 116,55-116,80 w1",
                                             "L 129,55-129,80 w1",
                                             "B 10,54-49,61 48B 5 |N° Licence|",
                                             "B 50,54-103,61 48B 4 |NOM - PRENOM|",
                                             "B 103,54-116,61 48B 5 |Points|",
                                             "B 129,54-142,61 48B 5 |Cartons|",
                                             "B 117,54-128,61 30 5 |Muté\rEtranger|",
                                             "B 11,49-48,56 48B 4 |N° 4901|",
                                             "B 50,49-141,56 48B 4 |association : PING ANGERS  1|",
                                             "B 11,59-49,66 48B 4 |4911111|",
                                             "B 50,59-102,66 48B 4 |A   DUPONT  Jean|",
                                             "B 104,59-115,66 36B 6 |1523 / 12|",
                                             "B 130,59-141,66 48B 5 |J|",
                                             "B 50,74-102,81 48B 4 |Rpt   JOUEUR3  A|"};
    QTest::newRow("équipe X") << QStringList{
        "R 152,55-284,60 w1 invisible gris", "R 152,50-284,80 w10 vide", "B 153,49-190,56 48B 4 |N° 4902|",
        "B 192,49-283,56 48B 4 |association : TT CHOLET  2|", "B 192,74-244,81 48B 4 |Rpt   ADVERSE3  B|"};
    QTest::newRow("grille") << QStringList{"R 10,100-284,110 w1 invisible gris",
                                           "R 186,140-258,145 w1 invisible gris",
                                           "R 10,100-284,140 w1 vide",
                                           "L 186,140-186,145 w1",
                                           "L 186,145-284,145 w1",
                                           "L 284,145-284,140 w1",
                                           "L 23,105-23,140 w1",
                                           "L 62,105-62,140 w1",
                                           "L 75,100-75,140 w1",
                                           "L 10,105-75,105 w1",
                                           "L 10,110-284,110 w1",
                                           "L 10,140-284,140 w1",
                                           "L 258,100-258,145 w1",
                                           "L 271,105-271,145 w1",
                                           "L 258,105-284,105 w1",
                                           "B 10,99-75,106 48B 5 |SCORES|",
                                           "B 11,106-22,110 36B 5 |1|",
                                           "B 63,106-74,110 36B 5 |5|",
                                           "B 76,99-257,111 60B 5 |ORDRE DES PARTIES|",
                                           "B 259,99-283,106 48B 5 |POINTS|",
                                           "B 76,109-257,116 48 5 |contre|",
                                           "B 76,115-257,120 48 5 |\"|",
                                           "B 76,135-257,140 48 5 |\"|",
                                           "B 76,140-257,145 48 6 |TOTAL DES POINTS DE CHAQUE EQUIPE|"};
    QTest::newRow("parties") << QStringList{
        "B 5,111-9,116 30 6 |1|",
        // Side A's letters are plain and stand 1 mm higher.
        "B 76,109-155,116 48 4 |A|", "B 90,110-155,115 48B 4 |DUPONT  Jean|", "B 175,110-257,115 48B 4 |Y|",
        "B 190,110-257,115 48 4 |LEROY  Anne|", "B 76,134-155,141 48 4 |B|",
        "B 190,130-257,135 48B 4 |LEROY  Anne|"};
    QTest::newRow("scores") << QStringList{
        "B 11,110-22,115 48B 5 |07|", "B 24,110-35,115 48B 5 |-09|", "L 49,115-62,110 w1",
        "B 259,110-270,115 48B 5 |1|", "B 272,110-283,115 48B 5 |0|",
        // Game 4 not entered.
        "L 10,130-23,125 w1", "L 62,130-75,125 w1", "L 258,130-271,125 w1", "L 271,130-284,125 w1",
        "B 259,140-270,145 48B 5 |03|", "B 272,140-283,145 48B 5 |-01|"};
    QTest::newRow("bas") << QStringList{"R 10,160-23,176 w1 vide",
                                        "L 10,164-23,164 w1",
                                        "L 10,172-23,172 w1",
                                        "B 24,159-48,165 48 4 |Réserves|",
                                        "B 24,163-48,169 48 4 |Réclamations|",
                                        "B 24,167-48,173 48 4 |Cartons|",
                                        "B 24,171-48,177 48 4 |Rapport JA|",
                                        "B 10,167-23,173 48 5 |X|",
                                        "R 48,160-218,176 w6 vide",
                                        "L 88,160-88,176 w6",
                                        "L 128,160-128,176 w6",
                                        "L 188,160-188,176 w6",
                                        "L 198,160-198,176 w6",
                                        "L 208,160-208,176 w6",
                                        "L 128,168-218,168 w6",
                                        "I 226,165-249.23,172.74 300x100",
                                        "I 62,165-85.23,172.74 300x100",
                                        "I 102,165-125.23,172.74 300x100",
                                        "B 50,159-88,165 48B 4 |Capitaine équipe A|",
                                        "B 90,159-128,165 48B 4 |Capitaine équipe X|",
                                        "B 220,159-270,165 48B 4 |Signature du Juge Arbitre|",
                                        "B 50,171-88,177 36 4 |Signature|",
                                        "B 90,171-128,177 36 4 |Signature|",
                                        "B 50,163-88,169 36 4 |DURAND Marc|",
                                        "B 50,167-88,173 36 4 |4933333|",
                                        "B 90,163-128,169 36 4 |PETIT Lucie|",
                                        "B 129,161-188,168 48B 4 |PING ANGERS  1|",
                                        "B 129,169-188,176 48B 4 |TT CHOLET  2|",
                                        "B 188,161-198,168 48B 5 |03|",
                                        "B 198,161.5-208,168 36 5 |9|",
                                        "B 208,161.5-218,168 36 5 |180|",
                                        "R 258,160-284,176 w10 vide",
                                        "L 271,160-271,176 w10",
                                        "B 272,159-283,165 36B 5 |Phase|",
                                        "B 272,163-283,177 48B 5 |N° 2|",
                                        "B 259,159-270,165 36B 5 |Journée|",
                                        "B 259,163-270,177 48B 5 |N° 3|"};
    QTest::newRow("pied") << QStringList{
        "B 10,190-277,196 36 5 |ZOLK - 14 avenue des Sports - BP 208 - 49002 Angers Cedex|",
        "B 10,86.33-284,103 48 5 |Avant le commencement de la rencontre, l'attribution des lettres A B C et "
        "X Y Z "
        "est faite par tirage au sort.\rChaque capitaine présente ensuite son équipe au Juge-Arbitre en "
        "désignant "
        "ses joueurs par une des trois lettres dont il est le bénéficiaire.|",
        "B 10,150-284,165 48 5 |La feuille de rencontre est expédiée par le club qui reçoit.|"};
}

void TestFeuilleProRectoPDF::recto() {
    QFETCH(QStringList, attendus);
    verifierContient(dessiner(), attendus);
}

// Only "A" exactly crosses the "B" box; any other division crosses the "A" box.
void TestFeuilleProRectoPDF::division_data() {
    QTest::addColumn<QString>("division");
    QTest::addColumn<QString>("gauche");
    QTest::addColumn<QString>("droite");
    QTest::newRow("A") << "A"
                       << "270.5"
                       << "284";
    QTest::newRow("a") << "a"
                       << "257"
                       << "270.5";
    QTest::newRow("B") << "B"
                       << "257"
                       << "270.5";
    QTest::newRow("vide") << ""
                          << "257"
                          << "270.5";
}

void TestFeuilleProRectoPDF::division() {
    QFETCH(QString, division);
    QFETCH(QString, gauche);
    QFETCH(QString, droite);
    feuilleCourante.DIVISIONRENCONTRE = division;
    feuilleCourante.GENRERENCONTRE = QStringLiteral("Féminin");
    const QStringList appels = dessiner();
    verifierContient(appels, {QStringLiteral("L %1,30-%2,20 w1").arg(gauche, droite),
                              QStringLiteral("L %1,20-%2,30 w1").arg(gauche, droite),
                              // Not men: the men's box is crossed.
                              "L 230,40-257,30 w1", "L 230,30-257,40 w1"});
    const QString autre = gauche == QLatin1String("257") ? QStringLiteral("270.5,30-284,20")
                                                         : QStringLiteral("257,30-270.5,20");
    verifierAbsents(appels, {QStringLiteral("L %1 w1").arg(autre)});
}

// Decided after game 3, last game entered then 5: rows 4 and 5 red, their points crossed in red;
// each game's number takes the colour of the row before it, so 5 and 6 are red and 4 black.
void TestFeuilleProRectoPDF::partiesNonComptees() {
    feuilleCourante.SCOREACQUIS = 3;
    feuilleCourante.PARTIENONCOMPTABILISEE = 5;
    scoresFeuille[3] = score({"05", "06", "07"}, 1, 0);
    const QStringList appels = dessiner();
    verifierContient(appels, {"B 5,126-9,131 30 6 |4|", "B 5,131-9,136 30 6 |5| rouge",
                              "B 5,136-9,141 30 6 |6| rouge", "B 76,124-155,131 48 4 |A| rouge",
                              "B 11,125-22,130 48B 5 |05| rouge", "L 258,130-271,125 w1 rouge",
                              "L 271,130-258,125 w1 rouge", "L 271,130-284,125 w1 rouge",
                              "L 284,130-271,125 w1 rouge", "B 76,129-155,136 48 4 |C| rouge",
                              "L 258,135-271,130 w1 rouge", "B 76,134-155,141 48 4 |B|",
                              "B 259,135-270,140 48B 5 |1|", "B 259,140-270,145 48B 5 |03|"});
    verifierAbsents(appels, {"B 259,125-270,130 48B 5 |1| rouge", "B 259,125-270,130 48B 5 |1|"});
}

// Side X's substitute comes in from game 5: he takes the place of the scheduled player there.
void TestFeuilleProRectoPDF::remplacant() {
    typeEquipe x = lireEquipe(id(1));
    x.DOUBLE1 = QStringLiteral("5");
    ecrireEquipe(x, id(1));
    const QStringList appels = dessiner();
    verifierContient(appels, {"B 190,130-257,135 48B 4 |ADVERSE3 B|", "B 190,135-257,140 48 4 |ADVERSE2  B|",
                              "B 90,130-155,135 48 4 |JOUEUR2  A|"});
}

void TestFeuilleProRectoPDF::joueurAbsent() {
    joueursFeuille[1].NOMJOUEUR = QStringLiteral("Absent");
    joueursFeuille[1].PRENOMJOUEUR.clear();
    ecrireJoueurEquipe(joueursFeuille[1], joueursFeuille[1].IDJOUEUREQUIPE);
    verifierContient(dessiner(), {"B 50,64-102,71 48B 4 |B   Absent|", "B 90,115-155,120 48B 4 ||"});
}

void TestFeuilleProRectoPDF::marques_data() {
    QTest::addColumn<int>("joueur");
    QTest::addColumn<QString>("nationalite");
    QTest::addColumn<QString>("mutation");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("A FRA") << 0 << "FRA"
                           << ""
                           << "B 117,59-128,66 48B 5 |E|";
    QTest::newRow("X FRA") << 6 << "FRA"
                           << ""
                           << "B 259,59-270,66 48B 5 ||";
    QTest::newRow("CH") << 0 << "CH"
                        << ""
                        << "B 117,59-128,66 48B 5 |C.E. |";
    QTest::newRow("CH muté") << 0 << "CH"
                             << "01/10/2025"
                             << "B 117,59-128,66 36B 5 |M C.E. |";
}

void TestFeuilleProRectoPDF::marques() {
    QFETCH(int, joueur);
    QFETCH(QString, nationalite);
    QFETCH(QString, mutation);
    QFETCH(QString, attendu);
    joueursFeuille[joueur].NATIONALITEJOUEUR = nationalite;
    joueursFeuille[joueur].DATEMUTATIONJOUEUR = mutation;
    verifierContient(dessiner(), {attendu});
}

// Presentation 2: the total alone in the 205-218 column, and the day box alone.
void TestFeuilleProRectoPDF::presentationDeux() {
    feuilleCourante.PRESENTATION = 2;
    const QStringList appels = dessiner();
    verifierContient(appels, {"L 205,160-205,176 w6", "B 208,160-218,168 48B 5 |3|",
                              "B 208,168-218,176 48B 5 |-1|", "R 271,160-284,176 w10 vide",
                              "B 272,159-283,165 36B 5 |Journée|", "B 272,163-283,177 48B 5 |N° 3|"});
    verifierAbsents(
        appels, {"L 188,160-188,176 w6", "B 198,161.5-208,168 36 5 |9|", "B 272,159-283,165 36B 5 |Phase|"});
}

// In blank mode only the players of the game rows are left out.
void TestFeuilleProRectoPDF::rectoVierge() {
    feuilleVierge = true;
    const QStringList appels = dessiner();
    verifierContient(appels, {"B 76,109-155,116 48 4 |A|", "B 50,59-102,66 48B 4 |A   DUPONT  Jean|",
                              "B 11,110-22,115 48B 5 |07|", "I 62,165-85.23,172.74 300x100"});
    verifierAbsents(appels,
                    {"B 90,110-155,115 48B 4 |DUPONT  Jean|", "B 190,110-257,115 48 4 |LEROY  Anne|"});
}

// 200 × 100 pixels at 600 per inch: k = min(590 / 200, 330 / 100) / 25.4, about 23.2 × 11.6 mm.
void TestFeuilleProRectoPDF::signature() {
    ecrireSignatureDeTest(id(2), imageSignature(200, 100, "BMP"));
    verifierContient(dessiner(), {"I 62,165-85.23,176.61 200x100"});
}

QTEST_MAIN(TestFeuilleProRectoPDF)
#include "tst_feuilleprorectopdf.moc"
