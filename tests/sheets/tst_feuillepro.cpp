// The professional-league sheet, front and back, checked object by object against the printed
// layout.

#include "PageDecrite.h"

#include "data/Enregistrements.h"
#include "preview/ApResource.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/FeuillePro.h"
#include "sheets/ModesImpression.h"

#include <QtTest>

class TestFeuillePro : public QObject {
    Q_OBJECT

private:
    QStringList dessinerRecto() { return objetsDessines(feuilleProRecto); }
    QStringList dessinerVerso() { return objetsDessines(feuilleProVerso); }
    int id(int n) const { return feuilleCourante.IDFEUILLE * 100 + n; }

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(6500, 0);
        feuilleCourante.DIVISIONRENCONTRE = QStringLiteral("A");
        ecrireSignatureDeTest(id(2), imageSignature(300, 100, "BMP"));
    }
    void cleanup() {
        feuilleVierge = false;
        feuilleSansScores = false;
    }

    void recto_data();
    void recto();
    void rectoBandesGrises();
    void rectoVierge();
    void rectoSansScores();
    void remplacant();
    void partiesNonComptees();
    void partieSansJoueurs();
    void equipeRecevanteX();
    void marqueJoueur_data();
    void marqueJoueur();
    void presentationUneColonne();
    void dessinIdempotent();

    void versoCadresEtTitres();
    void versoRienASignaler();
    void versoCartons();
    void versoQuatreReserves();
    void versoSansChevauchement();
    void versoReserveSeule();
    void versoVierge();
};

// A played sheet of a blocked match, with the coordinates of the printed layout.
void TestFeuillePro::recto_data() {
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("en-tête") << QStringList{"T c148,3 13B |ZOLK|", "T c148,8 12B |CHAMPIONNAT PAR EQUIPES|",
                                            "I 12,2-34,15 cc0020 283x165", "I 257,2-280,15 cc0020 300x167",
                                            "I 62,165-86.87,173.29 8800c6 300x100"};
    QTest::newRow("bloc juge-arbitre")
        << QStringList{"L 10,20-142,20 w1",
                       "L 142,20-142,40 w1",
                       "L 142,40-10,40 w1",
                       "L 10,40-10,20 w1",
                       "L 10,25-142,25 w1",
                       "L 10,30-142,30 w1",
                       "L 10,35-142,35 w1",
                       "L 88,35-88,40 w1",
                       "B 10,19-142,26 8B c m |Nom, Prénom, Adresse du Juge-Arbitre :|",
                       "B 89,34-142,41 8B g m |N° Licence du JA :|",
                       "B 11,24-142,31 8B g m |MARTIN   Paul|",
                       "B 11,29-142,36 8B g m |Angers|",
                       "B 11,34-87,41 8B g m |49000|",
                       "B 115,34-141,41 8B c m |4912345|"};
    QTest::newRow("bloc rencontre") << QStringList{
        "L 152,20-284,20 w1", "L 284,20-284,40 w1", "L 284,40-152,40 w1", "L 152,40-152,20 w1",
        "L 152,30-284,30 w1", "L 191,30-191,40 w1", "L 230,20-230,40 w1", "L 257,20-257,40 w1",
        "L 270.5,20-270.5,30 w1", "B 153,19-229,31 8B g m |Lieu de rencontre : Salle Jean Moulin|",
        "B 153,29-190,41 8B g m |Date : 12/10/2025|", "B 192,29-229,41 8B g m |Heure : 14h30|",
        "B 230,19-257,31 8B c m |PRO|", "B 257,19-270.5,31 8B c m |A|", "B 270.5,19-284,31 8B c m |B|",
        "B 230,29-257,41 8B c m |Masculin|", "B 257,29-284,41 8B c m |Féminin|",
        // Division A strikes the B box, men strike the women's box.
        "L 270.5,30-284,20 w1", "L 270.5,20-284,30 w1", "L 257,40-284,30 w1", "L 257,30-284,40 w1"};
    QTest::newRow("équipe A") << QStringList{"R 10,50-142,80 w4",
                                             "L 10,55-142,55 w1",
                                             "L 10,60-142,60 w1",
                                             "L 10,65-142,65 w1",
                                             "L 10,70-142,70 w1",
                                             "L 10,75-142,75 w1",
                                             "L 44,50-44,80 w1",
                                             "L 129,55-129,80 w1",
                                             "L 116,55-116,80 w1",
                                             "L 98,55-98,80 w1",
                                             "B 10,54-44,61 8B c m |N° Licence|",
                                             "B 44,54-98,61 8B g m |NOM - PRENOM|",
                                             "B 98,54-116,61 8B c m |Points|",
                                             "B 129,54-142,61 8B c m |Cartons|",
                                             "B 117,54-128,61 5 c m |Muté\rEtranger|",
                                             "B 11,49-43.5,56 8B g m |N° 4901|",
                                             "B 44,49-141,56 8B g m |association : PING ANGERS  1|",
                                             "B 11,59-44,66 8B g m |4911111|",
                                             "C 44,59-97,66",
                                             "B 44,59-127,66 8B g m |A   DUPONT  Jean|",
                                             "B 98,59-116,66 6B c m |1523 / 12|",
                                             "B 130,59-141,66 8B c m |J|",
                                             "B 117,59-128,66 8B c m ||",
                                             "C 44,64-97,71",
                                             "B 44,64-127,71 8B g m |B   MARTIN  Eric|",
                                             "C 44,74-97,81",
                                             "B 44,74-127,81 8B g m |Rpt   JOUEUR3  A|"};
    QTest::newRow("équipe X") << QStringList{"R 152,50-284,80 w4",
                                             "L 186,50-186,80 w1",
                                             "L 271,55-271,80 w1",
                                             "L 258,55-258,80 w1",
                                             "L 240,55-240,80 w1",
                                             "B 153,49-185.5,56 8B g m |N° 4902|",
                                             "B 186,49-283,56 8B g m |association : TT CHOLET  2|",
                                             "C 186,59-239,66",
                                             "B 186,59-269,66 8B g m |X   MOREAU  Luc|",
                                             "C 238,59-259,66",
                                             "B 208,59-289,66 6B c m |1204 / 11|",
                                             "B 259,64-270,71 8B c m |E|",
                                             "C 186,74-239,81",
                                             "B 186,74-269,81 8B g m |Rpt   ADVERSE3  B|"};
    QTest::newRow("grille") << QStringList{"L 10,100-284,100 w1",
                                           "L 284,100-284,140 w1",
                                           "L 284,140-10,140 w1",
                                           "L 10,140-10,100 w1",
                                           "L 23,105-23,140 w1",
                                           "L 36,105-36,140 w1",
                                           "L 49,105-49,140 w1",
                                           "L 62,105-62,140 w1",
                                           "L 75,100-75,140 w1",
                                           "L 10,105-75,105 w1",
                                           "L 10,110-284,110 w1",
                                           "L 10,135-284,135 w1",
                                           "L 186,140-186,145 w1",
                                           "L 186,145-284,145 w1",
                                           "L 284,145-284,140 w1",
                                           "L 258,100-258,145 w1",
                                           "L 271,105-271,145 w1",
                                           "L 258,105-284,105 w1",
                                           "B 10,99-75,106 8B c m |SCORES|",
                                           "B 11,104-22,111 8B c m |1|",
                                           "B 63,104-74,111 8B c m |5|",
                                           "B 76,99-257,111 10B c m |ORDRE DES PARTIES|",
                                           "B 259,99-283,106 8B c m |POINTS|",
                                           "B 259,104-270,111 8B c m |ABC|",
                                           "B 272,104-283,111 8B c m |XYZ|",
                                           "B 76,109-257,116 8 c m |contre|",
                                           "B 76,114-257,121 8 c m |\"|",
                                           "B 76,134-257,141 8 c m |\"|",
                                           "B 186,140-258,145 8 c m |TOTAL DES POINTS DE CHAQUE EQUIPE|"};
    QTest::newRow("parties") << QStringList{
        "B 5,109-9.5,116 5 d m |1|", "B 76,109-155,116 8B g m |A|", "B 90,109-155,116 8B g m |DUPONT  Jean|",
        "B 175,109-257,116 8B g m |Y|", "B 190,109-257,116 8 g m |LEROY  Anne|", "B 5,134-9.5,141 5 d m |6|",
        "B 76,134-155,141 8B g m |B|", "B 175,134-257,141 8B g m |Z|", "B 11,109-22,116 8B c m |07|",
        "B 24,109-35,116 8B c m |-09|", "B 37,109-48,116 8B c m |11|", "L 49,115-62,110 w1",
        "L 62,115-75,110 w1", "B 259,109-270,116 8B c m |1|", "B 272,109-283,116 8B c m |0|",
        // Game 4 was not entered: each points cell crossed once.
        "L 258,130-271,125 w1", "L 271,130-284,125 w1", "B 259,139-270,146 8B c m |03|",
        "B 272,139-283,146 8B c m |-01|"};
    QTest::newRow("bas de page") << QStringList{
        "L 10,160-23,160 w1",
        "L 10,164-23,164 w1",
        "L 10,172-23,172 w1",
        "B 24,159-48,165 8 g m |Réserves|",
        "B 24,171-48,177 8 g m |Rapport JA|",
        "B 10,167-23,173 8 c m |X|",
        "L 48,160-218,160 w3",
        "L 218,160-218,176 w3",
        "L 88,160-88,176 w3",
        "L 128,160-128,176 w3",
        "L 188,160-188,176 w3",
        "L 198,160-198,176 w3",
        "L 208,160-208,176 w3",
        "L 128,168-218,168 w3",
        "B 50,159-88,165 8B g m |Capitaine équipe A|",
        "B 50,171-88,177 8 g m |Signature|",
        "B 90,159-128,165 8B g m |Capitaine équipe X|",
        "B 90,171-128,177 8 g m |Signature|",
        "B 220,159-270,165 7B g m |Signature du Juge Arbitre|",
        "C 50,163-88,169",
        "B 50,163-118,169 8 g m |DURAND Marc|",
        "C 90,163-128,169",
        "B 90,163-158,169 8 g m |PETIT Lucie|",
        "B 50,167-87,173 8 g m |4933333|",
        "B 128,159-188,169 8B g m |PING ANGERS  1|",
        "B 128,167-188,177 8B g m |TT CHOLET  2|",
        "B 188,159-198,169 8B c m |03|",
        "B 198,159-208,169 6 c m |9|",
        "B 208,159-218,169 6 c m |180|",
        "B 188,167-198,177 8B c m |-01|",
        "L 258,160-284,160 w3",
        "L 271,160-271,176 w3",
        "B 272,159-283,165 6B c m |Phase|",
        "B 259,159-270,165 6B c m |Journée|",
        "B 272,163-283,177 8B c m |N° 2|",
        "B 259,163-270,177 8B c m |N° 3|",
        QStringLiteral("T c148,190 6 |%1|").arg(ligneAdresseEditeur),
        "B 10,82.33-284,101 8 c m |Avant le commencement de la rencontre, l'attribution des lettres A B C et "
        "X Y Z "
        "est faite par tirage au sort.\rChaque capitaine présente ensuite son équipe au Juge-Arbitre en "
        "désignant "
        "ses joueurs par une des trois lettres dont il est le bénéficiaire.|",
        "B 10,144-284,161 8 c m |La feuille de rencontre est expédiée par le club qui reçoit.|"};
}

void TestFeuillePro::recto() {
    QFETCH(QStringList, attendus);
    feuilleCourante.VERROU = 2;
    const QStringList objets = dessinerRecto();
    // The padlock of a blocked sheet lies under everything else.
    QCOMPARE(objets.value(0), QStringLiteral("I 225,155-251,181 cc0020 256x256"));
    verifierContient(objets, attendus);
}

// Light grey behind the team tables' headings, the grid's two heading rows and the totals label.
void TestFeuillePro::rectoBandesGrises() {
    PageDeTest page;
    feuilleProRecto(page.canvas());
    QStringList bandes;
    for (TApRectangleShape* forme :
         page.document().GetPage(page.document().CurrentPage())->objetsDe<TApRectangleShape>()) {
        const TApBrush* brosse = forme->Brush();
        if (brosse && brosse->Style == bsSolid)
            bandes << rectangleMm(forme->Rect(apMillimeters)) +
                          QStringLiteral(" %1").arg(brosse->Color, 6, 16);
    }
    QCOMPARE(bandes, (QStringList{"10,55-142,60 dddddd", "152,55-284,60 dddddd", "10,100-284,110 dddddd",
                                  "186,140-258,145 dddddd"}));
}

void TestFeuillePro::rectoVierge() {
    feuilleVierge = true;
    feuilleCourante.VERROU = 2;
    const QStringList objets = dessinerRecto();
    verifierContient(objets, {"I 225,155-251,181 cc0020 256x256",
                              "T c148,8 12B |CHAMPIONNAT PAR EQUIPES|",
                              "B 50,59-115,66 8B g m |A|",
                              "B 50,64-115,71 8B g m |B|",
                              "B 50,69-115,76 8B g m |C|",
                              "B 50,74-115,81 8B g m |Rpt|",
                              "B 192,59-257,66 8B g m |X|",
                              "B 192,64-257,71 8B g m |Y|",
                              "B 192,69-257,76 8B g m |Z|",
                              "B 192,74-257,81 8B g m |Rpt|",
                              "B 11,49-48,56 8B g m |N°|",
                              "B 50,49-141,56 8B g m |Association|",
                              "B 153,49-190,56 8B g m |N°|",
                              "B 153,19-229,31 8B g m |Lieu de rencontre : |",
                              "B 153,29-190,41 8B g m |Date : |",
                              "B 192,29-229,41 8B g m |Heure : |",
                              "B 76,109-155,116 8B g m |A|",
                              "B 175,109-257,116 8B g m |Y|",
                              "B 76,109-257,116 8 c m |contre|",
                              "L 205,160-205,176 w3",
                              "B 128,159-188,169 7B g h |Association|",
                              "B 128,167-188,177 7B g h |Association|",
                              "B 272,159-283,165 6B c m |Phase|",
                              "B 259,159-270,165 6B c m |Journée|"});
    verifierAbsents(objets, {"L 188,160-188,176 w3", "L 270.5,30-284,20 w1", "L 257,40-284,30 w1",
                             "B 10,167-23,173 8 c m |X|", "L 49,115-62,110 w1", "L 258,130-271,125 w1"});
    verifierAucuneImageSignature(objets);
    verifierAucunTexteContenant(objets, QStringLiteral("DUPONT"));
    verifierAucunTexteContenant(objets, QStringLiteral("N° 3"));
    verifierAucunTexteCommencant(objets, QStringLiteral("07"));
}

// Without scores: the names and clubs stay, the numbers go; the result rules stay.
void TestFeuillePro::rectoSansScores() {
    feuilleSansScores = true;
    const QStringList objets = dessinerRecto();
    verifierContient(objets,
                     {"B 90,109-155,116 8B g m |DUPONT  Jean|", "B 128,159-188,169 8B g m |PING ANGERS  1|",
                      "L 188,160-188,176 w3", "L 208,160-208,176 w3", "B 272,163-283,177 8B c m |N° 2|"});
    verifierAbsents(objets, {"B 11,109-22,116 8B c m |07|", "B 259,109-270,116 8B c m |1|",
                             "L 49,115-62,110 w1", "L 258,130-271,125 w1", "B 259,139-270,146 8B c m |03|",
                             "B 188,159-198,169 8B c m |03|", "B 198,159-208,169 6 c m |9|"});
}

// Side A's substitute plays game 4 in place of the player the game order names there.
void TestFeuillePro::remplacant() {
    equipesFeuille[0].DOUBLE1 = QStringLiteral("4");
    ecrireEquipe(equipesFeuille[0], id(0));
    joueursFeuille[3].NOMJOUEUR = QStringLiteral("Remy");
    joueursFeuille[3].PRENOMJOUEUR = QStringLiteral("luc");
    ecrireJoueurEquipe(joueursFeuille[3], joueursFeuille[3].IDJOUEUREQUIPE);
    const QStringList objets = dessinerRecto();
    verifierContient(objets, {"B 76,124-155,131 8B g m |A|", "B 90,124-155,131 8 g m |REMY Luc|",
                              "B 190,124-257,131 8 g m |MOREAU  Luc|", "B 90,129-155,136 8 g m |JOUEUR2  A|",
                              "B 90,134-155,141 8B g m |MARTIN  Eric|"});
    verifierAbsents(objets, {"B 90,124-155,131 8 g m |DUPONT  Jean|"});
}

// Games 3 and 4 are between the decided score and the last game entered then: red, not counted.
void TestFeuillePro::partiesNonComptees() {
    feuilleCourante.SCOREACQUIS = 2;
    feuilleCourante.PARTIENONCOMPTABILISEE = 4;
    scoresFeuille[3] = score({"05", "05", "05"}, 1, 0);
    const QStringList objets = dessinerRecto();
    verifierContient(objets, {"B 76,119-155,126 8B g m |C| rouge", "B 11,119-22,126 8B c m |-10| rouge",
                              "L 258,125-271,120 w1 rouge", "L 271,125-258,120 w1 rouge",
                              "L 271,125-284,120 w1 rouge", "L 284,125-271,120 w1 rouge",
                              "B 175,124-257,131 8B g m |X| rouge", "L 258,130-271,125 w1 rouge",
                              "B 76,109-155,116 8B g m |A|", "B 259,114-270,121 8B c m |1|",
                              "B 259,134-270,141 8B c m |1|", "B 5,119-9.5,126 5 d m |3|"});
    verifierAbsents(objets, {"B 259,119-270,126 8B c m |1| rouge", "B 259,119-270,126 8B c m |1|",
                             "B 259,109-270,116 8B c m |1| rouge"});
}

// Both players absent: the set and points cells stay empty; a set not entered is crossed.
void TestFeuillePro::partieSansJoueurs() {
    scoresFeuille[1] = score({"00", "00", "00"}, 0, 0, 2);
    const QStringList objets = dessinerRecto();
    verifierContient(objets, {"B 11,114-22,121 8B c m ||", "B 37,114-48,121 8B c m ||", "L 49,120-62,115 w1",
                              "B 259,114-270,121 8B c m ||", "B 272,114-283,121 8B c m ||"});
}

void TestFeuillePro::equipeRecevanteX() {
    feuilleCourante.LETTRECLUBRECEVANT = QStringLiteral("X");
    verifierContient(dessinerRecto(),
                     {"B 128,159-188,169 8B g m |TT CHOLET  2|", "B 188,159-198,169 8B c m |-01|",
                      "B 128,167-188,177 8B g m |PING ANGERS  1|", "B 188,167-198,177 8B c m |03|"});
}

// The mark of a transferred (below 365 days) or foreign player; a date that cannot be read leaves
// the player not transferred and the page whole.
void TestFeuillePro::marqueJoueur_data() {
    QTest::addColumn<int>("cote");
    QTest::addColumn<QString>("mutation");
    QTest::addColumn<QString>("nationalite");
    QTest::addColumn<QString>("marque");
    QTest::newRow("muté 100 jours, E") << 0 << "04/07/2025"
                                       << "E"
                                       << "M E";
    QTest::newRow("muté 364 jours") << 0 << "13/10/2024"
                                    << ""
                                    << "M ";
    QTest::newRow("muté 365 jours") << 0 << "12/10/2024"
                                    << ""
                                    << "";
    QTest::newRow("date illisible") << 0 << "31/02/20xx"
                                    << ""
                                    << "";
    QTest::newRow("C") << 0 << ""
                       << "C"
                       << "";
    QTest::newRow("FRA côté A") << 0 << ""
                                << "FRA"
                                << "E";
    QTest::newRow("FRA côté X") << 1 << ""
                                << "FRA"
                                << "";
    QTest::newRow("f côté A") << 0 << ""
                              << "f"
                              << "";
}

void TestFeuillePro::marqueJoueur() {
    QFETCH(int, cote);
    QFETCH(QString, mutation);
    QFETCH(QString, nationalite);
    QFETCH(QString, marque);
    joueursFeuille[cote * 6].DATEMUTATIONJOUEUR = mutation;
    joueursFeuille[cote * 6].NATIONALITEJOUEUR = nationalite;
    const long double gauche = cote == 0 ? 117 : 259;
    const QStringList objets = dessinerRecto();
    verifierContient(
        objets, {QStringLiteral("B %1,59-%2,66 8B c m |%3|").arg(mm(gauche), mm(gauche + 11), marque),
                 "B 10,144-284,161 8 c m |La feuille de rencontre est expédiée par le club qui reçoit.|"});
}

// Variant 2: one result column with the plain total, and the day box alone ("N° " and the number
// found in the text).
void TestFeuillePro::presentationUneColonne() {
    feuilleCourante.PRESENTATION = 2;
    feuilleCourante.NUMEROJOURNEE = QStringLiteral("J4");
    const QStringList objets = dessinerRecto();
    verifierContient(objets, {"L 205,160-205,176 w3", "B 208,159-218,169 8B c m |3|", "L 271,160-284,160 w3",
                              "B 272,159-283,165 6B c m |Journée|", "B 272,163-283,177 8B c m |N° 4|",
                              "R 10,50-142,80 w4", "B 129,54-142,61 8B c m |Cartons|"});
    verifierAbsents(objets, {"L 188,160-188,176 w3", "B 272,159-283,165 6B c m |Phase|"});

    feuilleCourante.PRESENTATION = 0;
    feuilleCourante.NUMEROJOURNEE.clear();
    verifierContient(dessinerRecto(), {"B 259,163-270,177 8B c m |N° |"});
}

// Drawing reads the records and changes none of them: a second drawing gives the same page, also
// on a canvas that an earlier page left with other settings.
void TestFeuillePro::dessinIdempotent() {
    const typeFeuille feuille = feuilleCourante;
    const auto equipes = equipesFeuille;
    const auto joueurs = joueursFeuille;
    const auto scores = scoresFeuille;
    const QStringList recto = dessinerRecto(), verso = dessinerVerso();
    PageDeTest page;
    laisserUnCanvasUse(page.canvas());
    feuilleProRecto(page.canvas());
    QCOMPARE(page.objets(), recto);
    page.nouvellePage();
    laisserUnCanvasUse(page.canvas());
    feuilleProVerso(page.canvas());
    QCOMPARE(page.objets(), verso);
    QVERIFY(feuilleCourante == feuille);
    QVERIFY(equipesFeuille == equipes);
    QVERIFY(joueursFeuille == joueurs);
    QVERIFY(scoresFeuille == scores);
}

// Frames, heading, fixed texts and the signature zone, the same in every mode.
void TestFeuillePro::versoCadresEtTitres() {
    verifierContient(
        dessinerVerso(),
        {"L 6,17-146,17 w4", "L 146,17-146,32 w4", "L 153,17-286,17 w4", "L 6,37-146,37 w4",
         "L 146,37-146,118 w4", "L 6,22-146,22 w1", "L 153,27-286,27 w1", "L 52,17-52,27 w1",
         "L 98,22-98,27 w1", "L 122,22-122,27 w1", "L 165,17-165,32 w1", "L 201,17-201,32 w1",
         "L 6,37-286,37 w4", "L 286,37-286,93 w4", "B 6,17-52,22 8 g m |Ligue : Pays de la Loire|",
         "B 52,17-146,22 8 c m |Division : PRO A|", "B 6,22-52,27 8 g m |Date : 12/10/2025 14:30|",
         "B 52,22-98,27 8 c m |Heure :14h30|", "B 98,22-122,27 8 c m |Dames|",
         "B 122,22-146,27 8 c m |Messieurs|", "B 6,27-146,32 8 g m |Lieu de rencontre : Salle Jean Moulin|",
         "B 153,17-165,22 8 g m |Equipe|", "B 165,17-201,22 8 c m |N° de club|",
         "B 201,17-286,22 8 c m |Association|", "B 153,22-165,27 8 c m |A|", "B 153,27-165,32 8 c m |B|",
         "B 165,22-201,27 8 c m |N° 4901|", "B 201,22-286,27 8 c m |PING ANGERS  1|",
         "B 201,27-286,32 8 c m |TT CHOLET  2|",
         // Men: the ladies' box is struck out.
         "L 98,22-122,27 w1", "L 98,27-122,22 w1", "L 134,40-134,92 w1", "L 122,44-122,92 w1",
         "L 110,40-110,92 w1", "L 98,40-98,92 w1", "L 98,93-98,118 w1", "L 52,44-52,92 w1",
         "L 52,93-52,118 w1", "L 98,48-146,48 w1", "L 6,44-146,44 w1", "L 98,40-146,40 w1",
         "L 153,98-286,98 w4", "L 286,189-153,189 w4", "L 153,112-286,112 w1",
         "B 6,120-146,130 8B c m |RAPPORT DU JUGE-ARBITRE|", "L 6,121-146,121 w4", "L 146,189-6,189 w4",
         "B 6,36-146,48 8B c h |C A R T O N S|", "B 98,39-110,45 6B c m |Jaune|",
         "B 110,39-134,45 6B c m |Jaune - Rouge|", "B 134,39-146,45 6B c m |Rouge|",
         "B 110,43-122,49 6 c m |1 Pt|", "B 122,43-134,49 6 c m |2 Pt|", "B 134,43-146,49 6 c m |J.A.|",
         "B 6,44-52,49 6 c h |Nom  Prénom|", "B 52,44-98,49 6 c h |Association|",
         "B 6,93-52,101 8B c h |Capitaine équipe A|", "B 52,93-98,101 8B c h |Juge-Arbitre|",
         "B 98,93-146,101 8B c h |Capitaine équipe X|", "C 6,95-52,103",
         "B -24,95-82,103 6 c m |DURAND Marc  / signature|", "C 52,95-98,103",
         "B 22,95-128,103 6 c m |MARTIN Paul  / signature|", "C 98,95-146,103",
         "B 68,95-176,103 6 c m |PETIT Lucie  / signature|", "B 146,37-286,45 8B c h |MOTIF DES CARTONS|",
         "B 153,100-218,108 6B d h |RESERVES* OU RECLAMATIONS*|",
         "B 219,100-286,108 6 g h | (* Rayer les mentions inutiles)|",
         "B 153,100-286,108 6 c b |Pour chaque réserve ou réclamation, veuillez noter l'heure et la marque "
         "au "
         "moment de l'infraction|",
         "B 153,191-197,202 8B c h |Capitaine équipe A|", "B 197,191-241,202 8B c h |Juge-Arbitre|",
         "B 241,191-286,202 8B c h |Capitaine équipe X|", "C 154,192-197,202",
         "B 124,192-227,202 6 c m |DURAND Marc  / signature|", "C 198,192-241,202", "C 242,192-286,202",
         "B 212,192-316,202 6 c m |PETIT Lucie  / signature|",
         QStringLiteral("B 6,192-146,205 6 c m |Toutes les informations sont\rdisponibles sur\r%1|")
             .arg(adresseSiteFederation),
         "I 6,191-32,204 cc0020 283x165", "I 123,192-146,205 cc0020 300x167",
         "T c148,7 8B |CHAMPIONNAT PAR EQUIPES|", "T c148,11 6 |ZOLK|"});
}

// Nothing to report: the cards table, the reasons column, the reserves box and the report box are
// each struck by a diagonal, and the captains have nothing to sign for.
void TestFeuillePro::versoRienASignaler() {
    viderIncidentsDeTest();
    const QStringList objets = dessinerVerso();
    verifierContient(
        objets, {"L 146,93-286,37 w1", "L 6,93-146,37 w1", "L 153,189-286,112 w1", "L 6,189-146,121 w1"});
    verifierAucuneImageSignature(objets);
}

// Cards 1 and 10 in their rows, the rows between left empty; the cards page's signatures under
// the table; the logos copied as they are after them.
void TestFeuillePro::versoCartons() {
    viderIncidentsDeTest();
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("LEROY Anne");
    carton.ASSOCIATION = QStringLiteral("TT CHOLET");
    carton.JAUNE = 1;
    carton.ROUGE = 1;
    carton.MOTIF = QStringLiteral("Contestation");
    ecrireCarton(carton, id(0));
    carton.NOMPRENOM = QStringLiteral("Entraîneur");
    carton.JAUNE = 0;
    carton.ROUGE = 0;
    carton.JAUNEROUGE2 = 1;
    ecrireCarton(carton, id(9));
    ecrireSignatureDeTest(id(30002), imageSignature(96, 48, "JPG"));
    const QStringList objets = dessinerVerso();
    verifierContient(objets, {"B 8,47-53,53 8 g m |LEROY Anne|", "B 55,47-98,53 8 g m |TT CHOLET|",
                              "B 98,47-110,53 8 c m |X|", "B 134,47-146,53 8 c m |X|",
                              "B 148,47-286,53 8 g m |Contestation|", "B 8,83-53,89 8 g m |Entraîneur|",
                              "B 122,83-134,89 8 c m |X|", "I 11,103-35.87,115.44 8800c6 96x48",
                              "I 6,191-32,204 cc0020 283x165", "I 123,192-146,205 cc0020 300x167",
                              "L 153,189-286,112 w1"});
    verifierAbsents(objets, {"L 146,93-286,37 w1", "L 6,93-146,37 w1", "B 110,47-122,53 8 c m |X|"});
    for (const QString& objet : objets)
        QVERIFY2(!objet.startsWith(QLatin1String("B 8,51-53,57")), qPrintable(objet));
}

// Four records share the 71 mm: slots of 17.75 mm, text boxes 18 mm high, each captain's
// signature in its half of the slot.
void TestFeuillePro::versoQuatreReserves() {
    viderIncidentsDeTest();
    for (int i = 0; i < 4; ++i)
        ecrireReserveDeTest(id(i), i == 2 ? 2 : 1, 9 + i, 5, 3, 2, QStringLiteral("Note %1").arg(i));
    ecrireSignatureDeTest(id(10001), imageSignature(96, 48, "JPG"));
    ecrireSignatureDeTest(id(20004), imageSignature(96, 48, "JPG"));
    const QStringList objets = dessinerVerso();
    verifierContient(
        objets,
        {"B 155,116-257,134 6 g h |Réserve : 9H05      score A : 3   score X : 2\rNote 0\r\r|",
         "B 155,133.75-257,151.75 6 g h |Réserve : 10H05      score A : 3   score X : 2\rNote 1\r\r|",
         "B 155,151.5-257,169.5 6 g h |Réclamation : 11H05      score A : 3   score X : 2\rNote 2\r\r|",
         "B 155,169.25-257,187.25 6 g h |Réserve : 12H05      score A : 3   score X : 2\rNote 3\r\r|"});
    verifierAbsents(objets, {"L 153,189-286,112 w1"});
}

namespace {

struct Zone {
    QString quoi;
    TApRealRect r;
};

bool chevauchent(const TApRealRect& a, const TApRealRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

} // namespace

// With four reserves signed by both captains, and the sheet signed too: no two signature pictures
// overlap, no reserve text runs under a picture or into the next slot, and everything stays on
// the paper.
void TestFeuillePro::versoSansChevauchement() {
    viderIncidentsDeTest();
    for (int i = 0; i < 4; ++i) {
        ecrireReserveDeTest(id(i), 1, 9, 5, 3, 2,
                            QStringLiteral("Joueur non qualifié, licence non présentée"));
        // Taller than wide for their boxes: the height decides their size.
        ecrireSignatureDeTest(id(10001 + i), imageSignature(200, 100, "JPG"));
        ecrireSignatureDeTest(id(20001 + i), imageSignature(200, 100, "JPG"));
    }
    for (int n : {1, 2, 3})
        ecrireSignatureDeTest(id(n), imageSignature(300, 100, "BMP"));

    PageDeTest page;
    feuilleProVerso(page.canvas());
    const TApPage& feuille = *page.document().GetPage(page.document().CurrentPage());
    QList<Zone> zones;
    for (TApGraphicObject* image : feuille.objetsDe<TApGraphicObject>()) {
        if (image->CopyMode == etSourceDestination)
            zones << Zone{QStringLiteral("signature"), image->Rect(apMillimeters)};
    }
    QCOMPARE(zones.size(), 11);
    page.canvas().Font.Name = policeFeuille;
    page.canvas().Font.Size = 6;
    page.canvas().Font.Style = 0;
    for (TApTextBoxObject* boite : feuille.objetsDe<TApTextBoxObject>()) {
        if (!boite->Text().startsWith(QStringLiteral("Réserve")))
            continue;
        // What the text covers: its box across, down to the end of its lines.
        TApRealRect r = boite->Rect(apMillimeters);
        r.Bottom = r.Top + page.canvas().TextBoxHeight(boite->Text(), r.Right - r.Left, apMillimeters);
        zones << Zone{boite->Text(), r};
    }
    QCOMPARE(zones.size(), 15);
    for (int i = 0; i < zones.size(); ++i) {
        const TApRealRect& r = zones[i].r;
        QVERIFY2(r.Bottom <= 210 && r.Right <= 297, qPrintable(zones[i].quoi + " " + rectangleMm(r)));
        for (int j = i + 1; j < zones.size(); ++j)
            QVERIFY2(
                !chevauchent(r, zones[j].r),
                qPrintable(QStringLiteral("%1 %2 / %3 %4")
                               .arg(zones[i].quoi, rectangleMm(r), zones[j].quoi, rectangleMm(zones[j].r))));
    }
    // The sentence under the signature zone, and the sheet's own signatures, stand on the page.
    verifierContient(page.objets(),
                     {"B 153,204-286,210 6 c m |La signature n'atteste que la connaissance, et non la "
                      "reconnaissance des faits.|"});
}

// A record of an unknown kind takes no slot: the one reserve takes the whole box and its captains'
// signatures are sought under its own record number.
void TestFeuillePro::versoReserveSeule() {
    viderIncidentsDeTest();
    ecrireReserveDeTest(id(1), 1, 15, 7, 0, 1, QStringLiteral("Table"));
    ecrireReserveDeTest(id(2), 3, 16, 0, 0, 0, QStringLiteral("Inconnu"));
    ecrireSignatureDeTest(id(10002), imageSignature(96, 48, "JPG"));
    ecrireSignatureDeTest(id(20002), imageSignature(96, 48, "JPG"));
    const QStringList objets = dessinerVerso();
    verifierContient(objets,
                     {"B 155,116-257,187 6 g h |Réserve : 15H07      score A : 0   score X : 1\rTable\r\r|",
                      "I 261,116-285.87,128.44 8800c6 96x48", "I 261,151.5-285.87,163.94 8800c6 96x48"});
    verifierAucunTexteContenant(objets, QStringLiteral("Inconnu"));
}

// The blank back page: the heading with the sheet's data, the gender strike-out, the club captions
// and the names; no card, reserve, report, diagonal of an empty box or picture.
void TestFeuillePro::versoVierge() {
    ecrireReserveDeTest(id(0), 1, 15, 7, 3, 2, QStringLiteral("Note"));
    ecrireRapportDeTest(feuilleCourante.IDFEUILLE, QStringLiteral("Rapport"));
    ecrireSignatureDeTest(id(30001), imageSignature(96, 48, "JPG"));
    feuilleVierge = true;
    const QStringList objets = dessinerVerso();
    verifierContient(objets, {"B 6,17-52,22 8 g m |Ligue : Pays de la Loire|", "L 98,22-122,27 w1",
                              "B 201,22-286,27 8 c m |PING ANGERS  1|",
                              "B -24,95-82,103 6 c m |DURAND Marc  / signature|",
                              "B 124,192-227,202 6 c m |DURAND Marc  / signature|",
                              "B 168,192-271,202 6 c m |MARTIN Paul  / signature|"});
    verifierAbsents(objets,
                    {"L 146,93-286,37 w1", "L 6,93-146,37 w1", "L 153,189-286,112 w1", "L 6,189-146,121 w1"});
    verifierAucunTexteContenant(objets, QStringLiteral("DUPONT Jean"));
    verifierAucunTexteContenant(objets, QStringLiteral("Réserve : "));
    verifierAucunTexteContenant(objets, QStringLiteral("Rapport"));
    verifierAucuneImageSignature(objets);
}

QTEST_MAIN(TestFeuillePro)
#include "tst_feuillepro.moc"
