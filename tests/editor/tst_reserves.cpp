#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "data/Reserves.h"
#include "data/Signatures.h"
#include "data/Uchaines.h"

#include <QTest>

namespace {

const QString notesRefusees = QStringLiteral("incompatibilité entre genre et notes.\r");

typeReserve reserve(int genre, const QString& notes, int heure = 15, int minute = 5) {
    return {0, heure, minute, 3, 2, notes, genre};
}

} // namespace

class TestReserves : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    // A reserve or a claim needs notes and a time of the day (its scores may stay 0); "Néant" refuses notes,
    // then each number of 1 or more in its order; with no kind chosen nothing is taken. A time box
    // left empty is -1 here.
    void checks_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QList<int>>("nombres");
        QTest::addColumn<QString>("refus");
        const QList<int> zeros = {0, 0, 0, 0};
        const QString sansHeure =
            QStringLiteral("Indiquez l'heure de la réserve ou de la réclamation (heures et minutes).\r");
        QTest::newRow("reserve with notes")
            << 1 << "joueur non licencié" << QList<int>{15, 5, 3, 2} << QString();
        QTest::newRow("reserve at 0H00 typed, scores 0") << 1 << "balle" << zeros << QString();
        QTest::newRow("reserve without a time") << 1 << "balle" << QList<int>{-1, -1, 0, 0} << sansHeure;
        QTest::newRow("claim without minutes") << 2 << "balle" << QList<int>{20, -1, 0, 0} << sansHeure;
        QTest::newRow("claim without hours") << 2 << "balle" << QList<int>{-1, 30, 0, 0} << sansHeure;
        const QString horsDuJour = QStringLiteral("L'heure de la réserve ou de la réclamation va de 0H00 à "
                                                  "23H59 : heures de 0 à 23, minutes de 0 à 59.\r");
        QTest::newRow("reserve at 23H59") << 1 << "balle" << QList<int>{23, 59, 0, 0} << QString();
        QTest::newRow("reserve at 99H75") << 1 << "balle" << QList<int>{99, 75, 0, 0} << horsDuJour;
        QTest::newRow("claim at 24H00") << 2 << "balle" << QList<int>{24, 0, 0, 0} << horsDuJour;
        QTest::newRow("claim at 12H60") << 2 << "balle" << QList<int>{12, 60, 0, 0} << horsDuJour;
        QTest::newRow("claim with blank notes") << 2 << "  \n " << zeros << notesRefusees;
        QTest::newRow("none empty") << 0 << "" << zeros << QString();
        QTest::newRow("none, time boxes empty") << 0 << "" << QList<int>{-1, -1, 0, 0} << QString();
        QTest::newRow("none with notes") << 0 << "x" << QList<int>{1, 1, 1, 1} << notesRefusees;
        QTest::newRow("none with hours")
            << 0 << "" << QList<int>{1, 1, 1, 1} << QString("incompatibilité entre genre et heures.\r");
        QTest::newRow("none with minutes")
            << 0 << "" << QList<int>{0, 30, 1, 1} << QString("incompatibilité entre genre et minutes.\r");
        QTest::newRow("none with score A")
            << 0 << "" << QList<int>{0, 0, 2, 1} << QString("incompatibilité entre genre et score A.\r");
        QTest::newRow("none with score X")
            << 0 << "" << QList<int>{0, 0, 0, 4} << QString("incompatibilité entre genre et score X.\r");
        QTest::newRow("no kind, empty") << -1 << "" << zeros << notesRefusees;
        QTest::newRow("no kind, notes") << -1 << "notes" << zeros << notesRefusees;
    }
    void checks() {
        QFETCH(int, genre);
        QFETCH(QString, notes);
        QFETCH(QList<int>, nombres);
        QFETCH(QString, refus);
        const auto saisi = [](int n) { return n < 0 ? std::nullopt : std::optional<int>(n); };
        QCOMPARE(refusReserve(genre, notes, saisi(nombres[0]), saisi(nombres[1]), nombres[2], nombres[3]),
                 refus);
    }

    // Rows 1 and 3 come back as the sheet's first two reserves, each with its captains'
    // signatures; the row emptied with "Néant" loses its own; other sheets keep theirs.
    void saveRenumbersWithSignatures() {
        const int autre = creerFeuilleDeTest(305);
        ecrireReserve(reserve(2, "autre feuille"), autre * 100 + 2);
        ecrireSignature(idSignatureReserve(autre, 0, 2), "autreA");
        const int id = creerFeuilleDeTest(305);
        for (int r = 0; r < 4; ++r)
            ecrireReserve(reserve(1, QString("notes %1").arg(r)), id * 100 + r);
        ecrireSignature(idSignatureReserve(id, 0, 0), "A1");
        ecrireSignature(idSignatureReserve(id, 1, 1), "X2");
        ecrireSignature(idSignatureReserve(id, 0, 2), "A3");
        ecrireSignature(idSignatureReserve(id, 1, 2), "X3");
        ecrireSignature(idSignatureReserve(id, 1, 3), "X4");

        ReservesFeuille lignes = lireReserves(id);
        lignes[1] = typeReserve{}; // emptied with "Néant"
        lignes[3] = reserve(0, "");
        lignes[2].GENRERESERVE = 2;
        enregistrerReserves(id, lignes);

        QCOMPARE(lireReserve(id * 100), (typeReserve{id * 100, 15, 5, 3, 2, "notes 0", 1}));
        QCOMPARE(lireReserve(id * 100 + 1), (typeReserve{id * 100 + 1, 15, 5, 3, 2, "notes 2", 2}));
        QCOMPARE(lireReserve(id * 100 + 2), typeReserve{});
        QCOMPARE(lireReserve(id * 100 + 3), typeReserve{});
        QCOMPARE(lireSignature(idSignatureReserve(id, 0, 0)), QByteArray("A1"));
        QCOMPARE(lireSignature(idSignatureReserve(id, 0, 1)), QByteArray("A3"));
        QCOMPARE(lireSignature(idSignatureReserve(id, 1, 1)), QByteArray("X3"));
        QCOMPARE(signatairesReserve(id, 0), QString("A"));
        QCOMPARE(signatairesReserve(id, 1), QString("AX"));
        for (int r = 2; r < 4; ++r)
            QCOMPARE(signatairesReserve(id, r), QString());
        QCOMPARE(data().CDSsignatures->nombreLignes(), 4);
        QCOMPARE(lireReserve(autre * 100 + 2).NOTERESERVE, QString("autre feuille"));
        QCOMPARE(signatairesReserve(autre, 2), QString("A"));
    }

    // A stored record without a kind is no reserve; the kinds' captions.
    void rowsAsShown() {
        const int id = creerFeuilleDeTest(305);
        ecrireReserve(reserve(0, "sans genre"), id * 100 + 1);
        ecrireReserve(reserve(2, "claim"), id * 100 + 3);
        const ReservesFeuille lignes = lireReserves(id);
        QCOMPARE(lignes[1], typeReserve{});
        QCOMPARE(lignes[3].NOTERESERVE, QString("claim"));
        QCOMPARE(libelleGenreReserve(1), QString("Réserve"));
        QCOMPARE(libelleGenreReserve(2), QString("Réclamation"));
        QCOMPARE(libelleGenreReserve(0), QString());
    }

    // Memos keep "\r\n" between their lines, whatever break the text came with.
    void memoLineBreaks_data() {
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QString>("stocke");
        QTest::newRow("one line") << "ras"
                                  << "ras";
        QTest::newRow("two lines") << "ligne 1\nligne 2"
                                   << "ligne 1\r\nligne 2";
        QTest::newRow("empty line kept") << "a\n\nb\n"
                                         << "a\r\n\r\nb\r\n";
    }
    void memoLineBreaks() {
        QFETCH(QString, affiche);
        QFETCH(QString, stocke);
        QCOMPARE(memoStocke(affiche), stocke);
        QCOMPARE(memoAffiche(stocke), affiche);
        QCOMPARE(memoStocke(QString(stocke).replace("\r\n", "\r")), stocke);
    }
};

QTEST_GUILESS_MAIN(TestReserves)
#include "tst_reserves.moc"
