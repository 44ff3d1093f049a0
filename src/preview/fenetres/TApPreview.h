#pragma once

#include "preview/ApClasses.h"
#include "preview/ApPageList.h"
#include "preview/ApTypes.h"

#include <QAbstractScrollArea>
#include <QMargins>
#include <QPixmap>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class TApBaseObject;
class TApCanvas;
class TApPreview;
class TApPrinter;
class TApRichEdit;

// ---- the zoom rules, kept apart from the widget so that they read as the rules they are

// The zoom steps of the variable style, ascending.
inline constexpr int TableZoom[] = {7, 10, 14, 20, 30, 45, 60, 80, 120, 170, 250, 350, 500, 650, 800};

// A zoom brought within its bounds; when the bounds cross, the minimum wins.
int zoomBorne(int zoom, int minZoom, int maxZoom);
// The zoom that ZoomIn or ZoomOut asks for, before the bounds; none when the table has no further step.
std::optional<int> zoomPlus(int zoom, TApZoomStyle style, int increment);
std::optional<int> zoomMoins(int zoom, TApZoomStyle style, int increment);
// The percentage that fits a page length (inches) into a control length less its two gutters and
// 20 pixels, truncated; zero or negative when the control is too small.
int zoomAjuste(int longueurControle, int goutiereAvant, int goutiereApres, long double longueurPage);
// A page's size in screen pixels: 96 per inch at 100 percent, whatever the screen's resolution.
QSize taillePagePixels(const TApRealSize& pageInches, int zoom);
// Where the page sits in an image: centred when there is room, at the gutters otherwise.
QRect rectanglePage(const QSize& image, const QMargins& goutieres, const QSize& pagePixels);

// ---- decorations of the page image

// A drop shadow at the right and bottom of the page.
class TApShadow {
public:
    TColor Color() const { return m_color; }
    void setColor(TColor color);
    int Width() const { return m_width; }
    void setWidth(int width);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    void Assign(const TApShadow& source);
    std::function<void()> OnChange;

private:
    void changement();

    TColor m_color = clBlack;
    int m_width = 3;
    bool m_visible = true;
};

// A ruled or dotted grid over the page, every 10 mm unless told otherwise.
class TApPageGrid {
public:
    TApPageGrid();
    TApGridStyle GridStyle() const { return m_style; }
    void setGridStyle(TApGridStyle style);
    const TPen& GridPen() const { return m_pen; }
    void setGridPen(const TPen& pen);
    TApValue& Spacing() { return m_spacing; }
    // Draws on a canvas mapped to page units of 600 per inch.
    void Draw(QPainter& canvas, const TApRealSize& pageInches) const;
    std::function<void()> OnChange;

private:
    void changement();

    TApGridStyle m_style = apNoGrid;
    TPen m_pen{clSilver, 1, psSolid, pmCopy};
    TApValue m_spacing;
};

// ---- the page image: the current page, painted at the preview's zoom

class TApPaperImage : public QWidget {
    Q_OBJECT
public:
    TApPaperImage(TApPreview& preview, TApPageList& pages, TApShadow& shadow, TApPageGrid& grid);

    int Zoom() const { return m_zoom; }
    void setZoom(int zoom);
    QMargins Gutters() const { return m_gutters; }
    void setGutters(const QMargins& gutters) { m_gutters = gutters; }
    // Takes the page list's current page and its size, and repaints.
    void ShowPage();
    TApRealSize PageInches() const { return m_pageInches; }
    QSize PagePixels() const { return taillePagePixels(m_pageInches, m_zoom); }
    QRect GetPageRect() const { return rectanglePage(size(), m_gutters, PagePixels()); }
    // From page units (600 per inch) to this image's pixels: the one mapping of painting and of the
    // controls laid over the page.
    QTransform PageTransform() const;
    // A point of the image in inches from the page's top-left corner.
    TApRealPoint PagePoint(const QPoint& pixel) const;

    void Lock() { ++m_paintLock; }
    void Unlock();
    bool Locked() const { return m_paintLock > 0; }
    // Asks for the page to be drawn again: every change of what the page shows goes through here.
    void Repaint();
    // While controls lie over the page (the score boxes), the page is kept as a picture, so that
    // their small repaints copy it instead of drawing every object again; otherwise each paint draws
    // the page straight and no picture is held.
    void garderPage(bool garder);
    bool pageGardee() const { return m_garderPage; }
    TApValuePoint& MousePoint() { return m_mousePoint; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The page and its shadow, at their places in this image.
    void peindreTout(QPainter& painter);
    void peindrePage(QPainter& painter, TApPage& page);
    void peindreOmbre(QPainter& painter);
    // The part of this image in the preview's client area.
    QRect zoneVisible() const;
    // Whether the picture kept holds the page for this part of the image, as it would be drawn now.
    bool cacheValide(const QRect& demande) const;
    // Draws the page into the picture kept for the part in view.
    void remplirCache(const QRect& zone);
    // Keeps a pixel of the image as a point on the page.
    TApValuePoint& retenir(TApValuePoint& point, const QPoint& pixel);

    TApPreview& m_preview;
    TApPageList& m_pages;
    TApShadow& m_shadow;
    TApPageGrid& m_grid;
    int m_zoom = 20;
    QMargins m_gutters{30, 30, 30, 30};
    TApRealSize m_pageInches;
    int m_paintLock = 0;
    TApValuePoint m_mousePoint;
    TApValuePoint m_dragPoint;
    // The page as last drawn, for the part of the image in view (m_zoneCache, in this image's pixels)
    // on a picture of the window's size and origin (m_coinFenetre is this image's corner in the
    // window), while garderPage holds: the controls laid over the page (the score boxes and their
    // blinking caret) repaint a few pixels from it instead of drawing every object of the page again.
    // Repaint, a new size and a scroll make it stale; it is drawn again for another scale factor or
    // another place in the window. A stale picture keeps its memory for the next drawing of the same
    // size: each validation would otherwise take and give back megabytes.
    bool m_garderPage = false;
    QWidget* m_peintre; // draws the picture as the window draws the page
    QPixmap m_cache;
    bool m_cacheAJour = false;
    QRect m_zoneCache;
    QPoint m_coinFenetre;
};

// ---- the preview control

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

using TApNotifyEvent = std::function<void(TApPreview* sender)>;
using TApPrintProgressEvent = std::function<void(TApPreview* sender, int printed, int total)>;
using TApDrawHeaderFooterEvent =
    std::function<void(TApPreview* sender, TApValueRect& rect, TApCanvas& canvas)>;
// X and Y in pixels of the page image.
using TMouseEvent = std::function<void(TApPreview* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TApPreview* sender, Qt::KeyboardModifiers shift, int x, int y)>;
// X and Y on the page, to be read in any measurement.
using TApPageMouseEvent = std::function<void(TApPreview* sender, Qt::MouseButton button,
                                             Qt::KeyboardModifiers shift, TApValue& x, TApValue& y)>;
using TApPageMouseMoveEvent =
    std::function<void(TApPreview* sender, Qt::KeyboardModifiers shift, TApValue& x, TApValue& y)>;
using TApObjectMouseEvent =
    std::function<void(TApPreview* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, TApValue& x,
                       TApValue& y, TApBaseObject* object)>;
using TApPageDragOverEvent = std::function<void(TApPreview* sender, QObject* source, TApValue& x, TApValue& y,
                                                TDragState state, bool& accept)>;
using TApPageDragDropEvent =
    std::function<void(TApPreview* sender, QObject* source, TApValue& x, TApValue& y)>;
using TMouseWheelEvent = std::function<void(TApPreview* sender, Qt::KeyboardModifiers shift, int wheelDelta,
                                            const QPoint& position)>;

// A scrolling window that owns one document and shows its current page at a zoom percentage.
// Documents are built as Clear, BeginUpdate, drawing on Canvas (NewPage between pages), EndUpdate,
// FirstPage; inside the bracket nothing repaints.
class TApPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TApPreview(QWidget* parent = nullptr);
    ~TApPreview() override;

    // The document
    TApPageList& Pages() { return *m_pages; }
    TApCanvas& Canvas();
    TApHeader& Header() { return m_pages->Header(); }
    TApFooter& Footer() { return m_pages->Footer(); }
    TApMargins& Margins() { return m_pages->Margins(); }
    TApPrinter& ApPrinter() { return *m_printer; }
    TApOrientation Orientation() const { return m_pages->Orientation(); }
    void setOrientation(TApOrientation orientation);
    TApPaperSize PaperSize() const { return m_pages->PaperSize(); }
    void setPaperSize(TApPaperSize paperSize) { m_pages->SetPaperSize(paperSize); }
    TApPagesPerSheet PagesPerSheet() const { return m_pages->PagesPerSheet(); }
    void setPagesPerSheet(TApPagesPerSheet pagesPerSheet) { m_pages->SetPagesPerSheet(pagesPerSheet); }
    // The four user margins in twips and the two margin pens, as the window resources store them.
    QString MarginValues() const;
    void setMarginValues(const QString& text);
    QString About() const;

    // Decorations
    int Gutter() const { return m_image->Gutters().left(); }
    void setGutter(int pixels);
    TApShadow& Shadow() { return m_shadow; }
    TApPageGrid& PageGrid() { return m_grid; }
    // Left to the owner (the main window keeps there the time of the last click on the page).
    int Tag = 0;
    // The control's colour around the page.
    TColor Color() const { return m_color; }
    void setColor(TColor color);

    // Zoom
    int Zoom() const { return m_image->Zoom(); }
    void setZoom(int zoom);
    int MaxZoom() const { return m_maxZoom; }
    void setMaxZoom(int zoom);
    int MinZoom() const { return m_minZoom; }
    void setMinZoom(int zoom);
    int ZoomIncrement = 10;
    TApZoomStyle ZoomStyle = apVariableZoom;
    void ZoomIn();
    void ZoomOut();
    void FitWidth();
    void FitHeight();
    void FitWholePage();

    // Pages
    TApPage* NewPage();
    void Clear();
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return m_pages->IsUpdating(); }
    void FirstPage();
    void PrevPage();
    void NextPage();
    void LastPage();
    int PageCount() const { return m_pages->Count(); }
    int PageNumber() const { return m_pages->CurrentPage(); }
    TApPage* CurrentPage() const;
    TApValueRect& HeaderRect() { return m_pages->HeaderRect(); }
    TApValueRect& FooterRect() { return m_pages->FooterRect(); }
    TApRealSize PageSize(TApMeasurement measurement) const;
    TApBaseObject* ObjectAtPoint(long double x, long double y);
    // Fires the new-page events of the first page, once the handlers are in place.
    void Loaded();

    // Printing
    void Print();
    void PrintRange(int from, int to);
    void PrintCurrentPage();

    // Where the page lies, and where a point given in millimetres from the paper's corner falls, in
    // pixels of the page image (PaperImage): controls laid over the page there sit on what is drawn.
    TApPaperImage* PaperImage() const { return m_image; }
    QRect PageRect() const { return m_image->GetPageRect(); }
    QPoint MillimetresToPixels(long double x, long double y) const;
    QRect MillimetresToPixels(const TApRealRect& rect) const;

    // Events
    TApNotifyEvent BeforePrint, AfterPrint, OnAbortPrint, OnClear, OnNewPage, OnOrientationChanged,
        OnPageChanged, OnMouseEnter, OnMouseLeave;
    TApPrintProgressEvent OnPrintProgress;
    TApDrawHeaderFooterEvent OnDrawHeader, OnDrawFooter;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TApPageMouseEvent OnPageMouseDown, OnPageMouseUp;
    TApPageMouseMoveEvent OnPageMouseMove;
    TApObjectMouseEvent OnObjectMouseDown;
    TApPageDragOverEvent OnPageDragOver;
    TApPageDragDropEvent OnPageDragDrop;
    std::function<void(TApPreview* sender, std::unique_ptr<TApRichEdit>& richEdit)> OnNeedRichEdit;
    TMouseWheelEvent OnMouseWheel, OnMouseWheelUp, OnMouseWheelDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class TApPaperImage;
    void brancherDocument();
    void nouvellePage();
    void calculerDefilement();
    void placerImage();
    QScrollBar* barreClavier() const;

    // The printer before the document: the document reads the printer's paper.
    std::unique_ptr<TApPrinter> m_printer;
    std::unique_ptr<TApPageList> m_pages;
    TApPaperImage* m_image = nullptr;
    TApShadow m_shadow;
    TApPageGrid m_grid;
    int m_maxZoom = 400;
    int m_minZoom = 5;
    bool m_calcul = false;
    TColor m_color = clSilver;
};
