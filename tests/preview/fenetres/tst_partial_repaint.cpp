// The page kept under the controls laid over it: a small region repainted (a caret blinking in a
// score box) draws no object of the page, and what the screen shows is, pixel for pixel, the page
// drawn straight, after every change of what it shows. Run at 100 % and at 150 % (QT_SCALE_FACTOR),
// and so again with the text smoothed for an LCD screen (VOREN_TEST_SOUS_PIXELS, with a fontconfig
// file that asks for subpixel smoothing).

#include "preview/ApCanvas.h"
#include "preview/ApObjects.h"
#include "preview/fenetres/TApPreview.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

// An object of the page that counts its drawings.
class ObjetCompte : public TApVisibleObject {
public:
    ObjetCompte(TApResourceTable& table, int& dessins) : TApVisibleObject(table), m_dessins(dessins) {}
    TApObjectType ObjectType() const override { return otRectangle; }
    void Draw(QPainter&, const TApPageDrawInfo&) override { ++m_dessins; }

private:
    int& m_dessins;
};

// Counts the page image's paint events and keeps the last one's region.
class Peintures : public QObject {
public:
    int nombre = 0;
    QRegion region;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++nombre;
            region = static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(objet, event);
    }
};

// The two pages of a sheet-like document, each with a counting object; on the first, a turned text.
void dessinerDocument(TApPreview& apv, int& dessins) {
    TApCanvas& c = apv.Canvas();
    apv.Clear();
    apv.BeginUpdate();
    c.Font.Name = QStringLiteral("DejaVu Sans");
    c.Font.Size = 10;
    for (int ligne = 0; ligne < 30; ++ligne) {
        const long double y = 20 + ligne * 5.5L;
        c.Rectangle(15, y, 280, y + 5.5L);
        c.TextBox(17, y, 120, y + 5.5L, QStringLiteral("Bérénice-Œuvray François %1").arg(ligne),
                  taLeftJustify, apMiddle, apMillimeters);
        c.TextOutCenter(200, y + 1, QStringLiteral("11/-8/9/-13/7"), apMillimeters);
    }
    // Turned, its ink runs above the line its text object stands on.
    c.Font.Size = 14;
    c.TextOut(std::nullopt, QStringLiteral("Réserves du club"), 240, 195, 30, apMillimeters);
    apv.Pages().AddObject(std::make_unique<ObjetCompte>(apv.Pages().Resources(), dessins), apFromPage);
    apv.NewPage();
    c.TextOut(40, 40, QStringLiteral("Verso"), apMillimeters);
    apv.Pages().AddObject(std::make_unique<ObjetCompte>(apv.Pages().Resources(), dessins), apFromPage);
    apv.EndUpdate();
    apv.FirstPage();
}

// Small boxes struck through as the sheets strike the boxes that do not apply: thin diagonals of
// every slope, 2 to 27 pixels long from 100 to 200 %.
void dessinerCasesBarrees(TApPreview& apv) {
    TApCanvas& c = apv.Canvas();
    apv.Clear();
    apv.BeginUpdate();
    c.Pen.Width = 1;
    for (int ligne = 0; ligne < 24; ++ligne)
        for (int colonne = 0; colonne < 40; ++colonne) {
            const long double x = 12 + colonne * 6.7L, y = 15 + ligne * 7.3L;
            const long double l = 0.55L + (colonne % 12) * 0.6L, h = 0.5L + (ligne % 8) * 0.85L;
            c.Rectangle(x, y, x + l, y + h);
            c.Line(x, y + h, x + l, y);
            c.Line(x, y, x + l, y + h);
        }
    apv.EndUpdate();
    apv.FirstPage();
}

// Where two screens differ: empty when they are the same.
QString ecart(const QImage& vu, const QImage& attendu) {
    if (vu.size() != attendu.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(vu.width())
            .arg(vu.height())
            .arg(attendu.width())
            .arg(attendu.height());
    QRect zone;
    int pixels = 0;
    for (int y = 0; y < vu.height(); ++y)
        for (int x = 0; x < vu.width(); ++x)
            if (vu.pixel(x, y) != attendu.pixel(x, y)) {
                ++pixels;
                zone |= QRect(x, y, 1, 1);
            }
    if (pixels == 0)
        return QString();
    return QStringLiteral("%1 pixels differ, within (%2, %3) %4x%5")
        .arg(pixels)
        .arg(zone.x())
        .arg(zone.y())
        .arg(zone.width())
        .arg(zone.height());
}

} // namespace

class TstPartialRepaint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void screenShowsThePageDrawnStraight_data();
    void screenShowsThePageDrawnStraight();
    void smallRegionDrawsNoObject_data();
    void smallRegionDrawsNoObject();
    void struckThroughBoxes_data();
    void struckThroughBoxes();
    void subpixelText();

private:
    // What the window shows of the preview, once the paints asked for are done.
    QImage ecran();
    // The preview drawn straight: hidden, it keeps nothing.
    QImage droit();
    void attendrePeinture(int avant);

    std::unique_ptr<QWidget> m_fenetre;
    TApPreview* m_apv = nullptr;
    Peintures m_peintures;
    int m_dessins = 0;
    bool m_droitDessine = false; // whether the last straight drawing drew the page's objects
};

void TstPartialRepaint::init() {
    m_fenetre = std::make_unique<QWidget>();
    m_fenetre->resize(700, 520);
    m_apv = new TApPreview(m_fenetre.get());
    m_apv->setGeometry(0, 0, 700, 520);
    m_apv->setOrientation(apLandscape);
    m_dessins = 0;
    dessinerDocument(*m_apv, m_dessins);
    m_apv->PaperImage()->installEventFilter(&m_peintures);
    // As while the score boxes lie over the page.
    m_apv->PaperImage()->garderPage(true);
    m_apv->FitWholePage();
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
    QVERIFY(QTest::qWaitFor([this] { return m_peintures.nombre > 0 && m_dessins > 0; }));
}

void TstPartialRepaint::cleanup() {
    m_fenetre.reset();
}

void TstPartialRepaint::attendrePeinture(int avant) {
    QVERIFY(QTest::qWaitFor([&] { return m_peintures.nombre > avant; }));
}

QImage TstPartialRepaint::ecran() {
    // The window is painted on the next update request, once the posted layouts are done: one more
    // paint asked for is one done.
    QCoreApplication::sendPostedEvents();
    const int avant = m_peintures.nombre;
    TApPaperImage& image = *m_apv->PaperImage();
    image.update(QRect(image.mapFromParent(QPoint(0, 0)), QSize(1, 1)));
    attendrePeinture(avant);
    const qreal echelle = m_fenetre->devicePixelRatioF();
    // The window's backing store, what the screen gets: an image in device pixels on this platform.
    QPaintDevice* peint = m_fenetre->backingStore()->paintDevice();
    if (peint->devType() != QInternal::Image)
        qFatal("the backing store is not an image");
    const QImage fenetre = *static_cast<QImage*>(peint);
    const QRect r = m_apv->geometry();
    return fenetre.copy(QRect(r.topLeft() * echelle, r.size() * echelle))
        .convertToFormat(QImage::Format_RGB32);
}

QImage TstPartialRepaint::droit() {
    QCoreApplication::sendPostedEvents();
    m_apv->hide();
    const int avant = m_dessins;
    // Drawn where it stands on an image of the window's size: the raster engine cuts a line at the
    // bounds of the device it draws on, which are then those of the window.
    const qreal echelle = m_fenetre->devicePixelRatioF();
    QImage fenetre(static_cast<QImage*>(m_fenetre->backingStore()->paintDevice())->size(),
                   QImage::Format_ARGB32_Premultiplied);
    fenetre.setDevicePixelRatio(echelle);
    fenetre.fill(Qt::transparent);
    m_apv->render(&fenetre, m_apv->pos());
    m_apv->show();
    m_droitDessine = m_dessins > avant;
    const QRect r = m_apv->geometry();
    return fenetre.copy(QRect(r.topLeft() * echelle, r.size() * echelle))
        .convertToFormat(QImage::Format_RGB32);
}

using Changement = std::function<void(TApPreview&, int& dessins)>;

void TstPartialRepaint::screenShowsThePageDrawnStraight_data() {
    QTest::addColumn<Changement>("changement");
    QTest::newRow("shown") << Changement([](TApPreview&, int&) {});
    QTest::newRow("zoom") << Changement([](TApPreview& apv, int&) { apv.setZoom(137); });
    QTest::newRow("scrolled") << Changement([](TApPreview& apv, int&) {
        apv.setZoom(170);
        apv.horizontalScrollBar()->setValue(301);
        apv.verticalScrollBar()->setValue(157);
    });
    QTest::newRow("resized") << Changement([](TApPreview& apv, int&) { apv.resize(611, 433); });
    QTest::newRow("other page") << Changement([](TApPreview& apv, int&) { apv.NextPage(); });
    QTest::newRow("data edited") << Changement([](TApPreview& apv, int&) {
        apv.Canvas().TextOut(100, 100, QStringLiteral("Saisi après coup"), apMillimeters);
    });
    QTest::newRow("data redrawn") << Changement([](TApPreview& apv, int& dessins) {
        dessinerDocument(apv, dessins);
        apv.Canvas().Rectangle(30, 60, 90, 80, apMillimeters);
    });
    QTest::newRow("shadow") << Changement([](TApPreview& apv, int&) { apv.Shadow().setWidth(9); });
}

void TstPartialRepaint::screenShowsThePageDrawnStraight() {
    QFETCH(Changement, changement);
    const QImage avant = ecran();
    const QString ecartAvant = ecart(avant, droit());
    QVERIFY2(ecartAvant.isEmpty(), qPrintable(ecartAvant));
    QVERIFY(m_droitDessine);
    changement(*m_apv, m_dessins);
    const QImage apres = ecran();
    const QString ecartApres = ecart(apres, droit());
    QVERIFY2(ecartApres.isEmpty(), qPrintable(ecartApres));
    QVERIFY(m_droitDessine);
    if (QTest::currentDataTag() != QLatin1String("shown"))
        QVERIFY(apres != avant);
}

void TstPartialRepaint::smallRegionDrawsNoObject_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("defilement");
    QTest::addColumn<bool>("garder");
    QTest::newRow("whole page") << 0 << QPoint() << true;
    QTest::newRow("scrolled") << 170 << QPoint(1201, 899) << true;
    // Nothing over the page: no picture held, each paint draws the page straight.
    QTest::newRow("not kept") << 0 << QPoint() << false;
}

// A small region is repainted from the page kept (or, kept not, drawn straight), over a caret's strip, over a
// turned text's ink (outside the rectangle its text object stands in), and where an opaque control laid over
// the page goes away.
void TstPartialRepaint::smallRegionDrawsNoObject() {
    QFETCH(int, zoom);
    QFETCH(QPoint, defilement);
    QFETCH(bool, garder);
    m_apv->PaperImage()->garderPage(garder);
    if (zoom > 0) {
        m_apv->setZoom(zoom);
        m_apv->horizontalScrollBar()->setValue(defilement.x());
        m_apv->verticalScrollBar()->setValue(defilement.y());
    }
    const QImage reference = droit();
    const QImage plein = ecran();
    const QString ecartPlein = ecart(plein, reference);
    QVERIFY2(ecartPlein.isEmpty(), qPrintable(ecartPlein));
    TApPaperImage& image = *m_apv->PaperImage();
    // On the turned text's ink, above the line it stands on (195 mm).
    const QPoint debord = image.mapTo(m_apv, m_apv->MillimetresToPixels(262, 184));
    const QRect encre(debord, QSize(12, 8));
    const qreal echelle = m_fenetre->devicePixelRatioF();
    const QRect encreEcran(encre.topLeft() * echelle, encre.size() * echelle);
    bool tache = false;
    for (int x = encreEcran.left(); x <= encreEcran.right(); ++x)
        for (int y = encreEcran.top(); y <= encreEcran.bottom(); ++y)
            tache = tache || qGray(plein.pixel(x, y)) < 128;
    QVERIFY2(tache, "no ink where the turned text runs");

    const int dessins = m_dessins;
    const QRect curseur = QRect(image.mapFrom(m_apv, QPoint(300, 200)), QSize(2, 19));
    for (const QRect& region : {curseur, QRect(image.mapFrom(m_apv, encre.topLeft()), encre.size())}) {
        const int avant = m_peintures.nombre;
        image.update(region);
        attendrePeinture(avant);
        QVERIFY(region.contains(m_peintures.region.boundingRect()));
    }
    // An opaque control over the ink goes away: the page shows again beneath it.
    auto* couvercle = new QWidget(m_apv);
    couvercle->setAutoFillBackground(true);
    QPalette rouge = couvercle->palette();
    rouge.setColor(QPalette::Window, Qt::red);
    couvercle->setPalette(rouge);
    couvercle->setGeometry(encre.adjusted(-3, -3, 3, 3));
    couvercle->show();
    QVERIFY(ecran() != plein);
    const int avant = m_peintures.nombre;
    delete couvercle;
    attendrePeinture(avant);
    QVERIFY(QRect(image.mapFrom(m_apv, encre.topLeft()), encre.size())
                .adjusted(-3, -3, 3, 3)
                .contains(m_peintures.region.boundingRect()));
    const QString ecartRegion = ecart(ecran(), plein);
    QVERIFY2(ecartRegion.isEmpty(), qPrintable(ecartRegion));
    if (garder)
        QCOMPARE(m_dessins, dessins);
    else
        QVERIFY(m_dessins > dessins);
}

void TstPartialRepaint::struckThroughBoxes_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("100 %") << 100;
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
}

// Thin diagonals fall on the same pixels in the page kept and in the page drawn straight, and none
// of the picture's stay once nothing lies over the page and a part of it is drawn again.
void TstPartialRepaint::struckThroughBoxes() {
    QFETCH(int, zoom);
    dessinerCasesBarrees(*m_apv);
    m_apv->setZoom(zoom);
    m_apv->horizontalScrollBar()->setValue(37);
    m_apv->verticalScrollBar()->setValue(23);
    const QImage reference = droit();
    const QString ecartGarde = ecart(ecran(), reference);
    QVERIFY2(ecartGarde.isEmpty(), qPrintable(ecartGarde));
    // The boxes close; a part of the page is drawn again, straight.
    m_apv->PaperImage()->garderPage(false);
    TApPaperImage& image = *m_apv->PaperImage();
    const int avant = m_peintures.nombre;
    image.update(QRect(image.mapFrom(m_apv, QPoint(151, 97)), QSize(203, 131)));
    attendrePeinture(avant);
    const QString ecartDroit = ecart(ecran(), reference);
    QVERIFY2(ecartDroit.isEmpty(), qPrintable(ecartDroit));
}

// On an LCD screen the window smooths text with colour fringes: the page kept takes the same, and
// once nothing lies over the page, the page drawn straight again shows the same pixels.
void TstPartialRepaint::subpixelText() {
    if (!qEnvironmentVariableIsSet("VOREN_TEST_SOUS_PIXELS"))
        QSKIP("run with the text smoothed for an LCD screen");
    const QImage garde = ecran();
    TApPaperImage& image = *m_apv->PaperImage();
    const qreal echelle = m_fenetre->devicePixelRatioF();
    const QRect page = image.GetPageRect().translated(image.mapTo(m_apv, QPoint(0, 0)));
    const QRect pageEcran = QRect(page.topLeft() * echelle, page.size() * echelle) & garde.rect();
    int franges = 0;
    for (int y = pageEcran.top(); y <= pageEcran.bottom(); ++y)
        for (int x = pageEcran.left(); x <= pageEcran.right(); ++x) {
            const QRgb c = garde.pixel(x, y);
            franges += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
        }
    QVERIFY2(franges > 100, "the text shows no colour fringes: no subpixel smoothing here");
    image.garderPage(false);
    image.update();
    const QString ecartDroit = ecart(ecran(), garde);
    QVERIFY2(ecartDroit.isEmpty(), qPrintable(ecartDroit));
}

QTEST_MAIN(TstPartialRepaint)
#include "tst_partial_repaint.moc"
