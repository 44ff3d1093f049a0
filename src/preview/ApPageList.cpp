#include "preview/ApPageList.h"

#include "preview/ApCanvas.h"
#include "preview/ApConst.h"
#include "preview/ApFontMapper.h"
#include "preview/ApFuncs.h"
#include "preview/ApResource.h"

#include <QPainter>

// ---- object list

int TApBaseObjectList::IndexOf(const TApBaseObject* objet) const {
    for (size_t i = 0; i < m_objets.size(); ++i)
        if (m_objets[i].get() == objet)
            return int(i);
    return -1;
}

TApBaseObject* TApBaseObjectList::Add(std::unique_ptr<TApBaseObject> objet) {
    return Insert(Count(), std::move(objet));
}

TApBaseObject* TApBaseObjectList::Insert(int index, std::unique_ptr<TApBaseObject> objet) {
    index = std::clamp(index, 0, Count());
    TApBaseObject* brut = objet.get();
    brut->OnChange = OnChange;
    m_objets.insert(m_objets.begin() + index, std::move(objet));
    if (OnChange)
        OnChange();
    return brut;
}

void TApBaseObjectList::Move(int from, int to) {
    to = std::clamp(to, 0, Count() - 1);
    auto objet = std::move(m_objets[size_t(from)]);
    m_objets.erase(m_objets.begin() + from);
    m_objets.insert(m_objets.begin() + to, std::move(objet));
}

// ---- page

TApPage::TApPage(TApPageList* document) : m_document(document) {
    m_objets.OnChange = [this] {
        if (OnContentChange)
            OnContentChange();
    };
}

void TApPage::Draw(QPainter& canvas, int ppiX, int ppiY, quint8 flag) {
    const int nombre = m_document ? m_document->Count() : 1;
    const TApPageDrawInfo info{PageNumber(), ppiX, ppiY, nombre, flag};
    const bool papier = IsPrinterCanvas(canvas);
    canvas.save();
    for (int i = 0; i < m_objets.Count(); ++i) {
        TApBaseObject* objet = m_objets.Items(i);
        if (!papier || objet->Printable)
            objet->Draw(canvas, info);
    }
    if (m_document) {
        const TApRealSize taille = PageSize(apInches);
        if (ShowHeader)
            m_document->Header().Draw(canvas, m_document->Margins(), taille, ppiX, ppiY, info.PageNumber,
                                      nombre);
        if (ShowFooter)
            m_document->Footer().Draw(canvas, m_document->Margins(), taille, ppiX, ppiY, info.PageNumber,
                                      nombre);
    }
    canvas.restore();
}

TApBaseObject* TApPage::ObjectAtPoint(long double x, long double y, TApMeasurement measurement) {
    const TApPageDrawInfo info{PageNumber(), 600, 600, m_document ? m_document->Count() : 1, 0};
    const int px = int(arrondir(ConvertValue(x, measurement, apInches) * 600));
    const int py = int(arrondir(ConvertValue(y, measurement, apInches) * 600));
    TApBaseObject* trouve = nullptr;
    for (int i = 0; i < m_objets.Count(); ++i) {
        auto* visible = dynamic_cast<TApVisibleObject*>(m_objets.Items(i));
        if (!visible)
            continue;
        const TRect b = visible->BoundsRect(info);
        if (px >= b.Left && px < b.Right && py >= b.Top && py < b.Bottom)
            trouve = visible;
    }
    return trouve;
}

int TApPage::PageNumber() const {
    if (!m_document)
        return 0;
    for (int n = 1; n <= m_document->Count(); ++n)
        if (m_document->GetPage(n) == this)
            return n;
    return 0;
}

TApRealSize TApPage::PageSize(TApMeasurement measurement) const {
    return {ConvertValue(m_width, apInches, measurement), ConvertValue(m_height, apInches, measurement)};
}

void TApPage::SetOrientation(TApOrientation orientation) {
    const long double grand = MaxValue(m_width, m_height), petit = MinValue(m_width, m_height);
    m_width = orientation == apLandscape ? grand : petit;
    m_height = orientation == apLandscape ? petit : grand;
    m_orientation = orientation;
    if (OnOrientationChange)
        OnOrientationChange();
}

void TApPage::SetPageSize(long double width, long double height) {
    m_width = width;
    m_height = height;
}

TApBaseObject* TApPage::AddObject(std::unique_ptr<TApBaseObject> objet) {
    return m_objets.Add(std::move(objet));
}

// ---- header and footer

void TApHeaderFooterCaption::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (OnChange)
        OnChange();
}

void TApHeaderFooterCaption::setFont(const TFont& font) {
    m_font = font;
    if (OnChange)
        OnChange();
}

void TApHeaderFooterCaption::Assign(const TApHeaderFooterCaption& source) {
    setCaption(source.m_caption);
    setFont(source.m_font);
}

TApHeaderFooter::TApHeaderFooter() : HeightValue([this](TApValue&) { changement(); }) {
    for (TApHeaderFooterCaption* legende : {&CaptionLeft, &CaptionCenter, &CaptionRight})
        legende->OnChange = [this] { changement(); };
}

void TApHeaderFooter::changement() {
    if (OnChange)
        OnChange();
}

TApHeaderFooterCaption& TApHeaderFooter::Caption(int index) {
    return index == 0 ? CaptionLeft : index == 1 ? CaptionCenter : CaptionRight;
}

void TApHeaderFooter::setShowLine(bool value) {
    if (value == ShowLine)
        return;
    ShowLine = value;
    changement();
}

void TApHeaderFooter::setVisible(bool value) {
    if (value == Visible)
        return;
    Visible = value;
    changement();
}

void TApHeaderFooter::Assign(const TApHeaderFooter& source) {
    CaptionLeft.Assign(source.CaptionLeft);
    CaptionCenter.Assign(source.CaptionCenter);
    CaptionRight.Assign(source.CaptionRight);
}

long double TApHeaderFooter::Height(TApMeasurement measurement) const {
    if (HeightValue.AsInches() != 0)
        return HeightValue.GetAs(measurement);
    const TApHeaderFooterCaption* plusGrande = &CaptionLeft;
    for (const TApHeaderFooterCaption* legende : {&CaptionCenter, &CaptionRight})
        if (legende->Font().Size > plusGrande->Font().Size)
            plusGrande = legende;
    return ConvertValue(FontHeightInches(plusGrande->Font()), apInches, measurement);
}

void TApHeaderFooter::dessinerBande(QPainter& canvas, const TRect& band, bool enTete, int ppiX, int ppiY,
                                    int pageNumber, int pageCount) {
    TApFontMapper& mapper = FontMapper();
    for (int i = 0; i < 3; ++i) {
        const TApHeaderFooterCaption& legende = Caption(i);
        const QString texte = ReplaceCaptionTokens(legende.Caption(), pageNumber, pageCount,
                                                   CaptionDateFormat, CaptionTimeFormat);
        TApFont police;
        police.Assign(legende.Font());
        mapper.MeasureResolution = DefaultMapperResolution;
        const TApRealSize taille = mapper.TextExtent(police, texte);
        const int largeur = int(arrondir(ppiX * taille.Width));
        const int x = i == 0   ? band.Left
                      : i == 1 ? (band.Left + band.Right - largeur) / 2
                               : band.Right - largeur;
        const int y = enTete ? band.Bottom - int(arrondir(ppiY * taille.Height)) : band.Top;
        canvas.setPen(couleurQt(police.Color));
        mapper.TextOutMapped(canvas, police, ppiX, x, y, texte, nullptr, false);
    }
    if (!ShowLine)
        return;
    // The band's pen is a device pen: its width counts pixels.
    canvas.setPen(Pen.Style == psClear ? QPen(Qt::NoPen) : QPen(couleurQt(Pen.Color), Pen.Width));
    const int y = enTete ? band.Bottom : band.Top;
    canvas.drawLine(band.Left, y, band.Right, y);
}

namespace {

TRect bande(const TApMargins& m, const TApRealSize& page, long double haut, long double bas, int ppiX,
            int ppiY) {
    return {int(arrondir(m.Left.AsInches() * ppiX)), int(arrondir(haut * ppiY)),
            int(arrondir((page.Width - m.Right.AsInches()) * ppiX)), int(arrondir(bas * ppiY))};
}

} // namespace

void TApHeader::Draw(QPainter& canvas, const TApMargins& margins, const TApRealSize& pageSize, int ppiX,
                     int ppiY, int pageNumber, int pageCount) {
    if (!Visible)
        return;
    const long double haut = margins.Top.AsInches();
    dessinerBande(canvas, bande(margins, pageSize, haut, haut + Height(apInches), ppiX, ppiY), true, ppiX,
                  ppiY, pageNumber, pageCount);
}

void TApFooter::Draw(QPainter& canvas, const TApMargins& margins, const TApRealSize& pageSize, int ppiX,
                     int ppiY, int pageNumber, int pageCount) {
    if (!Visible)
        return;
    const long double bas = pageSize.Height - margins.Bottom.AsInches();
    dessinerBande(canvas, bande(margins, pageSize, bas - Height(apInches), bas, ppiX, ppiY), false, ppiX,
                  ppiY, pageNumber, pageCount);
}

// ---- document

TApPageList::TApPageList(TApPaperMeasures* paper)
    : m_resources(std::make_unique<TApResourceTable>()), m_canvas(std::make_unique<TApCanvas>(*this)),
      m_paper(paper ? *paper : m_noPrinter), m_margins(std::make_unique<TApMargins>(m_paper)) {
    m_header.OnChange = [this] { bandeChangee(); };
    m_footer.OnChange = [this] { bandeChangee(); };
    m_resources->MemoList.OnNeedRichEdit = [this](std::unique_ptr<TApRichEdit>& richEdit) {
        if (Events.OnNeedRichEdit)
            Events.OnNeedRichEdit(richEdit);
    };
    m_margins->OnChange = [this] {
        if (!IsUpdating() && Events.OnMarginsChanged)
            Events.OnMarginsChanged();
    };
    calculerTailleParDefaut();
}

TApPageList::~TApPageList() {
    Events = {};
    Clear(true, true);
}

void TApPageList::contenuChange() {
    if (!IsUpdating() && Events.OnContentChanged)
        Events.OnContentChanged();
}

void TApPageList::pagesChangees() {
    if (!IsUpdating() && Events.OnPagesChanged)
        Events.OnPagesChanged();
}

void TApPageList::bandeChangee() {
    if (!IsUpdating() && Events.OnHeaderFooterChanged)
        Events.OnHeaderFooterChanged();
}

void TApPageList::calculerTailleParDefaut() {
    if (m_paperSize == Custom)
        return;
    m_defaultSize = GetPaperSizeInches(m_paperSize);
    if (m_orientation == apLandscape)
        SwapRealValues(m_defaultSize.Width, m_defaultSize.Height);
}

TApPage* TApPageList::NewPage() {
    auto page = std::make_unique<TApPage>(this);
    page->SetOrientation(m_orientation);
    calculerTailleParDefaut();
    page->SetPageSize(m_defaultSize.Width, m_defaultSize.Height);
    page->OnContentChange = [this] { contenuChange(); };
    page->OnOrientationChange = [this] { contenuChange(); };
    m_pages.push_back(std::move(page));
    pagesChangees();
    contenuChange();
    SetCurrentPage(Count());
    if (Events.OnNewPage)
        Events.OnNewPage();
    return m_pages.back().get();
}

void TApPageList::Clear(bool noFirstPage, bool clearResources) {
    m_pages.clear();
    if (clearResources)
        m_resources->Clear();
    m_currentPage = 0;
    if (!noFirstPage) {
        m_currentPage = 1;
        NewPage();
    }
    if (Events.OnCleared)
        Events.OnCleared();
}

void TApPageList::EndUpdate() {
    if (m_updating == 0)
        return;
    if (--m_updating == 0) {
        pagesChangees();
        contenuChange();
    }
}

void TApPageList::SetCurrentPage(int n) {
    if (n == m_currentPage || n < 1 || n > Count())
        return;
    m_currentPage = n;
    if (Events.OnCurrentPageChanged)
        Events.OnCurrentPageChanged();
}

void TApPageList::SetOrientation(TApOrientation orientation) {
    BeginUpdate();
    for (auto& page : m_pages)
        page->SetOrientation(orientation);
    m_orientation = orientation;
    if (!m_pages.empty())
        m_defaultSize = m_pages.front()->PageSize(apInches);
    EndUpdate();
    if (Events.OnOrientationChanged)
        Events.OnOrientationChanged();
}

void TApPageList::SetPaperSize(TApPaperSize paperSize) {
    if (paperSize == m_paperSize)
        return;
    BeginUpdate();
    m_paperSize = paperSize;
    calculerTailleParDefaut();
    for (auto& page : m_pages)
        page->SetPageSize(m_defaultSize.Width, m_defaultSize.Height);
    EndUpdate();
    if (Events.OnPaperSizeChanged)
        Events.OnPaperSizeChanged();
}

TApBaseObject* TApPageList::AddObject(std::unique_ptr<TApBaseObject> objet, TApCoordsRelative origin) {
    if (m_currentPage < 1)
        NewPage(); // a document always draws on a page
    switch (origin) {
    case apFromPage:
        break;
    case apFromPrinterMargins: {
        const TApRealRect decalages = m_paper.OffsetsInches(m_orientation);
        objet->MoveBy(apInches, decalages.Left, decalages.Top);
        break;
    }
    case apFromUserMargins:
        objet->MoveBy(apInches, m_margins->Left.AsInches(), m_margins->Top.AsInches());
        break;
    case apFromHeaderLine:
        objet->MoveBy(apInches, m_margins->Left.AsInches(),
                      m_margins->Top.AsInches() + m_header.Height(apInches));
        break;
    }
    if (auto* visible = dynamic_cast<TApVisibleObject*>(objet.get()))
        visible->OnReorder = [this](TApVisibleObject* o, int how) { ChangeZOrder(o, how); };
    return GetPage(m_currentPage)->AddObject(std::move(objet));
}

TApValueRect& TApPageList::HeaderRect() {
    const TApRealSize page = GetPage(m_currentPage)->PageSize(apInches);
    const long double haut = m_margins->Top.AsInches();
    m_rectangle.setAsRealRect({m_margins->Left.AsInches(), haut, page.Width - m_margins->Right.AsInches(),
                               haut + m_header.Height(apInches)});
    return m_rectangle;
}

TApValueRect& TApPageList::FooterRect() {
    const TApRealSize page = GetPage(m_currentPage)->PageSize(apInches);
    const long double bas = page.Height - m_margins->Bottom.AsInches();
    m_rectangle.setAsRealRect({m_margins->Left.AsInches(), bas - m_footer.Height(apInches),
                               page.Width - m_margins->Right.AsInches(), bas});
    return m_rectangle;
}

void TApPageList::ChangeZOrder(TApBaseObject* objet, int how) {
    TApPage* page = GetPage(m_currentPage);
    TApBaseObjectList& objets = page->Objects();
    const int i = objets.IndexOf(objet);
    if (i < 0)
        return;
    static const int aucun = -1;
    const int cible = how == 0   ? objets.Count() - 1
                      : how == 1 ? i + 1
                      : how == 2 ? i - 1
                      : how == 3 ? 0
                                 : aucun;
    if (cible != aucun)
        objets.Move(i, cible);
    if (page->OnContentChange)
        page->OnContentChange();
}
