#include "preview/ApCanvas.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/ApResource.h"
#include "preview/ApRtfFuncs.h"
#include "preview/ApStream.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPicture>
#include <QTest>

#include <clocale>

namespace {

// A page written whole: the resource lists, then each object in its stream form.
QByteArray ecrire(TApResourceTable& table, const QList<TApBaseObject*>& objets) {
    QByteArray octets;
    QBuffer flux(&octets);
    flux.open(QIODevice::WriteOnly);
    table.BrushList.SaveToStream(flux);
    table.FontList.SaveToStream(flux);
    table.PenList.SaveToStream(flux);
    table.GraphicList.SaveToStream(flux);
    table.MemoList.SaveToStream(flux);
    TApWriter(flux).WriteInteger(qint32(objets.size()));
    for (TApBaseObject* objet : objets)
        objet->SaveToStream(flux);
    return octets;
}

std::vector<std::unique_ptr<TApBaseObject>> lire(TApResourceTable& table, QByteArray octets) {
    QBuffer flux(&octets);
    flux.open(QIODevice::ReadOnly);
    table.BrushList.LoadFromStream(flux);
    table.FontList.LoadFromStream(flux);
    table.PenList.LoadFromStream(flux);
    table.GraphicList.LoadFromStream(flux);
    table.MemoList.LoadFromStream(flux);
    std::vector<std::unique_ptr<TApBaseObject>> objets;
    for (qint32 n = TApReader(flux).ReadInteger(); n > 0; --n)
        objets.push_back(LireObjetPage(flux, table));
    return objets;
}

} // namespace

class TestFlux : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valueEncodings() {
        // Qt hands the user's locale to the C library too: a French one must not reach the text.
        QLocale::setDefault(QLocale(QLocale::French));
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
        TApValueList liste;
        liste.WriteFloat(QStringLiteral("R"), 1.23456L);
        std::setlocale(LC_NUMERIC, "C");
        QCOMPARE(liste.ReadString(QStringLiteral("r"), QString()), QStringLiteral("1.235"));
        QCOMPARE(double(liste.ReadFloat(QStringLiteral("R"), 0)), 1.235);
        QCOMPARE(RealPointToText({0.0625L, 0.1875L}), QStringLiteral("62,188"));
        const TApRealRect vide = TextToRealRect(QString());
        QCOMPARE(double(vide.Left + vide.Top + vide.Right + vide.Bottom), 0.0);
        liste.WriteString(QStringLiteral("T"), QStringLiteral("texte"));
        liste.WriteString(QStringLiteral("T"), QString());
        QCOMPARE(liste.Strings(), QStringList{"R=1.235"});
        liste.WriteString(QStringLiteral("N"), QStringLiteral("x1"));
        QVERIFY_THROWS_EXCEPTION(EApErreur, liste.ReadInteger(QStringLiteral("N"), 0));
        QCOMPARE(liste.ReadInteger(QStringLiteral("absent"), -1), -1);
        QVERIFY_THROWS_EXCEPTION(EApErreur, TextToRealRect(QStringLiteral("1,2,3")));
        QLocale::setDefault(QLocale::c());
    }

    void blocksRoundTrip() {
        TApValueList liste;
        liste.Strings() << QString() << QStringLiteral("ID=0") << QStringLiteral("T=Équipe & Cœur");
        QByteArray octets;
        QBuffer flux(&octets);
        flux.open(QIODevice::ReadWrite);
        liste.SaveToStream(flux);
        TApValueList().SaveToStream(flux);
        QCOMPARE(octets.right(4), QByteArray(4, '\0'));
        flux.seek(0);
        TApValueList relue, vide;
        relue.LoadFromStream(flux);
        vide.LoadFromStream(flux);
        QCOMPARE(relue.Strings(), liste.Strings());
        QVERIFY(vide.Strings().isEmpty());
        // A block announcing more than the stream holds is a read error, not a crash.
        QByteArray tronque = octets.left(10);
        QBuffer court(&tronque);
        court.open(QIODevice::ReadOnly);
        QVERIFY_THROWS_EXCEPTION(EApErreur, TApValueList().LoadFromStream(court));
    }

    void pensAsText() {
        TPen crayon;
        QCOMPARE(PenToText(TPen{clSilver, 1, psDot, pmCopy}), QStringLiteral("12632256,1,2,4"));
        TextToPen(QStringLiteral("255,3,1,4"), crayon);
        QCOMPARE(crayon, (TPen{clRed, 3, psDash, pmCopy}));
        QVERIFY_THROWS_EXCEPTION(EApErreur, TextToPen(QStringLiteral("1,x,2,4"), crayon));
        QCOMPARE(crayon.Color, TColor(1));
        TApRichEdit riche;
        riche.ClassName = QStringLiteral("TJvxRichEdit");
        QVERIFY(IsRxRichEdit(riche));
    }

    void documentRoundTrip() {
        TApPageList doc;
        doc.Clear();
        TApCanvas& c = doc.Canvas();
        c.Pen.Width = 4;
        c.Line(10, 16, 142, 16);
        c.Brush = {clSilver, bsSolid};
        c.Rectangle(10, 20, 50, 30);
        c.Font.Style = fsBold | fsItalic;
        c.TextOut(TApRealRect{10, 10, 30, 15}, QStringLiteral("Dupont & fils"), 12, 11, 90, apMillimeters);
        c.WordBreak = false;
        c.TextBox(10, 40, 100, 0, QStringLiteral("Ligne 1 Ligne 2"), taRightJustify, apBottom, apMillimeters);
        c.LastObject()->UserInteger = 7;
        c.ClipRect(0, 0, 100, 100, apMillimeters);
        QImage pixels(30, 20, QImage::Format_RGB32);
        pixels.fill(Qt::blue);
        c.CopyMode = 0x8800C6;
        c.Draw(10, 60, TGraphic::bitmap(pixels), 1, apMillimeters);
        c.StretchDraw(10, 80, 20, 90, TGraphic::jpegDepuis(pixels), apMillimeters);
        QPicture dessin;
        QPainter(&dessin).drawLine(0, 0, 40, 40);
        c.StretchDraw(30, 80, 40, 90, TGraphic::metafile(dessin, QSize(40, 40)), apMillimeters);
        c.RemoveClip();
        TApRichEdit riche;
        riche.Rtf = "{\\rtf1 bonjour}";
        doc.Resources().MemoList.AddMemo(riche);

        QList<TApBaseObject*> objets;
        for (int i = 0; i < doc.GetPage(1)->Objects().Count(); ++i)
            objets << doc.GetPage(1)->Objects().Items(i);
        const QByteArray premier = ecrire(doc.Resources(), objets);

        TApResourceTable table;
        auto relus = lire(table, premier);
        QList<TApBaseObject*> bruts;
        for (auto& objet : relus)
            bruts << objet.get();
        QCOMPARE(ecrire(table, bruts), premier);

        QCOMPARE(int(relus.size()), objets.size());
        QCOMPARE(table.PenList.References(), doc.Resources().PenList.References());
        QCOMPARE(table.GraphicList.Count(), 3);
        QCOMPARE(GetRichText(*table.MemoList.GetMemo(0)), QStringLiteral("{\\rtf1 bonjour}"));
        auto* texte = dynamic_cast<TApTextObject*>(bruts[2]);
        QCOMPARE(texte->Text(), QStringLiteral("Dupont & fils"));
        QCOMPARE(double(texte->Font()->Angle), 90.0);
        QCOMPARE(texte->Font()->Style, TFontStyles(fsBold | fsItalic));
        QCOMPARE(qRound(double(texte->ClipRect(apMillimeters).Right)), 30);
        auto* boite = dynamic_cast<TApTextBoxObject*>(bruts[3]);
        QCOMPARE(boite->Alignment(), taRightJustify);
        QCOMPARE(boite->VertAlignment(), apBottom);
        QVERIFY(!boite->WordBreak());
        QCOMPARE(boite->UserInteger, 7);
        auto* image = dynamic_cast<TApGraphicObject*>(bruts[5]);
        QCOMPARE(image->CopyMode, 0x8800C6u);
        QCOMPARE(image->Graphic()->Width(), 30);
        QCOMPARE(dynamic_cast<TApGraphicObject*>(bruts[7])->Graphic()->genre(), TGraphic::Metafile);
    }
};

QTEST_MAIN(TestFlux)
#include "tst_flux.moc"
