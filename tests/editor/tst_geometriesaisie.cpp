#include "data/FormatsFeuille.h"
#include "editor/saisie/GeometrieSaisie.h"
#include "preview/ApCanvas.h"
#include "preview/fenetres/TApPreview.h"

#include <QTest>

// The score boxes' rows over the drawn page, at two zooms and two preview sizes (the page centred in
// a large preview, against its gutters in a small one).
class TestGeometrieSaisie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { remplirGenresFeuille(); }

    void ligneDUnePartie_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("apercu");
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("partie");
        QTest::addColumn<int>("haut"); // from the page's top, in pixels
        QTest::addColumn<int>("hauteur");
        for (const QSize apercu : {QSize(1500, 1000), QSize(700, 500)}) {
            const QByteArray taille =
                QByteArray::number(apercu.width()) + "x" + QByteArray::number(apercu.height());
            // 205: rows of 10 mm from 88 mm; game 1 at 108 mm, game 5 at 148 mm.
            QTest::newRow("205 game 1, 100 % " + taille) << 100 << apercu << 205 << 1 << 408 << 38;
            QTest::newRow("205 game 5, 100 % " + taille) << 100 << apercu << 205 << 5 << 559 << 38;
            QTest::newRow("205 game 1, 150 % " + taille) << 150 << apercu << 205 << 1 << 612 << 57;
            QTest::newRow("205 game 5, 150 % " + taille) << 150 << apercu << 205 << 5 << 839 << 57;
            // 7000: relays of 5 mm from 80 mm; relay 1 at 90 mm, relay 17 at 170 mm.
            QTest::newRow("7000 relay 1, 100 % " + taille) << 100 << apercu << 7000 << 1 << 340 << 19;
            QTest::newRow("7000 relay 17, 100 % " + taille) << 100 << apercu << 7000 << 17 << 643 << 19;
            QTest::newRow("7000 relay 1, 150 % " + taille) << 150 << apercu << 7000 << 1 << 510 << 28;
            QTest::newRow("7000 relay 17, 150 % " + taille) << 150 << apercu << 7000 << 17 << 964 << 28;
        }
    }

    void ligneDUnePartie() {
        QFETCH(int, zoom);
        QFETCH(QSize, apercu);
        QFETCH(int, genre);
        QFETCH(int, partie);
        QFETCH(int, haut);
        QFETCH(int, hauteur);
        TApPreview preview;
        preview.setOrientation(apLandscape);
        preview.resize(apercu);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        preview.setZoom(zoom);
        preview.Clear();
        preview.BeginUpdate();
        preview.Canvas().Rectangle(0, 0, 10, 10);
        preview.EndUpdate();
        const GeometrieApercu geometrie{zoom, preview.PageRect().topLeft()};

        const LigneSaisie ligne = ligneDePartie(geometrie, genre, partie);
        QCOMPARE(ligne, (LigneSaisie{geometrie.originePage.y() + haut, hauteur}));
        // The row is where the preview draws that height of the page.
        const typeFormatFeuille format = formatFeuille(genre);
        const int hautMm = format.hautSaisie + (partie + 1) * format.pasSaisie;
        QVERIFY(qAbs(preview.MillimetresToPixels(0, hautMm).y() - ligne.haut) <= 1);

        // The pointer strictly inside the band finds the game; on its top edge or below the last
        // row, none.
        QCOMPARE(partieSousPointeur(geometrie, genre, ligne.haut + hauteur / 2), partie);
        QCOMPARE(partieSousPointeur(geometrie, genre, ligne.haut + 1), partie);
        QCOMPARE(partieSousPointeur(geometrie, genre, ligne.haut + hauteur - 1), partie);
        const LigneSaisie derniere = ligneDePartie(geometrie, genre, format.nbParties);
        QCOMPARE(partieSousPointeur(geometrie, genre, derniere.haut + derniere.hauteur + 2), -1);
        QCOMPARE(partieSousPointeur(geometrie, genre, geometrie.originePage.y()), -1);

        // The boxes sit on the row, centred in it, their columns at 12, 25, ... mm (7 and 20 for
        // the cup).
        const QPoint premiere = positionCase(geometrie, genre, partie, 0);
        const QSize taille = tailleCase(geometrie, genre);
        QVERIFY(premiere.y() >= ligne.haut && premiere.y() + taille.height() <= ligne.haut + hauteur);
        QVERIFY(qAbs(2 * premiere.y() + taille.height() - (2 * ligne.haut + hauteur)) <= 1);
        QCOMPARE(premiere.x(), convertirMmEnPixels(geometrie, genre == 7000 ? 7 : 12, 0).x());
        QCOMPARE(positionCase(geometrie, genre, partie, 1).x(),
                 convertirMmEnPixels(geometrie, genre == 7000 ? 20 : 25, 0).x());
    }

    // A box is 41 x 24 pixels at 100 %, scaled with the page (rounded halves to even), and never
    // higher than its row (5 mm for the cup's relays).
    void tailleDesCases_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("taille");
        QTest::newRow("205, 100 %") << 205 << 100 << QSize(41, 24);
        QTest::newRow("205, 150 %") << 205 << 150 << QSize(62, 36);
        QTest::newRow("205, 50 %") << 205 << 50 << QSize(20, 12);
        QTest::newRow("205, 65 %") << 205 << 65 << QSize(27, 16);
        QTest::newRow("7000, 100 %") << 7000 << 100 << QSize(41, 19);
        QTest::newRow("7000, 150 %") << 7000 << 150 << QSize(62, 28);
        QTest::newRow("7000, 50 %") << 7000 << 50 << QSize(20, 9);
    }
    void tailleDesCases() {
        QFETCH(int, genre);
        QFETCH(int, zoom);
        QFETCH(QSize, taille);
        QCOMPARE(tailleCase(GeometrieApercu{zoom, QPoint(30, 40)}, genre), taille);
    }

    void pointsDeLaPage() {
        // 96 pixels per inch times the zoom, rounded halves to even, from the page's corner.
        const GeometrieApercu g{100, QPoint(30, 40)};
        QCOMPARE(convertirMmEnPixels(g, 0, 0), QPoint(30, 40));
        QCOMPARE(convertirMmEnPixels(g, 260, 273), QPoint(30 + 983, 40 + 1032));
        QCOMPARE(convertirMmEnPixels(GeometrieApercu{150, {}}, 297, 210), QPoint(1684, 1191));
        QCOMPARE(positionCase(g, 205, 1, 5).x(), 30 + 983);
        QCOMPARE(positionCase(g, 205, 1, 6).x(), 30 + 1032);
    }
};

QTEST_MAIN(TestGeometrieSaisie)
#include "tst_geometriesaisie.moc"
