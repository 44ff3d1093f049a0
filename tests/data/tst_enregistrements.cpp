#include "FeuillesDeTest.h"

#include "data/RequetesFeuille.h"
#include "platform/Programme.h"

#include <QTest>

namespace {

typeFeuille feuilleRemplie(int id, int code) {
    typeFeuille f;
    f.IDFEUILLE = id;
    f.ONGLET = "Poule B";
    f.NUMEROJOURNEE = "J3";
    f.LETTRECLUBRECEVANT = "X";
    f.ARBITRAGEPARTAGE = 1;
    f.GENREFEUILLE = code;
    f.BASE_CHARGEE = 2;
    f.SCOREACQUIS = 6;
    f.PARTIENONCOMPTABILISEE = 8;
    f.NOMJA = "Martin";
    f.PRENOMJA = "Élodie";
    f.VILLEJA = "Angers";
    f.CODEPOSTALJA = "49000";
    f.NUMEROLICENCEJA = "4912345";
    f.NUMEROCLUBJA = "04490001";
    f.NOMCLUBJA = "AS Angers";
    f.LIEURENCONTRE = "Salle Jean Moulin";
    f.LIGUERENCONTRE = "Pays de la Loire";
    f.DATERENCONTRE = "12/12/2026";
    f.HEURERENCONTRE = "14h30";
    f.DIVISIONRENCONTRE = "R1";
    f.POULERENCONTRE = "B";
    f.NIVEAURENCONTRE = "Régional";
    f.GENRERENCONTRE = "Messieurs";
    f.PHASE = "2";
    f.PRESENTATION = 2;
    f.COMPTAGE = 1;
    f.POINTSRENCONTRE = 14;
    f.TITREGENERAL = "Championnat € œ";
    f.PAP = 3;
    f.VERROU = 1;
    f.MANCHESGAGNANTES = 2;
    return f;
}

typeScore scoreJoue(int points) {
    typeScore s;
    s.SCORE = {"07", "-09", "11", "-1", "-1"};
    s.POINTSA = points;
    s.POINTSX = 0;
    s.PARTIEJOUEE = 1;
    return s;
}

} // namespace

class TestEnregistrements : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    void sheetKinds_data() {
        QTest::addColumn<int>("code");
        QTest::newRow("standard") << 4018;
        QTest::newRow("professional league") << 6500;
        QTest::newRow("cup relay") << 7000;
    }

    // Every record written through its writer comes back through the current sheet.
    void sheetKinds() {
        QFETCH(int, code);
        const int id = 7;
        reinitialiserFeuilleCourante();
        feuilleCourante = feuilleRemplie(id, code);
        rencontreCourante = {id, 123456, 11, 12, "0123456789abcdef", 5, 6, 7, "P2", 3, 1};

        typeEquipe equipeX;
        equipeX.LETTRE = "Q"; // the loader knows side X by its identifier
        equipeX.NUMEROCLUB = "01750002";
        equipeX.NOMCLUB = "Club & Cie";
        equipeX.NUMEROENTENTE = "01750003";
        equipeX.NOMENTENTE = "Entente";
        equipeX.NUMEROEQUIPE = 2;
        equipeX.TOTALPOINTS = 9;
        equipeX.NOMCAPITAINE = "Dupont";
        equipeX.PRENOMCAPITAINE = "Jean";
        equipeX.NUMEROLICENCECAPITAINE = "7512345";
        equipeX.DOUBLE1 = code == 6500 ? "5" : "XY";
        equipeX.DOUBLE2 = "ZW";
        equipeX.SETS = 20;
        equipeX.DETAILPOINTS = 300;
        equipeX.FORFAIT = 1;
        ecrireEquipe(equipeX, id * 100 + 1);
        typeJoueurEquipe joueur = joueurDeTest("Durand", "Luc", "1523 / N12");
        joueur.DATEMUTATIONJOUEUR = "01/07/2026";
        joueur.NATIONALITEJOUEUR = "F";
        joueur.CATEGORIESPORTIVE = "S";
        joueur.DATEVALIDATIONLICENCE = "02/09/2026";
        joueur.TYPELICENCE = "T";
        ecrireJoueurEquipe(joueur, id * 100 + 13);
        ecrireScore(scoreJoue(3), id * 100 + 19);
        ecrirePAP({0, "A", "X", "Arbitre"}, id * 100 + 5);
        // The sheet is signed: its row comes last, once its records are in.
        enregistrerFeuille(id);

        chargerFeuille(id);
        QCOMPARE(feuilleCourante, feuilleRemplie(id, code));
        QCOMPARE(rencontreCourante,
                 (typeRencontre{id, 123456, 11, 12, "0123456789abcdef", 5, 6, 7, "P2", 3, 1}));
        equipeX.IDEQUIPE = id * 100 + 1;
        equipeX.LETTRE = "X";
        QCOMPARE(equipesFeuille[1], equipeX);
        QCOMPARE(equipesFeuille[0].IDEQUIPE, 0); // side A has no row: reset values, no players read
        joueur.IDJOUEUREQUIPE = id * 100 + 13;
        joueur.ECHELON = "N";
        joueur.PLACE = "12";
        joueur.POINTSMENSUELS = "1523";
        QCOMPARE(joueursFeuille[9], joueur);
        typeScore score = scoreJoue(3);
        score.IDSCORE = id * 100 + 19;
        QCOMPARE(scoresFeuille[19], score);
        QCOMPARE(scoresFeuille[0], typeScore{});
        QCOMPARE(fichesParties[5], (typePAP{id * 100 + 5, "A", "X", "Arbitre"}));
    }

    void otherRecords() {
        typeCarton carton{0, "DUPONT Jean", "Club A", 1, 0, 1, 0, "retard", 1, 2};
        ecrireCarton(carton, 304);
        carton.IDCARTON = 304;
        QCOMPARE(lireCarton(304), carton);
        ecrireArbitre({0, "Leroy", "Anne", "4911111", 5, "window only"}, 305);
        QCOMPARE(lireArbitre(305), (typeArbitre{305, "Leroy", "Anne", "4911111", 0, {}}));
        const typeReserve reserve{0, 9, 5, 3, 2, "Réserve\rsur deux lignes", 1};
        ecrireReserve(reserve, 302);
        QCOMPARE(lireReserve(302), (typeReserve{302, 9, 5, 3, 2, "Réserve\rsur deux lignes", 1}));
        ecrireVerso({0, "Rapport"}, 3);
        QCOMPARE(lireVerso(3), (typeVerso{3, "Rapport"}));
        ecrireEquipe({.IDEQUIPE = 9, .LETTRE = "A", .NOMCLUB = "Club"},
                     300); // the key is the identifier passed
        QCOMPARE(lireEquipe(300).IDEQUIPE, 300);
        QCOMPARE(lireEquipe(300).NOMCLUB, QString("Club"));
        // The current sheet's teams are written from the side asked for, under the identifier given.
        equipesFeuille[0] = {.IDEQUIPE = 1, .LETTRE = "A", .NOMCLUB = "Côté A", .DOUBLE1 = "AB"};
        equipesFeuille[1] = {.IDEQUIPE = 2, .LETTRE = "X", .NOMCLUB = "Côté X", .FORFAIT = 1};
        ecrireEquipeCourante(301, 1);
        ecrireEquipeCourante(300, 0);
        QCOMPARE(lireEquipe(301),
                 (typeEquipe{.IDEQUIPE = 301, .LETTRE = "X", .NOMCLUB = "Côté X", .FORFAIT = 1}));
        QCOMPARE(lireEquipe(300),
                 (typeEquipe{.IDEQUIPE = 300, .LETTRE = "A", .NOMCLUB = "Côté A", .DOUBLE1 = "AB"}));
    }

    void emptyRecords() {
        QCOMPARE(lireEquipe(1), typeEquipe{});
        QCOMPARE(lireJoueurEquipe(1), typeJoueurEquipe{});
        QCOMPARE(lireScore(1), typeScore{});
        QCOMPARE(lirePAP(1), typePAP{});
        QCOMPARE(lireCarton(1), (typeCarton{0, {}, {}, 0, 0, 0, 0, {}, -1, -1}));
        QCOMPARE(lireArbitre(1), typeArbitre{});
        QCOMPARE(lireReserve(1), (typeReserve{0, -1, 0, 0, 0, {}, 0}));
        QCOMPARE(lireVerso(1), typeVerso{});
        QCOMPARE(lireInscrit(1), typeInscrit{});
        chargerFeuille(42);
        QCOMPARE(feuilleCourante, typeFeuille{});
        QCOMPARE(feuilleCourante.MANCHESGAGNANTES, 3);
        QCOMPARE(feuilleCourante.PAP, -1);
    }

    void rankAndMonthlyPoints_data() {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("echelon");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("affiches");
        QTest::newRow("national rank") << "1523 / N12"
                                       << "N"
                                       << "12"
                                       << "1523";
        QTest::newRow("regional rank") << "850 / 8"
                                       << ""
                                       << ""
                                       << "850";
        QTest::newRow("no slash") << "850"
                                  << ""
                                  << ""
                                  << "";
        QTest::newRow("N without number") << "1523 / N"
                                          << "N"
                                          << ""
                                          << "1523";
        QTest::newRow("negative rank") << "900 / N-3"
                                       << "N"
                                       << "-3"
                                       << "900";
        QTest::newRow("digits beyond an integer") << "1 / N99999999999"
                                                  << "N"
                                                  << ""
                                                  << "1";
    }

    void rankAndMonthlyPoints() {
        QFETCH(QString, points);
        QFETCH(QString, echelon);
        QFETCH(QString, place);
        QFETCH(QString, affiches);
        ecrireJoueurEquipe(joueurDeTest("Durand", "Luc", points), 100);
        typeJoueurEquipe lu = lireJoueurEquipe(100);
        QCOMPARE(lu.ECHELON, echelon);
        QCOMPARE(lu.PLACE, place);
        QCOMPARE(lu.POINTSMENSUELS, affiches);
        ecrirePointsMensuels("LDurand", 1523.5);
        QCOMPARE(lireJoueurEquipe(100).POINTSMENSUELS, QString("1523.5"));
    }

    void scoreMarkers() {
        typeScore s = scoreJoue(1);
        s.SCORE[0] = "-1";
        ecrireScore(s, 105);
        QCOMPARE(lireScore(105), typeScore{}); // a first set "-1" is a game not entered
        chargerScores(1);
        QCOMPARE(scoresFeuille[5].SCORE[1], QString("-09")); // but the sheet keeps it as stored

        ecrireScore(typeScore{}, 106); // nothing but the key
        const typeScore vide = lireScore(106);
        QCOMPARE(vide.IDSCORE, 106);
        QCOMPARE(vide.SCORE[0], QString());
        QCOMPARE(vide.PARTIEJOUEE, 0);
        ecrireScore(scoreJoue(2), 106);
        ecrireScore(typeScore{}, 106); // an existing game keeps its columns
        QCOMPARE(lireScore(106).POINTSA, 2);
    }

    void sheetWrittenTwiceKeepsOneLink() {
        const int id = creerFeuilleDeTest(305);
        enregistrerFeuille(id);
        enregistrerFeuille(id);
        QCOMPARE(data().CDSrencontre->nombreLignes(), 1);
        QCOMPARE(data().CDSversion->nombreLignes(), 1);
    }

    // The doubles of format 304 are B and C against Y and Z without anyone entering them.
    void fixedDoublesOf304() {
        const int id = creerFeuilleDeTest(304);
        QCOMPARE(equipesFeuille[0].DOUBLE1, QString("BC"));
        QCOMPARE(equipesFeuille[1].DOUBLE1, QString("YZ"));
        QCOMPARE(lireEquipe(id * 100).DOUBLE1, QString()); // shown, not written into the team rows
        // Asking the format changes no record, even one a window has cleared.
        equipesFeuille[0].DOUBLE1.clear();
        QCOMPARE(formatFeuille(304).nbParties, 5);
        QCOMPARE(equipesFeuille[0].DOUBLE1, QString());
        QCOMPARE(joueursPartie(id, 0, 3, 304).joueur2.NOMJOUEUR, QString("jC"));
        creerFeuilleDeTest(305);
        QCOMPARE(equipesFeuille[0].DOUBLE1, QString());
    }

    // Queries and the drawing's calls never reload the records an editor has changed.
    void unsavedEditSurvivesQueries() {
        const int id = creerFeuilleDeTest(4014);
        equipesFeuille[0].DOUBLE1 = "AB";
        equipesFeuille[1].NOMCLUB = "Changé";
        joueursFeuille[0].NOMJOUEUR = "Modifié";
        const auto equipes = equipesFeuille;
        const auto joueurs = joueursFeuille;
        const auto feuille = feuilleCourante;
        formatFeuille(304);
        dernierePartieSaisie();
        dernierePartieJouee();
        remplirLettresParties(4014);
        for (int g = 1; g <= 14; ++g)
            for (int cote = 0; cote < 2; ++cote) {
                joueursPartie(id, cote, g, 4014);
                texteJoueursPartie(id, 4014, g, cote);
            }
        libelleEquipe(1, 0);
        signaturesManquantes();
        QCOMPARE(equipesFeuille, equipes);
        QCOMPARE(joueursFeuille, joueurs);
        QCOMPARE(feuilleCourante, feuille);
        QCOMPARE(joueursPartie(id, 0, 9, 4014).joueur2.NOMJOUEUR, QString("jB"));
    }
};

QTEST_GUILESS_MAIN(TestEnregistrements)
#include "tst_enregistrements.moc"
