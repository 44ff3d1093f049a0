#pragma once

#include "preview/ApTypes.h"

#include <functional>

// One length, held in inches, that tells its owner when it changes.
class TApValue {
public:
    using Notification = std::function<void(TApValue&)>;

    explicit TApValue(Notification onChange = {});
    TApValue(long double value, TApMeasurement measurement);
    virtual ~TApValue() = default;
    TApValue(const TApValue&) = delete;
    TApValue& operator=(const TApValue&) = delete;

    long double AsInches() const { return m_inches; }
    void setAsInches(long double inches);
    void SetAs(TApMeasurement measurement, long double value);
    void SetAsMillimeters(long double value);
    void SetAsTwips(int twips);
    void SetFromPixels(int resolution, int pixels);
    long double GetAs(TApMeasurement measurement) const;
    int AsPixels(int resolution) const;
    int AsTwips() const;
    void Assign(const TApValue& source);

    Notification OnChange;

private:
    long double m_inches = 0;
};

// Two lengths: a size (Width, Height) or a point (X, Y).
class TApCustomValueSize {
public:
    using Notification = std::function<void(TApCustomValueSize&)>;

    explicit TApCustomValueSize(Notification onChange = {});
    virtual ~TApCustomValueSize() = default;
    TApCustomValueSize(const TApCustomValueSize&) = delete;
    TApCustomValueSize& operator=(const TApCustomValueSize&) = delete;

    // Only a size can be assigned: a point as source raises the assignment error.
    void Assign(const TApCustomValueSize& source);

    Notification OnChange;

protected:
    TApValue m_premier;
    TApValue m_second;
};

class TApValueSize : public TApCustomValueSize {
public:
    using TApCustomValueSize::TApCustomValueSize;
    TApValue& Width() { return m_premier; }
    TApValue& Height() { return m_second; }
    const TApValue& Width() const { return m_premier; }
    const TApValue& Height() const { return m_second; }
};

class TApValuePoint : public TApCustomValueSize {
public:
    using TApCustomValueSize::TApCustomValueSize;
    TApValue& X() { return m_premier; }
    TApValue& Y() { return m_second; }
    const TApValue& X() const { return m_premier; }
    const TApValue& Y() const { return m_second; }
};

class TApValueRect {
public:
    TApValuePoint& TopLeft() { return m_topLeft; }
    TApValuePoint& BottomRight() { return m_bottomRight; }
    // 1 Left, 2 Top, 3 Right, 4 Bottom; any other index has no value.
    TApValue* Value(int index);
    TApRealRect AsRealRect() const;
    void setAsRealRect(const TApRealRect& rect);

private:
    TApValuePoint m_topLeft;
    TApValuePoint m_bottomRight;
};

// A page as the device that prints it measures it, in its pixels, portrait: the paper, its
// unprintable margins and the resolution. As built, an A4 page at 300 dots per inch: what is taken
// when there is no usable printer.
struct TApPaperPixels {
    int PaperWidth = 2481, PaperHeight = 3507;
    int PrintableWidth = 2358, PrintableHeight = 3407;
    int OffsetLeft = 65, OffsetTop = 50, OffsetRight = 58, OffsetBottom = 50;
    int ResolutionX = 300, ResolutionY = 300;

    // The unprintable margins (left, top, right, bottom) for an orientation.
    TRect Offsets(TApOrientation orientation) const;
};

// What a document and its margins read of the paper they are printed on. As such, the A4 page of
// TApPaperPixels and no printer: the paper of a document that nothing prints. The printer's
// measurements (TApPrinterInfo, which the preview hands its document) read the real one.
class TApPaperMeasures {
public:
    virtual ~TApPaperMeasures() = default;

    virtual bool IsAvailable() const;
    // Unprintable margins (left, top, right, bottom) in inches for an orientation.
    virtual TApRealRect OffsetsInches(TApOrientation orientation);
    virtual long double PageWidthInches();
    virtual long double PageHeightInches();
};

class QPainter;

// The user margins of a document, with their outlines in the preview.
class TApMargins {
public:
    explicit TApMargins(TApPaperMeasures& paper);
    TApMargins(const TApMargins&) = delete;
    TApMargins& operator=(const TApMargins&) = delete;

    TApValue Left, Top, Right, Bottom; // 0.5 inch each
    bool ClipMargins = false;
    void setClipMargins(bool value);
    const TPen& Pen() const { return m_pen; }
    void setPen(const TPen& pen);
    const TPen& PrinterMarginPen() const { return m_printerMarginPen; }
    void setPrinterMarginPen(const TPen& pen);
    bool ShowPrinterMargins = false;
    void setShowPrinterMargins(bool value);
    bool Visible = false;
    void setVisible(bool value);
    bool UsePrinterMargins = false;
    std::function<void()> OnChange;

    void Assign(const TApMargins& source);
    // The margins' rectangle on a page, in device pixels.
    TRect MarginRect(const TApRealSize& pageSize, TApOrientation orientation, int ppi);
    void ClipToMargins(const TApRealSize& pageSize, TApOrientation orientation, int ppi, QPainter& canvas);
    void DrawMargins(const TApRealSize& pageSize, TApOrientation orientation, int ppi, QPainter& canvas);

private:
    void changement();

    TApPaperMeasures& m_paper;
    TPen m_pen{clSilver, 1, psDot, pmCopy};
    TPen m_printerMarginPen{clSilver, 1, psDot, pmCopy};
};

// The four margins read and written in one unit.
class TApMarginValues {
public:
    explicit TApMarginValues(TApMargins& margins) : m_margins(margins) {}
    TApMeasurement ValueMeasurement = apInches;
    float Left() const { return float(m_margins.Left.GetAs(ValueMeasurement)); }
    float Top() const { return float(m_margins.Top.GetAs(ValueMeasurement)); }
    float Right() const { return float(m_margins.Right.GetAs(ValueMeasurement)); }
    float Bottom() const { return float(m_margins.Bottom.GetAs(ValueMeasurement)); }
    void setLeft(float value) { m_margins.Left.SetAs(ValueMeasurement, value); }
    void setTop(float value) { m_margins.Top.SetAs(ValueMeasurement, value); }
    void setRight(float value) { m_margins.Right.SetAs(ValueMeasurement, value); }
    void setBottom(float value) { m_margins.Bottom.SetAs(ValueMeasurement, value); }

private:
    TApMargins& m_margins;
};
