// The standard back page in PDF, its recorded calls checked against the layout tables.

#include "PagePDF.h"

#include "data/Enregistrements.h"
#include "pdf/FeuillesPDF.h"

#include <QtTest>

class TestFeuilleCouranteVersoPDF : public QObject {
    Q_OBJECT

private:
    QStringList dessiner() { return appelsPage(feuilleCouranteVersoPDF); }
    int id(int n) const { return feuilleCourante.IDFEUILLE * 100 + n; }

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(205, 0);
        viderIncidentsDeTest();
        // Captain A signed the cards page.
        ecrireSignatureDeTest(id(30002), imageSignature(96, 48, "JPG"));
    }
    void cleanup() { feuilleVierge = false; }

    void cadresEtTitres();
    void rienASignaler();
    void cartons();
    void reservesEnCreneaux_data();
    void reservesEnCreneaux();
    void rapportEtArbitres();
    void versoVierge();
    void cupRelais();
};

// Frames, rules and headings, the same in every mode; rectangles are not filled.
void TestFeuilleCouranteVersoPDF::cadresEtTitres() {
    verifierContient(dessiner(),
                     {"R 6,12-146,93 w10 vide",
                      "R 6,12-286,68 w10 vide",
                      "L 134,67-134,15 w1",
                      "L 110,67-110,15 w1",
                      "L 98,67-98,15 w1",
                      "L 122,67-122,19 w1",
                      "L 98,68-98,93 w1",
                      "L 52,68-52,93 w1",
                      "L 52,67-52,19 w1",
                      "L 146,23-98,23 w1",
                      "L 146,19-98,19 w1",
                      "L 146,15-98,15 w1",
                      "L 6,19-98,19 w1",
                      "R 153,73-286,164 w10 vide",
                      "L 153,87-286,87 w1",
                      "B 6,95-146,105 48B 5 |RAPPORT DU JUGE-ARBITRE|",
                      "R 6,96-146,164 w10 vide",
                      "R 153,169-286,199 w10 vide",
                      "L 153,192-286,192 w1",
                      "L 197,169-197,192 w1",
                      "L 241,169-241,192 w1",
                      "R 6,169-146,189 w10 vide",
                      "B 6,11-146,23 48B 1 |C A R T O N S|",
                      "B 98,14-110,20 36B 5 |Jaune|",
                      "B 110,14-134,20 36B 5 |Jaune - Rouge|",
                      "B 134,14-146,20 36B 5 |Rouge|",
                      "B 110,18-122,24 36 5 |1 Pt|",
                      "B 122,18-134,24 36 5 |2 Pt|",
                      "B 134,18-146,24 36 5 |J.A.|",
                      "B 6,19-52,24 36 1 |Nom  Prénom|",
                      "B 52,19-98,24 36 1 |N° de licence|",
                      "B 6,68-52,76 48B 1 |Capitaine équipe A|",
                      "B 52,68-98,76 48B 1 |Juge-Arbitre|",
                      "B 98,68-146,76 48B 1 |Capitaine équipe X|",
                      "B 6,68-52,76 36 0x29 |DURAND Marc  / signature|",
                      "B 52,68-98,76 36 0x29 |MARTIN Paul  / signature|",
                      "B 98,68-146,76 36 0x29 |PETIT Lucie  / signature|",
                      "B 146,12-286,20 48B 1 |MOTIF DES CARTONS|",
                      "B 153,75-218,83 36B 2 |RESERVES* OU RECLAMATIONS*|",
                      "B 219,75-286,83 36 0 | (* Rayer les mentions inutiles)|",
                      "B 153,75-286,83 36 0x29 |Pour chaque réserve ou réclamation, veuillez noter l'heure "
                      "et la marque au moment "
                      "de l'infraction|",
                      "B 153,169-197,180 48B 1 |Capitaine équipe A|",
                      "B 197,169-241,180 48B 1 |Juge-Arbitre|",
                      "B 241,169-286,180 48B 1 |Capitaine équipe X|",
                      "B 154,169-197,177 36 0x29 |DURAND Marc  / signature|",
                      "B 198,169-241,177 36 0x29 |MARTIN Paul  / signature|",
                      "B 242,169-286,177 36 0x29 |PETIT Lucie  / signature|",
                      "B 153,192-286,199 36 5 |La signature n'atteste que la connaissance, et non la "
                      "reconnaissance des faits.|",
                      "B 6,191-146,204 36 5 |Toutes les informations sont\rdisponibles sur\rwww.zolk.fr|",
                      "I 6,191-32,204 283x165",
                      "I 123,191-146,204 300x167",
                      "B 6,169-146,173 48B 5 |ARBITRES|",
                      "B 9,173-56,177 36B 4 |NOM|",
                      "B 58,173-99,177 36B 4 |PRENOM|",
                      "B 101,173-146,177 36B 4 |N° Licence|",
                      "B 10,2-280,8 48B 5 |CHAMPIONNAT PAR EQUIPES|",
                      "B 10,6-280,12 36 5 |ZOLK|"});
}

// Nothing to report: four strokes (both halves of the cards table, the reserves box, the report)
// and none of the sheet's signatures, though all three signed the front; the cards page's own
// signature is drawn.
void TestFeuilleCouranteVersoPDF::rienASignaler() {
    const QStringList appels = dessiner();
    verifierContient(appels, {"L 146,68-286,12 w1", "L 6,68-146,12 w1", "L 153,164-286,87 w1",
                              "L 6,164-146,96 w1", "I 17,80-40.23,91.61 96x48"});
    for (const QString& appel : appels)
        QVERIFY2(!appel.contains(QLatin1String(" 300x100")), qPrintable(appel));
}

// A card of side X's first player gives his licence; a card whose player numbers are -1 shows the
// name alone. With a card the sheet's signatures come to the signature block.
void TestFeuilleCouranteVersoPDF::cartons() {
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("LEROY Anne");
    carton.JAUNEROUGE2 = 1;
    carton.ROUGE = 1;
    carton.MOTIF = QStringLiteral("Contestation");
    carton.NROEQUIPE = 1;
    carton.NROJOUEUR = 0;
    ecrireCarton(carton, id(0));
    typeCarton sansJoueur;
    sansJoueur.NOMPRENOM = QStringLiteral("Entraîneur");
    sansJoueur.JAUNE = 1;
    ecrireCarton(sansJoueur, id(3));
    const QStringList appels = dessiner();
    verifierContient(appels,
                     {"B 8,22-52,28 48 4 |LEROY Anne|", "B 55,22-97,28 48 4 |4921111|",
                      "B 122,22-134,28 48 5 |X|", "B 134,22-146,28 48 5 |X|",
                      "B 148,22-285,28 48 4 |Contestation|", "B 8,34-52,40 48 4 |Entraîneur|",
                      "B 55,34-97,40 48 4 ||", "B 98,34-110,40 48 5 |X|", "I 209,180-232.23,187.74 300x100",
                      "I 165,180-188.23,187.74 300x100", "I 250,180-273.23,187.74 300x100"});
    verifierAbsents(appels, {"L 146,68-286,12 w1", "L 6,68-146,12 w1", "B 98,22-110,28 48 5 |X|"});
}

// The reserves and claims share the box's 71 mm in the order of their records, whatever their
// numbers: two take 91 to 127 and 126.5 to 162.5 (a slot of Round(35.5) = 36 mm), the captains'
// signatures at the rounded tops of each half, fitted to half a slot (17.75 mm, 419 pixels).
void TestFeuilleCouranteVersoPDF::reservesEnCreneaux_data() {
    QTest::addColumn<QList<int>>("records");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("records 0 et 1") << QList<int>{0, 1}
                                    << QStringList{
                                           "B 155,91-257,127 36 0x10 |Réserve : 9H05      score A : 2   "
                                           "score X : 1\rJoueur non licencié|",
                                           "B 155,126.5-257,162.5 36 0x10 |Réclamation : 10H30      score A "
                                           ": 5   score X : 4\rBalle cassée|",
                                           "I 261,91-284.23,102.61 96x48",
                                           "I 261,109-284.23,120.61 96x48",
                                           "I 261,126-284.23,137.61 96x48",
                                           "I 261,144-284.23,155.61 96x48"};
    // A reserve after an empty record still takes the first slot, inside the box.
    QTest::newRow("record 2 seul") << QList<int>{2}
                                   << QStringList{
                                          "B 155,91-257,162 36 0x10 |Réserve : 9H05      score A : 2   score "
                                          "X : 1\rJoueur non licencié|",
                                          "I 261,91-284.23,102.61 96x48", "I 261,126-284.23,137.61 96x48"};
}

void TestFeuilleCouranteVersoPDF::reservesEnCreneaux() {
    QFETCH(QList<int>, records);
    QFETCH(QStringList, attendus);
    ecrireReserveDeTest(id(records[0]), 1, 9, 5, 2, 1, QStringLiteral("Joueur non licencié"));
    if (records.size() > 1)
        ecrireReserveDeTest(id(records[1]), 2, 10, 30, 5, 4, QStringLiteral("Balle cassée"));
    for (const int k : records) {
        ecrireSignatureDeTest(id(10001 + k), imageSignature(96, 48, "JPG"));
        ecrireSignatureDeTest(id(20001 + k), imageSignature(96, 48, "JPG"));
    }
    const QStringList appels = dessiner();
    verifierContient(appels, attendus);
    verifierAbsents(appels, {"L 153,164-286,87 w1"});
}

void TestFeuilleCouranteVersoPDF::rapportEtArbitres() {
    ecrireRapportDeTest(feuilleCourante.IDFEUILLE, QStringLiteral("Salle trop froide."));
    ecrireArbitreDeTest(id(0), QStringLiteral("Durand"), QStringLiteral("Luc"), QStringLiteral("4900001"));
    ecrireArbitreDeTest(id(2), QStringLiteral("Roux"), QStringLiteral("Ana"), QStringLiteral("4900002"));
    const QStringList appels = dessiner();
    verifierContient(appels, {"B 8,105-144,163 48 0x10 |Salle trop froide.|", "B 9,176-56,182 48 4 |Durand|",
                              "B 58,176-99,182 48 4 |Luc|", "B 101,176-146,182 48 4 |4900001|",
                              "B 9,184-56,190 48 4 |Roux|", "B 101,184-146,190 48 4 |4900002|"});
    verifierAbsents(appels, {"L 6,164-146,96 w1"});
}

// The blank sheet leaves the report and the umpires empty, without a stroke; cards and reserves
// are still written.
void TestFeuilleCouranteVersoPDF::versoVierge() {
    feuilleVierge = true;
    ecrireRapportDeTest(feuilleCourante.IDFEUILLE, QStringLiteral("Salle trop froide."));
    ecrireArbitreDeTest(id(0), QStringLiteral("Durand"), QStringLiteral("Luc"), QStringLiteral("4900001"));
    ecrireReserveDeTest(id(0), 1, 9, 5, 2, 1, QStringLiteral("Note"));
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("LEROY Anne");
    ecrireCarton(carton, id(0));
    const QStringList appels = dessiner();
    verifierContient(appels,
                     {"B 8,22-52,28 48 4 |LEROY Anne|",
                      "B 155,91-257,162 36 0x10 |Réserve : 9H05      score A : 2   score X : 1\rNote|"});
    verifierAucunTexteContenant(appels, QStringLiteral("Salle trop froide"));
    verifierAucunTexteContenant(appels, QStringLiteral("Durand"));
    verifierAbsents(appels, {"L 6,164-146,96 w1"});
}

// The cup relay sheet has the standard back page.
void TestFeuilleCouranteVersoPDF::cupRelais() {
    remplirFeuilleType(7000, 0);
    verifierContient(dessiner(), {"R 6,12-146,93 w10 vide", "B 6,169-146,173 48B 5 |ARBITRES|"});
}

QTEST_MAIN(TestFeuilleCouranteVersoPDF)
#include "tst_feuillecouranteversopdf.moc"
