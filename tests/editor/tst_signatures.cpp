#include "data/FeuillesDeTest.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"

#include <QPainter>
#include <QTest>
#include <QtEndian>

namespace {

// A pad surface of 200 × 100 pixels in its background colour with black ink in the given boxes.
QImage surface(QColor fond, const QList<QRect>& encre = {}) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(fond);
    QPainter peintre(&image);
    for (const QRect& r : encre)
        peintre.fillRect(r, Qt::black);
    return image;
}

QImage avecPixel(QImage image, QPoint point, QRgb couleur) {
    image.setPixel(point, couleur);
    return image;
}

int bitsParPixelBmp(const QByteArray& bmp) {
    return qFromLittleEndian<quint16>(bmp.constData() + 28);
}

int lignesSignatures() {
    return data().CDSsignatures->nombreLignes();
}

} // namespace

class TestSignatures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { creerTablesClasseur(); }
    void init() { viderClasseur(); }

    // The picture kept is the true box of the ink with one white pixel around, cut at the surface's
    // edges; ink between the rows and columns of a coarse scan is kept too.
    void inkBox_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QRect>("attendu");
        const QRect aucun;
        QTest::newRow("blank red") << surface(Qt::red) << aucun;
        QTest::newRow("blank white") << surface(Qt::white) << aucun;
        QTest::newRow("near black is no ink")
            << avecPixel(surface(Qt::white), {20, 20}, qRgb(0, 0, 1)) << aucun;
        QTest::newRow("top left") << surface(Qt::white, {QRect(10, 12, 6, 6)}) << QRect(9, 11, 8, 8);
        QTest::newRow("top right") << surface(Qt::white, {QRect(180, 5, 6, 6)}) << QRect(179, 4, 8, 8);
        QTest::newRow("bottom left") << surface(Qt::white, {QRect(3, 88, 6, 6)}) << QRect(2, 87, 8, 8);
        QTest::newRow("bottom right") << surface(Qt::white, {QRect(190, 90, 6, 6)}) << QRect(189, 89, 8, 8);
        QTest::newRow("two corners") << surface(Qt::white, {QRect(10, 12, 6, 6), QRect(190, 90, 6, 6)})
                                     << QRect(9, 11, 188, 86);
        QTest::newRow("one pixel off the coarse grid")
            << surface(Qt::white, {QRect(3, 3, 1, 1)}) << QRect(2, 2, 3, 3);
        QTest::newRow("touching the edges")
            << surface(Qt::white, {QRect(195, 0, 5, 100)}) << QRect(194, 0, 6, 100);
        QTest::newRow("ink on red") << surface(Qt::red, {QRect(50, 50, 6, 6)}) << QRect(49, 49, 8, 8);
    }
    void inkBox() {
        QFETCH(QImage, image);
        QFETCH(QRect, attendu);
        const std::optional<QRect> cadre = cadreEncre(image);
        QCOMPARE(cadre.has_value(), !attendu.isNull());
        if (cadre)
            QCOMPARE(*cadre, attendu);
    }

    // The sheet's signatures are 1-bit bitmaps of the cropped size, black ink on white whatever
    // the background was; the others are JPEG pictures of the same size.
    void storedPictures() {
        const QImage image = surface(Qt::red, {QRect(40, 30, 20, 6)});
        const QRect cadre = *cadreEncre(image);
        const QByteArray bmp = imageSignature(image, cadre, false);
        QVERIFY(bmp.startsWith("BM"));
        QCOMPARE(bitsParPixelBmp(bmp), 1);
        const QImage lue = QImage::fromData(bmp, "BMP");
        QCOMPARE(lue.size(), QSize(22, 8));
        QCOMPARE(QColor(lue.pixel(0, 0)), QColor(Qt::white));
        QCOMPARE(QColor(lue.pixel(1, 1)), QColor(Qt::black));
        QCOMPARE(QColor(lue.pixel(20, 6)), QColor(Qt::black));
        QCOMPARE(QColor(lue.pixel(21, 7)), QColor(Qt::white));

        const QByteArray jpeg = imageSignature(image, cadre, true);
        QVERIFY(jpeg.startsWith("\xff\xd8"));
        QCOMPARE(QImage::fromData(jpeg, "JPG").size(), QSize(22, 8));
    }

    // The pad's Tag names the record: the sheet's own signer, or a full identifier from 10000 on
    // (JPEG); re-signing replaces the picture, a blank pad removes it.
    void storeAndErase_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("debut");
        QTest::newRow("referee") << 1 << 701 << QByteArray("BM");
        QTest::newRow("captain X") << 3 << 703 << QByteArray("BM");
        QTest::newRow("cards page captain A") << 30702 << 30702 << QByteArray("\xff\xd8");
        QTest::newRow("captain X under reserve 4") << 20704 << 20704 << QByteArray("\xff\xd8");
    }
    void storeAndErase() {
        QFETCH(int, tag);
        QFETCH(int, id);
        QFETCH(QByteArray, debut);
        QCOMPARE(stockerSignature(surface(Qt::white, {QRect(10, 10, 6, 6)}), 7, tag),
                 StockageSignature::Stockee);
        QVERIFY(lireSignature(id).startsWith(debut));
        QCOMPARE(stockerSignature(surface(Qt::white, {QRect(10, 10, 30, 6)}), 7, tag),
                 StockageSignature::Stockee);
        QCOMPARE(lignesSignatures(), 1);
        QCOMPARE(QImage::fromData(lireSignature(id)).size(), QSize(32, 8));
        ecrireSignature(id + 1, "autre");
        QCOMPARE(stockerSignature(surface(Qt::red), 7, tag), StockageSignature::Effacee);
        QVERIFY(!signatureExiste(id));
        QCOMPARE(lignesSignatures(), 1);
    }

    void keysOfASheet() {
        QCOMPARE(signaturesDeLaFeuille(12), QList<int>({1201, 31201, 1202, 31202, 1203, 31203, 11201, 21201,
                                                        11202, 21202, 11203, 21203, 11204, 21204}));
    }
};

QTEST_GUILESS_MAIN(TestSignatures)
#include "tst_signatures.moc"
