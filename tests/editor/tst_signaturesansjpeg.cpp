#include "SignatureDeTest.h"
#include "data/Classeur.h"
#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "support/DialoguesScriptes.h"

#include <QImageWriter>
#include <QTest>

// A program without Qt's image plugins has no JPEG encoder: the signatures kept as JPEG pictures
// (cards page, reserves) cannot be made, the sheet's own bitmaps still can.
class TestSignatureSansJpeg : public QObject {
    Q_OBJECT

    std::unique_ptr<FeuilleEtPad> m_feuille;

    void signer(int tag) {
        m_feuille->pad->Tag = tag;
        tracer(ouvrirPad(m_feuille->pad.get()), {{10, 10}, {60, 10}, {60, 40}});
        m_feuille->pad->BTNfermer->click();
    }

private Q_SLOTS:
    void initTestCase() {
        // No plugin folder at all, before any picture is written: only the built-in formats remain.
        QCoreApplication::setLibraryPaths({});
        QVERIFY(!QImageWriter::supportedImageFormats().contains("jpeg"));
        creerTablesClasseur();
    }
    void init() { m_feuille = std::make_unique<FeuilleEtPad>(); }
    void cleanup() { m_feuille.reset(); }

    // The pad says so and stores nothing: no record made, a signature already there kept as it
    // was, the workbook file not written; the callers see the pad refused.
    void jpegSignatureRefused_data() {
        QTest::addColumn<int>("decalage");
        QTest::addColumn<QByteArray>("ancienne");
        QTest::newRow("cards page, first signature") << 30002 << QByteArray();
        QTest::newRow("under a reserve, signing again") << 10003 << QByteArray("\xff\xd8 ancienne");
    }
    void jpegSignatureRefused() {
        QFETCH(int, decalage);
        QFETCH(QByteArray, ancienne);
        const int id = m_feuille->id * 100 + decalage;
        if (!ancienne.isEmpty())
            ecrireSignature(id, ancienne);
        DialoguesScriptes script;
        script.attendreMessage(
            "L'image de la signature n'a pas pu être créée : la signature n'est pas enregistrée.");
        signer(id);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(m_feuille->pad->Tag, TFsignature::k_signatureRefusee);
        QCOMPARE(signatureExiste(id), !ancienne.isEmpty());
        QCOMPARE(lireSignature(id), ancienne);
        QCOMPARE(data().CDSsignatures->nombreLignes(), ancienne.isEmpty() ? 0 : 1);
        QVERIFY(!QFile::exists(cheminClasseur));
    }

    void bitmapStillStored() {
        DialoguesScriptes script;
        signer(2);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(m_feuille->pad->Tag, 0);
        QVERIFY(lireSignature(m_feuille->id * 100 + 2).startsWith("BM"));
        QVERIFY(QFile::exists(cheminClasseur));
    }
};

QTEST_MAIN(TestSignatureSansJpeg)
#include "tst_signaturesansjpeg.moc"
