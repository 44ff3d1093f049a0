#include "FeuillesDeTest.h"

#include "data/Coupe.h"
#include "data/RequetesFeuille.h"
#include "data/ResultatsFeuille.h"

#include <QTest>

using Sets = std::array<QString, 5>;
Q_DECLARE_METATYPE(Sets)

namespace {

// A sheet of the format with its counting and decided-score fields, loaded as the current sheet.
int feuille(int code, int comptage = 0, int pointsRencontre = 0, int scoreAcquis = -1, int nonComptee = -1,
            int manches = 3) {
    const int id = creerFeuilleDeTest(code);
    feuilleCourante.COMPTAGE = comptage;
    feuilleCourante.POINTSRENCONTRE = pointsRencontre;
    feuilleCourante.SCOREACQUIS = scoreAcquis;
    feuilleCourante.PARTIENONCOMPTABILISEE = nonComptee;
    feuilleCourante.MANCHESGAGNANTES = manches;
    enregistrerFeuille(id);
    return id;
}

void jouer(int id, int partie, const Sets& sets, int pointsA, int pointsX, int joue = 1) {
    typeScore s;
    s.SCORE = sets;
    s.POINTSA = pointsA;
    s.POINTSX = pointsX;
    s.PARTIEJOUEE = joue;
    ecrireScore(s, id * 100 + partie - 1);
}

// Games 1 to n won by the side of its letter in gagnants ("AXA..."), 11-5 in three sets, a won game
// worth one point.
void jouerParties(int id, const QString& gagnants) {
    for (int i = 0; i < gagnants.size(); ++i) {
        if (gagnants.at(i) == 'A')
            jouer(id, i + 1, {"05", "05", "05", "-1", "-1"}, 1, 0);
        else
            jouer(id, i + 1, {"-05", "-05", "-05", "-1", "-1"}, 0, 1);
    }
}

// Side A's three totals as stored, then side X's.
QList<int> totauxStockes(int id) {
    QList<int> t;
    for (int cote = 0; cote < 2; ++cote) {
        const typeEquipe e = lireEquipe(id * 100 + cote);
        t << e.SETS << e.DETAILPOINTS << e.TOTALPOINTS;
    }
    return t;
}

QString relais(int n) {
    const typeScore s = lireScore(feuilleCourante.IDFEUILLE * 100 + n - 1);
    return QStringList{s.SCORE.begin(), s.SCORE.end()}.join(' ') +
           QString(" = %1-%2").arg(s.POINTSA).arg(s.POINTSX);
}

const QString termine = "La rencontre est terminée.";
const QString depasse = "Une des deux équipes a plus de 99 points !";

} // namespace

class TestResultatsFeuille : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    void partiesEcrites_data() {
        QTest::addColumn<int>("perdant");
        QTest::addColumn<int>("manches");
        QTest::addColumn<Sets>("sets");
        QTest::addColumn<int>("pointsA");
        QTest::addColumn<int>("pointsX");
        QTest::addColumn<int>("joue");
        QTest::newRow("A forfeits, three sets")
            << 0 << 3 << Sets{"-00", "-00", "-00", "-1", "-1"} << 0 << 2 << 3;
        QTest::newRow("A forfeits, two sets")
            << 0 << 2 << Sets{"-00", "-00", "-1", "-1", "-1"} << 0 << 2 << 3;
        QTest::newRow("X forfeits, four sets") << 1 << 4 << Sets{"00", "00", "00", "-1", "-1"} << 2 << 0 << 4;
    }

    void partiesEcrites() {
        QFETCH(int, perdant);
        QFETCH(int, manches);
        QFETCH(Sets, sets);
        QFETCH(int, pointsA);
        QFETCH(int, pointsX);
        QFETCH(int, joue);
        const typeScore s = partieForfait(perdant, manches, 2);
        QCOMPARE(s.SCORE, sets);
        QCOMPARE(s.POINTSA, pointsA);
        QCOMPARE(s.POINTSX, pointsX);
        QCOMPARE(s.PARTIEJOUEE, joue);
    }

    void partieDUneSaisie() {
        SaisiePartie saisie;
        saisie.sets = {" 05", "-09", "", "  ", "11"};
        saisie.pointA = " 2";
        saisie.pointX = "x";
        typeScore s = partieSaisie(saisie, 0);
        QCOMPARE(s.SCORE, (Sets{"05", "-09", "-1", "-1", "11"}));
        QCOMPARE(s.POINTSA, 2);
        QCOMPARE(s.POINTSX, 0);
        QCOMPARE(s.PARTIEJOUEE, 1);
        QCOMPARE(partieSaisie(saisie, 3).PARTIEJOUEE, 3);
        QCOMPARE(partieSaisie(saisie, 4).PARTIEJOUEE, 4);
        QCOMPARE(partieNonJouee().SCORE, (Sets{"", "", "", "", ""}));
    }

    void setsEtPointsDesSets() {
        const int id = feuille(205);
        jouer(id, 1, {"09", "-10", "03", "-1", "-1"}, 1, 0);
        QCOMPARE(compterSetsEtPoints(1, 4), 2);
        QCOMPARE(compterSetsEtPoints(2, 4), 1);
        QCOMPARE(compterSetsEtPoints(3, 4), 11 + 10 + 11);
        QCOMPARE(compterSetsEtPoints(4, 4), 9 + 12 + 3);
        // A game not played and the sets of an absent player's game.
        jouer(id, 2, {"", "", "", "", ""}, 0, 0, 2);
        jouer(id, 3, {"-00", "-00", "-00", "-1", "-1"}, 0, 1, 3);
        ecrireTotauxEquipes();
        QCOMPARE(totauxStockes(id), (QList<int>{2, 32, 1, 4, 24 + 33, 1}));
        QCOMPARE(equipesFeuille[1].DETAILPOINTS, 57);
    }

    // Every game won by A 11-5 three times: 3 sets, 33 points and 1 game point each.
    void totauxSelonLesMarques_data() {
        QTest::addColumn<int>("scoreAcquis");
        QTest::addColumn<int>("nonComptee");
        QTest::addColumn<int>("comptees");
        QTest::newRow("management off") << -1 << -1 << 5;
        QTest::newRow("no decision yet") << 0 << -1 << 5;
        QTest::newRow("decided at 2, last entered 4") << 2 << 4 << 3;
        QTest::newRow("decided at 2, last entered 5") << 2 << 5 << 2;
        QTest::newRow("decided at the last entered") << 3 << 3 << 5;
    }

    void totauxSelonLesMarques() {
        QFETCH(int, scoreAcquis);
        QFETCH(int, nonComptee);
        QFETCH(int, comptees);
        const int id = feuille(205, 0, 5, scoreAcquis, nonComptee);
        jouerParties(id, "AAAAA");
        QCOMPARE(totalPointsEquipe(0, 4), comptees);
        QCOMPARE(totalPointsEquipe(1, 4), 0);
        // The three totals leave out the same games.
        recalculerTotaux();
        QCOMPARE(totauxStockes(id), (QList<int>{3 * comptees, 33 * comptees, comptees, 0, 15 * comptees, 0}));
    }

    void scoreAcquis_data() {
        QTest::addColumn<int>("pointsRencontre");
        QTest::addColumn<int>("saisies");
        QTest::addColumn<int>("scoreAcquis");
        QTest::addColumn<int>("nonComptee");
        QTest::addColumn<int>("totalA");
        // A wins every game but 2 and 4: 8 points after game 10, 7 after game 9.
        QTest::newRow("14 points, 12 games") << 14 << 12 << 10 << 12 << 8;
        QTest::newRow("13 points, 12 games") << 13 << 12 << 9 << 12 << 7;
        QTest::newRow("14 points, 9 games") << 14 << 9 << 0 << -1 << 7;
        QTest::newRow("13 points, 9 games") << 13 << 9 << 9 << 9 << 7;
    }

    void scoreAcquis() {
        QFETCH(int, pointsRencontre);
        QFETCH(int, saisies);
        QFETCH(int, scoreAcquis);
        QFETCH(int, nonComptee);
        QFETCH(int, totalA);
        const int id = feuille(4014, 0, pointsRencontre, 0, -1);
        jouerParties(id, QString("AXAXAAAAAAAA").left(saisies));
        QVERIFY(calculerScoreAcquis());
        QCOMPARE(feuilleCourante.SCOREACQUIS, scoreAcquis);
        QCOMPARE(feuilleCourante.PARTIENONCOMPTABILISEE, nonComptee);
        QCOMPARE(lireEquipe(id * 100).TOTALPOINTS, totalA);
        QCOMPARE(lireEquipe(id * 100 + 1).TOTALPOINTS, 2);
        // The marks are in the sheet's record.
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.SCOREACQUIS, scoreAcquis);
        QCOMPARE(feuilleCourante.PARTIENONCOMPTABILISEE, nonComptee);
    }

    void scoreAcquisAvecUnePartieManquante() {
        const int id = feuille(4014, 0, 14, 0, -1);
        jouerParties(id, "AAAAAAAAA");
        QVERIFY(lireScore(id * 100 + 2).IDSCORE > 0);
        data().CDSscores->effacerFiltre();
        QVERIFY(chercher(*data().CDSscores, "IDSCORE", id * 100 + 2));
        data().CDSscores->supprimer();
        const QList<int> avant = totauxStockes(id);
        QVERIFY(!calculerScoreAcquis());
        QCOMPARE(feuilleCourante.SCOREACQUIS, 0);
        QCOMPARE(feuilleCourante.PARTIENONCOMPTABILISEE, -1);
        QCOMPARE(totauxStockes(id), avant);
    }

    void effacerLaDernierePartie() {
        const int id = feuille(205, 1);
        QCOMPARE(effacerDernierePartie(), 0);
        jouerParties(id, "AX");
        jouer(id, 3, {"", "", "", "", ""}, 0, 0, 2);
        jouer(id, 4, {"00", "00", "00", "-1", "-1"}, 2, 0, 4);
        recalculerTotaux();
        QCOMPARE(totauxStockes(id).at(2), 3);
        // The forfeit, then the game not played, then game 2: the highest played one each time.
        QCOMPARE(effacerDernierePartie(), 4);
        QCOMPARE(lireScore(id * 100 + 3).IDSCORE, 0);
        QCOMPARE(totauxStockes(id), (QList<int>{3, 33 + 15, 1, 3, 15 + 33, 1}));
        QCOMPARE(effacerDernierePartie(), 3);
        QCOMPARE(effacerDernierePartie(), 2);
        QCOMPARE(totauxStockes(id), (QList<int>{3, 33, 1, 0, 15, 0}));
        QCOMPARE(dernierePartieJouee(), id * 100);
    }

    void effacerLaPartieDecisive() {
        const int id = feuille(4014, 0, 13, 0, -1);
        jouerParties(id, "AXAXAAAAA");
        QVERIFY(calculerScoreAcquis());
        QCOMPARE(feuilleCourante.SCOREACQUIS, 9);
        QCOMPARE(effacerDernierePartie(), 9);
        QCOMPARE(feuilleCourante.SCOREACQUIS, 0);
        QCOMPARE(feuilleCourante.PARTIENONCOMPTABILISEE, -1);
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.SCOREACQUIS, 0);
    }

    void effacerLaDerniereNonComptee() {
        const int id = feuille(4014, 0, 13, 0, -1);
        jouerParties(id, "AXAXAAAAAXXX");
        QVERIFY(calculerScoreAcquis());
        QCOMPARE(totauxStockes(id).at(5), 2);
        QCOMPARE(effacerDernierePartie(), 12);
        // Games 10 and 11 still do not count.
        QCOMPARE(feuilleCourante.SCOREACQUIS, 9);
        QCOMPARE(feuilleCourante.PARTIENONCOMPTABILISEE, 11);
        QCOMPARE(totauxStockes(id), (QList<int>{21, 33 * 7 + 30, 7, 6, 33 * 2 + 15 * 7, 2}));
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.PARTIENONCOMPTABILISEE, 11);
    }

    void forfaitDUneEquipe_data() {
        QTest::addColumn<int>("comptage");
        QTest::addColumn<int>("manches");
        QTest::addColumn<int>("vainqueur");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<Sets>("sets");
        QTest::addColumn<QList<int>>("totaux");
        QTest::newRow("0: team X forfeits")
            << 0 << 3 << 0 << valeurVictoire(0) << Sets{"00", "00", "00", "-1", "-1"}
            << QList<int>{15, 165, 5, 0, 0, 0};
        QTest::newRow("1: team A forfeits, two sets")
            << 1 << 2 << 1 << valeurVictoire(1) << Sets{"-00", "-00", "-1", "-1", "-1"}
            << QList<int>{0, 0, 0, 10, 110, 10};
        QTest::newRow("2: a won game given as 4")
            << 2 << 3 << 0 << 4 << Sets{"00", "00", "00", "-1", "-1"} << QList<int>{15, 165, 20, 0, 0, 0};
    }

    void forfaitDUneEquipe() {
        QFETCH(int, comptage);
        QFETCH(int, manches);
        QFETCH(int, vainqueur);
        QFETCH(int, valeur);
        QFETCH(Sets, sets);
        QFETCH(QList<int>, totaux);
        const int id = feuille(205, comptage, 0, -1, -1, manches);
        jouerParties(id, "XX");
        ecrireForfaitEquipe(vainqueur, valeur);
        for (int partie = 1; partie <= 5; ++partie) {
            const typeScore s = lireScore(id * 100 + partie - 1);
            QCOMPARE(s.SCORE, sets);
            QCOMPARE(s.PARTIEJOUEE, vainqueur == 0 ? 4 : 3);
        }
        QCOMPARE(totauxStockes(id), totaux);
        QCOMPARE(valeurVictoire(3), 0);
    }

    void forfaitDUneEquipeEnCoupe() {
        const int id = feuille(7000);
        saisirRelais(id, 10, 3, 4);
        ecrireForfaitEquipe(1, 0);
        QCOMPARE(relais(1), QString("0 11 0 1 -1 = 0-11"));
        QCOMPARE(relais(9), QString("0 11 0 1 -1 = 0-99"));
        QCOMPARE(lireScore(id * 100 + 8).PARTIEJOUEE, 3);
        QCOMPARE(relais(10), QString("03 04 0 1 -1 = 3-4"));
        QCOMPARE(scoreFinalCoupe(1), 99);
    }

    void relaisJusquA99_data() {
        QTest::addColumn<int>("relaisAvant");
        QTest::addColumn<int>("pointsAvant");
        QTest::addColumn<QString>("dernier");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("total");
        QTest::newRow("ninth relay of 11-0") << 8 << 11 << "11" << QStringList{termine} << "99-0";
        QTest::newRow("twelfth relay") << 11 << 8 << "11" << QStringList{termine} << "99-0";
        QTest::newRow("below 99") << 11 << 8 << "10" << QStringList{} << "98-0";
    }

    void relaisJusquA99() {
        QFETCH(int, relaisAvant);
        QFETCH(int, pointsAvant);
        QFETCH(QString, dernier);
        QFETCH(QStringList, messages);
        QFETCH(QString, total);
        feuille(7000);
        for (int n = 1; n <= relaisAvant; ++n)
            QCOMPARE(saisirRelaisCoupe(n, deuxChiffres(pointsAvant), "00"), QStringList{});
        QCOMPARE(saisirRelaisCoupe(relaisAvant + 1, dernier, "00"), messages);
        QCOMPARE(relais(relaisAvant + 1), QString("%1 00 1 0  = %2").arg(dernier, total));
        QCOMPARE(refusOuvertureRelais(relaisAvant + 2), messages.isEmpty() ? QString() : termine);
    }

    void relaisAuDelaDe99() {
        feuille(7000);
        for (int n = 1; n <= 10; ++n)
            saisirRelaisCoupe(n, "09", "02");
        QCOMPARE(saisirRelaisCoupe(11, "10", "00"), QStringList{depasse});
        QCOMPARE(lireScore(feuilleCourante.IDFEUILLE * 100 + 10).IDSCORE, 0);
        QCOMPARE(relais(10), QString("09 02 1 0  = 90-20"));
    }

    void relaisAnterieurAuDelaDe99() {
        feuille(7000);
        for (int n = 1; n <= 8; ++n)
            saisirRelaisCoupe(n, "11", "00");
        saisirRelaisCoupe(9, "00", "05");
        QCOMPARE(saisirRelaisCoupe(10, "11", "00"), QStringList{termine});
        // Relay 9 entered again would bring relay 9 to 99 and relay 10 above: nothing changes.
        QCOMPARE(saisirRelaisCoupe(9, "11", "00"), (QStringList{termine, depasse}));
        QCOMPARE(relais(9), QString("00 05 0 1  = 88-5"));
        QCOMPARE(relais(10), QString("11 00 1 0  = 99-5"));
    }

    void relaisRecalcules() {
        feuille(7000);
        QCOMPARE(refusOuvertureRelais(1), QString());
        QCOMPARE(refusOuvertureRelais(2), QString("Le relais précédent n'a pas été saisi.\r"));
        for (int n = 1; n <= 3; ++n)
            saisirRelaisCoupe(n, "05", "03");
        QCOMPARE(refusOuvertureRelais(4), QString());
        saisirRelaisCoupe(2, "07", "07");
        QCOMPARE(relais(2), QString("07 07 0 0  = 12-10"));
        QCOMPARE(relais(3), QString("05 03 1 0  = 17-13"));
    }

    void partieJoueeOuUneSuivante() {
        const int id = feuille(205);
        QVERIFY(!partieJoueeOuSuivante(1));
        jouerParties(id, "A");
        jouer(id, 3, {"", "", "", "", ""}, 0, 0, 2);
        QVERIFY(partieJoueeOuSuivante(2));
        QVERIFY(partieJoueeOuSuivante(3));
        QVERIFY(!partieJoueeOuSuivante(4));
    }
};

QTEST_GUILESS_MAIN(TestResultatsFeuille)
#include "tst_resultatsfeuille.moc"
