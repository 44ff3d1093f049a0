#include "data/ReglesScores.h"

#include <QTest>

Q_DECLARE_METATYPE(SaisiePartie)
Q_DECLARE_METATYPE(VerdictSaisie)

namespace {

SaisiePartie saisie(const QStringList& sets, const QString& pointA = {}, const QString& pointX = {}) {
    SaisiePartie s;
    for (int i = 0; i < sets.size() && i < 5; ++i)
        s.sets[i] = sets.at(i);
    s.pointA = pointA;
    s.pointX = pointX;
    return s;
}

VerdictSaisie refus(const char* message) {
    return {VerdictSaisie::Refusee, QString::fromUtf8(message)};
}

} // namespace

class TestReglesScores : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void normaliserUnSet_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("nombre");
        QTest::addColumn<QString>("stocke");
        QTest::newRow("7") << "7" << true << "07";
        QTest::newRow("-7") << "-7" << true << "-07";
        QTest::newRow("minus, space, zero") << "- 0" << true << "-00";
        QTest::newRow("-0") << "-0" << true << "-00";
        QTest::newRow("-000") << "-000" << true << "-00";
        QTest::newRow("+000") << "+000" << true << "00";
        QTest::newRow("+3") << "+3" << true << "03";
        QTest::newRow("15") << "15" << true << "15";
        QTest::newRow("007") << "007" << true << "07";
        QTest::newRow("-012") << "-012" << true << "-12";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("spaces") << "  " << true << "";
        QTest::newRow("7a") << "7a" << false << "";
        QTest::newRow("sign alone") << "-" << false << "";
        QTest::newRow("two signs") << "--5" << false << "";
        QTest::newRow("beyond 32 bits") << "99999999999" << false << "";
        QTest::newRow("F") << "F" << false << "";
    }

    void normaliserUnSet() {
        QFETCH(QString, tape);
        QFETCH(bool, nombre);
        QFETCH(QString, stocke);
        const std::optional<QString> set = normaliserSet(tape);
        QCOMPARE(set.has_value(), nombre);
        if (nombre)
            QCOMPARE(*set, stocke);
    }

    void vainqueurDUnSet_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("vainqueur");
        QTest::newRow("07") << "07" << 1;
        QTest::newRow("12") << "12" << 1;
        QTest::newRow("-07") << "-07" << -1;
        QTest::newRow("00") << "00" << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("+00") << "+00" << 1;
        QTest::newRow("-00") << "-00" << -1;
        QTest::newRow("-0") << "-0" << -1;
        QTest::newRow("000") << "000" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "ab" << 0;
    }

    void vainqueurDUnSet() {
        QFETCH(QString, texte);
        QFETCH(int, vainqueur);
        QCOMPARE(vainqueurSet(texte), vainqueur);
    }

    void setsGagnesEtDernierSet() {
        const SaisiePartie s = saisie({"05", "-09", "11", "", ""});
        QCOMPARE(setsGagnesA(s), 2);
        QCOMPARE(setsGagnesX(s), 1);
        QCOMPARE(vainqueurDernierSet(s), 1);
        QCOMPARE(vainqueurDernierSet(saisie({"05", "-00"})), -1);
        QCOMPARE(vainqueurDernierSet(saisie({})), 0);
    }

    void normaliserLesCinqSets() {
        SaisiePartie s = saisie({"7", "- 9", "x1", "5 ", "+3"}, " 1 ", "f");
        QCOMPARE(normaliserSets(s),
                 (std::optional<RefusBoite>{{2, "Seule la saisie des nombres est autorisée.\rRecommencez"}}));
        // Those before the one at fault are written as stored; the others stay as typed.
        QCOMPARE(s, saisie({"07", "-09", "x1", "5 ", "+3"}, " 1 ", "f"));
        s.sets[2] = "1 1";
        QVERIFY(!normaliserSets(s));
        QCOMPARE(s, saisie({"07", "-09", "11", "05", "03"}, "1", "F"));
    }

    void forfaitEtAbandon_data() {
        QTest::addColumn<SaisiePartie>("boites");
        QTest::addColumn<bool>("forfait");
        QTest::addColumn<bool>("abandon");
        QTest::newRow("numbers") << saisie({"05", "-07"}, "1", "0") << false << false;
        QTest::newRow("F in a set") << saisie({"05", " f "}) << true << false;
        QTest::newRow("F in a point box") << saisie({"05"}, "", "F") << true << false;
        QTest::newRow("A") << saisie({"05", "a"}) << false << true;
        QTest::newRow("WO") << saisie({" wo"}) << false << true;
        QTest::newRow("A in a point box") << saisie({"05"}, "A") << false << false;
    }

    void forfaitEtAbandon() {
        QFETCH(SaisiePartie, boites);
        QFETCH(bool, forfait);
        QFETCH(bool, abandon);
        QCOMPARE(contientForfait(boites), forfait);
        QCOMPARE(contientAbandon(boites), abandon);
    }

    void pointsDesSetsSelonLeComptage_data() {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<int>("comptage");
        QTest::addColumn<bool>("joueurA");
        QTest::addColumn<bool>("joueurX");
        QTest::addColumn<QString>("pointA");
        QTest::addColumn<QString>("pointX");
        const QStringList gagneA{"05", "-07", "09"}, gagneX{"-05", "-07"}, egalite{"05", "-07"};
        QTest::newRow("0, A wins") << gagneA << 0 << true << true << "1"
                                   << "0";
        QTest::newRow("0, X wins") << gagneX << 0 << true << true << "0"
                                   << "1";
        QTest::newRow("0, even") << egalite << 0 << true << true << "1"
                                 << "1";
        QTest::newRow("0, absence ignored") << gagneX << 0 << false << true << "0"
                                            << "1";
        QTest::newRow("1, A wins") << gagneA << 1 << true << true << "2"
                                   << "1";
        QTest::newRow("1, X wins") << gagneX << 1 << true << true << "1"
                                   << "2";
        QTest::newRow("1, even") << egalite << 1 << true << true << "2"
                                 << "2";
        QTest::newRow("1, A absent") << gagneA << 1 << false << true << "0"
                                     << "2";
        QTest::newRow("1, X absent") << gagneX << 1 << true << false << "2"
                                     << "0";
        QTest::newRow("1, both absent") << gagneA << 1 << false << false << "7"
                                        << "8";
        QTest::newRow("2") << gagneA << 2 << true << true << "7"
                           << "8";
    }

    void pointsDesSetsSelonLeComptage() {
        QFETCH(QStringList, sets);
        QFETCH(int, comptage);
        QFETCH(bool, joueurA);
        QFETCH(bool, joueurX);
        QFETCH(QString, pointA);
        QFETCH(QString, pointX);
        SaisiePartie s = saisie(sets, "7", "8");
        pointsDesSets(s, {comptage, 3, joueurA, joueurX});
        QCOMPARE(s.pointA, pointA);
        QCOMPARE(s.pointX, pointX);
    }

    // A game with an absent player opens with the other side's sets and points, which a validation
    // writes unchanged.
    void saisieDUneAbsence_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("comptage");
        QTest::addColumn<int>("manches");
        QTest::addColumn<SaisiePartie>("boites");
        QTest::newRow("X absent, 0, three sets") << 4 << 0 << 3 << saisie({"00", "00", "00"}, "1", "0");
        QTest::newRow("X absent, 1, two sets") << 4 << 1 << 2 << saisie({"00", "00"}, "2", "0");
        QTest::newRow("A absent, 0") << 3 << 0 << 3 << saisie({"-00", "-00", "-00"}, "0", "1");
        QTest::newRow("A absent, 1") << 3 << 1 << 3 << saisie({"-00", "-00", "-00"}, "0", "2");
        QTest::newRow("A absent, points typed") << 3 << 2 << 3 << saisie({"-00", "-00", "-00"});
    }

    void saisieDUneAbsence() {
        QFETCH(int, code);
        QFETCH(int, comptage);
        QFETCH(int, manches);
        QFETCH(SaisiePartie, boites);
        const ReglesPartie regles{comptage, manches, code != 3, code != 4};
        SaisiePartie s = saisieAbsence(code, regles);
        QCOMPARE(s, boites);
        QCOMPARE(validerSaisie(s, regles), VerdictSaisie{});
        QCOMPARE(s, boites.pointA.isEmpty()
                        ? saisie(QStringList(boites.sets.begin(), boites.sets.end()), "0", "0")
                        : boites);
    }

    // Each row passes the checks before the one it shows.
    void validation_data() {
        QTest::addColumn<SaisiePartie>("boites");
        QTest::addColumn<int>("comptage");
        QTest::addColumn<bool>("joueurA");
        QTest::addColumn<bool>("joueurX");
        QTest::addColumn<VerdictSaisie>("verdict");
        QTest::addColumn<QString>("points");
        QTest::newRow("three sets to one")
            << saisie({"05", "-09", "11", "04"}) << 0 << true << true << VerdictSaisie{} << "1-0";
        QTest::newRow("typed points, anything goes")
            << saisie({"05", "-09"}, "F", " 3") << 2 << true << true << VerdictSaisie{} << "0-3";
        QTest::newRow("0: even sets")
            << saisie({"05", "-09"}) << 0 << true << true << refus("1 - 1 impossible\rabandon") << "1-1";
        QTest::newRow("1: A's point") << saisie({"05", "-09"}, "3", "0") << 1 << false << false
                                      << refus("Vous devez entrer 0, 1 ou 2 pour le point de l'équipe "
                                               "A.\rRecommencez")
                                      << "3-0";
        QTest::newRow("1: X's point") << saisie({"05", "-09"}, "1", "5") << 1 << false << false
                                      << refus("Vous devez entrer 0, 1 ou 2 pour le point de l'équipe "
                                               "X.\rRecommencez")
                                      << "1-5";
        QTest::newRow("1: even sets")
            << saisie({"05", "-09"}) << 1 << true << true << refus("2 - 2 impossible\rAbandon") << "2-2";
        QTest::newRow("1: one each") << saisie({"05", "-09"}, "1", "1") << 1 << false << false
                                     << refus("On ne peut pas avoir 1 - 1 pour les points des parties !\r")
                                     << "1-1";
        QTest::newRow("order") << saisie({"05", "", "07", "08"}) << 0 << true << true
                               << refus("L'ordre des sets n'est pas correct.\rRecommencez") << "1-0";
        QTest::newRow("even sets, typed points") << saisie({"05", "-09"}, "1", "0") << 1 << false << false
                                                 << refus("Egalite de sets.\rImpossible") << "1-0";
        QTest::newRow("last set to X") << saisie({"05", "-09", "07", "08", "-03"}) << 0 << true << true
                                       << refus("Le dernier set devrait être positif\rImpossible") << "1-0";
        QTest::newRow("last set to A") << saisie({"-05", "09", "-07", "-08", "03"}) << 0 << true << true
                                       << refus("Le dernier set devrait être négatif\rImpossible") << "0-1";
        QTest::newRow("four sets won") << saisie({"05", "09", "07", "08"}) << 0 << true << true
                                       << refus("nombre de sets gagnants > 3\rImpossible") << "1-0";
        QTest::newRow("sets to A, point to X")
            << saisie({"05", "09", "07"}) << 1 << false << true
            << VerdictSaisie{VerdictSaisie::AConfirmer,
                             "L'équipe A devrait avoir le point\rEtes-vous certain?"}
            << "0-2";
        QTest::newRow("sets to X, point to A")
            << saisie({"-05", "-09", "-07"}) << 1 << true << false
            << VerdictSaisie{VerdictSaisie::AConfirmer,
                             "L'équipe X devrait avoir le point\rEtes-vous certain?", true}
            << "2-0";
        QTest::newRow("no point at all")
            << saisie({"05", "09", "07"}, "0", "0") << 1 << false << false << VerdictSaisie{} << "0-0";
    }

    void validation() {
        QFETCH(SaisiePartie, boites);
        QFETCH(int, comptage);
        QFETCH(bool, joueurA);
        QFETCH(bool, joueurX);
        QFETCH(VerdictSaisie, verdict);
        QFETCH(QString, points);
        SaisiePartie s = boites;
        QCOMPARE(validerSaisie(s, {comptage, 3, joueurA, joueurX}), verdict);
        QCOMPARE(s.pointA + "-" + s.pointX, points);
        QCOMPARE(s.sets, boites.sets);
    }

    void relais_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("boite"); // -1 accepted
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ecrits");
        const QString entiers = "Seule la saisie des nombres entiers est autorisée.\rRecommencez";
        const QString negatif = "Le nombre de points ne peut pas être négatif.\rRecommencez";
        const QString onze = "Le nombre de points ne peut pas être supérieur à 11.\rRecommencez";
        QTest::newRow("accepted") << "7"
                                  << " 11" << -1 << ""
                                  << "07|11";
        QTest::newRow("zero") << "0"
                              << "5" << -1 << ""
                              << "00|05";
        QTest::newRow("A empty") << ""
                                 << "5" << 0 << entiers << "|5";
        QTest::newRow("X not a number") << "7"
                                        << "5x" << 1 << entiers << "07|5x";
        QTest::newRow("X empty") << "7"
                                 << " " << 1 << entiers << "07| ";
        QTest::newRow("A negative") << "-3"
                                    << "5" << 0 << negatif << "-03|05";
        QTest::newRow("negative before too many") << "12"
                                                  << "-3" << 1 << negatif << "12|-03";
        QTest::newRow("A above 11") << "12"
                                    << "5" << 0 << onze << "12|05";
        QTest::newRow("X above 11") << "11"
                                    << "12" << 1 << onze << "11|12";
    }

    void relais() {
        QFETCH(QString, a);
        QFETCH(QString, x);
        QFETCH(int, boite);
        QFETCH(QString, message);
        QFETCH(QString, ecrits);
        const std::optional<RefusBoite> refus = normaliserRelais(a, x);
        QCOMPARE(refus.has_value(), boite >= 0);
        if (refus)
            QCOMPARE(*refus, (RefusBoite{boite, message}));
        QCOMPARE(a + "|" + x, ecrits);
    }
};

QTEST_GUILESS_MAIN(TestReglesScores)
#include "tst_reglesscores.moc"
