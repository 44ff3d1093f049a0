#include "preview/ApCanvas.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/ApResource.h"

#include <QPainter>
#include <QTest>

class TestRessources : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void penInterningAndRelease() {
        TApPenList liste;
        TApPen crayon;
        crayon.Width = 4;
        TApPen* premier = liste.AddPen(crayon);
        QCOMPARE(liste.AddPen(crayon), premier);
        QCOMPARE(liste.AddPen(crayon), premier);
        QCOMPARE(liste.Count(), 1);
        QCOMPARE(liste.References(0), 3);
        crayon.Mode = pmCopy;
        QVERIFY(liste.AddPen(crayon) != premier);
        QCOMPARE(liste.Count(), 2);

        liste.Release(premier);
        QCOMPARE(liste.References(0), 2);
        liste.Release(premier);
        liste.Release(premier);
        QCOMPARE(liste.Count(), 1);
        TApPen etranger;
        liste.Release(&etranger);
        QCOMPARE(liste.Count(), 1);
    }

    void fontNamesKeepTheirCase() {
        TApFontList liste;
        TApFont police;
        police.Name = QStringLiteral("Arial");
        liste.AddFont(police);
        police.Name = QStringLiteral("ARIAL");
        liste.AddFont(police);
        QCOMPARE(liste.Count(), 2);
        police.setAngle(90);
        QCOMPARE(liste.IndexOfFont(police), -1);
    }

    void objectChangingItsPenKeepsCounts() {
        TApResourceTable table;
        TApLineObject ligne(table), autre(table);
        TApPen noir;
        ligne.setPen(noir);
        autre.setPen(noir);
        QCOMPARE(table.PenList.References(0), 2);
        TApPen rouge;
        rouge.Color = clRed;
        int changements = 0;
        ligne.OnChange = [&] { ++changements; };
        ligne.setPen(rouge);
        QCOMPARE(table.PenList.Count(), 2);
        QCOMPARE(table.PenList.References(0), 1);
        QCOMPARE(ligne.Pen()->Color, clRed);
        QCOMPARE(changements, 1);
    }

    void picturesStoredOnceWhenCompared() {
        QImage pixels(20, 10, QImage::Format_RGB32);
        pixels.fill(Qt::darkGreen);
        const TGraphic bitmap = TGraphic::bitmap(pixels);
        TApGraphicList liste;
        QCOMPARE(liste.AddGraphic(bitmap), liste.AddGraphic(TGraphic::bitmap(pixels.copy())));
        QCOMPARE(liste.References(0), 2);
        liste.AddGraphic(TGraphic::jpegDepuis(pixels));
        QCOMPARE(liste.Count(), 2);
        QVERIFY(!liste.AddGraphic(TGraphic::icon(pixels)));
        liste.CompareGraphics = false;
        liste.AddGraphic(bitmap);
        QCOMPARE(liste.Count(), 3);
    }

    void canvasConvertsIconsAndOtherPictures() {
        TApPageList doc;
        doc.Clear();
        QImage pixels(16, 16, QImage::Format_ARGB32);
        pixels.fill(Qt::transparent);
        doc.Canvas().StretchDraw(0, 0, 10, 10, TGraphic::icon(pixels), apMillimeters);
        auto* icone = dynamic_cast<TApGraphicObject*>(doc.Canvas().LastObject());
        QCOMPARE(icone->Graphic()->genre(), TGraphic::Bitmap);
        QCOMPARE(icone->Graphic()->image().pixelColor(3, 3), QColor(Qt::white));
        doc.Canvas().StretchDraw(0, 0, 10, 10, TGraphic::autre(pixels), apMillimeters);
        auto* autre = dynamic_cast<TApGraphicObject*>(doc.Canvas().LastObject());
        QCOMPARE(autre->Graphic()->genre(), TGraphic::Jpeg);
        doc.Clear();
        QCOMPARE(doc.Resources().GraphicList.Count(), 0);
    }
};

QTEST_MAIN(TestRessources)
#include "tst_ressources.moc"
