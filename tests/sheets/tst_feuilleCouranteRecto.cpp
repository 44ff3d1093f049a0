// The front page of the standard sheet, checked object by object against the printed layout.

#include "PageDecrite.h"

#include "data/Enregistrements.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/ModesImpression.h"

#include <QtTest>

class TestFeuilleCouranteRecto : public QObject {
    Q_OBJECT

private:
    QStringList dessiner() { return objetsDessines(feuilleCouranteRecto, true); }

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(205, 0);
    }
    void cleanup() {
        feuilleVierge = false;
        feuilleSansScores = false;
    }

    void format205_data();
    void format205();
    void enteteCentre();
    void presentations_data();
    void presentations();
    void numerosEntente_data();
    void numerosEntente();
    void format6020();
    void format3011SansNote();
    void feuilleVierge_();
    void feuilleSansScores_();
    void partiesNonComptees();
    void joueursAbsents();
    void noteDuDouble405();
    void equipeRecevanteX();
    void mixte();
    void divisionLongue_data();
    void divisionLongue();
    void marqueJoueur_data();
    void marqueJoueur();
    void dateIllisible();
    void journeeEtPhase_data();
    void journeeEtPhase();
    void doubleDesEquipes();
    void cadenas();
    void dessinIdempotent();
    void nomsLongs();
};

// Format 205, variant 0, a played sheet: the Part's coordinates with the fixture's texts.
void TestFeuilleCouranteRecto::format205_data() {
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("bloc juge-arbitre")
        << QStringList{"L 10,16-142,16 w1",
                       "L 142,16-142,36 w1",
                       "L 142,36-10,36 w1",
                       "L 10,36-10,16 w1",
                       "L 10,21-142,21 w1",
                       "L 10,26-142,26 w1",
                       "L 10,31-142,31 w1",
                       "L 88,31-88,36 w1",
                       "B 10,15-142,22 8B c m |Nom, Prénom, Adresse du Juge-Arbitre :|",
                       "B 89,30-142,37 8B g m |N° Licence du JA :|",
                       "B 11,20-142,27 8B g m |MARTIN   Paul|",
                       "B 11,25-142,32 8B g m |Angers|",
                       "B 11,30-87,37 8B g m |49000|",
                       "B 115,30-141,37 8B c m |4912345|"};
    QTest::newRow("bloc rencontre") << QStringList{
        "L 152,16-284,16 w1",
        "L 284,16-284,31 w1",
        "L 284,31-152,31 w1",
        "L 152,31-152,16 w1",
        "L 152,21-284,21 w1",
        "L 152,26-284,26 w1",
        "L 191,21-191,36 w1",
        "L 230,16-230,31 w1",
        "L 257,21-257,26 w1",
        "L 152,31-152,36 w1",
        "L 152,36-230,36 w1",
        "L 230,36-230,31 w1",
        "B 153,15-229,22 8B g m |Lieu de rencontre : Salle Jean Moulin|",
        "B 231,15-283,22 8B g m |Ligue : Pays de la Loire|",
        "B 153,20-190,27 8B g m |Date : 12/10/2025|",
        "B 192,20-229,27 8B g m |Heure : 14h30|",
        "B 229.5,20-257.5,27 8B g m |Division : PR|",
        "B 256.5,20-284,27 8B g m |Poule : B|",
        "B 153,25-190,32 8BS c m | National |",
        "B 192,25-229,32 8B c m | Régional |",
        "B 231,25-284,32 8BS c m | Départemental |",
        "B 153,30-190,37 8B c m | Masculin |",
        "B 192,30-229,37 8BS c m | Féminin |"};
    QTest::newRow("équipe A") << QStringList{"R 10,50-142,70 w4",
                                             "L 10,55-142,55 w1",
                                             "L 10,60-142,60 w1",
                                             "L 10,65-142,65 w1",
                                             "L 44,50-44,70 w1",
                                             "L 129,55-129,70 w1",
                                             "L 116,55-116,70 w1",
                                             "L 98,55-98,70 w1",
                                             "B 10,54-44,61 8B c m |N° Licence|",
                                             "B 44,54-98,61 8B g m |NOM - PRENOM|",
                                             "B 98,54-116,61 8B c m |Points|",
                                             "B 129,54-142,61 8B c m |Cartons|",
                                             "B 117,54-128,61 5 c m |Muté\rEtranger|",
                                             "B 11,49-43.5,56 8B g m |N° 4901|",
                                             "B 44,49-141,56 8B g m |association : PING ANGERS  1|"};
    QTest::newRow("joueur A1") << QStringList{"B 11,59-44,66 8B g m |4911111|",
                                              "C 44,59-97,66",
                                              "B 44,59-127,66 8B g m |A   DUPONT  Jean|",
                                              "RC",
                                              "B 98,59-116,66 6B c m |1523 / 12|",
                                              "B 130,59-141,66 8B c m |J|",
                                              "B 117,59-128,66 8B c m ||"};
    QTest::newRow("joueur X2") << QStringList{"B 153,64-186,71 8B g m |4922222|",
                                              "C 186,64-239,71",
                                              "B 186,64-269,71 8B g m |Y   LEROY  Anne|",
                                              "RC",
                                              "C 238,64-259,71",
                                              "B 208,64-289,71 6B c m |612|",
                                              "RC",
                                              "B 272,64-283,71 8B c m ||",
                                              "B 259,64-270,71 8B c m |E|"};
    QTest::newRow("note des lettres") << QStringList{
        "B 10,69-284,89 8 c m |Avant le commencement de la rencontre, l'attribution des lettres AB et XY "
        "est faite par tirage au sort.\rChaque capitaine présente ensuite son équipe au Juge-Arbitre en "
        "désignant ses joueurs par une des lettres dont il est le bénéficiaire.|"};
    QTest::newRow("ligne d'expédition") << QStringList{
        "B 10,167-284,181 8 c m |La feuille de rencontre est expédiée par le club qui reçoit.|"};
    QTest::newRow("grille") << QStringList{"L 10,88-284,88 w4",
                                           "L 284,88-284,168 w4",
                                           "L 284,168-10,168 w4",
                                           "L 10,168-10,88 w4",
                                           "L 23,98-23,158 w1",
                                           "L 62,98-62,158 w1",
                                           "L 75,88-75,158 w1",
                                           "L 10,98-75,98 w1",
                                           "L 10,108-284,108 w1",
                                           "L 10,158-284,158 w1",
                                           "L 258,88-258,168 w1",
                                           "L 271,98-271,168 w1",
                                           "L 258,98-284,98 w1",
                                           "B 10,87-75,99 8B c m |SCORES|",
                                           "B 11,97-22,109 8B c m |1|",
                                           "B 63,97-74,109 8B c m |5|",
                                           "B 76,87-257,109 10B c m |ORDRE DES PARTIES|",
                                           "B 259,87-283,99 8B c m |POINTS|",
                                           "B 259,98-270,108 8B c m |AB|",
                                           "B 272,98-283,108 8B c m |XY|",
                                           "B 76,107-257,119 8 c m |contre|",
                                           "B 76,117-257,129 8 c m |\"|",
                                           "B 76,157-257,169 8 d m |TOTAL DES POINTS DE CHAQUE EQUIPE|"};
    QTest::newRow("partie 1") << QStringList{"B 5,107-9.5,119 5 d m |1|",
                                             "B 76,107-155,119 8B g m |A|",
                                             "B 90,107-155,119 8B g m |DUPONT  Jean|",
                                             "B 175,107-257,119 8B g m |X|",
                                             "B 190,107-257,119 8 g m |MOREAU  Luc|",
                                             "B 11,107-22,119 8B c m |07|",
                                             "B 24,107-35,119 8B c m |-09|",
                                             "B 37,107-48,119 8B c m |11|",
                                             "L 49,118-62,108 w1",
                                             "L 62,118-75,108 w1",
                                             "B 259,107-270,119 8B c m |1|",
                                             "B 272,107-283,119 8B c m |0|"};
    QTest::newRow("partie 3, le double")
        << QStringList{"B 76,127-155,139 8B g m |Double|", "B 175,127-257,139 8B g m |Double|"};
    QTest::newRow("partie 4 non jouée") << QStringList{"B 90,137-155,149 8 g m |DUPONT  Jean|",
                                                       "B 190,137-257,149 8 g m |LEROY  Anne|",
                                                       "L 10,148-23,138 w1",
                                                       "L 62,148-75,138 w1",
                                                       "L 258,148-271,138 w1",
                                                       "L 271,148-284,138 w1"};
    QTest::newRow("totaux") << QStringList{"B 259,157-270,169 8B c m |03|", "B 272,157-283,169 8B c m |-01|"};
    QTest::newRow("cases d'incidents") << QStringList{"L 10,180-23,180 w1",
                                                      "L 23,196-10,196 w1",
                                                      "L 10,184-23,184 w1",
                                                      "L 10,192-23,192 w1",
                                                      "B 24,179-48,185 8 g m |Réserves|",
                                                      "B 24,183-48,189 8 g m |Réclamations|",
                                                      "B 24,187-48,193 8 g m |Cartons|",
                                                      "B 24,191-48,197 8 g m |Rapport JA|",
                                                      "B 10,187-23,193 8 c m |X|"};
    QTest::newRow("cadre du résultat") << QStringList{"L 48,180-218,180 w3",
                                                      "L 218,180-218,196 w3",
                                                      "L 218,196-48,196 w3",
                                                      "L 48,196-48,180 w3",
                                                      "L 88,180-88,196 w3",
                                                      "L 128,180-128,196 w3",
                                                      "L 188,180-188,196 w3",
                                                      "L 198,180-198,196 w3",
                                                      "L 208,180-208,196 w3",
                                                      "L 128,188-218,188 w3",
                                                      "B 50,179-88,185 8B g m |Capitaine équipe A|",
                                                      "B 90,179-128,185 8B g m |Capitaine équipe X|",
                                                      "B 50,191-88,197 8 g m |Signature|",
                                                      "B 90,191-128,197 8 g m |Signature|",
                                                      "B 220,179-270,185 7B g m |Signature du Juge Arbitre|",
                                                      "C 50,183-88,189",
                                                      "B 50,183-118,189 8 g m |DURAND Marc|",
                                                      "RC",
                                                      "B 50,187-87,193 8 g m |4933333|",
                                                      "B 128,179-188,189 8B g m |PING ANGERS  1|",
                                                      "B 128,187-188,197 8B g m |TT CHOLET  2|",
                                                      "B 188,179-198,189 8B c m |03|",
                                                      "B 198,179-208,189 6 c m |9|",
                                                      "B 208,179-218,189 6 c m |180|",
                                                      "B 188,187-198,197 8B c m |-01|"};
    QTest::newRow("journée et phase") << QStringList{"L 258,180-284,180 w3",
                                                     "L 284,180-284,196 w3",
                                                     "L 284,196-258,196 w3",
                                                     "L 258,196-258,180 w3",
                                                     "L 271,180-271,196 w3",
                                                     "B 259,179-270,185 6B c m |Journée|",
                                                     "B 272,179-283,185 6B c m |Phase|",
                                                     "B 259,183-270,197 8B c m |N° 3|",
                                                     "B 272,183-283,197 8B c m |N° 2|"};
    QTest::newRow("signatures") << QStringList{"I 62,185-86.87,193.29 8800c6 300x100",
                                               "I 102,185-126.87,193.29 8800c6 300x100",
                                               "I 226,185-250.87,193.29 8800c6 300x100"};
    QTest::newRow("logos") << QStringList{"I 12,2-34,15 cc0020 283x165", "I 257,2-280,15 cc0020 300x167"};
}

void TestFeuilleCouranteRecto::format205() {
    QFETCH(QStringList, attendus);
    verifierContient(dessiner(), attendus);
}

// Texts placed on a centre line: their left edge plus half their measured width is the centre.
void TestFeuilleCouranteRecto::enteteCentre() {
    const QStringList objets = dessiner();
    verifierContient(objets, {"T c148,3 13B |ZOLK|", "T c148,8 12B |CHAMPIONNAT PAR EQUIPES|",
                              QStringLiteral("T c148,203 6 |%1|").arg(ligneAdresseEditeur)});
}

void TestFeuilleCouranteRecto::presentations_data() {
    QTest::addColumn<int>("presentation");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QStringList>("absents");
    QTest::newRow("1: sans cartons, trois colonnes, journée seule")
        << 1
        << QStringList{"L 49,50-49,70 w1",
                       "B 10,54-49,61 8B c m |N° Licence|",
                       "B 49,54-116,61 8B g m |NOM - PRENOM|",
                       "B 116,54-129,61 8B c m |Points|",
                       "B 130,54-141,61 5 c m |Muté\rEtranger|",
                       "B 11,49-48,56 8B g m |N° 4901|",
                       "B 50,49-141,56 8B g m |association : PING ANGERS  1|",
                       "B 11,59-49,66 8B g m |4911111|",
                       "C 50,59-102,66",
                       "B 50,59-132,66 8B g m |A   DUPONT  Jean|",
                       "B 115,59-130,66 5B c m |1523 / 12|",
                       "B 130,59-141,66 8B c m ||",
                       "B 188,179-198,189 8B c m |03|",
                       "L 271,180-284,180 w3",
                       "B 272,179-283,185 6B c m |Journée|",
                       "B 272,183-283,197 8B c m |N° 3|"}
        << QStringList{"B 129,54-142,61 8B c m |Cartons|", "L 98,55-98,70 w1",
                       "B 272,179-283,185 6B c m |Phase|", "L 205,180-205,196 w3"};
    QTest::newRow("2: un résultat") << 2
                                    << QStringList{"L 205,180-205,196 w3", "B 208,179-218,189 8B c m |3|",
                                                   "B 208,187-218,197 8B c m |-1|"}
                                    << QStringList{"L 188,180-188,196 w3", "B 198,179-208,189 6 c m |9|",
                                                   "B 188,179-198,189 8B c m |03|"};
    QTest::newRow("3: cartons et un résultat")
        << 3
        << QStringList{"L 205,180-205,196 w3", "B 208,179-218,189 8B c m |3|",
                       "B 129,54-142,61 8B c m |Cartons|", "B 272,179-283,185 6B c m |Phase|"}
        << QStringList{"L 188,180-188,196 w3"};
}

void TestFeuilleCouranteRecto::presentations() {
    QFETCH(int, presentation);
    QFETCH(QStringList, attendus);
    QFETCH(QStringList, absents);
    feuilleCourante.PRESENTATION = presentation;
    const QStringList objets = dessiner();
    verifierContient(objets, attendus);
    verifierAbsents(objets, absents);
}

// A joint team's two club numbers are written smaller.
void TestFeuilleCouranteRecto::numerosEntente_data() {
    QTest::addColumn<int>("cote");
    QTest::addColumn<int>("presentation");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("A, 0") << 0 << 0 << "B 11,49-43.5,56 5B g m |N° 4901 / 4903|";
    QTest::newRow("A, 1") << 0 << 1 << "B 11,49-48,56 5B g m |N° 4901 / 4903|";
    QTest::newRow("X, 3") << 1 << 3 << "B 153,49-185.5,56 6B g m |N° 4902 / 4903|";
    QTest::newRow("X, 2") << 1 << 2 << "B 153,49-190,56 7B g m |N° 4902 / 4903|";
}

void TestFeuilleCouranteRecto::numerosEntente() {
    QFETCH(int, cote);
    QFETCH(int, presentation);
    QFETCH(QString, attendu);
    feuilleCourante.PRESENTATION = presentation;
    equipesFeuille[cote].NUMEROENTENTE = QStringLiteral("4903");
    verifierContient(dessiner(), {attendu});
}

// Six players a side: the heading letters in 5 pt, rows of 5 mm, the grid from y 70 to 185.
void TestFeuilleCouranteRecto::format6020() {
    remplirFeuilleType(6020, 0);
    const QStringList objets = dessiner();
    verifierContient(objets, {"L 10,70-284,70 w4", "L 284,70-284,185 w4", "L 284,185-10,185 w4",
                              "B 259,75-270,80 5B c m |ABCDEF|", "B 272,75-283,80 5B c m |XYZRST|",
                              "B 5,79-9.5,86 5 d m |1|", "B 76,79-155,86 8B g m |A|",
                              "B 175,79-257,86 8B g m |X|", "B 5,174-9.5,181 5 d m |20|", "R 10,36-142,68 w4",
                              "R 152,36-284,68 w4", "L 10,187-23,187 w1", "L 258,187-284,187 w3"});
    verifierAucunTexteCommencant(objets, "Avant le commencement");
    verifierAucunTexteCommencant(objets, "La feuille de rencontre");
}

void TestFeuilleCouranteRecto::format3011SansNote() {
    remplirFeuilleType(3011, 0);
    const QStringList objets = dessiner();
    verifierContient(objets, {"B 259,94-270,100 8B c m ||", "B 272,94-283,100 8B c m ||"});
    verifierAucunTexteCommencant(objets, "Avant le commencement");
    verifierAucunTexteCommencant(objets, "La feuille de rencontre");
}

// The blank sheet keeps labels, letters, the title and the padlock, and leaves out every datum.
void TestFeuilleCouranteRecto::feuilleVierge_() {
    feuilleCourante.VERROU = 2;
    feuilleVierge = true;
    const QStringList objets = dessiner();
    verifierContient(objets, {"I 225,175-251,201 cc0020 256x256",
                              "T c148,8 12B |CHAMPIONNAT PAR EQUIPES|",
                              "B 153,25-190,32 8B c m |National|",
                              "B 192,25-229,32 8B c m | Régional |",
                              "B 231,25-284,32 8B c m | Départemental |",
                              "B 153,30-190,37 8B c m | Masculin |",
                              "B 153,15-229,22 8B g m |Lieu de rencontre : |",
                              "B 153,20-190,27 8B g m |Date : |",
                              "B 231,20-256,27 8B g m |Division : |",
                              "B 258,20-283,27 8B g m |Poule : |",
                              "B 11,49-48,56 8B g m |N°|",
                              "B 50,49-141,56 8B g m |Association|",
                              "B 50,59-115,66 8B g m |A|",
                              "B 50,64-115,71 8B g m |B|",
                              "B 192,59-257,66 8B g m |X|",
                              "B 192,64-257,71 8B g m |Y|",
                              "B 128,179-188,189 7B g h |Association|",
                              "B 128,187-188,197 7B g h |Association|",
                              "L 205,180-205,196 w3",
                              "B 76,107-155,119 8B g m |A|",
                              "B 5,107-9.5,119 5 d m |1|",
                              "B 259,179-270,185 6B c m |Journée|"});
    verifierAbsents(objets, {"L 188,180-188,196 w3", "B 10,187-23,193 8 c m |X|", "L 49,118-62,108 w1"});
    verifierAucunTexteContenant(objets, "DUPONT");
    verifierAucunTexteContenant(objets, "Salle");
    verifierAucunTexteContenant(objets, "N° 3");
    verifierAucuneImageSignature(objets);
    verifierAucunBarre(objets);
}

// Without scores: players (winners in bold), captains, clubs and labels; no score, point or total.
void TestFeuilleCouranteRecto::feuilleSansScores_() {
    feuilleSansScores = true;
    const QStringList objets = dessiner();
    verifierContient(objets,
                     {"B 90,107-155,119 8B g m |DUPONT  Jean|", "B 128,179-188,189 8B g m |PING ANGERS  1|",
                      "C 50,183-88,189", "L 188,180-188,196 w3"});
    verifierAbsents(objets,
                    {"B 11,107-22,119 8B c m |07|", "L 49,118-62,108 w1", "B 259,107-270,119 8B c m |1|",
                     "B 259,157-270,169 8B c m |03|", "B 188,179-198,189 8B c m |03|"});
}

// Games 3 and 4 lie after the decided score: red, crossed points; 1, 2 and 5 black with points.
void TestFeuilleCouranteRecto::partiesNonComptees() {
    feuilleCourante.SCOREACQUIS = 2;
    feuilleCourante.PARTIENONCOMPTABILISEE = 4;
    scoresFeuille[2] = score({"07", "05", "08", "-1", "-1"}, 1, 0);
    const QStringList objets = dessiner();
    verifierContient(objets, {"B 76,127-155,139 8B g m |Double| rouge", "B 11,127-22,139 8B c m |07| rouge",
                              "L 258,138-271,128 w1 rouge", "L 271,138-258,128 w1 rouge",
                              "L 271,138-284,128 w1 rouge", "L 284,138-271,128 w1 rouge",
                              "B 76,137-155,149 8B g m |A| rouge", "B 5,127-9.5,139 5 d m |3|",
                              "B 76,107-155,119 8B g m |A|", "B 259,107-270,119 8B c m |1|",
                              "B 259,147-270,159 8B c m |0|", "B 259,157-270,169 8B c m |03|"});
    verifierAbsents(objets, {"B 259,127-270,139 8B c m |1| rouge", "B 259,127-270,139 8B c m |1|"});
}

// Both players absent: the set cells and points stay empty, sets never entered keep their diagonal.
void TestFeuilleCouranteRecto::joueursAbsents() {
    scoresFeuille[3] = score({"11", "11", "11"}, 0, 0, 2);
    const QStringList objets = dessiner();
    verifierContient(objets, {"B 11,137-22,149 8B c m ||", "B 37,137-48,149 8B c m ||", "L 49,148-62,138 w1",
                              "B 259,137-270,149 8B c m ||", "B 272,137-283,149 8B c m ||"});
    verifierAbsents(objets, {"B 11,137-22,149 8B c m |11|", "L 258,148-271,138 w1"});
}

// Format 405 adds a line on the double's players above the note, sharing the gap under the tables.
void TestFeuilleCouranteRecto::noteDuDouble405() {
    remplirFeuilleType(405, 0);
    verifierContient(dessiner(),
                     {"B 10,69-284,77 8 g m |* Double : mettre le nom des joueurs du double dans le cas où "
                      "ceux-ci ne sont pas en AB / XY.|",
                      "B 10,75-284,89 8 c m |Avant le commencement de la rencontre, l'attribution des "
                      "lettres AB et XY est faite par tirage au sort.\rChaque capitaine présente ensuite "
                      "son équipe au Juge-Arbitre en désignant ses joueurs par une des lettres dont il "
                      "est le bénéficiaire.|"});
}

void TestFeuilleCouranteRecto::equipeRecevanteX() {
    feuilleCourante.LETTRECLUBRECEVANT = QStringLiteral("X");
    verifierContient(dessiner(),
                     {"B 128,179-188,189 8B g m |TT CHOLET  2|", "B 188,179-198,189 8B c m |-01|",
                      "B 128,187-188,197 8B g m |PING ANGERS  1|", "B 188,187-198,197 8B c m |03|"});
}

// A mixed match strikes out both genders and closes the gender row with a third cell.
void TestFeuilleCouranteRecto::mixte() {
    feuilleCourante.GENRERENCONTRE = QStringLiteral("Mixte");
    verifierContient(dessiner(),
                     {"B 153,30-190,37 8BS c m | Masculin |", "B 192,30-229,37 8BS c m | Féminin |",
                      "B 231,30-284,37 8B c m | Mixte |", "L 284,31-284,36 w1", "L 284,36-230,36 w1",
                      "B 192,25-229,32 8B c m | Régional |"});
}

void TestFeuilleCouranteRecto::divisionLongue_data() {
    QTest::addColumn<QString>("division");
    QTest::addColumn<QString>("texte");
    QTest::newRow("23 caractères") << "Excellence B"
                                   << " Excellence B";
    QTest::newRow("16 caractères") << " Excel "
                                   << "Division : Excel";
}

void TestFeuilleCouranteRecto::divisionLongue() {
    QFETCH(QString, division);
    QFETCH(QString, texte);
    feuilleCourante.DIVISIONRENCONTRE = division;
    verifierContient(dessiner(), {QStringLiteral("B 229.5,20-257.5,27 8B g m |%1|").arg(texte)});
}

// The mark after a player: "M " transferred less than a year before the match, "E" foreign.
void TestFeuilleCouranteRecto::marqueJoueur_data() {
    QTest::addColumn<int>("cote");
    QTest::addColumn<QString>("nationalite");
    QTest::addColumn<QString>("mutation");
    QTest::addColumn<QString>("marque");
    QTest::newRow("A FR") << 0 << "FR"
                          << ""
                          << "E";
    QTest::newRow("X FR") << 1 << "FR"
                          << ""
                          << "";
    QTest::newRow("A F") << 0 << "f"
                         << ""
                         << "";
    QTest::newRow("X F") << 1 << "F"
                         << ""
                         << "";
    QTest::newRow("A CH") << 0 << "CH"
                          << ""
                          << "";
    QTest::newRow("X CH") << 1 << "CH"
                          << ""
                          << "";
    QTest::newRow("X ES") << 1 << "ES"
                          << ""
                          << "E";
    QTest::newRow("364 jours") << 0 << ""
                               << "13/10/2024"
                               << "M ";
    QTest::newRow("365 jours") << 0 << ""
                               << "12/10/2024"
                               << "";
    QTest::newRow("mutation après la rencontre") << 0 << ""
                                                 << "13/10/2025"
                                                 << "";
    QTest::newRow("muté étranger") << 0 << "BE"
                                   << "01-09-2025"
                                   << "M E";
}

void TestFeuilleCouranteRecto::marqueJoueur() {
    QFETCH(int, cote);
    QFETCH(QString, nationalite);
    QFETCH(QString, mutation);
    QFETCH(QString, marque);
    typeJoueurEquipe& joueur = joueursFeuille[cote * 6];
    joueur.NATIONALITEJOUEUR = nationalite;
    joueur.DATEMUTATIONJOUEUR = mutation;
    const QString x = cote == 0 ? QStringLiteral("117,59-128,66") : QStringLiteral("259,59-270,66");
    verifierContient(dessiner(), {QStringLiteral("B %1 8B c m |%2|").arg(x, marque)});
}

// A date that cannot be read never stops the page: the player is taken as not transferred.
void TestFeuilleCouranteRecto::dateIllisible() {
    joueursFeuille[0].DATEMUTATIONJOUEUR = QStringLiteral("31/02/20x5");
    joueursFeuille[1].DATEMUTATIONJOUEUR = QStringLiteral("01/09/2025");
    feuilleCourante.DATERENCONTRE = QStringLiteral("");
    const QStringList objets = dessiner();
    verifierContient(objets, {"B 117,59-128,66 8B c m ||", "B 117,64-128,71 8B c m ||",
                              "B 259,157-270,169 8B c m |03|", "B 259,179-270,185 6B c m |Journée|"});
}

void TestFeuilleCouranteRecto::journeeEtPhase_data() {
    QTest::addColumn<int>("presentation");
    QTest::addColumn<QString>("journee");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QStringList>("attendus");
    QTest::addColumn<QString>("absent");
    QTest::newRow("phase A") << 0 << "3"
                             << "A"
                             << QStringList{"B 272,183-283,197 6B c m |A|", "B 259,183-270,197 8B c m |N° 3|"}
                             << "N° A";
    QTest::newRow("journée vide, 0") << 0 << ""
                                     << "2" << QStringList{"B 259,183-270,197 8B c m |N° |"} << "N° -1";
    QTest::newRow("journée J3, 0") << 0 << "J3"
                                   << "2" << QStringList{"B 259,183-270,197 6B c m |J3|"} << "N° 3";
    QTest::newRow("journée J3, 2") << 2 << "J3"
                                   << "2" << QStringList{"B 272,183-283,197 8B c m |N° 3|"} << "J3";
    QTest::newRow("journée vide, 1") << 1 << ""
                                     << "2" << QStringList{} << "N° -1";
}

void TestFeuilleCouranteRecto::journeeEtPhase() {
    QFETCH(int, presentation);
    QFETCH(QString, journee);
    QFETCH(QString, phase);
    QFETCH(QStringList, attendus);
    QFETCH(QString, absent);
    feuilleCourante.PRESENTATION = presentation;
    feuilleCourante.NUMEROJOURNEE = journee;
    feuilleCourante.PHASE = phase;
    const QStringList objets = dessiner();
    verifierContient(objets, attendus);
    verifierAucunTexteCommencant(objets, absent);
}

// A team that named its double shows its players' letters in place of "Double"; blanks do not count.
void TestFeuilleCouranteRecto::doubleDesEquipes() {
    remplirFeuilleType(4010, 0);
    typeEquipe a = equipesFeuille[0];
    a.DOUBLE1 = QStringLiteral("AC");
    a.DOUBLE2 = QStringLiteral("   ");
    ecrireEquipe(a, feuilleCourante.IDFEUILLE * 100);
    typeEquipe x = equipesFeuille[1];
    x.DOUBLE2 = QStringLiteral("WZ");
    ecrireEquipe(x, feuilleCourante.IDFEUILLE * 100 + 1);
    feuilleVierge = true;
    // Format 4010: rows of 6 mm from y 88; game 5 from 124, game 10 from 154.
    verifierContient(dessiner(), {"B 76,123-155,131 8B g m |AC|", "B 175,123-257,131 8B g m |Double 1|",
                                  "B 76,153-155,161 8B g m |Double 2|", "B 175,153-257,161 8B g m |WZ|"});
}

void TestFeuilleCouranteRecto::cadenas() {
    feuilleCourante.VERROU = 2;
    const QStringList objets = dessiner();
    QCOMPARE(objets.first(), QStringLiteral("I 225,175-251,201 cc0020 256x256"));
    feuilleCourante.VERROU = 1;
    verifierAbsents(dessiner(), {"I 225,175-251,201 cc0020 256x256"});
}

// Drawing reads the records only: a second drawing, on the next page of the same document, gives
// the same objects.
void TestFeuilleCouranteRecto::dessinIdempotent() {
    feuilleCourante.SCOREACQUIS = 2;
    feuilleCourante.PARTIENONCOMPTABILISEE = 5;
    const auto equipes = equipesFeuille;
    const auto joueurs = joueursFeuille;
    const auto feuille = feuilleCourante;
    PageDeTest page;
    feuilleCouranteRecto(page.canvas());
    const QStringList premiere = page.objets();
    page.nouvellePage();
    feuilleCouranteRecto(page.canvas());
    QCOMPARE(page.objets(), premiere);
    QVERIFY(equipes == equipesFeuille);
    QVERIFY(joueurs == joueursFeuille);
    QVERIFY(feuille == feuilleCourante);
}

// Long club, place, league, player and captain names stay inside their boxes, on one line.
void TestFeuilleCouranteRecto::nomsLongs() {
    const QString longNom = QStringLiteral("ASSOCIATION SPORTIVE ET CULTURELLE DE VILLENEUVE-SAINT-GEORGES");
    feuilleCourante.LIEURENCONTRE = QStringLiteral("Gymnase municipal Pierre de Coubertin, salle annexe");
    feuilleCourante.LIGUERENCONTRE = QStringLiteral("Provence-Alpes-Côte d'Azur et Corse réunies");
    for (int cote = 0; cote < 2; ++cote) {
        equipesFeuille[cote].NOMCLUB = longNom;
        equipesFeuille[cote].NOMCAPITAINE = QStringLiteral("DE LA FONTAINE-MONTMORENCY");
        equipesFeuille[cote].PRENOMCAPITAINE = QStringLiteral("Marie-Charlotte");
    }
    for (typeJoueurEquipe& joueur : joueursFeuille) {
        joueur.NOMJOUEUR = QStringLiteral("VAN DER HOOGENBAND-LEFEBVRE");
        joueur.PRENOMJOUEUR = QStringLiteral("Jean-Christophe");
    }
    PageDeTest page;
    feuilleCouranteRecto(page.canvas());
    QCOMPARE(textesHorsCadre(page.document()), QStringList());
    // Each long text is drawn, smaller or cut.
    QStringList textes;
    for (const QString& objet : page.objets())
        textes << texteObjet(objet);
    for (const char* debut :
         {"ASSOCIATION SPORTIVE", "Gymnase municipal", "Provence-Alpes", "VAN DER", "DE LA FONT"})
        QVERIFY2(textes.join(QLatin1Char('\n')).contains(QString::fromUtf8(debut)), debut);
}

QTEST_MAIN(TestFeuilleCouranteRecto)
#include "tst_feuilleCouranteRecto.moc"
