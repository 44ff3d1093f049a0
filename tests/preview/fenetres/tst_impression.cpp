#include "platform/Dialogues.h"
#include "preview/ApCanvas.h"
#include "preview/ApFuncs.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"
#include "preview/fenetres/ApPrinter.h"
#include "support/DialoguesScriptes.h"
#include "support/Programmes.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr double ptParMm = 72 / 25.4;

int pixels(double mm) {
    return qRound(mm * 600 / 25.4);
}

bool encre(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// The boxes of the words pdftotext finds on a page: text and (xMin, yMin) in points.
QList<std::pair<QString, QPointF>> mots(const QString& pdf, int page) {
    const QString html = executer(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                   QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    QList<std::pair<QString, QPointF>> liste;
    static const QRegularExpression mot(QStringLiteral(
        R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)x"));
    for (auto it = mot.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString texte = m.captured(3)
                                  .replace(QLatin1String("&lt;"), QLatin1String("<"))
                                  .replace(QLatin1String("&gt;"), QLatin1String(">"))
                                  .replace(QLatin1String("&quot;"), QLatin1String("\""))
                                  .replace(QLatin1String("&amp;"), QLatin1String("&"));
        liste.append({texte, QPointF(m.captured(1).toDouble(), m.captured(2).toDouble())});
    }
    return liste;
}

// Sends what the printer prints to the PDF file of that name in the folder.
QString imprimerEnPdf(const QTemporaryDir& dossier, const QString& nom) {
    const QString pdf = dossier.filePath(nom);
    imprimante().setOutputFormat(QPrinter::PdfFormat);
    imprimante().setOutputFileName(pdf);
    return pdf;
}

// The first page of the PDF at 72 dots per inch (a point a pixel), written in the folder under the
// prefix; a null image when pdftoppm wrote none.
QImage premierePage(const QTemporaryDir& dossier, const QString& pdf, const QString& prefixe) {
    executer(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                          QStringLiteral("-png"), pdf, dossier.filePath(prefixe)});
    return QImage(dossier.filePath(prefixe + QStringLiteral("-1.png")));
}

// A document and the printer it is printed on, as a preview holds them.
struct DocumentImprime {
    TApPrinter printer;
    TApPageList doc{&printer.Info()};
    void PrintRange(int from, int to) { ::PrintRange(doc, printer, from, to); }
};

} // namespace

class TestImpression : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void threeLandscapePagesToPdf() {
        QTemporaryDir dossier;
        const QString pdf = imprimerEnPdf(dossier, QStringLiteral("feuilles.pdf"));

        DocumentImprime imprime;
        TApPageList& doc = imprime.doc;
        doc.SetOrientation(apLandscape);
        doc.Clear();
        TApCanvas& c = doc.Canvas();
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                doc.NewPage();
            c.TextOut(50, 40, QStringLiteral("Page {PAGE}/{NUMPAGES}"), apMillimeters);
        }
        doc.SetCurrentPage(1);
        c.TextBox(50, 60, 150, 0, QStringLiteral("Dupont & Fils, Saint-Étienne"), taLeftJustify, apTop,
                  apMillimeters);
        c.TextOut(50, 100, QStringLiteral("Brouillon"), apMillimeters);
        c.LastObject()->Printable = false;
        // A signature drawn in AND mode over red: the red shows through the picture's white.
        c.Brush = {clRed, bsSolid};
        c.Pen.Style = psClear;
        c.Rectangle(100, 120, 150, 170);
        QImage signature(100, 50, QImage::Format_RGB32);
        signature.fill(Qt::white);
        QPainter(&signature).fillRect(40, 20, 20, 10, Qt::black);
        c.CopyMode = SRCAND;
        c.StretchDraw(100, 120, 200, 170, TGraphic::bitmap(signature), apMillimeters);

        QList<std::pair<int, int>> progression;
        doc.Events.OnPrintProgress = [&](int faites, int total) { progression.append({faites, total}); };
        imprime.PrintRange(1, 3);
        QCOMPARE(progression, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

        const QString info = executer(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        const auto taille =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
        QVERIFY(taille.hasMatch());
        QCOMPARE(qRound(taille.captured(1).toDouble()), 842);
        QCOMPARE(qRound(taille.captured(2).toDouble()), 595);

        const auto page2 = mots(pdf, 2);
        QVERIFY(std::any_of(page2.begin(), page2.end(),
                            [](const auto& m) { return m.first == QLatin1String("2/3"); }));
        const auto page1 = mots(pdf, 1);
        const auto trouve = std::find_if(page1.begin(), page1.end(),
                                         [](const auto& m) { return m.first == QLatin1String("Page"); });
        QVERIFY(trouve != page1.end());
        QVERIFY2(qAbs(trouve->second.x() - 50 * ptParMm) <= 0.5 * ptParMm,
                 qPrintable(QString::number(trouve->second.x())));
        QVERIFY2(qAbs(trouve->second.y() - 40 * ptParMm) <= 0.5 * ptParMm,
                 qPrintable(QString::number(trouve->second.y())));
        QVERIFY(std::none_of(page1.begin(), page1.end(),
                             [](const auto& m) { return m.first == QLatin1String("Brouillon"); }));
        // The preview, at 600 pixels per inch, still shows it.
        QImage apercu(pixels(40), pixels(12), QImage::Format_RGB32);
        apercu.fill(Qt::white);
        QPainter peintre(&apercu);
        peintre.translate(-pixels(45), -pixels(98));
        doc.GetPage(1)->Draw(peintre, 600, 600, 0);
        peintre.end();
        QVERIFY(encre(apercu));
        // A text box's words, drawn character by character, read back whole at the box's padding.
        QStringList texteBoite;
        for (const auto& m : page1)
            if (qAbs(m.second.y() - 61 * ptParMm) <= 0.5 * ptParMm)
                texteBoite << m.first;
        QCOMPARE(texteBoite.join(' '), QStringLiteral("Dupont & Fils, Saint-Étienne"));
        const auto dupont = std::find_if(page1.begin(), page1.end(),
                                         [](const auto& m) { return m.first == QLatin1String("Dupont"); });
        QVERIFY(qAbs(dupont->second.x() - 51 * ptParMm) <= 0.5 * ptParMm);

        const QImage image = premierePage(dossier, pdf, QStringLiteral("p"));
        QVERIFY(!image.isNull());
        auto point = [&](double xmm, double ymm) {
            return image.pixelColor(qRound(xmm * ptParMm), qRound(ymm * ptParMm));
        };
        QVERIFY(point(110, 130).red() > 200 && point(110, 130).green() < 60);
        QVERIFY(point(180, 130).lightness() > 200);
        QVERIFY(point(150, 145).lightness() < 60);
    }

    void backwardsRangeAndTwoPagesPerSheet() {
        QTemporaryDir dossier;
        const QString pdf = imprimerEnPdf(dossier, QStringLiteral("deux.pdf"));
        DocumentImprime imprime;
        TApPageList& doc = imprime.doc;
        doc.Clear();
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                doc.NewPage();
            doc.Canvas().TextOut(20, 20, QStringLiteral("Feuille{PAGE}"), apMillimeters);
        }
        QList<std::pair<int, int>> progression;
        doc.Events.OnPrintProgress = [&](int faites, int total) { progression.append({faites, total}); };
        imprime.PrintRange(3, 1);
        QCOMPARE(progression, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
        QCOMPARE(mots(pdf, 1).first().first, QStringLiteral("Feuille3"));
        QCOMPARE(mots(pdf, 3).first().first, QStringLiteral("Feuille1"));

        // Portrait pages two to a sheet: a landscape sheet, page 2 in its right half at 70 percent.
        doc.SetPagesPerSheet(apTwoPage);
        imprime.PrintRange(1, 2);
        const QString info = executer(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595"))),
                 qPrintable(info));
        const auto feuille = mots(pdf, 1);
        QCOMPARE(feuille.size(), 2);
        QCOMPARE(feuille[1].first, QStringLiteral("Feuille2"));
        QVERIFY(qAbs(feuille[1].second.x() - (842.0 / 2 + 20 * 0.7 * ptParMm)) <= 0.5 * ptParMm);
        QVERIFY(qAbs(feuille[1].second.y() - 20 * 0.7 * ptParMm) <= 0.5 * ptParMm);

        // Five pages four to a sheet: pages 1 to 4 in the quarters at 49 percent, page 5 on a second sheet.
        for (int page = 4; page <= 5; ++page) {
            doc.NewPage();
            doc.Canvas().TextOut(20, 20, QStringLiteral("Feuille{PAGE}"), apMillimeters);
        }
        doc.SetPagesPerSheet(apFourPage);
        imprime.PrintRange(1, 5);
        const QString info4 = executer(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info4.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info4));
        QVERIFY2(info4.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842"))),
                 qPrintable(info4));
        const double demiX = 595.0 / 2, demiY = 842.0 / 2, decalage = 20 * 0.49 * ptParMm;
        const QList<QPointF> coins{{0, 0}, {demiX, 0}, {0, demiY}, {demiX, demiY}};
        const auto quarts = mots(pdf, 1);
        QCOMPARE(quarts.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(quarts[k].first, QStringLiteral("Feuille%1").arg(k + 1));
            QVERIFY(qAbs(quarts[k].second.x() - (coins[k].x() + decalage)) <= 0.5 * ptParMm);
            QVERIFY(qAbs(quarts[k].second.y() - (coins[k].y() + decalage)) <= 0.5 * ptParMm);
        }
        QCOMPARE(mots(pdf, 2).first().first, QStringLiteral("Feuille5"));
    }

    // A job stopped before it starts prints nothing and leaves the printer free for the next one.
    void abortedBeforeStart() {
        QTemporaryDir dossier;
        const QString pdf = imprimerEnPdf(dossier, QStringLiteral("annule.pdf"));
        DocumentImprime imprime;
        TApPageList& doc = imprime.doc;
        doc.Clear();
        doc.Canvas().TextOut(20, 20, QStringLiteral("Feuille"), apMillimeters);
        int progression = 0, apres = 0;
        doc.Events.OnPrintProgress = [&](int, int) { ++progression; };
        imprime.printer.AfterPrint = [&] { ++apres; };
        imprime.printer.BeforePrint = [&] { imprime.printer.Abort(); };
        imprime.PrintRange(1, 1);
        QCOMPARE(progression, 0);
        QCOMPARE(apres, 0);
        QVERIFY(!imprime.printer.Printing());
        QVERIFY(!QFileInfo::exists(pdf));

        imprime.printer.BeforePrint = nullptr;
        imprime.PrintRange(1, 1);
        QCOMPARE(progression, 1);
        QCOMPARE(apres, 1);
        QCOMPARE(mots(pdf, 1).first().first, QStringLiteral("Feuille"));
    }

    // With the margins clipping, nothing is printed between the margins and the paper's edge.
    void marginsClipThePaper() {
        QTemporaryDir dossier;
        const QString pdf = imprimerEnPdf(dossier, QStringLiteral("marges.pdf"));
        DocumentImprime imprime;
        TApPageList& doc = imprime.doc;
        doc.Clear();
        doc.Margins().setClipMargins(true);
        TApCanvas& c = doc.Canvas();
        c.Brush = {clBlack, bsSolid};
        c.Rectangle(0, 0, 210, 297, apMillimeters);
        imprime.PrintRange(1, 1);
        const QImage image = premierePage(dossier, pdf, QStringLiteral("m"));
        QVERIFY(!image.isNull());
        auto clair = [&](double xmm, double ymm) {
            return image.pixelColor(qRound(xmm * ptParMm), qRound(ymm * ptParMm)).lightness() > 200;
        };
        // Margins of half an inch: 12.7 mm.
        QVERIFY(clair(6, 6));
        QVERIFY(clair(204, 150));
        QVERIFY(clair(100, 291));
        QVERIFY(!clair(15, 15));
        QVERIFY(!clair(195, 282));
    }

    // A JPEG picture keeps its colours on paper: a colour gradient comes back smooth, not reduced to
    // the 256 colours of an 8-bit bitmap.
    void jpegKeepsItsColoursOnPaper() {
        QTemporaryDir dossier;
        const QString pdf = imprimerEnPdf(dossier, QStringLiteral("photo.pdf"));
        QImage degrade(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                degrade.setPixel(x, y, qRgb(x, y, 128));
        DocumentImprime imprime;
        TApPageList& doc = imprime.doc;
        doc.Clear();
        doc.Canvas().StretchDraw(20, 20, 122.4L, 122.4L, TGraphic::jpegDepuis(degrade), apMillimeters);
        imprime.PrintRange(1, 1);
        const QImage image = premierePage(dossier, pdf, QStringLiteral("j"));
        QVERIFY(!image.isNull());
        // 102.4 mm for 256 pixels: 0.4 mm a pixel; each point is compared with the gradient there.
        double ecart = 0;
        int points = 0;
        for (double y = 30; y < 110; y += 2)
            for (double x = 30; x < 110; x += 2) {
                const QColor c = image.pixelColor(qRound(x * ptParMm), qRound(y * ptParMm));
                ecart +=
                    qAbs(c.red() - (x - 20) / 0.4) + qAbs(c.green() - (y - 20) / 0.4) + qAbs(c.blue() - 128);
                ++points;
            }
        QVERIFY2(ecart / points < 6, qPrintable(QString::number(ecart / points)));
    }

    void noPrinterMessage() {
        imprimante().setOutputFileName(QString());
        if (imprimante().outputFormat() != QPrinter::PdfFormat)
            QSKIP("a printer is installed on this machine");
        imprimante().setPageOrientation(QPageLayout::Portrait);
        DocumentImprime imprime;
        TApPageList& doc = imprime.doc;
        doc.Clear();
        TApPrinterInfo info;
        QCOMPARE(info.PixelsPerInchX(), 300);
        // Nor are the PDF copies made at a printer's resolution.
        QCOMPARE(resolutionImprimante(), 0);
        QCOMPARE(qRound(double(info.PageWidthInches() * 300)), 2481);
        QCOMPARE(qRound(double(info.PageHeightInches() * 300)), 3507);
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Unable to print... No Printer available."), Reponse::Ok);
        int progression = 0;
        doc.Events.OnPrintProgress = [&](int, int) { ++progression; };
        imprime.PrintRange(1, 1);
        QCOMPARE(progression, 0);
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    void pageMapping_data() {
        QTest::addColumn<int>("pagesParFeuille");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("cellule");
        QTest::addColumn<int>("echelle");
        // An A4 sheet at 600 dots per inch: 4961 × 7016 portrait, 7016 × 4961 landscape.
        QTest::newRow("one") << int(apOnePage) << int(apPortrait) << 1 << QList<int>{0, 0, 4961, 7016} << 100;
        QTest::newRow("two, page 1 left")
            << int(apTwoPage) << int(apLandscape) << 1 << QList<int>{0, 0, 3508, 4961} << 70;
        QTest::newRow("two, page 2 right")
            << int(apTwoPage) << int(apLandscape) << 2 << QList<int>{3508, 0, 7016, 4961} << 70;
        QTest::newRow("two portrait, bottom")
            << int(apTwoPage) << int(apPortrait) << 2 << QList<int>{0, 3508, 4961, 7016} << 70;
        QTest::newRow("four, top right")
            << int(apFourPage) << int(apPortrait) << 2 << QList<int>{2480, 0, 4961, 3508} << 49;
        QTest::newRow("four, bottom left")
            << int(apFourPage) << int(apPortrait) << 3 << QList<int>{0, 3508, 2480, 7016} << 49;
        QTest::newRow("four, bottom right")
            << int(apFourPage) << int(apPortrait) << 4 << QList<int>{2480, 3508, 4961, 7016} << 49;
        QTest::newRow("four, page 5 top left")
            << int(apFourPage) << int(apPortrait) << 5 << QList<int>{0, 0, 2480, 3508} << 49;
    }

    void pageMapping() {
        QFETCH(int, pagesParFeuille);
        QFETCH(int, orientation);
        QFETCH(int, k);
        QFETCH(QList<int>, cellule);
        QFETCH(int, echelle);
        const bool paysage = orientation == apLandscape;
        const TApPageCell place =
            PageMapping(k, TApPagesPerSheet(pagesParFeuille), TApOrientation(orientation),
                        paysage ? 7016 : 4961, paysage ? 4961 : 7016);
        QCOMPARE((QList<int>{place.Cell.Left, place.Cell.Top, place.Cell.Right, place.Cell.Bottom}), cellule);
        QCOMPARE(place.Scale, echelle);
    }

    void deviceModeSettings() {
        imprimante().setOutputFormat(QPrinter::PdfFormat);
        imprimante().setOutputFileName(QDir::temp().filePath(QStringLiteral("reglages.pdf")));
        TApPrinter printer;
        QCOMPARE(printer.Title, QStringLiteral("<document>"));
        modeImprimante().dmFields = 0;
        printer.setDuplex(apHorzDuplex);
        QCOMPARE(modeImprimante().dmDuplex, qint16(3));
        QVERIFY(modeImprimante().dmFields & DM_DUPLEX);
        QCOMPARE(printer.Duplex(), apHorzDuplex);
        printer.setPrintCopies(2);
        QCOMPARE(imprimante().copyCount(), 2);
        printer.setPrintCopies(1);
        printer.setDuplex(apSimplex);
        printer.setPrintQuality(apHigh);
        QCOMPARE(printer.PrintQuality(), apHigh);
        imprimante().setOutputFileName(QString());
    }
};

QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
