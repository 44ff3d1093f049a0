// The professional-league back page in PDF, its recorded calls checked against the layout tables.

#include "PagePDF.h"

#include "data/Enregistrements.h"
#include "pdf/FeuillesPDF.h"

#include <QtTest>

class TestFeuilleProVersoPDF : public QObject {
    Q_OBJECT

private:
    QStringList dessiner() { return appelsPage(feuilleProVersoPDF); }
    int id(int n) const { return feuilleCourante.IDFEUILLE * 100 + n; }

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(6500, 0);
        viderIncidentsDeTest();
        ecrireSignatureDeTest(id(30002), imageSignature(96, 48, "JPG"));
    }
    void cleanup() { feuilleVierge = false; }

    void resumeEtTitres();
    void rienASignaler();
    void cartons();
    void reserveEtReclamation();
    void genre_data();
    void genre();
    void versoVierge();
};

// The summary of the match, frames and headings, and the sheet's signatures drawn twice.
void TestFeuilleProVersoPDF::resumeEtTitres() {
    verifierContient(dessiner(),
                     {"R 6,17-146,32 w4 vide",
                      "R 153,17-286,32 w4 vide",
                      "R 6,37-146,118 w4 vide",
                      "L 6,22-146,22 w1",
                      "L 153,27-286,27 w1",
                      "L 52,17-52,27 w1",
                      "L 98,22-98,27 w1",
                      "L 122,22-122,27 w1",
                      "L 165,17-165,32 w1",
                      "L 201,17-201,32 w1",
                      "B 7,17-52,22 48 4 |Ligue : Pays de la Loire|",
                      "B 52,17-146,22 48 5 |Division : PRO PR|",
                      "B 7,22-52,27 48 4 |Date : 12/10/2025 14:30|",
                      "B 52,22-98,27 48 5 |Heure :14h30|",
                      "B 98,22-122,27 48 5 |Dames|",
                      "B 122,22-146,27 48 5 |Messieurs|",
                      "B 7,27-146,32 48 4 |Lieu de rencontre : Salle Jean Moulin|",
                      "B 153,17-165,22 48 5 |Equipe|",
                      "B 165,17-201,22 48 5 |N° de club|",
                      "B 201,17-286,22 48 5 |Association|",
                      "B 153,22-165,27 48 5 |A|",
                      "B 153,27-165,32 48 5 |B|",
                      "B 165,22-201,27 48 5 |N° 4901|",
                      "B 165,27-201,32 48 5 |N° 4902|",
                      "B 201,22-286,27 48 5 |PING ANGERS  1|",
                      "B 201,27-286,32 48 5 |TT CHOLET  2|",
                      "R 6,37-286,93 w4 vide",
                      "L 134,92-134,40 w1",
                      "L 110,92-110,40 w1",
                      "L 98,92-98,40 w1",
                      "L 122,92-122,44 w1",
                      "L 98,93-98,118 w1",
                      "L 52,93-52,118 w1",
                      "L 52,92-52,44 w1",
                      "L 146,48-98,48 w1",
                      "L 146,44-98,44 w1",
                      "L 146,40-98,40 w1",
                      "L 6,44-98,44 w1",
                      "R 153,98-286,189 w4 vide",
                      "L 153,112-286,112 w1",
                      "B 6,120-146,130 48B 5 |RAPPORT DU JUGE-ARBITRE|",
                      "R 6,121-146,189 w4 vide",
                      "B 6,36-146,48 48B 1 |C A R T O N S|",
                      "B 98,39-110,45 36B 5 |Jaune|",
                      "B 110,39-134,45 36B 5 |Jaune - Rouge|",
                      "B 134,39-146,45 36B 5 |Rouge|",
                      "B 110,43-122,49 36 5 |1 Pt|",
                      "B 122,43-134,49 36 5 |2 Pt|",
                      "B 134,43-146,49 36 5 |J.A.|",
                      "B 6,44-52,49 36 1 |Nom  Prénom|",
                      "B 52,44-98,49 36 1 |N° licence|",
                      "B 6,93-52,101 48B 1 |Capitaine équipe A|",
                      "B 52,93-98,101 48B 1 |Juge-Arbitre|",
                      "B 98,93-146,101 48B 1 |Capitaine équipe X|",
                      "B 6,97-52,105 36 5 |DURAND Marc  / signature|",
                      "B 52,97-98,105 36 5 |MARTIN Paul  / signature|",
                      "B 98,97-146,105 36 5 |PETIT Lucie  / signature|",
                      "B 146,37-286,45 48B 1 |MOTIF DES CARTONS|",
                      "B 153,100-218,108 36B 2 |RESERVES* OU RECLAMATIONS*|",
                      "B 219,100-286,108 36 0 | (* Rayer les mentions inutiles)|",
                      "B 153,100-286,108 36 0x29 |Pour chaque réserve ou réclamation, veuillez noter l'heure "
                      "et la marque au "
                      "moment de l'infraction|",
                      "B 153,188-197,199 48B 1 |Capitaine équipe A|",
                      "B 197,188-241,199 48B 1 |Juge-Arbitre|",
                      "B 241,188-286,199 48B 1 |Capitaine équipe X|",
                      "B 153,201-286,210 36 5 |La signature n'atteste que la connaissance, et non la "
                      "reconnaissance des faits.|",
                      "B 6,192-146,205 36 5 |Toutes les informations sont\rdisponibles sur\rwww.zolk.fr|",
                      "I 12,2-34,15 283x165",
                      "I 257,2-280,15 300x167",
                      "B 10,2-280,8 48B 5 |CHAMPIONNAT PAR EQUIPES|",
                      "B 10,7-280,12 36 5 |ZOLK|",
                      "I 17,105-40.23,116.61 96x48",
                      "I 161,192-184.23,199.74 300x100",
                      "I 11,103-34.23,110.74 300x100",
                      "I 249,192-272.23,199.74 300x100",
                      "I 103,103-126.23,110.74 300x100",
                      "I 205,192-228.23,199.74 300x100",
                      "I 56,103-79.23,110.74 300x100"});
}

// Nothing to report: both halves of the cards block, the reserves box and the report box are
// struck through.
void TestFeuilleProVersoPDF::rienASignaler() {
    verifierContient(
        dessiner(), {"L 146,93-286,37 w1", "L 6,93-146,37 w1", "L 153,189-286,112 w1", "L 6,189-146,121 w1"});
}

// The cards give the player's licence, none when the card names no player of the line-up.
void TestFeuilleProVersoPDF::cartons() {
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("LEROY Anne");
    carton.JAUNEROUGE1 = 1;
    carton.MOTIF = QStringLiteral("Contestation");
    carton.NROEQUIPE = 1;
    carton.NROJOUEUR = 1;
    ecrireCarton(carton, id(0));
    typeCarton sansJoueur;
    sansJoueur.NOMPRENOM = QStringLiteral("Entraîneur");
    sansJoueur.ROUGE = 1;
    ecrireCarton(sansJoueur, id(9));
    // A player number past the line-up names nobody either.
    typeCarton horsEquipe;
    horsEquipe.NOMPRENOM = QStringLiteral("Inconnu");
    horsEquipe.JAUNE = 1;
    horsEquipe.NROEQUIPE = 1;
    horsEquipe.NROJOUEUR = 8;
    ecrireCarton(horsEquipe, id(5));
    const QStringList appels = dessiner();
    verifierContient(appels,
                     {"B 8,47-52,53 48 4 |LEROY Anne|", "B 55,47-97,53 48 4 |4922222|",
                      "B 110,47-122,53 48 5 |X|", "B 148,47-285,53 48 4 |Contestation|",
                      "B 8,83-52,89 48 4 |Entraîneur|", "B 55,83-97,89 48 4 ||",
                      "B 8,67-52,73 48 4 |Inconnu|", "B 55,67-97,73 48 4 ||", "B 134,83-146,89 48 5 |X|"});
    verifierAbsents(appels, {"L 146,93-286,37 w1", "L 6,93-146,37 w1"});
}

// A reserve (record 0) and a claim (record 1): 17.75 mm halves, the reserve's text from 116 to
// 152, its captains' signatures from 116 and 134, the claim's text from 151.5.
void TestFeuilleProVersoPDF::reserveEtReclamation() {
    ecrireReserveDeTest(id(0), 1, 9, 5, 2, 1, QStringLiteral("Joueur non licencié"));
    ecrireReserveDeTest(id(1), 2, 10, 30, 5, 4, QStringLiteral("Balle cassée"));
    for (const int k : {0, 1}) {
        ecrireSignatureDeTest(id(10001 + k), imageSignature(96, 48, "JPG"));
        ecrireSignatureDeTest(id(20001 + k), imageSignature(96, 48, "JPG"));
    }
    const QStringList appels = dessiner();
    verifierContient(appels,
                     {"B 155,116-257,152 36 0x10 |Réserve : 9H05      score A : 2   score X : 1\rJoueur non "
                      "licencié|",
                      "I 261,116-284.23,127.61 96x48", "I 261,134-284.23,145.61 96x48",
                      "B 155,151.5-257,187.5 36 0x10 |Réclamation : 10H30      score A : 5   score X : "
                      "4\rBalle cassée|",
                      "I 261,152-284.23,163.61 96x48", "I 261,169-284.23,180.61 96x48"});
    verifierAbsents(appels, {"L 153,189-286,112 w1"});
}

// Only "Masculin" exactly crosses the women's box; "Mixte" crosses the men's.
void TestFeuilleProVersoPDF::genre_data() {
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("croix");
    QTest::newRow("Masculin") << "Masculin"
                              << "L 98,27-122,22 w1";
    QTest::newRow("Mixte") << "Mixte"
                           << "L 122,27-146,22 w1";
    QTest::newRow("masculin") << "masculin"
                              << "L 122,27-146,22 w1";
}

void TestFeuilleProVersoPDF::genre() {
    QFETCH(QString, genre);
    QFETCH(QString, croix);
    feuilleCourante.GENRERENCONTRE = genre;
    verifierContient(dessiner(), {croix});
}

// In blank mode the summary, frames, grid, labels and the cards page's signatures stay; card rows,
// strokes, reserves, the report and the sheet's signatures go.
void TestFeuilleProVersoPDF::versoVierge() {
    feuilleVierge = true;
    ecrireReserveDeTest(id(0), 1, 9, 5, 2, 1, QStringLiteral("Note"));
    ecrireRapportDeTest(feuilleCourante.IDFEUILLE, QStringLiteral("Salle trop froide."));
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("LEROY Anne");
    ecrireCarton(carton, id(0));
    const QStringList appels = dessiner();
    verifierContient(appels, {"B 201,22-286,27 48 5 |PING ANGERS  1|", "L 134,92-134,40 w1",
                              "I 17,105-40.23,116.61 96x48", "B 6,36-146,48 48B 1 |C A R T O N S|"});
    verifierAucunTexteContenant(appels, QStringLiteral("LEROY"));
    verifierAucunTexteContenant(appels, QStringLiteral("Note"));
    verifierAucunTexteContenant(appels, QStringLiteral("Salle trop froide"));
    verifierAbsents(appels, {"L 153,189-286,112 w1", "L 6,189-146,121 w1", "L 146,93-286,37 w1",
                             "I 161,192-184.23,199.74 300x100"});
}

QTEST_MAIN(TestFeuilleProVersoPDF)
#include "tst_feuilleproversopdf.moc"
