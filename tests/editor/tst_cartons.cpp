#include "data/Cartons.h"
#include "data/FeuillesDeTest.h"

#include <QTest>

namespace {

const QString motifRefuse = QStringLiteral("incompatibilité entre type de carton et motif.\r");
const QString joueurRefuse = QStringLiteral("incompatibilité entre type de carton et joueur.\r");

} // namespace

class TestCartons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    // A card needs a reason and a player, "Néant" neither; the reason is judged trimmed.
    void checks_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("motif");
        QTest::addColumn<int>("joueur");
        QTest::addColumn<QString>("refus");
        QTest::newRow("yellow complete") << 1 << "retard" << 0 << QString();
        QTest::newRow("red without reason") << 4 << "   " << 2 << motifRefuse;
        QTest::newRow("yellow-red without player") << 2 << "geste" << -1 << joueurRefuse;
        QTest::newRow("without both, reason first") << 3 << "" << -1 << motifRefuse;
        QTest::newRow("none empty") << 0 << "" << -1 << QString();
        QTest::newRow("none with reason") << 0 << "retard" << -1 << motifRefuse;
        QTest::newRow("none with player") << 0 << " " << 1 << joueurRefuse;
    }
    void checks() {
        QFETCH(int, genre);
        QFETCH(QString, motif);
        QFETCH(int, joueur);
        QFETCH(QString, refus);
        QCOMPARE(refusCarton(genre, motif, joueur), refus);
    }

    // The entries list side A then side X; the card takes its entry's club (side X's when both
    // sides have a player of that name), its side and position, and the flag of its kind.
    void cardFromThePanel() {
        creerFeuilleDeTest(305);
        QCOMPARE(entreesJoueursCartons(3), QStringList({"jA  prenom", "jB  prenom", "jC  prenom",
                                                        "jX  prenom", "jY  prenom", "jZ  prenom"}));
        const typeCarton carton = cartonSaisi(3, "  geste  ", 4, 3);
        QCOMPARE(carton, (typeCarton{0, "jY  prenom", "Club X", 0, 0, 1, 0, "geste", 1, 1}));
        QCOMPARE(cartonSaisi(0, "", -1, 3), typeCarton{});

        joueursFeuille[1] = joueursFeuille[9]; // side A's B now bears side X's Z's name
        QCOMPARE(associationJoueur("jZ  prenom", 3), QString("Club X"));
        QCOMPARE(associationJoueur("jA  prenom", 3), QString("Club A"));
        QCOMPARE(associationJoueur("nobody", 3), QString());
    }

    // A stored card shows its heaviest flag; the ten rows are all written on saving, and a stored
    // card without a player reads as an empty row.
    void storedCards() {
        const int id = creerFeuilleDeTest(305);
        QCOMPARE(genreCarton({0, "a", "", 1, 0, 0, 1, "", 0, 0}), 4);
        QCOMPARE(genreCarton({0, "a", "", 0, 1, 0, 0, "", 0, 0}), 2);
        QCOMPARE(genreCarton(typeCarton{}), 0);

        ecrireCarton({0, "", "", 1, 0, 0, 0, "orphelin", 0, 1}, id * 100 + 5);
        CartonsFeuille cartons = lireCartons(id);
        QCOMPARE(cartons[5], typeCarton{});
        cartons[2] = cartonSaisi(1, "retard", 0, 3);
        enregistrerCartons(id, cartons);
        QCOMPARE(data().CDScartons->nombreLignes(), 10);
        typeCarton attendu = cartons[2];
        attendu.IDCARTON = id * 100 + 2;
        QCOMPARE(lireCarton(id * 100 + 2), attendu);
        QCOMPARE(lireCarton(id * 100 + 9), (typeCarton{id * 100 + 9, "", "", 0, 0, 0, 0, "", -1, -1}));
        QCOMPARE(lireCartons(id)[2], attendu);
    }
};

QTEST_GUILESS_MAIN(TestCartons)
#include "tst_cartons.moc"
