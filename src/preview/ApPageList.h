#pragma once

#include "preview/ApClasses.h"
#include "preview/ApObjects.h"
#include "preview/ApTypes.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TApCanvas;
class TApPageList;
class TApResourceTable;
class TApRichEdit;

// The objects of a page in painting order; it owns them.
class TApBaseObjectList {
public:
    int Count() const { return int(m_objets.size()); }
    TApBaseObject* Items(int index) const { return m_objets.at(size_t(index)).get(); }
    int IndexOf(const TApBaseObject* objet) const;
    TApBaseObject* Add(std::unique_ptr<TApBaseObject> objet);
    TApBaseObject* Insert(int index, std::unique_ptr<TApBaseObject> objet);
    void Move(int from, int to);
    void Clear() { m_objets.clear(); }
    std::function<void()> OnChange;

private:
    std::vector<std::unique_ptr<TApBaseObject>> m_objets;
};

class TApPage {
public:
    explicit TApPage(TApPageList* document);

    TApBaseObjectList& Objects() { return m_objets; }
    const TApBaseObjectList& Objects() const { return m_objets; }
    // The recorded objects of one class, in painting order (tests and layouts read them this way).
    template <class T> QList<T*> objetsDe() const {
        QList<T*> liste;
        for (int i = 0; i < m_objets.Count(); ++i)
            if (auto* objet = dynamic_cast<T*>(m_objets.Items(i)))
                liste << objet;
        return liste;
    }

    void Draw(QPainter& canvas, int ppiX, int ppiY, quint8 flag);
    // The object painted on top at a point, when one covers it.
    TApBaseObject* ObjectAtPoint(long double x, long double y, TApMeasurement measurement);
    int PageNumber() const;
    TApRealSize PageSize(TApMeasurement measurement) const;
    TApOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TApOrientation orientation);
    void SetPageSize(long double width, long double height);
    TApBaseObject* AddObject(std::unique_ptr<TApBaseObject> objet);

    bool ShowFooter = true;
    bool ShowHeader = true;
    std::function<void()> OnContentChange, OnOrientationChange;

private:
    TApBaseObjectList m_objets;
    TApOrientation m_orientation = apPortrait;
    TApPageList* m_document;
    long double m_width = 8.26L, m_height = 11.69L;
};

class TApHeaderFooter;

// One caption of a header or footer: left, centre or right.
class TApHeaderFooterCaption {
public:
    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    const TFont& Font() const { return m_font; }
    void setFont(const TFont& font);
    void Assign(const TApHeaderFooterCaption& source);
    std::function<void()> OnChange;

private:
    QString m_caption;
    TFont m_font{QStringLiteral("Arial"), 12};
};

class TApHeaderFooter {
public:
    TApHeaderFooter();
    virtual ~TApHeaderFooter() = default;
    TApHeaderFooter(const TApHeaderFooter&) = delete;
    TApHeaderFooter& operator=(const TApHeaderFooter&) = delete;

    TApHeaderFooterCaption CaptionLeft, CaptionCenter, CaptionRight;
    TApHeaderFooterCaption& Caption(int index);
    TApValue HeightValue; // 0: the height of the largest caption font
    long double Height(TApMeasurement measurement) const;
    TPen Pen;
    bool ShowLine = true;
    void setShowLine(bool value);
    bool Visible = false;
    void setVisible(bool value);
    std::function<void()> OnChange;

    void Assign(const TApHeaderFooter& source);
    virtual void Draw(QPainter& canvas, const TApMargins& margins, const TApRealSize& pageSize, int ppiX,
                      int ppiY, int pageNumber, int pageCount) = 0;

protected:
    // Writes the three captions in a band: at its bottom in a header, at its top in a footer.
    void dessinerBande(QPainter& canvas, const TRect& band, bool enTete, int ppiX, int ppiY, int pageNumber,
                       int pageCount);
    void changement();
};

class TApHeader : public TApHeaderFooter {
public:
    void Draw(QPainter& canvas, const TApMargins& margins, const TApRealSize& pageSize, int ppiX, int ppiY,
              int pageNumber, int pageCount) override;
};

class TApFooter : public TApHeaderFooter {
public:
    void Draw(QPainter& canvas, const TApMargins& margins, const TApRealSize& pageSize, int ppiX, int ppiY,
              int pageNumber, int pageCount) override;
};

// What a document tells its owner (the preview).
struct TApPageListEvents {
    std::function<void()> OnCleared, OnHeaderFooterChanged, OnNewPage, OnOrientationChanged, OnContentChanged,
        OnMarginsChanged, OnPagesChanged, OnCurrentPageChanged, OnPaperSizeChanged;
    std::function<void(std::unique_ptr<TApRichEdit>&)> OnNeedRichEdit;
    std::function<void(int printed, int toPrint)> OnPrintProgress;
};

// A document: its pages, the current page the canvas draws on, and what every page shares.
class TApPageList {
public:
    // A document printed on this paper (the printer's, which outlives the document); without one,
    // on an A4 page that no printer prints.
    explicit TApPageList(TApPaperMeasures* paper = nullptr);
    ~TApPageList();
    TApPageList(const TApPageList&) = delete;
    TApPageList& operator=(const TApPageList&) = delete;

    TApCanvas& Canvas() { return *m_canvas; }
    TApHeader& Header() { return m_header; }
    TApFooter& Footer() { return m_footer; }
    TApMargins& Margins() { return *m_margins; }
    TApResourceTable& Resources() { return *m_resources; }
    TApPageListEvents Events;

    int Count() const { return int(m_pages.size()); }
    int CurrentPage() const { return m_currentPage; }
    TApPage* GetPage(int n) const { return m_pages.at(size_t(n - 1)).get(); }
    TApPage* NewPage();
    void Clear(bool noFirstPage = false, bool clearResources = true);
    void BeginUpdate() { ++m_updating; }
    void EndUpdate();
    bool IsUpdating() const { return m_updating > 0; }
    void SetCurrentPage(int n);
    TApOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TApOrientation orientation);
    TApPaperSize PaperSize() const { return m_paperSize; }
    void SetPaperSize(TApPaperSize paperSize);
    TApPagesPerSheet PagesPerSheet() const { return m_pagesPerSheet; }
    void SetPagesPerSheet(TApPagesPerSheet pagesPerSheet) { m_pagesPerSheet = pagesPerSheet; }
    TApRealSize DefaultPageSize() const { return m_defaultSize; }
    // Moves the object for its origin and appends it to the current page.
    TApBaseObject* AddObject(std::unique_ptr<TApBaseObject> objet, TApCoordsRelative origin);
    TApValueRect& HeaderRect();
    TApValueRect& FooterRect();
    void ChangeZOrder(TApBaseObject* objet, int how);

private:
    void contenuChange();
    void pagesChangees();
    void bandeChangee();
    void calculerTailleParDefaut();

    std::unique_ptr<TApResourceTable> m_resources;
    std::unique_ptr<TApCanvas> m_canvas;
    TApFooter m_footer;
    TApHeader m_header;
    TApPaperMeasures m_noPrinter;
    TApPaperMeasures& m_paper;
    std::unique_ptr<TApMargins> m_margins;
    std::vector<std::unique_ptr<TApPage>> m_pages;
    TApValueRect m_rectangle;
    int m_currentPage = 0;
    int m_updating = 0;
    TApOrientation m_orientation = apPortrait;
    TApPagesPerSheet m_pagesPerSheet = apOnePage;
    TApPaperSize m_paperSize = A4;
    TApRealSize m_defaultSize;
};
