#include "preview/ApCanvas.h"
#include "preview/ApFuncs.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"

#include <QPainter>
#include <QTest>

class TestPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clearAndCurrentPage() {
        TApPageList doc;
        int courante = 0, effacements = 0;
        doc.Events.OnCurrentPageChanged = [&] { ++courante; };
        doc.Events.OnCleared = [&] { ++effacements; };
        doc.Clear();
        QCOMPARE(doc.Count(), 1);
        QCOMPARE(doc.CurrentPage(), 1);
        QCOMPARE(doc.GetPage(1)->PageNumber(), 1);
        QCOMPARE(doc.GetPage(1)->Objects().Count(), 0);
        QCOMPARE(courante, 0);
        QCOMPARE(effacements, 1);
        doc.NewPage();
        QCOMPARE(courante, 1);
        for (int n : {0, 3, 2})
            doc.SetCurrentPage(n);
        QCOMPARE(courante, 1);
        doc.SetCurrentPage(1);
        QCOMPARE(courante, 2);
    }

    void orientationOfEveryPage() {
        TApPageList doc;
        doc.Clear();
        doc.NewPage();
        doc.NewPage();
        int orientations = 0, contenus = 0;
        doc.Events.OnOrientationChanged = [&] { ++orientations; };
        doc.Events.OnContentChanged = [&] { ++contenus; };
        doc.SetOrientation(apLandscape);
        QCOMPARE(orientations, 1);
        QCOMPARE(contenus, 1);
        for (int n = 1; n <= 3; ++n) {
            const TApRealSize taille = doc.GetPage(n)->PageSize(apMillimeters);
            QCOMPARE(qRound(double(taille.Width)), 297);
            QCOMPARE(qRound(double(taille.Height)), 210);
        }
        doc.Clear();
        QCOMPARE(qRound(double(doc.NewPage()->PageSize(apMillimeters).Width)), 297);
    }

    void originsAndObjectAtPoint() {
        TApPageList doc;
        doc.Clear();
        TApCanvas& c = doc.Canvas();
        c.Rectangle(10, 10, 50, 50);
        c.Rectangle(30, 30, 70, 70);
        auto* dessus = c.LastObject();
        QCOMPARE(doc.GetPage(1)->ObjectAtPoint(40, 40, apMillimeters), dessus);
        QCOMPARE(doc.GetPage(1)->ObjectAtPoint(20, 20, apMillimeters), doc.GetPage(1)->Objects().Items(0));
        QVERIFY(!doc.GetPage(1)->ObjectAtPoint(100, 100, apMillimeters));
        doc.ChangeZOrder(dessus, 3);
        QCOMPARE(doc.GetPage(1)->Objects().Items(0), dessus);

        c.CoordsRelativeTo = apFromUserMargins;
        c.Line(0, 0, 10, 0);
        auto* ligne = dynamic_cast<TApLineObject*>(c.LastObject());
        QCOMPARE(double(ligne->Left(apInches)), 0.5);
        QCOMPARE(double(ligne->Top(apInches)), 0.5);
    }

    void headerBands() {
        TApPageList doc;
        doc.Clear();
        // Empty captions still reserve the height of the largest caption font.
        QCOMPARE(double(doc.Header().Height(apInches)),
                 double(FontHeightInches(TFont{QStringLiteral("Arial"), 12})));
        TFont grande{QStringLiteral("Arial"), 20};
        doc.Footer().CaptionRight.setFont(grande);
        QCOMPARE(double(doc.Footer().Height(apInches)), double(FontHeightInches(grande)));
        QCOMPARE(double(doc.HeaderRect().AsRealRect().Top), 0.5);

        doc.Header().CaptionCenter.setCaption(QStringLiteral("{PAGE}/{NUMPAGES}"));
        QImage image(600 * 9, 600, QImage::Format_RGB32);
        auto encre = [&] {
            image.fill(Qt::white);
            QPainter p(&image);
            doc.GetPage(1)->Draw(p, 600, 600, 0);
            p.end();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        QVERIFY(!encre());
        doc.Header().setVisible(true);
        QVERIFY(encre());
    }

    // A document that no printer prints lies on an A4 page at 300 dots per inch: its printer
    // margins are that page's unprintable margins, turned with a landscape page.
    void paperWithoutPrinter_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QList<int>>("marges"); // left, top, right, bottom at 300 dots per inch
        QTest::newRow("portrait") << int(apPortrait) << QList<int>{65, 50, 58, 50};
        QTest::newRow("landscape") << int(apLandscape) << QList<int>{50, 58, 50, 65};
    }

    void paperWithoutPrinter() {
        QFETCH(int, orientation);
        QFETCH(QList<int>, marges);
        TApPageList doc;
        TApMargins& m = doc.Margins();
        m.UsePrinterMargins = true;
        m.MarginRect(doc.DefaultPageSize(), TApOrientation(orientation), 300);
        QCOMPARE((QList<int>{m.Left.AsPixels(300), m.Top.AsPixels(300), m.Right.AsPixels(300),
                             m.Bottom.AsPixels(300)}),
                 marges);
    }
};

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
