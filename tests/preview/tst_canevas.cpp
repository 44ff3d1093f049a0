#include "preview/ApCanvas.h"
#include "preview/ApFuncs.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"

#include <QPainter>
#include <QTest>

namespace {

// The top-left 4 × 4 inches of the current page, painted at 600 pixels per inch as the preview does.
QImage peindre(TApPageList& doc, int page = 1) {
    QImage image(2400, 2400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    doc.GetPage(page)->Draw(p, 600, 600, 0);
    return image;
}

int px(long double mm) {
    return int(mm * 600 / 25.4L);
}

bool noir(const QImage& image, long double xmm, long double ymm) {
    return qGray(image.pixel(px(xmm), px(ymm))) < 128;
}

bool encreDans(const QImage& image, QRect zone) {
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

class TestCanevas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_doc = std::make_unique<TApPageList>();
        m_doc->Clear();
    }

    void recordsInMillimetresWithSnapshots() {
        TApCanvas& c = m_doc->Canvas();
        c.Pen.Width = 4;
        c.Line(10, 16, 142, 16);
        c.Pen.Color = clRed;
        c.Line(10, 20, 142, 20);
        c.Pen.Color = clBlack;
        c.Line(10, 30, 142, 30);
        const auto lignes = m_doc->GetPage(1)->objetsDe<TApLineObject>();
        QCOMPARE(lignes.size(), 3);
        QCOMPARE(lignes[0]->Pen()->Color, clBlack);
        QCOMPARE(lignes[1]->Pen()->Color, clRed);
        QCOMPARE(lignes[0]->Pen(), lignes[2]->Pen());
        QCOMPARE(m_doc->Resources().PenList.Count(), 2);
        QCOMPARE(m_doc->Resources().PenList.References(0), 2);
        QCOMPARE(double(lignes[0]->Left(apMillimeters)), 10.0);
        QCOMPARE(double(lignes[0]->Right(apMillimeters)), 142.0);
        QCOMPARE(lignes[0]->Pen()->Width, 4);
    }

    void lineToStartsAtPaperCorner() {
        TApCanvas& c = m_doc->Canvas();
        c.LineTo(20, 30);
        c.LineTo(40, 30);
        const auto lignes = m_doc->GetPage(1)->objetsDe<TApLineObject>();
        QCOMPARE(double(lignes[0]->Left(apMillimeters)), 0.0);
        QCOMPARE(double(lignes[0]->Top(apMillimeters)), 0.0);
        QCOMPARE(double(lignes[1]->Left(apMillimeters)), 20.0);
        QCOMPARE(double(c.PenPosition.X * 25.4L), 40.0);
    }

    void drawSizesPictureAt96PixelsPerInch() {
        QImage pixels(96, 48, QImage::Format_RGB32);
        pixels.fill(Qt::black);
        m_doc->Canvas().Draw(10, 20, TGraphic::bitmap(pixels), 1, apMillimeters);
        auto* image = dynamic_cast<TApGraphicObject*>(m_doc->Canvas().LastObject());
        QVERIFY(image);
        const TApRealRect r = image->Rect(apMillimeters);
        QCOMPARE(double(r.Left), 10.0);
        QCOMPARE(double(r.Top), 20.0);
        QCOMPARE(qRound(double(r.Right) * 10), 354);
        QCOMPARE(qRound(double(r.Bottom) * 10), 327);
        QCOMPARE(image->CopyMode, 0xCC0020u);
    }

    void textBoxHeights() {
        TApCanvas& c = m_doc->Canvas();
        const long double hauteur = c.TextBoxHeight(QStringLiteral("Club & joueurs"), 100, apMillimeters);
        c.TextBox(10, 20, 110, 0, QStringLiteral("Club & joueurs"), taLeftJustify, apTop, apMillimeters);
        auto* boite = dynamic_cast<TApTextBoxObject*>(c.LastObject());
        QCOMPARE(double(boite->Bottom(apMillimeters)), double(20 + hauteur));
        QVERIFY(hauteur > 2 + 3 && hauteur < 2 + 6); // one line of 10 pt plus twice 1 mm
        QCOMPARE(boite->Font()->Name, QStringLiteral("Arial"));
        QCOMPARE(boite->Font()->Size, 10);
        QCOMPARE(double(boite->Padding(apMillimeters)), 1.0);

        c.TextBox(10, 20, 110, 40, QStringLiteral("x"), taCenter, apMiddle, apMillimeters);
        boite = dynamic_cast<TApTextBoxObject*>(c.LastObject());
        QCOMPARE(double(boite->Bottom(apMillimeters)), 40.0);
        QCOMPARE(boite->Alignment(), taCenter);
        QCOMPARE(double(boite->TextHeight(apMillimeters)),
                 double(c.TextBoxHeight(QStringLiteral("x"), 100, apMillimeters)));

        // Two words in a box too narrow for both take two lines; word break off keeps one.
        const long double une = c.TextBoxHeight(QStringLiteral("Dupont"), 30, apMillimeters);
        const long double deux = c.TextBoxHeight(QStringLiteral("Dupont Dupont Dupont"), 30, apMillimeters);
        QVERIFY(deux > une);
        c.WordBreak = false;
        QCOMPARE(double(c.TextBoxHeight(QStringLiteral("Dupont Dupont Dupont"), 30, apMillimeters)),
                 double(une));
    }

    void textBoxTextRectangle() {
        // Padding 1 mm, text at the bottom, text height 5 mm, at 600 pixels per inch.
        TApTextBoxObject boite(m_doc->Resources());
        boite.setRect(apMillimeters, 10, 20, 110, 60);
        boite.setPadding(apMillimeters, 1);
        boite.setVertAlignment(apBottom);
        boite.setTextHeight(apMillimeters, 5);
        const TRect r = boite.DeviceRect(600, 600);
        const TRect t = boite.TextRect({});
        QCOMPARE(t.Left - r.Left, 24);
        QCOMPARE(r.Right - t.Right, 24);
        QCOMPARE(r.Bottom - t.Top, 94);
        QCOMPARE(r.Bottom - t.Bottom, 24);
    }

    void textOutCenterAndLastObject() {
        TApCanvas& c = m_doc->Canvas();
        c.TextOutCenter(50, 10, QString());
        auto* texte = dynamic_cast<TApTextObject*>(c.LastObject());
        QCOMPARE(double(texte->Left(apMillimeters)), 50.0);
        QVERIFY(!texte->hasClipRect());
        c.ClipRect(0, 0, 10, 10, apMillimeters);
        c.RemoveClip();
        QCOMPARE(c.LastObject(), texte);
        QCOMPARE(m_doc->GetPage(1)->Objects().Count(), 3);
    }

    void clipCutsShapesUntilRemoved() {
        TApCanvas& c = m_doc->Canvas();
        c.Brush.Style = bsSolid;
        c.Brush.Color = clBlack;
        c.ClipRect(10, 10, 30, 30, apMillimeters);
        c.Rectangle(5, 5, 50, 15);
        c.Rectangle(5, 20, 50, 25);
        c.Rectangle(20, 5, 25, 50);
        c.RemoveClip();
        c.Rectangle(5, 60, 50, 65);
        const QImage image = peindre(*m_doc);
        QVERIFY(noir(image, 12, 12));
        QVERIFY(!noir(image, 7, 12));
        QVERIFY(!noir(image, 40, 22));
        QVERIFY(!noir(image, 22, 40));
        QVERIFY(noir(image, 7, 62));
        QVERIFY(noir(image, 45, 62));
    }

    void textClipRectangle() {
        TApCanvas& c = m_doc->Canvas();
        c.Font.Size = 40;
        c.TextOut(TApRealRect{10, 10, 30, 15}, QStringLiteral("MMMMMMMM"), 10, 10, 0, apMillimeters);
        const QImage image = peindre(*m_doc);
        QVERIFY(encreDans(image, QRect(px(10), px(10), px(20), px(5))));
        QVERIFY(!encreDans(image, QRect(px(31), px(5), px(60), px(20))));
        QVERIFY(!encreDans(image, QRect(px(10), px(16), px(20), px(10))));
    }

    void andPictureLetsWhiteShowBeneath() {
        TApCanvas& c = m_doc->Canvas();
        c.Brush.Style = bsSolid;
        c.Brush.Color = clBlack;
        c.Rectangle(10, 10, 20, 40);
        QImage signature(100, 100, QImage::Format_RGB32);
        signature.fill(Qt::white);
        QPainter(&signature).fillRect(40, 40, 20, 20, Qt::black);
        c.CopyMode = SRCAND;
        c.StretchDraw(10, 10, 40, 40, TGraphic::bitmap(signature), apMillimeters);
        const QImage image = peindre(*m_doc);
        QVERIFY(noir(image, 15, 15)); // the black beneath the white of the picture
        QVERIFY(noir(image, 25, 25)); // the picture's own black
        QVERIFY(!noir(image, 35, 15));
    }

    void ampersandDrawnAsItself() {
        // A lone "&" is drawn, not taken for the mark of an underlined letter.
        TApCanvas& c = m_doc->Canvas();
        c.Pen.Style = psClear;
        c.Font.Size = 30;
        c.TextBox(10, 10, 90, 30, QStringLiteral("&"), taLeftJustify, apTop, apMillimeters);
        const QImage image = peindre(*m_doc);
        QVERIFY(encreDans(image, QRect(px(11), px(11), px(8), px(10))));
    }

private:
    std::unique_ptr<TApPageList> m_doc;
};

QTEST_MAIN(TestCanevas)
#include "tst_canevas.moc"
