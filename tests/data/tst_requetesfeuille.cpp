#include "FeuillesDeTest.h"

#include "data/RequetesFeuille.h"

#include <QTest>

namespace {

void saisirPartie(int idFeuille, int partie, const QString& set1, int partieJouee = 1) {
    typeScore s;
    s.SCORE[0] = set1;
    s.POINTSA = 1;
    s.POINTSX = 0;
    s.PARTIEJOUEE = partieJouee;
    ecrireScore(s, idFeuille * 100 + partie - 1);
}

void signer(int idSignature) {
    Table& signatures = *data().CDSsignatures;
    signatures.ajouter();
    signatures.fixer("IDsignature", idSignature);
    signatures.fixer("SIGNATURE", QByteArray("BM"));
    signatures.poster();
}

} // namespace

class TestRequetesFeuille : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    void lastGamePlayedAndEntered() {
        const int id = creerFeuilleDeTest(305);
        QCOMPARE(dernierePartieSaisie(), 0);
        QCOMPARE(dernierePartieJouee(), 0);
        for (int g = 1; g <= 4; ++g)
            saisirPartie(id, g, "05");
        saisirPartie(id, 5, "-1"); // recorded, first set not entered
        QCOMPARE(dernierePartieSaisie(), 4);
        QCOMPARE(dernierePartieJouee(), id * 100 + 3);
        saisirPartie(id, 5, "00", 2); // both players absent still counts as played
        QCOMPARE(dernierePartieJouee(), id * 100 + 4);
        feuilleCourante.GENREFEUILLE = 0; // an unknown format has no games
        QCOMPARE(dernierePartieSaisie(), 0);
        QCOMPARE(dernierePartieJouee(), 0);
    }

    void cards() {
        const int id = creerFeuilleDeTest(305);
        ecrireCarton({0, "", "", 1, 0, 0, 1, "", 0, 2}, id * 100);
        QVERIFY(!feuilleAvecCartons(id)); // flags without a name are no card
        ecrireCarton({0, "jC", "Club A", 0, 0, 0, 1, "", 0, 2}, id * 100 + 1);
        ecrireCarton({0, "jC", "Club A", 1, 0, 0, 0, "", 0, 2}, id * 100 + 2);
        QVERIFY(feuilleAvecCartons(id));
        QCOMPARE(texteCartonJoueur(id, 0, 2), QString("J")); // the last card decides
        ecrireCarton({0, "jX", "Club X", 1, 0, 0, 1, "", 1, 0}, id * 100 + 3);
        QCOMPARE(texteCartonJoueur(id, 1, 0), QString("R"));
        QCOMPARE(texteCartonJoueur(id, 1, 1), QString());
    }

    void reservesAndReport() {
        const int id = creerFeuilleDeTest(305);
        QVERIFY(!feuilleAvecReserves(id));
        ecrireReserve({0, 9, 5, 1, 0, "note", 2}, id * 100 + 3);
        QVERIFY(feuilleAvecReclamations(id));
        QVERIFY(!feuilleAvecReserves(id));
        ecrireReserve({0, 9, 6, 1, 0, "note", 1}, id * 100);
        QCOMPARE(nombreReservesReclamations(), 2);
        QVERIFY(!feuilleAvecRapport(id));
        ecrireVerso({0, "ras"}, id);
        QVERIFY(feuilleAvecRapport(id));
        QCOMPARE(lireGenreFeuille(id), 305);
        QCOMPARE(lireGenreFeuille(id + 1), 0);
    }

    // The games of a sheet's recorded format, whatever sheet is current.
    void gamesOfASheet() {
        const int id305 = creerFeuilleDeTest(305);
        const int id6020 = creerFeuilleDeTest(6020);
        QCOMPARE(nombrePartiesFeuille(id305), 5);
        QCOMPARE(nombrePartiesFeuille(id6020), 20);
        QCOMPARE(nombrePartiesFeuille(id6020 + 1), 0);
        QCOMPARE(nombrePartiesFeuille(-1), 0);
        feuilleCourante.GENREFEUILLE = 7000; // the record in memory is not what counts
        QCOMPARE(nombrePartiesFeuille(id6020), 20);
        // The identifier -1 reads no table: a search would have cleared this filter.
        Table& feuilles = *data().CDSfeuilles;
        QVERIFY(feuilles.fixerFiltre("IDFEUILLE = 99"));
        feuilles.filtrer(true);
        QCOMPARE(nombrePartiesFeuille(-1), 0);
        QCOMPARE(feuilles.filtre(), QString("IDFEUILLE = 99"));
    }

    void clubCaptions_data() {
        QTest::addColumn<QString>("entente");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("libelle");
        QTest::newRow("club 0") << "" << 2 << 0 << "association : Club A  2";
        QTest::newRow("club 1") << "" << 2 << 1 << "Club A  2";
        QTest::newRow("club 2") << "" << 2 << 2 << "association : Club A";
        QTest::newRow("club 3") << "" << 2 << 3 << "Club A";
        QTest::newRow("joint 0") << "0175" << 2 << 0 << "entente : Club A / Ent  2";
        QTest::newRow("joint 3") << "0175" << 2 << 3 << "Club A / Ent";
        // A team number nobody entered is no number: neither a 0 nor the blanks before it.
        QTest::newRow("no number 0") << "" << 0 << 0 << "association : Club A";
        QTest::newRow("no number 1") << "" << 0 << 1 << "Club A";
        QTest::newRow("no number joint 0") << "0175" << 0 << 0 << "entente : Club A / Ent";
        QTest::newRow("no number joint 1") << "0175" << 0 << 1 << "Club A / Ent";
    }

    void clubCaptions() {
        QFETCH(QString, entente);
        QFETCH(int, numero);
        QFETCH(int, mode);
        QFETCH(QString, libelle);
        equipesFeuille[0] = {.LETTRE = "A",
                             .NUMEROCLUB = "0123",
                             .NOMCLUB = "Club A",
                             .NUMEROENTENTE = entente,
                             .NOMENTENTE = "Ent",
                             .NUMEROEQUIPE = numero};
        QCOMPARE(libelleEquipe(0, mode), libelle);
        QCOMPARE(numerosClub(0), entente.isEmpty() ? QString("0123") : "0123 / " + entente);
        QCOMPARE(libelleNumerosClub(0), "N° " + numerosClub(0));
        equipesFeuille[0].NOMCLUB.clear();
        QCOMPARE(libelleEquipe(0, mode), QString());
    }

    void teamNumberText_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("texte");
        QTest::newRow("entered") << 2 << "2";
        QTest::newRow("large") << 12 << "12";
        QTest::newRow("none entered") << 0 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void teamNumberText() {
        QFETCH(int, numero);
        QFETCH(QString, texte);
        QCOMPARE(texteNumeroEquipe(numero), texte);
    }

    void matchStarted() {
        creerFeuilleDeTest(305);
        QVERIFY(!rencontreEntamee());
        equipesFeuille[1].TOTALPOINTS = 1;
        QVERIFY(rencontreEntamee());
    }

    void missingSignatures() {
        const int id = creerFeuilleDeTest(305);
        signer(id * 100 + 1);
        ecrireReserve({0, 9, 5, 1, 0, "note", 1}, id * 100 + 1);
        QCOMPARE(signaturesManquantes(),
                 QString("Signature(s) manquante(s)\r\rSignatures feuille\rCapitaine A\rCapitaine X\r\r"
                         "Signatures réserves\rCapitaine A\rCapitaine X\r\r"));
        signer(id * 100 + 2);
        signer(id * 100 + 3);
        signer(id * 100 + 10002);
        signer(id * 100 + 20002);
        QCOMPARE(signaturesManquantes(), QString());
        ecrireCarton({0, "jA", "", 1, 0, 0, 0, "", 0, 0}, id * 100 + 9);
        ecrireReserve({0, 10, 0, 2, 0, "", 2}, id * 100 + 3);
        signer(id * 100 + 30002);
        QCOMPARE(signaturesManquantes(),
                 QString("Signature(s) manquante(s)\r\rSignatures cartons\rJuge Arbitre\rCapitaine X\r\r"
                         "Signatures réclamations\rCapitaine A\rCapitaine X\r\r"));
        QVERIFY(signatureExiste(id * 100 + 30002));
        supprimerSignature(id * 100 + 30002);
        supprimerSignature(id * 100 + 30002);
        QVERIFY(!signatureExiste(id * 100 + 30002));
    }

    void scaleToFit() {
        QCOMPARE(facteurEchelle(400, 200, 100, 100), 0.25);
        QCOMPARE(facteurEchelle(100, 400, 100, 100), 0.25);
    }
};

QTEST_GUILESS_MAIN(TestRequetesFeuille)
#include "tst_requetesfeuille.moc"
