// The standard front page in PDF, its recorded calls checked against the layout tables.

#include "PagePDF.h"

#include "data/Enregistrements.h"
#include "pdf/FeuillesPDF.h"

#include <QtTest>

class TestFeuilleCouranteRectoPDF : public QObject {
    Q_OBJECT

private:
    QStringList dessiner() { return appelsPage(feuilleCouranteRectoPDF); }
    int id(int n) const { return feuilleCourante.IDFEUILLE * 100 + n; }

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(205, 0);
    }
    void cleanup() { feuilleVierge = false; }

    void recto_data();
    void recto();
    void formats_data();
    void formats();
    void partiesNonComptees();
    void partieNonJouee();
    void doubleChoisi();
    void joueurAbsent();
    void marques_data();
    void marques();
    void phaseVide();
    void genre_data();
    void genre();
    void equipeRecevanteX();
    void signatureAgrandie();
    void resolution300();
};

// A played sheet of format 205 (two players a side, five games; game 4 not entered), with the
// cards column, zone by zone.
void TestFeuilleCouranteRectoPDF::recto_data() {
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("en-tête") << QStringList{"B 10,2-280,8 78B 5 |ZOLK|",
                                            "B 10,6-280,12 72B 5 |CHAMPIONNAT PAR EQUIPES|",
                                            "I 12,2-34,15 283x165", "I 257,2-280,15 300x167"};
    QTest::newRow("bloc juge-arbitre")
        << QStringList{"R 10,16-142,36 w1 blanc",
                       "L 10,21-142,21 w1",
                       "L 10,26-142,26 w1",
                       "L 10,31-142,31 w1",
                       "L 88,31-88,36 w1",
                       "B 10,15-142,22 48B 5 |Nom, Prénom, Adresse du Juge-Arbitre :|",
                       "B 89,30-142,37 48B 4 |N° Licence du JA :|",
                       "B 11,20-142,27 48B 4 |MARTIN   Paul|",
                       "B 11,25-142,32 48B 4 |Angers|",
                       "B 11,30-87,37 48B 4 |49000|",
                       "B 115,30-141,37 48B 5 |4912345|"};
    QTest::newRow("bloc rencontre") << QStringList{
        "R 152,16-284,31 w1 blanc", "L 152,21-284,21 w1", "L 152,26-284,26 w1", "L 191,21-191,36 w1",
        "L 230,16-230,31 w1", "L 257,21-257,26 w1",
        // The fourth row is an open box.
        "L 152,31-152,36 w1", "L 152,36-230,36 w1", "L 230,36-230,31 w1",
        "B 153,15-229,22 48B 4 |Lieu de rencontre : Salle Jean Moulin|",
        "B 231,15-283,22 48B 4 |Ligue : Pays de la Loire|", "B 153,20-190,27 48B 4 |Date : 12/10/2025|",
        "B 192,20-229,27 48B 4 |Heure : 14h30|", "B 230.5,20-257.5,27 48B 4 |Division : PR|",
        "B 257.5,20-284,27 48B 4 |Poule :  B|",
        // What the match is not is struck out.
        "B 153,25-190,32 48BS 5 | National |", "B 192,25-229,32 48B 5 | Régional |",
        "B 231,25-284,32 48BS 5 | Départemental |", "B 153,30-190,37 48B 5 | Masculin |",
        "B 192,30-229,37 48BS 5 | Féminin |"};
    QTest::newRow("équipe A") << QStringList{"R 10,50-142,70 w10 blanc",
                                             "L 10,55-142,55 w1",
                                             "L 10,60-142,60 w1",
                                             "L 10,65-142,65 w1",
                                             "L 49,50-49,70 w1",
                                             "L 103,55-103,70 w1",
                                             "L 116,55-116,70 w1",
                                             "L 129,55-129,70 w1",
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
                                             "B 117,59-128,66 48B 5 ||",
                                             "B 130,59-141,66 48B 5 |J|",
                                             "B 11,64-49,71 48B 4 |4912222|",
                                             "B 50,64-102,71 48B 4 |B   MARTIN  Eric|"};
    QTest::newRow("équipe X") << QStringList{"R 152,50-284,70 w10 blanc",
                                             "L 191,50-191,70 w1",
                                             "L 245,55-245,70 w1",
                                             "B 153,49-190,56 48B 4 |N° 4902|",
                                             "B 192,49-283,56 48B 4 |association : TT CHOLET  2|",
                                             "B 192,59-244,66 48B 4 |X   MOREAU  Luc|",
                                             "B 246,64-257,71 48B 6 |612|",
                                             "B 259,64-270,71 48B 5 |E|"};
    QTest::newRow("grille") << QStringList{"R 10,88-284,168 w10 blanc",
                                           "L 23,98-23,158 w1",
                                           "L 62,98-62,158 w1",
                                           "L 75,88-75,158 w1",
                                           "L 10,98-75,98 w1",
                                           "L 10,108-284,108 w1",
                                           "L 10,158-284,158 w1",
                                           "L 258,88-258,168 w1",
                                           "L 271,98-271,168 w1",
                                           "L 258,98-284,98 w1",
                                           "B 10,87-75,99 48B 5 |SCORES|",
                                           "B 11,99-22,108 36B 5 |1|",
                                           "B 63,99-74,108 36B 5 |5|",
                                           "B 76,87-257,109 60B 5 |ORDRE DES PARTIES|",
                                           "B 259,87-283,99 48B 5 |POINTS|",
                                           "B 259,98-270,108 48B 5 |AB|",
                                           "B 272,98-283,108 48B 5 |XY|",
                                           "B 76,107-257,119 48 5 |contre|",
                                           "B 76,118-257,128 48 5 |\"|",
                                           "B 76,148-257,158 48 5 |\"|",
                                           "B 76,158-257,168 48 6 |TOTAL DES POINTS DE CHAQUE EQUIPE|"};
    QTest::newRow("parties") << QStringList{
        "B 5,109-9,119 30 6 |1|", "B 76,108-155,118 48B 4 |A|", "B 90,108-155,118 48B 4 |DUPONT  Jean|",
        "B 175,108-257,118 48B 4 |X|", "B 190,108-257,118 48 4 |MOREAU  Luc|",
        "B 76,128-155,138 48B 4 |Double|",
        // The winner of game 5 is side X.
        "B 90,148-155,158 48 4 |MARTIN  Eric|", "B 190,148-257,158 48B 4 |MOREAU  Luc|"};
    QTest::newRow("scores") << QStringList{
        "B 11,108-22,118 48B 5 |07|", "B 24,108-35,118 48B 5 |-09|", "B 37,108-48,118 48B 5 |11|",
        "L 49,118-62,108 w1", "L 62,118-75,108 w1", "B 259,108-270,118 48B 5 |1|",
        "B 272,108-283,118 48B 5 |0|",
        // Game 4 not entered: every cell struck through.
        "L 10,148-23,138 w1", "L 23,148-36,138 w1", "L 36,148-49,138 w1", "L 49,148-62,138 w1",
        "L 62,148-75,138 w1", "L 258,148-271,138 w1", "L 271,148-284,138 w1", "B 259,158-270,168 48B 5 |03|",
        "B 272,158-283,168 48B 5 |-01|"};
    QTest::newRow("incidents et signatures") << QStringList{"R 10,180-23,196 w1 blanc",
                                                            "L 10,184-23,184 w1",
                                                            "L 10,192-23,192 w1",
                                                            "B 24,179-48,185 48 4 |Réserves|",
                                                            "B 24,183-48,189 48 4 |Réclamations|",
                                                            "B 24,187-48,193 48 4 |Cartons|",
                                                            "B 24,191-48,197 48 4 |Rapport JA|",
                                                            "B 10,187-23,193 48 5 |X|",
                                                            "I 226,185-249.23,192.74 300x100",
                                                            "I 62,185-85.23,192.74 300x100",
                                                            "I 102,185-125.23,192.74 300x100"};
    QTest::newRow("résultat") << QStringList{"L 48,180-218,180 w6",
                                             "L 218,180-218,196 w6",
                                             "L 218,196-48,196 w6",
                                             "L 48,196-48,180 w6",
                                             "L 88,180-88,196 w6",
                                             "L 128,180-128,196 w6",
                                             "L 128,188-218,188 w6",
                                             "L 188,180-188,196 w6",
                                             "L 198,180-198,196 w6",
                                             "L 208,180-208,196 w6",
                                             "B 50,179-88,185 48B 4 |Capitaine équipe A|",
                                             "B 90,179-128,185 48B 4 |Capitaine équipe X|",
                                             "B 220,179-270,185 48B 4 |Signature du Juge Arbitre|",
                                             "B 50,191-88,197 36 4 |Signature|",
                                             "B 90,191-128,197 36 4 |Signature|",
                                             "B 50,183-88,189 36 4 |DURAND Marc|",
                                             "B 50,187-88,193 36 4 |4933333|",
                                             "B 90,183-128,189 36 4 |PETIT Lucie|",
                                             "B 129,181-188,188 48B 4 |PING ANGERS  1|",
                                             "B 129,189-188,196 48B 4 |TT CHOLET  2|",
                                             "B 188,181-198,188 48B 5 |03|",
                                             "B 188,189-198,196 48B 5 |-01|",
                                             "B 198,181.5-208,188 36 5 |9|",
                                             "B 208,181.5-218,188 36 5 |180|"};
    QTest::newRow("journée et phase")
        << QStringList{"R 258,180-284,196 w10 blanc",       "L 271,180-271,196 w10",
                       "B 272,179-283,185 36B 5 |Phase|",   "B 272,183-283,197 48B 5 |N° 2|",
                       "B 259,179-270,185 36B 5 |Journée|", "B 259,183-270,197 48B 5 |N° 3|"};
    QTest::newRow("pied") << QStringList{
        "B 10,200-277,206 36 5 |ZOLK - 14 avenue des Sports - BP 208 - 49002 Angers Cedex|",
        "B 10,69-284,89 48 5 |Avant le commencement de la rencontre, l'attribution des lettres AB et XY est "
        "faite "
        "par tirage au sort.\rChaque capitaine présente ensuite son équipe au Juge-Arbitre en désignant ses "
        "joueurs "
        "par une des lettres dont il est le bénéficiaire.|",
        "B 10,167-284,181 48 5 |La feuille de rencontre est expédiée par le club qui reçoit.|"};
}

void TestFeuilleCouranteRectoPDF::recto() {
    QFETCH(QStringList, attendus);
    verifierContient(dessiner(), attendus);
}

// The layout values of other formats and the four presentations: with or without the cards column,
// three result columns or one, the day alone or with the phase, the notes of each format.
void TestFeuilleCouranteRectoPDF::formats_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("presentation");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QStringList>("absents");
    QTest::newRow("405")
        << 405 << 0
        << QStringList{"R 10,40-142,70 w10 blanc", "B 50,64-102,71 48B 4 |D   JOUEUR3  A|",
                       "B 10,69-284,77 48 4 |* Double : mettre le nom des joueurs du double dans le "
                       "cas où ceux-ci ne sont pas en AB / XY.|",
                       "B 10,75-284,89 48 5 |Avant le commencement de la rencontre, l'attribution "
                       "des lettres AB et XY est faite par tirage au sort.\rChaque capitaine présente "
                       "ensuite son équipe au Juge-Arbitre en désignant ses joueurs par une des "
                       "lettres dont il est le bénéficiaire.|",
                       "B 10,167-284,181 48 5 |La feuille de rencontre est expédiée par le club qui "
                       "reçoit.|"}
        << QStringList{};
    QTest::newRow("409")
        << 409 << 0
        << QStringList{"R 10,16-142,32 w1 blanc",
                       "R 10,43-142,67 w10 blanc",
                       "L 10,47-142,47 w1",
                       "B 10,46-49,52 48B 5 |N° Licence|",
                       "R 10,78-284,174 w10 blanc",
                       "B 259,86-270,94 48B 5 |ABCD|",
                       "B 272,86-283,94 48B 5 |WXYZ|",
                       "B 5,95-9,103 30 6 |1|",
                       "B 76,94-155,102 48B 4 |A|",
                       "B 175,94-257,102 48B 4 |W|",
                       "B 10,66-284,79 48 5 |Avant le commencement de la rencontre, l'attribution "
                       "des lettres ABCD et WXYZ est faite par tirage au sort.\rChaque capitaine "
                       "présente ensuite son équipe au Juge-Arbitre en désignant ses joueurs par une "
                       "des lettres dont il est le bénéficiaire.|",
                       "B 10,173-284,181 48 5 |La feuille de rencontre est expédiée par le club qui "
                       "reçoit.|"}
        << QStringList{};
    QTest::newRow("6020") << 6020 << 0 << QStringList{"R 10,18-142,34 w1 blanc",
                                                      "R 10,36-142,68 w10 blanc",
                                                      "R 10,70-284,185 w10 blanc",
                                                      "B 259,75-270,80 48B 5 |ABCDEF|",
                                                      "B 272,75-283,80 48B 5 |XYZRST|",
                                                      "B 5,81-9,86 30 6 |1|",
                                                      "B 5,176-9,181 30 6 |20|",
                                                      "R 10,187-23,203 w1 blanc",
                                                      "L 48,187-218,187 w6",
                                                      "B 272,190-283,204 48B 5 |N° 2|"}
                          << QStringList{};
    QTest::newRow("présentation 1") << 205 << 1
                                    << QStringList{"L 116,55-116,70 w1",
                                                   "L 129,55-129,70 w1",
                                                   "B 50,54-116,61 48B 4 |NOM - PRENOM|",
                                                   "B 116,54-129,61 48B 5 |Points|",
                                                   "B 130,54-141,61 30 5 |Muté\rEtranger|",
                                                   "B 117,59-128,66 36B 6 |1523 / 12|",
                                                   "B 272,64-283,71 48B 5 |E|",
                                                   "L 188,180-188,196 w6",
                                                   "B 198,181.5-208,188 36 5 |9|",
                                                   "R 271,180-284,196 w10 blanc",
                                                   "B 272,179-283,185 36B 5 |Journée|",
                                                   "B 272,183-283,197 48B 5 |N° 3|"}
                                    << QStringList{"L 103,55-103,70 w1", "B 129,54-142,61 48B 5 |Cartons|",
                                                   "B 272,179-283,185 36B 5 |Phase|"};
    QTest::newRow("présentation 2") << 205 << 2
                                    << QStringList{"L 205,180-205,196 w6", "B 208,180-218,188 48B 5 |3|",
                                                   "B 208,188-218,196 48B 5 |-1|",
                                                   "R 271,180-284,196 w10 blanc"}
                                    << QStringList{"B 129,54-142,61 48B 5 |Cartons|", "L 188,180-188,196 w6",
                                                   "B 188,181-198,188 48B 5 |03|"};
    QTest::newRow("présentation 3") << 205 << 3
                                    << QStringList{"B 129,54-142,61 48B 5 |Cartons|", "L 205,180-205,196 w6",
                                                   "B 208,180-218,188 48B 5 |3|",
                                                   "R 258,180-284,196 w10 blanc",
                                                   "B 272,179-283,185 36B 5 |Phase|"}
                                    << QStringList{"L 188,180-188,196 w6"};
}

void TestFeuilleCouranteRectoPDF::formats() {
    QFETCH(int, code);
    QFETCH(int, presentation);
    QFETCH(QStringList, attendus);
    QFETCH(QStringList, absents);
    remplirFeuilleType(code, presentation);
    const QStringList appels = dessiner();
    verifierContient(appels, attendus);
    verifierAbsents(appels, absents);
    // Formats 6020 and 6021 have neither the lot-draw note nor the dispatch line.
    if (code == 6020) {
        verifierAucunTexteCommencant(appels, QStringLiteral("Avant le commencement"));
        verifierAucunTexteCommencant(appels, QStringLiteral("La feuille de rencontre"));
    }
}

// Decided after game 5, last game entered then 7: games 6 and 7 are red, their points crossed in
// red and not written; games 5 and 8 are black.
void TestFeuilleCouranteRectoPDF::partiesNonComptees() {
    remplirFeuilleType(409, 0);
    feuilleCourante.SCOREACQUIS = 5;
    feuilleCourante.PARTIENONCOMPTABILISEE = 7;
    const QStringList appels = dessiner();
    verifierContient(
        appels, {"B 76,134-155,142 48B 4 |C| rouge", "B 11,134-22,142 48B 5 |04| rouge",
                 "B 76,142-155,150 48B 4 |B| rouge", "L 258,142-271,134 w1 rouge",
                 "L 271,142-258,134 w1 rouge", "L 271,142-284,134 w1 rouge", "L 284,142-271,134 w1 rouge",
                 "B 76,126-155,134 48B 4 |A|", "B 259,126-270,134 48B 5 |0|", "B 76,150-155,158 48B 4 |D|",
                 "B 259,150-270,158 48B 5 |1|", "B 5,135-9,143 30 6 |6|", "B 259,166-270,174 48B 5 |03|"});
    verifierAbsents(appels, {"B 259,134-270,142 48B 5 |1| rouge", "B 5,135-9,143 30 6 |6| rouge",
                             "B 5,143-9,151 30 6 |7| rouge", "B 259,166-270,174 48B 5 |03| rouge"});
}

// Both players absent: no set, no points and no diagonal in the row.
void TestFeuilleCouranteRectoPDF::partieNonJouee() {
    scoresFeuille[1] = score({"", "", "", "", ""}, 0, 0, 2);
    const QStringList appels = dessiner();
    verifierContient(
        appels, {"B 11,118-22,128 48B 5 ||", "B 259,118-270,128 48B 5 ||", "B 272,118-283,128 48B 5 ||"});
    verifierAbsents(appels, {"L 49,128-62,118 w1", "L 258,128-271,118 w1"});
}

// The double's letters are the team's choice once it made one, read from its record.
void TestFeuilleCouranteRectoPDF::doubleChoisi() {
    typeEquipe a = lireEquipe(id(0));
    a.DOUBLE1 = QStringLiteral("AB");
    ecrireEquipe(a, id(0));
    verifierContient(dessiner(), {"B 76,128-155,138 48B 4 |AB|", "B 175,128-257,138 48B 4 |Double|"});
}

void TestFeuilleCouranteRectoPDF::joueurAbsent() {
    joueursFeuille[7].NOMJOUEUR = QStringLiteral("absent");
    joueursFeuille[7].PRENOMJOUEUR.clear();
    ecrireJoueurEquipe(joueursFeuille[7], joueursFeuille[7].IDJOUEUREQUIPE);
    const QStringList appels = dessiner();
    verifierContient(appels, {"B 192,64-244,71 48B 4 |Y   Absent|", "B 190,118-257,128 48 4 ||"});
}

// The marks column: a transfer less than 365 days before the match (12/10/2025), then the
// nationality, side A counting only "F" as French and side X any beginning with "F".
void TestFeuilleCouranteRectoPDF::marques_data() {
    QTest::addColumn<int>("joueur");
    QTest::addColumn<QString>("nationalite");
    QTest::addColumn<QString>("mutation");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("A FRA") << 0 << "FRA"
                           << ""
                           << "B 117,59-128,66 48B 5 |E|";
    QTest::newRow("X FRA") << 6 << "fra"
                           << ""
                           << "B 259,59-270,66 48B 5 ||";
    QTest::newRow("A F") << 0 << "F"
                         << ""
                         << "B 117,59-128,66 48B 5 ||";
    QTest::newRow("communautaire") << 0 << "CH"
                                   << ""
                                   << "B 117,59-128,66 48B 5 |C.E. |";
    QTest::newRow("muté 364 jours") << 0 << ""
                                    << "13/10/2024"
                                    << "B 117,59-128,66 48B 5 |M |";
    QTest::newRow("muté 365 jours") << 0 << ""
                                    << "12/10/2024"
                                    << "B 117,59-128,66 48B 5 ||";
    QTest::newRow("muté et communautaire") << 0 << "C"
                                           << "13/10/2024"
                                           << "B 117,59-128,66 36B 5 |M C.E. |";
    QTest::newRow("muté et étranger") << 6 << "ES"
                                      << "01/09/2025"
                                      << "B 259,59-270,66 48B 5 |M E|";
}

void TestFeuilleCouranteRectoPDF::marques() {
    QFETCH(int, joueur);
    QFETCH(QString, attendu);
    QFETCH(QString, nationalite);
    QFETCH(QString, mutation);
    joueursFeuille[joueur].NATIONALITEJOUEUR = nationalite;
    joueursFeuille[joueur].DATEMUTATIONJOUEUR = mutation;
    verifierContient(dessiner(), {attendu});
}

// An empty phase is still a number: "N° " at size 48. A day that is no number stays as typed.
void TestFeuilleCouranteRectoPDF::phaseVide() {
    feuilleCourante.PHASE.clear();
    feuilleCourante.NUMEROJOURNEE = QStringLiteral("J3");
    verifierContient(dessiner(), {"B 272,183-283,197 48B 5 |N° |", "B 259,183-270,197 36B 5 |J3|"});
    feuilleCourante.PRESENTATION = 1;
    verifierContient(dessiner(), {"B 272,183-283,197 48B 5 |N° 3|"});
    feuilleCourante.NUMEROJOURNEE = QStringLiteral("finale");
    verifierContient(dessiner(), {"B 272,183-283,197 36B 5 |finale|"});
}

void TestFeuilleCouranteRectoPDF::genre_data() {
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QStringList>("absents");
    const QString mixte = QStringLiteral("B 231,30-284,37 48B 5 | Mixte |");
    QTest::newRow("Mixte") << "Mixte"
                           << QStringList{"B 153,30-190,37 48BS 5 | Masculin |",
                                          "B 192,30-229,37 48BS 5 | Féminin |", mixte, "L 284,31-284,36 w1",
                                          "L 284,36-230,36 w1"}
                           << QStringList{};
    QTest::newRow("mixte en minuscules")
        << "mixte" << QStringList{"B 153,30-190,37 48BS 5 | Masculin |", "B 192,30-229,37 48BS 5 | Féminin |"}
        << QStringList{mixte, "L 284,31-284,36 w1"};
    QTest::newRow("Féminin") << "Féminin"
                             << QStringList{"B 153,30-190,37 48BS 5 | Masculin |",
                                            "B 192,30-229,37 48B 5 | Féminin |"}
                             << QStringList{mixte};
}

void TestFeuilleCouranteRectoPDF::genre() {
    QFETCH(QStringList, attendus);
    QFETCH(QStringList, absents);
    QFETCH(QString, genre);
    feuilleCourante.GENRERENCONTRE = genre;
    const QStringList appels = dessiner();
    verifierContient(appels, attendus);
    verifierAbsents(appels, absents);
}

// The receiving side X takes the upper line of the result box, its caption from x 128.
void TestFeuilleCouranteRectoPDF::equipeRecevanteX() {
    feuilleCourante.LETTRECLUBRECEVANT = QStringLiteral("X");
    verifierContient(dessiner(),
                     {"B 128,181-188,188 48B 4 |TT CHOLET  2|", "B 128,189-188,196 48B 4 |PING ANGERS  1|",
                      "B 188,181-198,188 48B 5 |-01|", "B 188,189-198,196 48B 5 |03|",
                      "B 198,181.5-208,188 36 5 |0|", "B 198,189.5-208,196 36 5 |9|"});
}

// 500 × 200 pixels at 600 per inch: limited by the 25 mm across (590 pixels), 23.23 × 9.29 mm.
void TestFeuilleCouranteRectoPDF::signatureAgrandie() {
    ecrireSignatureDeTest(id(2), imageSignature(500, 200, "BMP"));
    ecrireSignatureDeTest(id(3), imageSignature(100, 400, "BMP"));
    ecrireSignatureDeTest(id(1), imageSignature(0, 0, "BMP"));
    const QStringList appels = dessiner();
    // The tall one is limited by the 14 mm down (330 pixels): 3.25 × 12.99 mm.
    verifierContient(appels, {"I 62,185-85.23,194.29 500x200", "I 102,185-105.25,197.99 100x400"});
    for (const QString& appel : appels)
        QVERIFY2(!appel.startsWith(QLatin1String("I 226,")), qPrintable(appel));
}

// At 300 per inch fonts and thick pens are halved, the millimetres stay.
void TestFeuilleCouranteRectoPDF::resolution300() {
    const QStringList appels = appelsPage(feuilleCouranteRectoPDF, 300);
    verifierContient(appels, {"B 10,2-280,8 39B 5 |ZOLK|", "R 10,50-142,70 w5 blanc", "L 48,180-218,180 w3",
                              "B 11,99-22,108 18B 5 |1|", "I 226,185-249.23,192.74 300x100"});
}

QTEST_MAIN(TestFeuilleCouranteRectoPDF)
#include "tst_feuillecouranterectopdf.moc"
