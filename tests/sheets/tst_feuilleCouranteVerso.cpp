// The back page of the standard sheet, checked object by object against the printed layout.

#include "PageDecrite.h"

#include "data/Enregistrements.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/ModesImpression.h"

#include <QtTest>

class TestFeuilleCouranteVerso : public QObject {
    Q_OBJECT

private:
    QStringList dessiner() { return objetsDessines(feuilleCouranteVerso, true); }
    int id(int n) const { return feuilleCourante.IDFEUILLE * 100 + n; }

private Q_SLOTS:
    void init() {
        preparerClasseurDeTest();
        remplirFeuilleType(205, 0);
        viderIncidentsDeTest();
        // The captain of side A has signed the sheet; it shows on the back only when there is
        // something to sign for.
        ecrireSignatureDeTest(id(2), imageSignature(300, 100, "BMP"));
        ecrireSignatureDeTest(id(30002), imageSignature(96, 48, "JPG"));
    }
    void cleanup() { feuilleVierge = false; }

    void cadresEtTitres();
    void rienASignaler();
    void cartons();
    void reservesEtReclamations();
    void reclamationSeule();
    void rapportEtArbitres();
    void versoVierge();
    void cartonsLongs();
};

// Frames, rules and headings are the same in every mode.
void TestFeuilleCouranteVerso::cadresEtTitres() {
    const QStringList objets = dessiner();
    verifierContient(
        objets,
        {"L 6,12-146,12 w4",
         "L 146,12-146,93 w4",
         "L 146,93-6,93 w4",
         "L 6,93-6,12 w4",
         "L 6,12-286,12 w4",
         "L 286,12-286,68 w4",
         "L 286,68-6,68 w4",
         "L 6,68-6,12 w4",
         "L 134,67-134,15 w1",
         "L 122,67-122,19 w1",
         "L 110,67-110,15 w1",
         "L 98,67-98,15 w1",
         "L 98,68-98,93 w1",
         "L 52,68-52,93 w1",
         "L 52,67-52,19 w1",
         "L 146,23-98,23 w1",
         "L 146,19-98,19 w1",
         "L 146,15-98,15 w1",
         "L 6,19-98,19 w1",
         "L 153,73-286,73 w4",
         "L 286,164-153,164 w4",
         "L 153,87-286,87 w1",
         "B 6,95-146,105 8B c m |RAPPORT DU JUGE-ARBITRE|",
         "L 6,96-146,96 w4",
         "L 146,164-6,164 w4",
         "L 153,169-286,169 w4",
         "L 286,199-153,199 w4",
         "L 153,192-286,192 w1",
         "L 197,169-197,192 w1",
         "L 241,169-241,192 w1",
         "L 6,169-146,169 w4",
         "L 146,189-6,189 w4",
         "B 6,11-146,23 8B c h |C A R T O N S|",
         "B 98,14-110,20 6B c m |Jaune|",
         "B 110,14-134,20 6B c m |Jaune - Rouge|",
         "B 134,14-146,20 6B c m |Rouge|",
         "B 110,18-122,24 6 c m |1 Pt|",
         "B 122,18-134,24 6 c m |2 Pt|",
         "B 134,18-146,24 6 c m |J.A.|",
         "B 6,19-52,24 6 c h |Nom  Prénom|",
         "B 52,19-98,24 6 c h |N° de licence|",
         "B 6,68-52,76 8B c h |Capitaine équipe A|",
         "B 52,68-98,76 8B c h |Juge-Arbitre|",
         "B 98,68-146,76 8B c h |Capitaine équipe X|",
         "C 6,70-52,78",
         "B -24,70-82,78 6 c m |DURAND Marc  / signature|",
         "C 52,70-98,78",
         "B 22,70-128,78 6 c m |MARTIN Paul  / signature|",
         "C 98,70-146,78",
         "B 68,70-176,78 6 c m |PETIT Lucie  / signature|",
         "B 146,12-286,20 8B c h |MOTIF DES CARTONS|",
         "B 153,75-218,83 6B d h |RESERVES* OU RECLAMATIONS*|",
         "B 219,75-286,83 6 g h | (* Rayer les mentions inutiles)|",
         "B 153,75-286,83 6 c b |Pour chaque réserve ou réclamation, veuillez noter l'heure et la marque au "
         "moment de l'infraction|",
         "B 153,169-197,180 8B c h |Capitaine équipe A|",
         "B 197,169-241,180 8B c h |Juge-Arbitre|",
         "B 241,169-286,180 8B c h |Capitaine équipe X|",
         "C 154,170-197,180",
         "B 124,170-227,180 6 c m |DURAND Marc  / signature|",
         "C 198,170-241,180",
         "B 168,170-271,180 6 c m |MARTIN Paul  / signature|",
         "C 242,170-286,180",
         "B 212,170-316,180 6 c m |PETIT Lucie  / signature|",
         "B 153,192-286,199 6 c m |La signature n'atteste que la connaissance, et non la reconnaissance des "
         "faits.|",
         QStringLiteral("B 6,191-146,204 6 c m |Toutes les informations sont\rdisponibles sur\r%1|")
             .arg(adresseSiteFederation),
         "I 6,191-32,204 cc0020 283x165",
         "I 123,191-146,204 cc0020 300x167",
         "B 6,169-146,173 8B c m |ARBITRES|",
         "B 9,173-56,177 6B g m |NOM|",
         "B 58,173-99,177 6B g m |PRENOM|",
         "B 101,173-146,177 6B g m |N° Licence|",
         "T c148,5 8B |CHAMPIONNAT PAR EQUIPES|",
         "T c148,9 6 |ZOLK|"});
}

// Nothing to report: each box struck by its diagonal, names without signatures; the cards page's
// own signatures are drawn whatever happened.
void TestFeuilleCouranteVerso::rienASignaler() {
    const QStringList objets = dessiner();
    verifierContient(objets, {"L 146,68-286,12 w1", "L 6,68-146,12 w1", "L 153,164-286,87 w1",
                              "L 6,164-146,96 w1", "I 11,78-35.87,90.44 8800c6 96x48"});
    verifierAbsents(objets, {"I 158,177-182.87,185.29 8800c6 300x100"});
}

void TestFeuilleCouranteVerso::cartons() {
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("LEROY Anne");
    carton.JAUNEROUGE2 = 1;
    carton.ROUGE = 1;
    carton.MOTIF = QStringLiteral("Contestation");
    carton.NROEQUIPE = 1;
    carton.NROJOUEUR = 0;
    ecrireCarton(carton, id(0));
    carton.NOMPRENOM = QStringLiteral("Entraîneur");
    carton.JAUNEROUGE2 = 0;
    carton.ROUGE = 0;
    carton.JAUNE = 1;
    carton.NROEQUIPE = -1;
    carton.NROJOUEUR = -1;
    ecrireCarton(carton, id(1));
    const QStringList objets = dessiner();
    verifierContient(objets, {"B 8,22-53,28 8 g m |LEROY Anne|", "B 55,22-98,28 8 g m |4921111|",
                              "B 122,22-134,28 8 c m |X|", "B 134,22-146,28 8 c m |X|",
                              "B 148,22-286,28 8 g m |Contestation|", "B 8,26-53,32 8 g m |Entraîneur|",
                              "B 55,26-98,32 8 g m ||", "B 98,26-110,32 8 c m |X|",
                              "I 158,177-182.87,185.29 8800c6 300x100"});
    verifierAbsents(objets, {"L 146,68-286,12 w1", "L 6,68-146,12 w1", "B 110,22-122,28 8 c m |X|"});
}

// Two records share the 71 mm of the box: 35.5 mm each, text boxes 36 mm high (halves to even).
// A record of an unknown kind takes no slot, so nothing falls outside the box.
void TestFeuilleCouranteVerso::reservesEtReclamations() {
    ecrireReserveDeTest(id(0), 1, 15, 7, 3, 2, QStringLiteral("Joueur Y non qualifié"));
    ecrireReserveDeTest(id(1), 2, 16, 30, 5, 4, QStringLiteral("Balle cassée"));
    ecrireReserveDeTest(id(2), 3, 17, 0, 0, 0, QStringLiteral("Inconnu"));
    ecrireSignatureDeTest(id(10002), imageSignature(96, 48, "JPG"));
    ecrireSignatureDeTest(id(20001), imageSignature(96, 48, "JPG"));
    const QStringList objets = dessiner();
    verifierContient(
        objets,
        {"B 155,91-257,127 6 g h |Réserve : 15H07      score A : 3   score X : 2\rJoueur Y non qualifié|",
         "B 155,126.5-257,162.5 6 g h |Réclamation : 16H30      score A : 5   score X : 4\rBalle cassée|",
         "I 261,126.5-285.87,138.94 8800c6 96x48", "I 261,108.75-285.87,121.19 8800c6 96x48",
         "I 158,177-182.87,185.29 8800c6 300x100"});
    verifierAucunTexteContenant(objets, QStringLiteral("Inconnu"));
    verifierAbsents(objets, {"L 153,164-286,87 w1"});
}

void TestFeuilleCouranteVerso::reclamationSeule() {
    ecrireReserveDeTest(id(1), 2, 9, 5, 0, 1, QStringLiteral("Table"));
    ecrireSignatureDeTest(id(10002), imageSignature(96, 48, "JPG"));
    ecrireSignatureDeTest(id(20002), imageSignature(96, 48, "JPG"));
    verifierContient(dessiner(),
                     {"B 155,91-257,162 6 g h |Réclamation : 9H05      score A : 0   score X : 1\rTable|",
                      "I 261,91-285.87,103.44 8800c6 96x48", "I 261,126.5-285.87,138.94 8800c6 96x48"});
}

// The umpire rows are 4 mm apart and 6 mm high, each clipped to its own box.
void TestFeuilleCouranteVerso::rapportEtArbitres() {
    ecrireRapportDeTest(id(0) / 100, QStringLiteral("Rencontre sans incident."));
    for (int u = 0; u < 3; ++u)
        ecrireArbitreDeTest(id(u), QStringLiteral("NOM%1").arg(u), QStringLiteral("Prénom%1").arg(u),
                            QStringLiteral("49%1").arg(u));
    const QStringList objets = dessiner();
    verifierContient(objets, {"B 8,105-144,163 8 g h |Rencontre sans incident.|", "C 9,176-56,182",
                              "B 9,176-86,182 8 g m |NOM0|", "RC", "C 58,180-99,186",
                              "B 58,180-129,186 8 g m |Prénom1|", "C 9,184-56,190",
                              "B 9,184-86,190 8 g m |NOM2|", "C 101,184-146,190",
                              "B 101,184-176,190 8 g m |492|", "I 158,177-182.87,185.29 8800c6 300x100"});
    verifierAbsents(objets, {"L 6,164-146,96 w1"});
}

// The blank back page: frames, headings, the title and the names, nothing of the match.
void TestFeuilleCouranteVerso::versoVierge() {
    typeCarton carton;
    carton.NOMPRENOM = QStringLiteral("LEROY Anne");
    carton.JAUNE = 1;
    ecrireCarton(carton, id(0));
    ecrireReserveDeTest(id(0), 1, 15, 7, 3, 2, QStringLiteral("Note"));
    ecrireArbitreDeTest(id(0), QStringLiteral("NOM0"), QString(), QString());
    feuilleVierge = true;
    const QStringList objets = dessiner();
    verifierContient(objets, {"B -24,70-82,78 6 c m |DURAND Marc  / signature|",
                              "B 168,170-271,180 6 c m |MARTIN Paul  / signature|",
                              "T c148,5 8B |CHAMPIONNAT PAR EQUIPES|", "L 153,87-286,87 w1",
                              "B 6,169-146,173 8B c m |ARBITRES|"});
    verifierAbsents(objets,
                    {"L 146,68-286,12 w1", "L 6,68-146,12 w1", "L 153,164-286,87 w1", "L 6,164-146,96 w1"});
    verifierAucunTexteContenant(objets, QStringLiteral("LEROY"));
    verifierAucunTexteContenant(objets, QStringLiteral("Réserve : "));
    verifierAucunTexteContenant(objets, QStringLiteral("NOM0"));
    verifierAucuneImageSignature(objets);
}

// Nine cards with long names and reasons: every text stays in its box, on one line.
void TestFeuilleCouranteVerso::cartonsLongs() {
    for (int n = 0; n < 9; ++n) {
        typeCarton carton;
        carton.NOMPRENOM = QStringLiteral("VAN DER HOOGENBAND-LEFEBVRE Jean-Christophe %1").arg(n);
        carton.JAUNE = 1;
        carton.MOTIF =
            QStringLiteral("Comportement antisportif répété envers l'arbitre et le public présent");
        carton.NROEQUIPE = n % 2;
        carton.NROJOUEUR = n % 4;
        ecrireCarton(carton, id(n));
    }
    PageDeTest page;
    feuilleCouranteVerso(page.canvas());
    QCOMPARE(textesHorsCadre(page.document()), QStringList());
    QVERIFY(page.objets().filter(QStringLiteral("|VAN DER")).size() == 9);
}

QTEST_MAIN(TestFeuilleCouranteVerso)
#include "tst_feuilleCouranteVerso.moc"
