#include "preview/ApCanvas.h"
#include "preview/fenetres/ApPrinter.h"
#include "preview/fenetres/TApPreview.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

class TstPreviewControl : public QObject {
    Q_OBJECT
private slots:
    void zoomSteps_data();
    void zoomSteps();
    void crossedBounds();
    void fits_data();
    void fits();
    void startUpOrder();
    void scrollKeptAcrossZoom();
    void pageMoves();
    void clearLeavesOneBlankPage();
    void clickGivesOneMouseUp();
    void drawnRectangleWhereTheMappingPutsIt_data();
    void drawnRectangleWhereTheMappingPutsIt();
    void pageAsItsScaledRectangle_data();
    void pageAsItsScaledRectangle();
    void keysAndWheel_data();
    void keysAndWheel();
    void marginValues();
    void printBracketClosedAfterHandlerThrows();
    void printerMarginsOfItsPrinter();
    void frameAsTheStyleDrawsIt();
};

void TstPreviewControl::zoomSteps_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("minZoom");
    QTest::addColumn<int>("maxZoom");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<int>("expected");
    QTest::newRow("next step up") << int(apVariableZoom) << 5 << 400 << 20 << true << 30;
    QTest::newRow("between steps up") << int(apVariableZoom) << 5 << 400 << 21 << true << 30;
    QTest::newRow("next step down") << int(apVariableZoom) << 5 << 400 << 20 << false << 14;
    QTest::newRow("in at the maximum picks 500, clamped")
        << int(apVariableZoom) << 5 << 400 << 400 << true << 400;
    QTest::newRow("out at the minimum picks 7, clamped")
        << int(apVariableZoom) << 10 << 400 << 10 << false << 10;
    QTest::newRow("no step above 800") << int(apVariableZoom) << 5 << 1000 << 800 << true << 800;
    QTest::newRow("no step below 7") << int(apVariableZoom) << 5 << 400 << 7 << false << 7;
    QTest::newRow("fixed in") << int(apFixedZoom) << 5 << 400 << 100 << true << 110;
    QTest::newRow("fixed out under the minimum") << int(apFixedZoom) << 5 << 400 << 12 << false << 5;
    QTest::newRow("fixed in over the maximum") << int(apFixedZoom) << 5 << 400 << 395 << true << 400;
}

void TstPreviewControl::zoomSteps() {
    QFETCH(int, style);
    QFETCH(int, minZoom);
    QFETCH(int, maxZoom);
    QFETCH(int, start);
    QFETCH(bool, zoomIn);
    QFETCH(int, expected);
    TApPreview preview;
    preview.setMaxZoom(maxZoom);
    preview.setMinZoom(minZoom);
    preview.setZoom(start);
    QCOMPARE(preview.Zoom(), start);
    preview.ZoomStyle = TApZoomStyle(style);
    zoomIn ? preview.ZoomIn() : preview.ZoomOut();
    QCOMPARE(preview.Zoom(), expected);
}

void TstPreviewControl::crossedBounds() {
    QCOMPARE(zoomBorne(50, 60, 40), 60); // the minimum wins
    TApPreview preview;
    preview.setZoom(100);
    preview.setMaxZoom(3);
    QCOMPARE(preview.MaxZoom(), 5);
    QCOMPARE(preview.Zoom(), 5);
    preview.setMaxZoom(400);
    preview.setMinZoom(500);
    QCOMPARE(preview.MinZoom(), 400);
    QCOMPARE(preview.Zoom(), 400);
}

void TstPreviewControl::fits_data() {
    QTest::addColumn<QSize>("control");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("wholePage");
    // A4 portrait is 793.7 × 1122.5 pixels at 100 percent; each fit leaves 2 × 30 + 20 pixels.
    QTest::newRow("portrait") << QSize(1000, 800) << int(apPortrait) << 115 << 64 << 64;
    QTest::newRow("landscape") << QSize(1000, 800) << int(apLandscape) << 81 << 90 << 81;
    // Smaller than its gutters plus 20 pixels: the bounds raise the fit to the minimum.
    QTest::newRow("too small") << QSize(70, 60) << int(apPortrait) << 5 << 5 << 5;
}

void TstPreviewControl::fits() {
    QFETCH(QSize, control);
    QFETCH(int, orientation);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, wholePage);
    TApPreview preview;
    preview.setOrientation(TApOrientation(orientation));
    preview.resize(control);
    preview.FitWidth();
    QCOMPARE(preview.Zoom(), width);
    preview.FitHeight();
    QCOMPARE(preview.Zoom(), height);
    preview.FitWholePage();
    QCOMPARE(preview.Zoom(), wholePage);
}

void TstPreviewControl::startUpOrder() {
    // The main window's order at start-up leaves the whole page shown, between the two bounds.
    TApPreview preview;
    preview.setOrientation(apLandscape);
    preview.resize(1000, 800);
    preview.FitWidth();
    preview.setMaxZoom(preview.Zoom() + 200);
    preview.FitHeight();
    preview.setMinZoom(preview.Zoom());
    preview.FitWholePage();
    QCOMPARE(preview.MaxZoom(), 281);
    QCOMPARE(preview.MinZoom(), 90);
    QCOMPARE(preview.Zoom(), 90); // the width fit, 81, is raised to the new minimum
    preview.ZoomIn();
    QCOMPARE(preview.Zoom(), 120);
}

void TstPreviewControl::scrollKeptAcrossZoom() {
    TApPreview preview;
    preview.resize(400, 400);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QScrollBar* v = preview.verticalScrollBar();
    preview.setZoom(5);
    QCOMPARE(v->maximum(), 0);
    preview.setZoom(100);
    QCOMPARE(v->value(), 0); // no room before: stays at the top
    QVERIFY(v->maximum() > 0);
    v->setValue(v->maximum() / 2);
    const long double pourcentage = v->value() * 100.0L / v->maximum();
    preview.setZoom(250);
    QCOMPARE(v->value(), int(arrondir(v->maximum() * pourcentage / 100)));
    QVERIFY(qAbs(v->value() - v->maximum() / 2) <= 3);
    // The page image covers the whole scrollable area and scrolls with it.
    QCOMPARE(preview.PaperImage()->y(), -v->value());
    QCOMPARE(preview.PaperImage()->height(), v->maximum() + v->pageStep());
}

void TstPreviewControl::pageMoves() {
    TApPreview preview;
    int changes = 0;
    preview.OnPageChanged = [&](TApPreview*) { ++changes; };
    preview.NewPage();
    preview.NewPage();
    QCOMPARE(preview.PageCount(), 3);
    QCOMPARE(preview.PageNumber(), 3);
    changes = 0;
    preview.NextPage();
    preview.LastPage();
    QCOMPARE(changes, 0);
    preview.FirstPage();
    QCOMPARE(preview.PageNumber(), 1);
    QCOMPARE(changes, 1);
    preview.PrevPage();
    preview.FirstPage();
    QCOMPARE(changes, 1);
    preview.NextPage();
    QCOMPARE(preview.PageNumber(), 2);
    QCOMPARE(preview.CurrentPage(), preview.Pages().GetPage(2));
    QCOMPARE(changes, 2);
}

void TstPreviewControl::clearLeavesOneBlankPage() {
    TApPreview preview;
    int cleared = 0, newPages = 0, headers = 0;
    preview.OnClear = [&](TApPreview*) { ++cleared; };
    preview.OnNewPage = [&](TApPreview*) { ++newPages; };
    preview.OnDrawHeader = [&](TApPreview*, TApValueRect&, TApCanvas&) { ++headers; };
    for (int fois = 0; fois < 2; ++fois) { // a drawn document, then an empty one
        preview.Canvas().Line(10, 10, 50, 50);
        preview.NewPage();
        preview.Canvas().Line(10, 10, 50, 50);
        preview.Clear();
        QCOMPARE(preview.PageCount(), 1);
        QCOMPARE(preview.PageNumber(), 1);
        QCOMPARE(preview.CurrentPage()->Objects().Count(), 0);
    }
    QCOMPARE(cleared, 2);
    QCOMPARE(newPages, 4);
    QCOMPARE(headers, newPages);
}

void TstPreviewControl::clickGivesOneMouseUp() {
    TApPreview preview;
    preview.resize(600, 500);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    preview.setZoom(100);
    const QRect page = preview.PageRect();
    struct Releve {
        int x, y;
        long double pageX, pageY;
    };
    QList<Releve> ups;
    int downs = 0;
    preview.OnMouseDown = [&](TApPreview*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++downs; };
    preview.OnMouseUp = [&](TApPreview* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        QCOMPARE(sender, &preview);
        QCOMPARE(button, Qt::LeftButton);
        ups << Releve{x, y, -1, -1};
    };
    preview.OnPageMouseUp = [&](TApPreview*, Qt::MouseButton, Qt::KeyboardModifiers, TApValue& x,
                                TApValue& y) {
        ups.last().pageX = x.GetAs(apInches);
        ups.last().pageY = y.GetAs(apMillimeters);
    };
    // One inch right of the page's left edge, on its top edge.
    const QPoint clic = page.topLeft() + QPoint(96, 0);
    QTest::mouseClick(preview.PaperImage(), Qt::LeftButton, {}, clic);
    QCOMPARE(downs, 1);
    QCOMPARE(ups.size(), 1);
    QCOMPARE(ups.at(0).x, clic.x());
    QCOMPARE(ups.at(0).y, clic.y());
    QCOMPARE(double(ups.at(0).pageX), 1.0);
    QCOMPARE(double(ups.at(0).pageY), 0.0);
    QVERIFY(preview.hasFocus());
}

void TstPreviewControl::drawnRectangleWhereTheMappingPutsIt_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("20") << 20;
    QTest::newRow("100") << 100;
    QTest::newRow("170") << 170;
}

void TstPreviewControl::drawnRectangleWhereTheMappingPutsIt() {
    QFETCH(int, zoom);
    TApPreview preview;
    preview.resize(500, 400);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    preview.Shadow().setVisible(false);
    preview.setZoom(zoom);
    preview.Clear();
    preview.BeginUpdate();
    preview.Canvas().Brush = TBrush{clBlack, bsSolid};
    preview.Canvas().Rectangle(20, 30, 60, 50);
    preview.EndUpdate();
    const QRect rect = preview.MillimetresToPixels(TApRealRect{20, 30, 60, 50});
    QCOMPARE(rect.width(), int(qRound(40 / 25.4 * 96 * zoom / 100)));
    const QImage image = preview.PaperImage()->grab().toImage();
    auto noir = [&](const QPoint& p) { return qGray(image.pixel(p)) < 64; };
    auto blanc = [&](const QPoint& p) { return qGray(image.pixel(p)) > 192; };
    const QRect dedans = rect.adjusted(1, 1, -2, -2);
    const QRect dehors = rect.adjusted(-2, -2, 2, 2);
    for (const QPoint& p : {dedans.topLeft(), dedans.topRight(), dedans.bottomLeft(), dedans.bottomRight()})
        QVERIFY2(noir(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    for (const QPoint& p : {dehors.topLeft(), dehors.topRight(), dehors.bottomLeft(), dehors.bottomRight()})
        QVERIFY2(blanc(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    // The paper's corner is where the page rectangle begins, with silver around it.
    QCOMPARE(preview.MillimetresToPixels(0, 0), preview.PageRect().topLeft());
    QCOMPARE(image.pixelColor(preview.PageRect().topLeft() - QPoint(3, 3)), QColor(0xC0, 0xC0, 0xC0));
}

void TstPreviewControl::pageAsItsScaledRectangle_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("portrait");
    for (int zoom : {10, 23, 37, 64, 100, 133, 171, 250})
        for (bool portrait : {false, true})
            QTest::addRow("%d %s", zoom, portrait ? "portrait" : "landscape") << zoom << portrait;
}

// The paper's white and outline are drawn as device rectangles: the same pixels as the page's
// rectangle drawn through its scale, white inside a cosmetic black outline.
void TstPreviewControl::pageAsItsScaledRectangle() {
    QFETCH(int, zoom);
    QFETCH(bool, portrait);
    TApPreview preview;
    preview.resize(500, 400);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    preview.Shadow().setVisible(false);
    preview.setOrientation(portrait ? apPortrait : apLandscape);
    preview.setZoom(zoom);
    TApPaperImage& papier = *preview.PaperImage();
    const QImage image = papier.grab().toImage();
    QImage reference = image.copy();
    {
        QPainter p(&reference);
        p.setTransform(papier.PageTransform());
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::white);
        const int largeur = qRound(600 * double(papier.PageInches().Width));
        const int hauteur = qRound(600 * double(papier.PageInches().Height));
        const QPoint coins[] = {{0, 0}, {largeur, 0}, {largeur, hauteur}, {0, hauteur}};
        p.drawPolygon(coins, 4);
    }
    QVERIFY(reference == image);
}

void TstPreviewControl::keysAndWheel_data() {
    QTest::addColumn<int>("key"); // 0: the wheel
    QTest::addColumn<int>("wheelDelta");
    QTest::addColumn<int>("expected"); // -1: the bottom
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << 480;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << 320;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 408;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 392;
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 0 << -1;
    QTest::newRow("wheel away") << 0 << 120 << 392;
    QTest::newRow("wheel toward") << 0 << -120 << 408;
}

void TstPreviewControl::keysAndWheel() {
    QFETCH(int, key);
    QFETCH(int, wheelDelta);
    QFETCH(int, expected);
    TApPreview preview;
    preview.resize(400, 400);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    preview.setZoom(100);
    QScrollBar* v = preview.verticalScrollBar();
    QScrollBar* h = preview.horizontalScrollBar();
    v->setValue(400);
    h->setValue(100);
    if (key) {
        QTest::keyClick(&preview, Qt::Key(key));
    } else {
        const QPointF centre(100, 100);
        QWheelEvent roue(centre, preview.viewport()->mapToGlobal(centre), {}, QPoint(0, wheelDelta),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(preview.viewport(), &roue);
    }
    QCOMPARE(v->value(), expected < 0 ? v->maximum() : expected);
    if (key == Qt::Key_Home || key == Qt::Key_End)
        QCOMPARE(h->value(), key == Qt::Key_Home ? 0 : h->maximum());
    else
        QCOMPARE(h->value(), 100);
}

void TstPreviewControl::marginValues() {
    // As the windows store them: 720 twips each, both pens silver, width 1, dotted, copy mode.
    const QString texte = QStringLiteral("720,720,720,720,\"12632256,1,2,4\",\"12632256,1,2,4\"");
    TApPreview preview;
    preview.setMarginValues(QStringLiteral("1440,720,720,360"));
    QCOMPARE(double(preview.Margins().Left.AsInches()), 1.0);
    QCOMPARE(double(preview.Margins().Bottom.AsInches()), 0.25);
    preview.Margins().setPen(TPen{clRed, 3, psSolid, pmCopy});
    preview.setMarginValues(texte);
    QCOMPARE(preview.MarginValues(), texte);
    QCOMPARE(double(preview.Margins().Left.AsInches()), 0.5);
}

void TstPreviewControl::printBracketClosedAfterHandlerThrows() {
    QTemporaryDir dossier;
    imprimante().setOutputFormat(QPrinter::PdfFormat);
    imprimante().setOutputFileName(dossier.filePath(QStringLiteral("apercu.pdf")));
    TApPreview preview;
    preview.NewPage();
    preview.NewPage();
    QList<int> imprimees;
    preview.OnPrintProgress = [&](TApPreview*, int printed, int total) {
        QCOMPARE(total, 3);
        imprimees << printed;
        if (printed == 2)
            throw std::runtime_error("handler failed");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, preview.Print());
    QCOMPARE(imprimees, QList<int>({1, 2}));
    QVERIFY(!preview.IsUpdating());
    QVERIFY(!preview.PaperImage()->Locked());
}

// The preview's document lies on its printer's paper: the printer margins it takes are those the
// printer measures (here a PDF file's), not those of the A4 page without a printer.
void TstPreviewControl::printerMarginsOfItsPrinter() {
    QTemporaryDir dossier;
    imprimante().setOutputFormat(QPrinter::PdfFormat);
    imprimante().setOutputFileName(dossier.filePath(QStringLiteral("marges.pdf")));
    TApPreview preview;
    TApMargins& m = preview.Margins();
    m.UsePrinterMargins = true;
    m.MarginRect(preview.PageSize(apInches), apPortrait, 300);
    const TApRealRect imprimanteMarges = preview.ApPrinter().Info().OffsetsInches(apPortrait);
    const TApRealRect sansImprimante = TApPaperMeasures().OffsetsInches(apPortrait);
    QCOMPARE(double(m.Left.AsInches()), double(imprimanteMarges.Left));
    QCOMPARE(double(m.Top.AsInches()), double(imprimanteMarges.Top));
    QVERIFY(imprimanteMarges.Left != sansImprimante.Left);
    imprimante().setOutputFileName(QString());
}

// The preview's sunken frame and the corner between its scroll bars: the same pixels as a scroll
// area of its size, frame and palette, in the palette it is given.
void TstPreviewControl::frameAsTheStyleDrawsIt() {
    TApPreview preview;
    preview.resize(300, 200);
    preview.setZoom(250); // both scroll bars, so the corner shows
    QAbstractScrollArea modele;
    modele.setFrameShape(preview.frameShape());
    modele.setFrameShadow(preview.frameShadow());
    modele.setPalette(preview.palette());
    modele.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    modele.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    modele.resize(preview.size());
    for (QWidget* w : {static_cast<QWidget*>(&preview), static_cast<QWidget*>(&modele)}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    QVERIFY(preview.horizontalScrollBar()->isVisible() && preview.verticalScrollBar()->isVisible());
    QCOMPARE(preview.frameWidth(), 1);
    // The frame follows a change of palette.
    QPalette autre = preview.palette();
    autre.setColor(QPalette::Window, QColor(40, 90, 160));
    autre.setColor(QPalette::Dark, QColor(200, 30, 30));
    autre.setColor(QPalette::Light, QColor(30, 200, 30));
    for (const QPalette& palette : {preview.palette(), autre}) {
        preview.setPalette(palette);
        modele.setPalette(palette);
        const QImage vu = preview.grab().toImage();
        const QImage attendu = modele.grab().toImage();
        const QRect r = preview.rect();
        for (int x = 0; x < r.width(); ++x)
            for (int y : {0, r.height() - 1})
                QVERIFY2(vu.pixel(x, y) == attendu.pixel(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        for (int y = 0; y < r.height(); ++y)
            for (int x : {0, r.width() - 1})
                QVERIFY2(vu.pixel(x, y) == attendu.pixel(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // The scroll bars stand in containers of their own.
        const QScrollBar* h = preview.horizontalScrollBar();
        const QScrollBar* v = preview.verticalScrollBar();
        const QRect coin(v->mapTo(&preview, QPoint()).x(), h->mapTo(&preview, QPoint()).y(), v->width(),
                         h->height());
        QCOMPARE(vu.copy(coin), attendu.copy(coin));
    }
}

QTEST_MAIN(TstPreviewControl)
#include "tst_preview_control.moc"
