#include "data/Classeur.h"
#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "data/VerrouFeuille.h"
#include "support/DossierTemporaire.h"

#include <QTest>

class TestVerrou : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    // Only a captain's command changes the state: stored beside the other captain's signature it
    // locks, otherwise the sheet stays editable; the referee's leaves the state as it was.
    void afterASignature_data() {
        QTest::addColumn<int>("verrou");
        QTest::addColumn<int>("signataire");
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("autre");
        QTest::addColumn<int>("attendu");
        QTest::newRow("A after X") << 0 << 2 << 0 << true << 1;
        QTest::newRow("X after A") << 0 << 3 << 0 << true << 1;
        QTest::newRow("first captain") << 0 << 2 << 0 << false << 0;
        QTest::newRow("captain left blank") << 0 << 3 << -1 << true << 0;
        QTest::newRow("referee in state 1") << 1 << 1 << 0 << true << 1;
        QTest::newRow("referee in state 0") << 0 << 1 << 0 << true << 0;
        QTest::newRow("referee left blank in state 1") << 1 << 1 << -1 << true << 1;
    }
    void afterASignature() {
        QFETCH(int, verrou);
        QFETCH(int, signataire);
        QFETCH(int, tag);
        QFETCH(bool, autre);
        QFETCH(int, attendu);
        QCOMPARE(verrouApresSignature(verrou, signataire, tag, autre), attendu);
    }

    // Unlocking removes the sheet's fourteen signatures and nobody else's, and the file written
    // holds the editable state beside them.
    void unlockWritesTheFileOnce() {
        DossierProgrammeTemporaire dossier;
        const int autre = creerFeuilleDeTest(305);
        ecrireSignature(autre * 100 + 2, "BM");
        const int id = creerFeuilleDeTest(305);
        for (int cle : signaturesDeLaFeuille(id))
            ecrireSignature(cle, "BM");
        feuilleCourante.VERROU = k_feuilleVerrouillee;
        enregistrerFeuille(id);
        cheminClasseur = dossier.chemin("essai.ren");

        QVERIFY(deverrouillerFeuille());
        QCOMPARE(feuilleCourante.VERROU, k_feuilleModifiable);
        viderClasseur();
        QVERIFY(chargerClasseur());
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.VERROU, k_feuilleModifiable);
        for (int cle : signaturesDeLaFeuille(id))
            QVERIFY2(!signatureExiste(cle), qPrintable(QString::number(cle)));
        QVERIFY(signatureExiste(autre * 100 + 2));
        cheminClasseur.clear();
    }

    void blockNeverLowers_data() {
        QTest::addColumn<int>("verrou");
        QTest::newRow("editable") << 0;
        QTest::newRow("locked") << 1;
        QTest::newRow("blocked") << 2;
    }
    void blockNeverLowers() {
        QFETCH(int, verrou);
        const int id = creerFeuilleDeTest(305);
        feuilleCourante.VERROU = verrou;
        bloquerFeuille();
        QCOMPARE(feuilleCourante.VERROU, k_feuilleBloquee);
        chargerFeuille(id);
        QCOMPARE(feuilleCourante.VERROU, k_feuilleBloquee);
    }
};

QTEST_GUILESS_MAIN(TestVerrou)
#include "tst_verrou.moc"
