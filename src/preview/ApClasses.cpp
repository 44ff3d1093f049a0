#include "preview/ApClasses.h"

#include "preview/ApFuncs.h"
#include "preview/ApResource.h"

#include <QPainter>

TApValue::TApValue(Notification onChange) : OnChange(std::move(onChange)) {}

TApValue::TApValue(long double value, TApMeasurement measurement)
    : m_inches(ConvertValue(value, measurement, apInches)) {}

void TApValue::setAsInches(long double inches) {
    if (inches == m_inches)
        return;
    m_inches = inches;
    if (OnChange)
        OnChange(*this);
}

void TApValue::SetAs(TApMeasurement measurement, long double value) {
    setAsInches(ConvertValue(value, measurement, apInches));
}

void TApValue::SetAsMillimeters(long double value) {
    SetAs(apMillimeters, value);
}

void TApValue::SetAsTwips(int twips) {
    setAsInches(static_cast<long double>(twips) / 1440);
}

void TApValue::SetFromPixels(int resolution, int pixels) {
    setAsInches(static_cast<long double>(pixels) / resolution);
}

long double TApValue::GetAs(TApMeasurement measurement) const {
    return ConvertValue(m_inches, apInches, measurement);
}

int TApValue::AsPixels(int resolution) const {
    return int(arrondir(m_inches * resolution));
}

int TApValue::AsTwips() const {
    return int(arrondir(m_inches * 1440));
}

void TApValue::Assign(const TApValue& source) {
    m_inches = source.m_inches;
    if (OnChange)
        OnChange(*this);
}

TApCustomValueSize::TApCustomValueSize(Notification onChange)
    : OnChange(std::move(onChange)), m_premier([this](TApValue&) {
          if (OnChange)
              OnChange(*this);
      }),
      m_second([this](TApValue&) {
          if (OnChange)
              OnChange(*this);
      }) {}

void TApCustomValueSize::Assign(const TApCustomValueSize& source) {
    if (!dynamic_cast<const TApValueSize*>(&source))
        throw EApErreur("Cannot assign a TApValuePoint to a TApCustomValueSize");
    m_second.setAsInches(source.m_second.AsInches());
    m_premier.setAsInches(source.m_premier.AsInches());
}

TApValue* TApValueRect::Value(int index) {
    switch (index) {
    case 1:
        return &m_topLeft.X();
    case 2:
        return &m_topLeft.Y();
    case 3:
        return &m_bottomRight.X();
    case 4:
        return &m_bottomRight.Y();
    default:
        return nullptr;
    }
}

TApRealRect TApValueRect::AsRealRect() const {
    return {m_topLeft.X().AsInches(), m_topLeft.Y().AsInches(), m_bottomRight.X().AsInches(),
            m_bottomRight.Y().AsInches()};
}

void TApValueRect::setAsRealRect(const TApRealRect& rect) {
    m_topLeft.X().setAsInches(rect.Left);
    m_topLeft.Y().setAsInches(rect.Top);
    m_bottomRight.X().setAsInches(rect.Right);
    m_bottomRight.Y().setAsInches(rect.Bottom);
}

// ---- paper

TRect TApPaperPixels::Offsets(TApOrientation orientation) const {
    if (orientation == apLandscape)
        return {OffsetTop, OffsetRight, OffsetBottom, OffsetLeft};
    return {OffsetLeft, OffsetTop, OffsetRight, OffsetBottom};
}

bool TApPaperMeasures::IsAvailable() const {
    return false;
}

TApRealRect TApPaperMeasures::OffsetsInches(TApOrientation orientation) {
    const TApPaperPixels a4;
    const TRect o = a4.Offsets(orientation);
    const long double x = a4.ResolutionX, y = a4.ResolutionY;
    return {o.Left / x, o.Top / y, o.Right / x, o.Bottom / y};
}

long double TApPaperMeasures::PageWidthInches() {
    const TApPaperPixels a4;
    return static_cast<long double>(a4.PaperWidth) / a4.ResolutionX;
}

long double TApPaperMeasures::PageHeightInches() {
    const TApPaperPixels a4;
    return static_cast<long double>(a4.PaperHeight) / a4.ResolutionY;
}

// ---- margins

TApMargins::TApMargins(TApPaperMeasures& paper)
    : Left([this](TApValue&) { changement(); }), Top([this](TApValue&) { changement(); }),
      Right([this](TApValue&) { changement(); }), Bottom([this](TApValue&) { changement(); }),
      m_paper(paper) {
    for (TApValue* marge : {&Left, &Top, &Right, &Bottom}) {
        auto rappel = std::move(marge->OnChange);
        marge->OnChange = {};
        marge->setAsInches(0.5L);
        marge->OnChange = std::move(rappel);
    }
}

void TApMargins::changement() {
    if (OnChange)
        OnChange();
}

void TApMargins::setClipMargins(bool value) {
    if (value == ClipMargins)
        return;
    ClipMargins = value;
    changement();
}

void TApMargins::setPen(const TPen& pen) {
    m_pen = pen;
    changement();
}

void TApMargins::setPrinterMarginPen(const TPen& pen) {
    m_printerMarginPen = pen;
    changement();
}

void TApMargins::setShowPrinterMargins(bool value) {
    if (value == ShowPrinterMargins)
        return;
    ShowPrinterMargins = value;
    changement();
}

void TApMargins::setVisible(bool value) {
    if (value == Visible)
        return;
    Visible = value;
    changement();
}

void TApMargins::Assign(const TApMargins& source) {
    Left.Assign(source.Left);
    Top.Assign(source.Top);
    Right.Assign(source.Right);
    Bottom.Assign(source.Bottom);
    setPen(source.m_pen);
    setPrinterMarginPen(source.m_printerMarginPen);
    ShowPrinterMargins = source.ShowPrinterMargins;
    Visible = source.Visible;
    changement();
}

TRect TApMargins::MarginRect(const TApRealSize& pageSize, TApOrientation orientation, int ppi) {
    if (UsePrinterMargins) {
        const TApRealRect decalages = m_paper.OffsetsInches(orientation);
        Left.setAsInches(decalages.Left);
        Top.setAsInches(decalages.Top);
        Right.setAsInches(decalages.Right);
        Bottom.setAsInches(decalages.Bottom);
    }
    return {int(arrondir(Left.AsInches() * ppi)), int(arrondir(Top.AsInches() * ppi)),
            int(arrondir((pageSize.Width - Right.AsInches()) * ppi)),
            int(arrondir((pageSize.Height - Bottom.AsInches()) * ppi))};
}

void TApMargins::ClipToMargins(const TApRealSize& pageSize, TApOrientation orientation, int ppi,
                               QPainter& canvas) {
    const TRect zone = MarginRect(pageSize, orientation, ppi);
    if (ClipMargins)
        canvas.setClipRect(zone.versQt(), Qt::ReplaceClip);
}

void TApMargins::DrawMargins(const TApRealSize& pageSize, TApOrientation orientation, int ppi,
                             QPainter& canvas) {
    if (!Visible)
        return;
    TApPen crayon;
    crayon.Assign(m_pen);
    crayon.ApplyTo(canvas, ppi);
    canvas.setBrush(Qt::NoBrush);
    DrawRectOutline(canvas, MarginRect(pageSize, orientation, ppi));
    if (!m_paper.IsAvailable() || !ShowPrinterMargins)
        return;
    crayon.Assign(m_printerMarginPen);
    crayon.ApplyTo(canvas, ppi);
    // The printer's paper, taken the other way round for a landscape page.
    long double largeur = m_paper.PageWidthInches(), hauteur = m_paper.PageHeightInches();
    if (orientation == apLandscape && largeur < hauteur)
        SwapRealValues(largeur, hauteur);
    const TApRealRect d = m_paper.OffsetsInches(orientation);
    DrawRectOutline(canvas,
                    {int(arrondir(d.Left * ppi)), int(arrondir(d.Top * ppi)),
                     int(arrondir((largeur - d.Right) * ppi)), int(arrondir((hauteur - d.Bottom) * ppi))});
}
