#pragma once

#include "preview/ApClasses.h"
#include "preview/ApResource.h"
#include "preview/ApTypes.h"
#include "preview/Graphic.h"

#include <QStringList>

#include <optional>

class TApBaseObject;
class TApPageList;

// The drawing interface of a document. A call paints nothing: it records one page object on the
// current page with a copy of the pen, brush and font of the moment; pages are painted later, on
// the preview or a printer. By default lengths are millimetres from the paper's top-left corner.
class TApCanvas {
public:
    explicit TApCanvas(TApPageList& owner);
    TApCanvas(const TApCanvas&) = delete;
    TApCanvas& operator=(const TApCanvas&) = delete;

    TPen Pen;
    TBrush Brush{clWhite, bsClear};
    TFont Font;
    quint32 CopyMode = 0xCC0020;
    bool WordBreak = true;
    TApMeasurement DefaultMeasurement = apMillimeters;
    TApCoordsRelative CoordsRelativeTo = apFromPage;
    TApValue TextBoxPadding{1.0L, apMillimeters};
    bool CompareGraphics() const;
    void setCompareGraphics(bool value);
    TApBaseObject* LastObject() const { return m_lastObject; }
    TApRealPoint PenPosition; // inches

    void MoveTo(long double x, long double y);
    void MoveTo(long double x, long double y, TApMeasurement measurement);
    void LineTo(long double x, long double y);
    void LineTo(long double x, long double y, TApMeasurement measurement);
    void Line(long double x1, long double y1, long double x2, long double y2);
    void Line(long double x1, long double y1, long double x2, long double y2, TApMeasurement measurement);
    void Rectangle(long double left, long double top, long double right, long double bottom);
    void Rectangle(long double left, long double top, long double right, long double bottom,
                   TApMeasurement measurement);
    void TextOut(long double x, long double y, const QString& text, TApMeasurement measurement);
    // With a clip rectangle (Left, Top, Right, Bottom) or none, and an angle in degrees.
    void TextOut(const std::optional<TApRealRect>& clip, const QString& text, long double x, long double y,
                 long double angle, TApMeasurement measurement);
    void TextOutCenter(long double x, long double y, const QString& text);
    void TextOutCenter(long double x, long double y, const QString& text, TApMeasurement measurement);
    void TextOutRight(long double x, long double y, const QString& text, TApMeasurement measurement);
    // A Bottom of exactly 0 makes the box as tall as its text.
    void TextBox(long double left, long double top, long double right, long double bottom,
                 const QString& text, TAlignment alignment, TApVertAlignment vertAlignment,
                 TApMeasurement measurement);
    void TextBox(long double left, long double top, long double right, long double bottom,
                 const QString& text, TAlignment alignment, long double padding,
                 TApVertAlignment vertAlignment, TApMeasurement measurement);
    // The picture at its size at 96 pixels per inch, times the scale.
    void Draw(long double x, long double y, const TGraphic& graphic, long double scale,
              TApMeasurement measurement);
    void StretchDraw(long double left, long double top, long double right, long double bottom,
                     const TGraphic& graphic, TApMeasurement measurement);
    void ClipRect(long double left, long double top, long double right, long double bottom,
                  TApMeasurement measurement);
    void RemoveClip();

    // Measured on device-independent references, so layouts are the same on screen and paper.
    const TApValue& TextWidth(const QString& text);
    long double TextBoxHeight(const QString& text, long double width, TApMeasurement measurement);
    long double TextBoxHeight(const QString& text, TApMeasurement measurement, long double width,
                              long double padding);
    // How a text box of that width lays its lines out when drawn: the width it leaves them (less
    // the padding, to the mapper's pixel), a line's width as the mapper measures it, and the lines
    // it breaks the text into.
    long double TextBoxLineSpace(long double width, TApMeasurement measurement);
    long double TextLineWidth(const QString& text, TApMeasurement measurement);
    // The height of one of its lines, to the mapper's pixel.
    long double TextLineHeight(TApMeasurement measurement);
    QStringList TextBoxLines(const QString& text, long double width, TApMeasurement measurement);
    const TApValueSize& GraphicSize(const TGraphic& graphic);
    const TApValue& GraphicWidth(const TGraphic& graphic);
    const TApValue& GraphicHeight(const TGraphic& graphic);

private:
    TApBaseObject* enregistrer(std::unique_ptr<TApBaseObject> objet);
    TApPen& crayon();
    TApBrush& brosse();
    TApFont& police();

    TApPageList& m_owner;
    TApBaseObject* m_lastObject = nullptr;
    long double m_textAngle = 0;
    TApValueSize m_size;
    TApValue m_value;
    TApPen m_scratchPen;
    TApBrush m_scratchBrush;
    TApFont m_scratchFont;
};
