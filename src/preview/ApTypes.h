#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <cfloat>
#include <cstdint>
#include <stdexcept>

// Every length of the library is held in inches with the full precision of the x87 extended type,
// as the layouts were computed with it: the last bits of a conversion decide some roundings.
static_assert(LDBL_MANT_DIG == 64, "the print-preview library needs 80-bit long double lengths");

enum TApMeasurement { apUnits, apPixels, apMillimeters, apCentimeters, apInches, apTwips };
enum TApCoordsRelative { apFromPage, apFromPrinterMargins, apFromUserMargins, apFromHeaderLine };
enum TApDitherType { apNone, apCourse, apFine, apLineArt, apGrayScale };
enum TApDuplexType { apSimplex, apHorzDuplex, apVertDuplex };
enum TApGridStyle { apNoGrid, apDots, apLines };
enum TApOrientation { apPortrait, apLandscape };
enum TApPagesPerSheet { apOnePage, apTwoPage, apFourPage };
enum TApPrintColor { apColor, apMonochrome };
enum TApPrintQuality { apDraft, apLow, apMedium, apHigh };
enum TApVertAlignment { apTop, apMiddle, apBottom };
enum TApZoomStyle { apFixedZoom, apVariableZoom };
enum TApPaperSize {
    A3,
    A4,
    A5,
    A6,
    B5,
    C5,
    Legal,
    Letter,
    Custom,
    B4,
    Envelope_09,
    Envelope_10,
    Envelope_11,
    Envelope_12,
    Envelope_14,
    Tabloid,
    Ledger,
    Executive
};

// Text alignment of text boxes and captions: 0 left, 1 right, 2 centre.
enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };

// Colours keep the Windows layout $00BBGGRR; clNone means "no colour" (clear pen or brush).
using TColor = quint32;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
QColor couleurQt(TColor couleur);
TColor couleurWindows(const QColor& couleur);

enum TPenStyle : quint8 { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode : quint8 {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
enum TBrushStyle : quint8 {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
enum TFontStyle : quint8 { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = quint8;

// The pen, brush and font that the callers of the canvas set; the canvas copies them into shared
// resources at each drawing call. Defaults are those of a fresh device canvas.
struct TPen {
    TColor Color = clBlack;
    int Width = 1; // quarter points once recorded
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    bool operator==(const TPen&) const = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    bool operator==(const TBrush&) const = default;
};

struct TFont {
    QString Name = QStringLiteral("Arial");
    int Size = 10; // points
    TFontStyles Style = 0;
    TColor Color = clBlack;
    quint8 Charset = 1;
    bool operator==(const TFont&) const = default;
};

struct TApRealPoint {
    long double X = 0, Y = 0;
};
struct TApRealSize {
    long double Width = 0, Height = 0;
};
struct TApRealRect {
    long double Left = 0, Top = 0, Right = 0, Bottom = 0;
};
struct TApRectCorners {
    QPoint TopLeft, TopRight, BottomLeft, BottomRight;
};

// A device rectangle as the platform holds it: right and bottom edges are coordinates, not sizes.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
    QRect versQt() const { return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)); }
};

// The one rounding of the library: to nearest, halves to the even neighbour.
qint64 arrondir(long double valeur);

TApRealPoint MakeRealPoint(long double x, long double y);
TApRealSize MakeRealSize(long double width, long double height);
TApRealRect MakeRealRect(long double left, long double top, long double right, long double bottom);
void OffsetRealRect(TApRealRect& rect, long double dx, long double dy);
TRect ScaleRect(const TRect& rect, long double factor);
TApRectCorners RectToCorners(const TRect& rect);
TRect CornersToRect(const TApRectCorners& corners);

// The errors the library raises where the class library raised one: a value of the wrong class
// assigned, a stored value that is no number, a stream that ends too soon.
class EApErreur : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
