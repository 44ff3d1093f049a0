#include "preview/fenetres/TApPreview.h"

#include "preview/ApCanvas.h"
#include "preview/ApFuncs.h"
#include "preview/ApResource.h"
#include "preview/fenetres/ApPrinter.h"

#include <QBackingStore>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The page image is painted at this many units per inch, then mapped onto the screen's pixels.
constexpr int ResolutionPage = 600;
constexpr int PixelsEcran = 96;

int unitesPage(long double pouces) {
    return int(arrondir(ResolutionPage * pouces));
}

Qt::PenStyle styleQt(TPenStyle style) {
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

// ---- zoom rules

int zoomBorne(int zoom, int minZoom, int maxZoom) {
    if (zoom > maxZoom)
        zoom = maxZoom;
    if (zoom < minZoom)
        zoom = minZoom;
    return zoom;
}

std::optional<int> zoomPlus(int zoom, TApZoomStyle style, int increment) {
    if (style == apFixedZoom)
        return zoom + increment;
    for (int pas : TableZoom)
        if (pas > zoom)
            return pas;
    return std::nullopt;
}

std::optional<int> zoomMoins(int zoom, TApZoomStyle style, int increment) {
    if (style == apFixedZoom)
        return zoom - increment;
    for (auto pas = std::rbegin(TableZoom); pas != std::rend(TableZoom); ++pas)
        if (*pas < zoom)
            return *pas;
    return std::nullopt;
}

int zoomAjuste(int longueurControle, int goutiereAvant, int goutiereApres, long double longueurPage) {
    const long double rapport =
        (longueurControle - goutiereAvant - goutiereApres - 20) / (longueurPage * PixelsEcran);
    return int(std::trunc(100 * rapport));
}

QSize taillePagePixels(const TApRealSize& pageInches, int zoom) {
    return QSize(int(arrondir(PixelsEcran * pageInches.Width * zoom / 100)),
                 int(arrondir(PixelsEcran * pageInches.Height * zoom / 100)));
}

QRect rectanglePage(const QSize& image, const QMargins& goutieres, const QSize& pagePixels) {
    // Integer division truncates toward zero, as the page sits at the gutters when the image is small.
    const int x =
        goutieres.left() + (image.width() - goutieres.left() - goutieres.right() - pagePixels.width()) / 2;
    const int y =
        goutieres.top() + (image.height() - goutieres.top() - goutieres.bottom() - pagePixels.height()) / 2;
    return QRect(QPoint(x, y), pagePixels);
}

// ---- shadow

void TApShadow::changement() {
    if (OnChange)
        OnChange();
}

void TApShadow::setColor(TColor color) {
    m_color = color;
    changement();
}

void TApShadow::setWidth(int width) {
    m_width = width;
    changement();
}

void TApShadow::setVisible(bool visible) {
    m_visible = visible;
    changement();
}

void TApShadow::Assign(const TApShadow& source) {
    m_color = source.m_color;
    m_width = source.m_width;
    m_visible = source.m_visible;
    changement();
}

// ---- page grid

TApPageGrid::TApPageGrid() : m_spacing([this](TApValue&) { changement(); }) {
    m_spacing.SetAsMillimeters(10);
}

void TApPageGrid::changement() {
    if (OnChange)
        OnChange();
}

void TApPageGrid::setGridStyle(TApGridStyle style) {
    m_style = style;
    changement();
}

void TApPageGrid::setGridPen(const TPen& pen) {
    m_pen = pen;
    changement();
}

void TApPageGrid::Draw(QPainter& canvas, const TApRealSize& pageInches) const {
    const long double pas = m_spacing.AsInches();
    if (m_style == apNoGrid || pas <= 0)
        return;
    const int colonnes = int(arrondir(pageInches.Width / pas));
    const int lignes = int(arrondir(pageInches.Height / pas));
    const int largeur = unitesPage(pageInches.Width), hauteur = unitesPage(pageInches.Height);
    canvas.save();
    canvas.setPen(QPen(couleurQt(m_pen.Color), 0, m_style == apDots ? Qt::SolidLine : styleQt(m_pen.Style)));
    if (m_style == apLines) {
        for (int i = 1; i <= colonnes; ++i)
            canvas.drawLine(unitesPage(i * pas), 0, unitesPage(i * pas), hauteur);
        for (int j = 1; j <= lignes; ++j)
            canvas.drawLine(0, unitesPage(j * pas), largeur, unitesPage(j * pas));
    } else {
        for (int i = 1; i <= colonnes; ++i)
            for (int j = 1; j <= lignes; ++j)
                canvas.drawPoint(unitesPage(i * pas), unitesPage(j * pas));
    }
    canvas.restore();
}

// ---- page image

namespace {

// The device pixels of the page's outline (its edges inclusive) when the painter draws it aliased
// through a plain scale, the preview's case; the raster engine then puts the outline of the scaled
// rectangle on the floor of each mapped edge and fills the pixels inside.
std::optional<QRect> pixelsPapier(const QPainter& painter, const TRect& papier) {
    const QTransform& t = painter.worldTransform();
    if (painter.testRenderHint(QPainter::Antialiasing) || t.type() > QTransform::TxScale || t.m11() <= 0 ||
        t.m22() <= 0)
        return std::nullopt;
    const QRectF page =
        t.mapRect(QRectF(QPointF(papier.Left, papier.Top), QPointF(papier.Right, papier.Bottom)));
    const QRect bords(QPoint(int(std::floor(page.left())), int(std::floor(page.top()))),
                      QPoint(int(std::floor(page.right())), int(std::floor(page.bottom()))));
    if (bords.width() < 2 || bords.height() < 2)
        return std::nullopt;
    return bords;
}

// The page's white under the current pen and brush, as DrawRectOutline draws it, but filled as a
// rectangle of pixels instead of a scaled path that the raster engine fills span by span; the
// outline drawn last covers its edges.
void remplirPapier(QPainter& painter, const TRect& papier) {
    const std::optional<QRect> bords = pixelsPapier(painter, papier);
    if (!bords) {
        DrawRectOutline(painter, papier);
        return;
    }
    painter.save();
    painter.resetTransform();
    painter.fillRect(bords->adjusted(0, 0, -1, -1), painter.brush());
    painter.restore();
}

// The page's outline in the pen's colour, the same pixels as DrawRectOutline's cosmetic outline,
// drawn as four one-pixel rectangles instead of four lines stroked pixel by pixel.
void contourPapier(QPainter& painter, const TRect& papier) {
    const std::optional<QRect> bords = pixelsPapier(painter, papier);
    if (!bords || !painter.pen().isCosmetic() || painter.pen().style() != Qt::SolidLine) {
        DrawRectOutline(painter, papier);
        return;
    }
    const QColor couleur = painter.pen().color();
    const QRect& b = *bords;
    painter.save();
    painter.resetTransform();
    painter.fillRect(QRect(b.left(), b.top(), b.width(), 1), couleur);
    painter.fillRect(QRect(b.left(), b.bottom(), b.width(), 1), couleur);
    painter.fillRect(QRect(b.left(), b.top(), 1, b.height()), couleur);
    painter.fillRect(QRect(b.right(), b.top(), 1, b.height()), couleur);
    painter.restore();
}

// The size in device pixels of what the image's window is painted on, while it is painted.
QSize tailleFenetre(const QWidget& image) {
    QBackingStore* stockage = image.backingStore();
    const QPaintDevice* fenetre = stockage ? stockage->paintDevice() : nullptr;
    if (!fenetre)
        return image.window()->size() * image.devicePixelRatioF();
    return {fenetre->width(), fenetre->height()};
}

// A hidden child of the page image that draws the page into the picture kept. Qt's raster engine
// draws text with the screen's subpixel smoothing only on a widget: painted on a pixmap or an image
// directly, the same text takes grey smoothing, and those pixels would stay on an LCD screen after
// the controls over the page close. Rendered through a widget, the picture takes the window's.
class PeintrePage : public QWidget {
public:
    PeintrePage(QWidget* image, std::function<void(QPainter&)> peindre)
        : QWidget(image), m_peindre(std::move(peindre)) {
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_peindre(painter);
    }

private:
    std::function<void(QPainter&)> m_peindre;
};

} // namespace

TApPaperImage::TApPaperImage(TApPreview& preview, TApPageList& pages, TApShadow& shadow, TApPageGrid& grid)
    : QWidget(preview.viewport()), m_preview(preview), m_pages(pages), m_shadow(shadow), m_grid(grid),
      m_peintre(new PeintrePage(this, [this](QPainter& painter) { peindreTout(painter); })) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMouseTracking(true);
    setAcceptDrops(true);
}

void TApPaperImage::setZoom(int zoom) {
    m_zoom = zoom;
    Repaint();
}

void TApPaperImage::ShowPage() {
    if (m_pages.CurrentPage() >= 1)
        m_pageInches = m_pages.GetPage(m_pages.CurrentPage())->PageSize(apInches);
    Repaint();
}

void TApPaperImage::Unlock() {
    if (m_paintLock > 0 && --m_paintLock == 0)
        Repaint();
}

void TApPaperImage::Repaint() {
    // Stale even while locked: what the page shows may change before the lock is lifted.
    m_cacheAJour = false;
    if (!Locked())
        update();
}

QTransform TApPaperImage::PageTransform() const {
    const QRect page = GetPageRect();
    const int largeur = unitesPage(m_pageInches.Width), hauteur = unitesPage(m_pageInches.Height);
    if (largeur == 0 || hauteur == 0)
        return QTransform::fromTranslate(page.left(), page.top());
    return QTransform(qreal(page.width()) / largeur, 0, 0, qreal(page.height()) / hauteur, page.left(),
                      page.top());
}

TApRealPoint TApPaperImage::PagePoint(const QPoint& pixel) const {
    const QRect page = GetPageRect();
    const long double echelle = PixelsEcran * (m_zoom / 100.0L);
    return {(pixel.x() - page.left()) / echelle, (pixel.y() - page.top()) / echelle};
}

void TApPaperImage::paintEvent(QPaintEvent* event) {
    if (Locked() || m_pages.CurrentPage() < 1)
        return;
    QPainter painter(this);
    // Only what is on screen is kept: a rendering of the whole image (a grab, a hidden preview) is
    // drawn straight.
    const QRect zone = m_garderPage && isVisible() ? zoneVisible() : QRect();
    if (!zone.contains(event->rect())) {
        peindreTout(painter);
        return;
    }
    if (!cacheValide(event->rect()))
        remplirCache(zone);
    painter.drawPixmap(-m_coinFenetre, m_cache);
}

void TApPaperImage::resizeEvent(QResizeEvent* event) {
    // The page stays centred: it moves within the image.
    m_cacheAJour = false;
    QWidget::resizeEvent(event);
}

void TApPaperImage::moveEvent(QMoveEvent* event) {
    m_cacheAJour = false;
    QWidget::moveEvent(event);
}

QRect TApPaperImage::zoneVisible() const {
    return rect() & QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size());
}

bool TApPaperImage::cacheValide(const QRect& demande) const {
    return m_cacheAJour && m_zoneCache.contains(demande) && m_cache.size() == tailleFenetre(*this) &&
           m_cache.devicePixelRatio() == devicePixelRatioF() &&
           m_coinFenetre == mapTo(window(), QPoint(0, 0));
}

void TApPaperImage::remplirCache(const QRect& zone) {
    // The picture has the window's size and origin, and the page falls on it where it falls in the
    // window: the raster engine cuts a line at the bounds of the device it draws on before it steps
    // along it, so that a diagonal crossing a smaller picture's edge would take other pixels there
    // than drawn straight. Only the part in view is drawn, through the hidden widget that draws
    // text as the window does.
    m_coinFenetre = mapTo(window(), QPoint(0, 0));
    m_zoneCache = zone;
    const QSize taille = tailleFenetre(*this);
    if (m_cache.size() != taille)
        m_cache = QPixmap(taille);
    m_cache.setDevicePixelRatio(devicePixelRatioF());
    m_cache.fill(Qt::transparent);
    m_peintre->resize(size());
    // The region's corner is put at the offset given.
    m_peintre->render(&m_cache, m_coinFenetre + zone.topLeft(), QRegion(zone), {});
    m_cacheAJour = true;
}

void TApPaperImage::garderPage(bool garder) {
    if (garder == m_garderPage)
        return;
    m_garderPage = garder;
    m_cacheAJour = false;
    if (!garder)
        m_cache = QPixmap();
}

void TApPaperImage::peindreTout(QPainter& painter) {
    peindrePage(painter, *m_pages.GetPage(m_pages.CurrentPage()));
    if (m_shadow.Visible())
        peindreOmbre(painter);
}

void TApPaperImage::peindrePage(QPainter& painter, TApPage& page) {
    const TRect papier{0, 0, unitesPage(m_pageInches.Width), unitesPage(m_pageInches.Height)};
    painter.save();
    painter.setTransform(PageTransform(), true);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    remplirPapier(painter, papier);
    painter.setClipRect(papier.versQt());
    TApMargins& marges = m_pages.Margins();
    marges.ClipToMargins(m_pageInches, page.Orientation(), ResolutionPage, painter);
    page.Draw(painter, ResolutionPage, ResolutionPage, 0);
    marges.DrawMargins(m_pageInches, page.Orientation(), ResolutionPage, painter);
    m_grid.Draw(painter, m_pageInches);
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    contourPapier(painter, papier);
    painter.restore();
}

void TApPaperImage::peindreOmbre(QPainter& painter) {
    // In screen pixels from the page's corner; each band filled and outlined in one colour, moved by
    // one pixel to the right and down.
    const QRect page = GetPageRect();
    const int w = page.width(), h = page.height(), W = m_shadow.Width();
    const QColor couleur = couleurQt(m_shadow.Color());
    painter.save();
    painter.translate(page.topLeft());
    painter.fillRect(QRect(QPoint(w + 1, W + 1), QPoint(w + W, h)), couleur);
    painter.fillRect(QRect(QPoint(W + 1, h + 1), QPoint(w + W, h + W)), couleur);
    painter.restore();
}

void TApPaperImage::mousePressEvent(QMouseEvent* event) {
    // A control laid over the page (a score box) keeps the keys and its caret: the page takes them
    // only from outside the preview.
    if (!m_preview.isAncestorOf(m_preview.window()->focusWidget()))
        m_preview.setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    retenir(m_mousePoint, p);
    if (m_preview.OnMouseDown)
        m_preview.OnMouseDown(&m_preview, event->button(), event->modifiers(), p.x(), p.y());
    if (m_preview.OnPageMouseDown)
        m_preview.OnPageMouseDown(&m_preview, event->button(), event->modifiers(), m_mousePoint.X(),
                                  m_mousePoint.Y());
    if (!m_preview.OnObjectMouseDown)
        return;
    if (TApBaseObject* objet =
            m_preview.ObjectAtPoint(m_mousePoint.X().AsInches(), m_mousePoint.Y().AsInches()))
        m_preview.OnObjectMouseDown(&m_preview, event->button(), event->modifiers(), m_mousePoint.X(),
                                    m_mousePoint.Y(), objet);
}

void TApPaperImage::mouseMoveEvent(QMouseEvent* event) {
    if (Locked())
        return;
    const QPoint p = event->position().toPoint();
    retenir(m_mousePoint, p);
    if (m_preview.OnMouseMove)
        m_preview.OnMouseMove(&m_preview, event->modifiers(), p.x(), p.y());
    if (m_preview.OnPageMouseMove)
        m_preview.OnPageMouseMove(&m_preview, event->modifiers(), m_mousePoint.X(), m_mousePoint.Y());
}

void TApPaperImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    retenir(m_mousePoint, p);
    if (m_preview.OnMouseUp)
        m_preview.OnMouseUp(&m_preview, event->button(), event->modifiers(), p.x(), p.y());
    if (m_preview.OnPageMouseUp)
        m_preview.OnPageMouseUp(&m_preview, event->button(), event->modifiers(), m_mousePoint.X(),
                                m_mousePoint.Y());
}

void TApPaperImage::enterEvent(QEnterEvent*) {
    if (m_preview.OnMouseEnter)
        m_preview.OnMouseEnter(&m_preview);
}

void TApPaperImage::leaveEvent(QEvent*) {
    if (m_preview.OnMouseLeave)
        m_preview.OnMouseLeave(&m_preview);
}

TApValuePoint& TApPaperImage::retenir(TApValuePoint& point, const QPoint& pixel) {
    const TApRealPoint page = PagePoint(pixel);
    point.X().setAsInches(page.X);
    point.Y().setAsInches(page.Y);
    return point;
}

void TApPaperImage::dragEnterEvent(QDragEnterEvent* event) {
    bool accepte = false;
    if (m_preview.OnPageDragOver) {
        TApValuePoint& p = retenir(m_dragPoint, event->position().toPoint());
        m_preview.OnPageDragOver(&m_preview, event->source(), p.X(), p.Y(), dsDragEnter, accepte);
    }
    event->setAccepted(accepte);
}

void TApPaperImage::dragMoveEvent(QDragMoveEvent* event) {
    bool accepte = false;
    if (m_preview.OnPageDragOver) {
        TApValuePoint& p = retenir(m_dragPoint, event->position().toPoint());
        m_preview.OnPageDragOver(&m_preview, event->source(), p.X(), p.Y(), dsDragMove, accepte);
    }
    event->setAccepted(accepte);
}

void TApPaperImage::dragLeaveEvent(QDragLeaveEvent*) {
    bool accepte = false;
    if (m_preview.OnPageDragOver)
        m_preview.OnPageDragOver(&m_preview, nullptr, m_dragPoint.X(), m_dragPoint.Y(), dsDragLeave, accepte);
}

void TApPaperImage::dropEvent(QDropEvent* event) {
    if (!m_preview.OnPageDragDrop)
        return;
    TApValuePoint& p = retenir(m_dragPoint, event->position().toPoint());
    m_preview.OnPageDragDrop(&m_preview, event->source(), p.X(), p.Y());
    event->acceptProposedAction();
}

// ---- preview

TApPreview::TApPreview(QWidget* parent)
    : QAbstractScrollArea(parent), m_printer(std::make_unique<TApPrinter>()),
      m_pages(std::make_unique<TApPageList>(&m_printer->Info())) {
    m_image = new TApPaperImage(*this, *m_pages, m_shadow, m_grid);
    m_shadow.OnChange = [this] { m_image->Repaint(); };
    m_grid.OnChange = [this] { m_image->Repaint(); };
    // The keys come by Tab and by a click on the page, which takes them itself; a click on a scroll
    // bar takes them from no one, so that a control laid over the page (a score box) keeps them
    // and its caret while the page is scrolled.
    setFocusPolicy(Qt::TabFocus);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setColor(clSilver);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setSingleStep(8);
    resize(240, 300);
    brancherDocument();
    m_pages->NewPage();
    m_image->ShowPage();
    calculerDefilement();
}

TApPreview::~TApPreview() {
    m_pages->Events = {};
    TApPrinter& printer = *m_printer;
    printer.BeforePrint = printer.AfterPrint = printer.OnAbortPrint = printer.OnChangePrinter = nullptr;
    delete m_image;
    m_image = nullptr;
}

void TApPreview::setColor(TColor color) {
    m_color = color;
    // Inside another scroll area the viewport fills itself with its Base colour: both roles get it.
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, couleurQt(color));
    palette.setColor(QPalette::Base, couleurQt(color));
    viewport()->setPalette(palette);
}

void TApPreview::brancherDocument() {
    TApPageListEvents& e = m_pages->Events;
    e.OnNewPage = [this] { nouvellePage(); };
    e.OnCleared = [this] {
        m_image->ShowPage();
        if (OnClear)
            OnClear(this);
    };
    e.OnNeedRichEdit = [this](std::unique_ptr<TApRichEdit>& richEdit) {
        if (OnNeedRichEdit)
            OnNeedRichEdit(this, richEdit);
    };
    e.OnPrintProgress = [this](int printed, int total) {
        if (OnPrintProgress)
            OnPrintProgress(this, printed, total);
    };
    e.OnCurrentPageChanged = [this] {
        m_image->ShowPage();
        if (OnPageChanged)
            OnPageChanged(this);
    };
    e.OnContentChanged = [this] {
        m_image->ShowPage();
        calculerDefilement();
    };
    e.OnPaperSizeChanged = [this] { m_image->ShowPage(); };
    e.OnOrientationChanged = [this] {
        m_image->Repaint();
        if (OnOrientationChanged)
            OnOrientationChanged(this);
    };
    e.OnHeaderFooterChanged = [this] { m_image->Repaint(); };
    e.OnMarginsChanged = [this] { m_image->Repaint(); };
    TApPrinter& printer = *m_printer;
    printer.BeforePrint = [this] {
        if (BeforePrint)
            BeforePrint(this);
    };
    printer.AfterPrint = [this] {
        if (AfterPrint)
            AfterPrint(this);
    };
    printer.OnAbortPrint = [this] {
        if (OnAbortPrint)
            OnAbortPrint(this);
    };
    printer.OnChangePrinter = [this] { m_image->Repaint(); };
}

void TApPreview::nouvellePage() {
    if (OnNewPage)
        OnNewPage(this);
    if (OnDrawHeader)
        OnDrawHeader(this, HeaderRect(), Canvas());
    if (OnDrawFooter)
        OnDrawFooter(this, FooterRect(), Canvas());
}

void TApPreview::Loaded() {
    nouvellePage();
}

TApCanvas& TApPreview::Canvas() {
    return m_pages->Canvas();
}

QString TApPreview::About() const {
    return GetAboutText(QStringLiteral("TApPreview"));
}

QString TApPreview::MarginValues() const {
    const TApMargins& m = m_pages->Margins();
    return joindreTexteVirgules({QString::number(m.Left.AsTwips()), QString::number(m.Top.AsTwips()),
                                 QString::number(m.Right.AsTwips()), QString::number(m.Bottom.AsTwips()),
                                 PenToText(m.Pen()), PenToText(m.PrinterMarginPen())});
}

void TApPreview::setMarginValues(const QString& text) {
    const QStringList items = decouperTexteVirgules(text);
    if (items.size() < 4)
        throw EApErreur("List index out of bounds");
    TApMargins& m = m_pages->Margins();
    m.Left.SetAsTwips(entierDecimal(items.at(0)));
    m.Top.SetAsTwips(entierDecimal(items.at(1)));
    m.Right.SetAsTwips(entierDecimal(items.at(2)));
    m.Bottom.SetAsTwips(entierDecimal(items.at(3)));
    if (items.size() != 6)
        return;
    TPen pen;
    TextToPen(items.at(4), pen);
    m.setPen(pen);
    TextToPen(items.at(5), pen);
    m.setPrinterMarginPen(pen);
}

void TApPreview::setOrientation(TApOrientation orientation) {
    {
        m_image->Lock();
        const auto deverrouiller = qScopeGuard([this] { m_image->Unlock(); });
        m_pages->SetOrientation(orientation);
    }
    calculerDefilement();
}

void TApPreview::setGutter(int pixels) {
    m_image->setGutters(QMargins(pixels, pixels, pixels, pixels));
    calculerDefilement();
}

// ---- zoom

void TApPreview::setZoom(int zoom) {
    zoom = zoomBorne(zoom, m_minZoom, m_maxZoom);
    if (zoom == m_image->Zoom())
        return;
    // The view keeps its place: the same percentage of each scrollable extent after the change.
    auto pourcentage = [](const QScrollBar* barre) {
        return barre->maximum() > 0 ? barre->value() * 100.0L / barre->maximum() : 0.0L;
    };
    const long double ph = pourcentage(horizontalScrollBar()), pv = pourcentage(verticalScrollBar());
    const auto replacer = qScopeGuard([this, ph, pv] {
        horizontalScrollBar()->setValue(int(arrondir(horizontalScrollBar()->maximum() * ph / 100)));
        verticalScrollBar()->setValue(int(arrondir(verticalScrollBar()->maximum() * pv / 100)));
    });
    m_image->setZoom(zoom);
    calculerDefilement();
}

void TApPreview::setMaxZoom(int zoom) {
    if (zoom == m_maxZoom)
        return;
    m_maxZoom = zoom < m_minZoom ? m_minZoom : zoom;
    if (Zoom() > m_maxZoom)
        setZoom(m_maxZoom);
}

void TApPreview::setMinZoom(int zoom) {
    if (zoom == m_minZoom)
        return;
    m_minZoom = zoom > m_maxZoom ? m_maxZoom : zoom;
    if (Zoom() < m_minZoom)
        setZoom(m_minZoom);
}

void TApPreview::ZoomIn() {
    if (const auto zoom = zoomPlus(Zoom(), ZoomStyle, ZoomIncrement))
        setZoom(*zoom);
}

void TApPreview::ZoomOut() {
    if (const auto zoom = zoomMoins(Zoom(), ZoomStyle, ZoomIncrement))
        setZoom(*zoom);
}

// The fits use the control's outer size, gutters and all.
void TApPreview::FitWidth() {
    const QMargins g = m_image->Gutters();
    setZoom(zoomAjuste(width(), g.left(), g.right(), CurrentPage()->PageSize(apInches).Width));
}

void TApPreview::FitHeight() {
    const QMargins g = m_image->Gutters();
    setZoom(zoomAjuste(height(), g.top(), g.bottom(), CurrentPage()->PageSize(apInches).Height));
}

void TApPreview::FitWholePage() {
    const QMargins g = m_image->Gutters();
    const TApRealSize page = CurrentPage()->PageSize(apInches);
    const long double largeur = (width() - g.left() - g.right() - 20) / (page.Width * PixelsEcran);
    const long double hauteur = (height() - g.top() - g.bottom() - 20) / (page.Height * PixelsEcran);
    setZoom(int(std::trunc(100 * std::min(largeur, hauteur))));
}

// ---- scrolling

void TApPreview::calculerDefilement() {
    if (m_calcul)
        return;
    m_calcul = true;
    const auto fin = qScopeGuard([this] { m_calcul = false; });
    const QSize page = m_image->PagePixels();
    const QMargins g = m_image->Gutters();
    const QSize etendue(page.width() + g.left() + g.right(), page.height() + g.top() + g.bottom());
    const QSize client = viewport()->size();
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setPageStep(client.height());
    horizontalScrollBar()->setRange(0, std::max(0, etendue.width() - client.width()));
    verticalScrollBar()->setRange(0, std::max(0, etendue.height() - client.height()));
    placerImage();
    m_image->Repaint();
}

void TApPreview::placerImage() {
    // The image covers the whole scrollable area, and the client area when that is larger.
    const QSize page = m_image->PagePixels();
    const QMargins g = m_image->Gutters();
    const QSize client = viewport()->size();
    m_image->setGeometry(-horizontalScrollBar()->value(), -verticalScrollBar()->value(),
                         std::max(client.width(), page.width() + g.left() + g.right()),
                         std::max(client.height(), page.height() + g.top() + g.bottom()));
}

void TApPreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    calculerDefilement();
}

bool TApPreview::viewportEvent(QEvent* event) {
    // The scroll bars coming and going resize the client area.
    if (event->type() == QEvent::Resize)
        calculerDefilement();
    return QAbstractScrollArea::viewportEvent(event);
}

void TApPreview::scrollContentsBy(int, int) {
    placerImage();
}

QScrollBar* TApPreview::barreClavier() const {
    // A bar shows when its page does not fit; asking the range does not wait for the bars' layout.
    if (verticalScrollBar()->maximum() > 0)
        return verticalScrollBar();
    if (horizontalScrollBar()->maximum() > 0)
        return horizontalScrollBar();
    return nullptr;
}

void TApPreview::keyPressEvent(QKeyEvent* event) {
    static const QList<int> touches{Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                                    Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down};
    if (!touches.contains(event->key())) {
        QAbstractScrollArea::keyPressEvent(event); // Escape, Tab... go on to the window
        return;
    }
    event->accept();
    QScrollBar* barre = barreClavier();
    if (!barre)
        return;
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    auto deplacer = [](QScrollBar* b, int pas) { b->setValue(b->value() + pas); };
    switch (event->key()) {
    case Qt::Key_PageUp:
        deplacer(barre, -10 * barre->singleStep());
        break;
    case Qt::Key_PageDown:
        deplacer(barre, 10 * barre->singleStep());
        break;
    case Qt::Key_Home:
        v->setValue(v->minimum());
        h->setValue(h->minimum());
        break;
    case Qt::Key_End:
        v->setValue(v->maximum());
        h->setValue(h->maximum());
        break;
    case Qt::Key_Left:
        deplacer(h, -h->singleStep());
        break;
    case Qt::Key_Right:
        deplacer(h, h->singleStep());
        break;
    case Qt::Key_Up:
        deplacer(v, -v->singleStep());
        break;
    default:
        deplacer(v, v->singleStep());
        break;
    }
}

void TApPreview::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (QScrollBar* barre = barreClavier())
        barre->setValue(barre->value() + (delta > 0 ? -barre->singleStep() : barre->singleStep()));
    const QPoint position = event->position().toPoint();
    if (OnMouseWheel)
        OnMouseWheel(this, event->modifiers(), delta, position);
    if (delta > 0 && OnMouseWheelUp)
        OnMouseWheelUp(this, event->modifiers(), delta, position);
    if (delta < 0 && OnMouseWheelDown)
        OnMouseWheelDown(this, event->modifiers(), delta, position);
    event->accept();
}

// ---- pages

TApPage* TApPreview::NewPage() {
    return m_pages->NewPage();
}

void TApPreview::Clear() {
    m_pages->Clear(false, true);
}

void TApPreview::BeginUpdate() {
    m_pages->BeginUpdate();
    m_image->Lock();
}

void TApPreview::EndUpdate() {
    m_pages->EndUpdate();
    m_image->Unlock();
}

void TApPreview::FirstPage() {
    m_pages->SetCurrentPage(1);
}

void TApPreview::PrevPage() {
    m_pages->SetCurrentPage(PageNumber() - 1);
}

void TApPreview::NextPage() {
    m_pages->SetCurrentPage(PageNumber() + 1);
}

void TApPreview::LastPage() {
    m_pages->SetCurrentPage(PageCount());
}

TApPage* TApPreview::CurrentPage() const {
    return m_pages->GetPage(m_pages->CurrentPage());
}

TApRealSize TApPreview::PageSize(TApMeasurement measurement) const {
    return ConvertRealPoint(m_pages->DefaultPageSize(), apInches, measurement);
}

TApBaseObject* TApPreview::ObjectAtPoint(long double x, long double y) {
    return CurrentPage()->ObjectAtPoint(x, y, apInches);
}

QPoint TApPreview::MillimetresToPixels(long double x, long double y) const {
    const QPointF unites(unitesPage(ConvertValue(x, apMillimeters, apInches)),
                         unitesPage(ConvertValue(y, apMillimeters, apInches)));
    return m_image->PageTransform().map(unites).toPoint();
}

QRect TApPreview::MillimetresToPixels(const TApRealRect& rect) const {
    const QPoint coin = MillimetresToPixels(rect.Left, rect.Top);
    const QPoint oppose = MillimetresToPixels(rect.Right, rect.Bottom);
    return QRect(coin, QSize(oppose.x() - coin.x(), oppose.y() - coin.y()));
}

// ---- printing

void TApPreview::Print() {
    PrintRange(1, PageCount());
}

void TApPreview::PrintRange(int from, int to) {
    BeginUpdate();
    const auto fin = qScopeGuard([this] { EndUpdate(); });
    ::PrintRange(*m_pages, *m_printer, from, to);
}

void TApPreview::PrintCurrentPage() {
    ::PrintRange(*m_pages, *m_printer, PageNumber(), PageNumber());
}
