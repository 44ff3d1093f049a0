#include "preview/ApObjects.h"

#include "preview/ApConst.h"
#include "preview/ApFontMapper.h"
#include "preview/ApFuncs.h"
#include "preview/ApResource.h"
#include "preview/ApStream.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPicture>

namespace {

int pixels(long double inches, int ppi) {
    return int(arrondir(inches * ppi));
}

TRect rectangleDevice(const TApRealRect& r, int ppiX, int ppiY) {
    return {pixels(r.Left, ppiX), pixels(r.Top, ppiY), pixels(r.Right, ppiX), pixels(r.Bottom, ppiY)};
}

const TApRealRect aucunClip{-1, -1, -1, -1};

} // namespace

// ---- base

void TApBaseObject::Changed() {
    if (!NotificationSuppressed && OnChange)
        OnChange();
}

void TApBaseObject::Draw(QPainter&, const TApPageDrawInfo&) {}

void TApBaseObject::MoveBy(TApMeasurement, long double, long double) {}

void TApBaseObject::LoadFromValueList(const TApValueList& list) {
    UserInteger = list.ReadInteger(QStringLiteral("UI"), -1);
}

void TApBaseObject::SaveToValueList(TApValueList& list) const {
    list.Strings() << QString() << QString();
    list.WriteInteger(QStringLiteral("ID"), ObjectType());
    list.WriteInteger(QStringLiteral("UI"), UserInteger);
}

void TApBaseObject::LoadFromStream(QIODevice& stream) {
    TApValueList list;
    list.LoadFromStream(stream);
    LoadFromValueList(list);
}

void TApBaseObject::SaveToStream(QIODevice& stream) const {
    TApWriter(stream).WriteInteger(ObjectType());
    TApValueList list;
    SaveToValueList(list);
    list.SaveToStream(stream);
}

TRect TApVisibleObject::BoundsRect(const TApPageDrawInfo& info) {
    QPicture trace;
    QPainter peintre(&trace);
    Draw(peintre, info);
    peintre.end();
    const QRect b = trace.boundingRect();
    return {b.left(), b.top(), b.right() + 1, b.bottom() + 1};
}

// ---- pens and brushes

void TApOutlineShape::setPen(const TApPen& pen) {
    if (!m_pen) {
        m_pen = m_table.PenList.AddPen(pen);
        return;
    }
    TApPen copie;
    copie.Assign(pen);
    m_table.PenList.Release(m_pen);
    m_pen = m_table.PenList.AddPen(copie);
    Changed();
}

void TApOutlineShape::Draw(QPainter& canvas, const TApPageDrawInfo& info) {
    if (m_pen)
        m_pen->ApplyTo(canvas, info.PixelsPerInchX);
}

void TApOutlineShape::LoadFromValueList(const TApValueList& list) {
    TApVisibleObject::LoadFromValueList(list);
    m_pen = m_table.PenList.GetPen(list.ReadInteger(QStringLiteral("P"), -1));
}

void TApOutlineShape::SaveToValueList(TApValueList& list) const {
    TApVisibleObject::SaveToValueList(list);
    if (m_pen)
        list.WriteInteger(QStringLiteral("P"), m_table.PenList.IndexOf(m_pen));
}

void TApSolidShape::setBrush(const TApBrush& brush) {
    if (!m_brush) {
        m_brush = m_table.BrushList.AddBrush(brush);
        return;
    }
    TApBrush copie;
    copie.Assign(&brush);
    m_table.BrushList.Release(m_brush);
    m_brush = m_table.BrushList.AddBrush(copie);
    Changed();
}

void TApSolidShape::Draw(QPainter& canvas, const TApPageDrawInfo& info) {
    TApOutlineShape::Draw(canvas, info);
    if (m_brush)
        m_brush->ApplyTo(canvas);
}

void TApSolidShape::LoadFromValueList(const TApValueList& list) {
    TApOutlineShape::LoadFromValueList(list);
    m_brush = m_table.BrushList.GetBrush(list.ReadInteger(QStringLiteral("B"), -1));
}

void TApSolidShape::SaveToValueList(TApValueList& list) const {
    TApOutlineShape::SaveToValueList(list);
    if (m_brush)
        list.WriteInteger(QStringLiteral("B"), m_table.BrushList.IndexOf(m_brush));
}

// ---- rectangle of the shapes

long double TApBaseSolidShape::Left(TApMeasurement m) const {
    return ConvertValue(m_rect.Left, apInches, m);
}

long double TApBaseSolidShape::Top(TApMeasurement m) const {
    return ConvertValue(m_rect.Top, apInches, m);
}

long double TApBaseSolidShape::Right(TApMeasurement m) const {
    return ConvertValue(m_rect.Right, apInches, m);
}

long double TApBaseSolidShape::Bottom(TApMeasurement m) const {
    return ConvertValue(m_rect.Bottom, apInches, m);
}

void TApBaseSolidShape::setLeft(TApMeasurement m, long double value) {
    m_rect.Left = ConvertValue(value, m, apInches);
    Changed();
}

void TApBaseSolidShape::setTop(TApMeasurement m, long double value) {
    m_rect.Top = ConvertValue(value, m, apInches);
    Changed();
}

void TApBaseSolidShape::setRight(TApMeasurement m, long double value) {
    m_rect.Right = ConvertValue(value, m, apInches);
    Changed();
}

void TApBaseSolidShape::setBottom(TApMeasurement m, long double value) {
    m_rect.Bottom = ConvertValue(value, m, apInches);
    Changed();
}

void TApBaseSolidShape::setRect(TApMeasurement m, long double left, long double top, long double right,
                                long double bottom) {
    m_rect = ConvertRealRect({left, top, right, bottom}, m, apInches);
    Changed();
}

TApRealRect TApBaseSolidShape::Rect(TApMeasurement m) const {
    return ConvertRealRect(m_rect, apInches, m);
}

TRect TApBaseSolidShape::DeviceRect(int ppiX, int ppiY) const {
    return rectangleDevice(m_rect, ppiX, ppiY);
}

void TApBaseSolidShape::MoveBy(TApMeasurement measurement, long double dx, long double dy) {
    OffsetRealRect(m_rect, ConvertValue(dx, measurement, apInches), ConvertValue(dy, measurement, apInches));
    Changed();
}

void TApSimpleSolidShape::LoadFromValueList(const TApValueList& list) {
    TApBaseSolidShape::LoadFromValueList(list);
    m_rect = list.ReadRect(QStringLiteral("XY"), {});
}

void TApSimpleSolidShape::SaveToValueList(TApValueList& list) const {
    TApBaseSolidShape::SaveToValueList(list);
    list.WriteRect(QStringLiteral("XY"), m_rect);
}

// ---- lines, rectangles, pictures

void TApLineObject::Draw(QPainter& canvas, const TApPageDrawInfo& info) {
    TApSolidShape::Draw(canvas, info);
    const TRect r = DeviceRect(info.PixelsPerInchX, info.PixelsPerInchY);
    canvas.drawLine(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
}

TRect TApLineObject::BoundsRect(const TApPageDrawInfo& info) {
    const TRect r = DeviceRect(info.PixelsPerInchX, info.PixelsPerInchY);
    return {r.Left - 3, r.Top - 3, r.Right + 3, r.Bottom + 3};
}

void TApRectangleShape::Draw(QPainter& canvas, const TApPageDrawInfo& info) {
    TApSolidShape::Draw(canvas, info);
    DrawRectOutline(canvas, DeviceRect(info.PixelsPerInchX, info.PixelsPerInchY));
}

void TApGraphicObject::setGraphic(const TGraphic& graphic) {
    if (graphic.genre() == TGraphic::Icon)
        m_graphic = m_table.GraphicList.AddGraphic(IconToBitmap(graphic));
    else if (graphic.genre() == TGraphic::Autre)
        m_graphic = m_table.GraphicList.AddGraphic(GraphicToJpeg(graphic));
    else
        m_graphic = m_table.GraphicList.AddGraphic(graphic);
    if (m_graphic && m_graphic->genre() == TGraphic::Bitmap)
        PixelFormat = m_graphic->PixelFormat();
}

void TApGraphicObject::Draw(QPainter& canvas, const TApPageDrawInfo& info) {
    if (!m_graphic)
        return;
    const TRect r = DeviceRect(info.PixelsPerInchX, info.PixelsPerInchY);
    if (m_graphic->genre() != TGraphic::Metafile) {
        // Bitmaps keep their own depth and JPEG images their full colour on every device.
        StretchDrawDIB(canvas, r, m_graphic->image(), CopyMode);
        return;
    }
    if (m_graphic->Empty())
        return;
    canvas.save();
    canvas.translate(r.Left, r.Top);
    canvas.scale(qreal(RectWidth(r)) / m_graphic->Width(), qreal(RectHeight(r)) / m_graphic->Height());
    canvas.drawPicture(0, 0, m_graphic->dessin());
    canvas.restore();
}

void TApGraphicObject::LoadFromValueList(const TApValueList& list) {
    TApSimpleSolidShape::LoadFromValueList(list);
    CopyMode = quint32(list.ReadInteger(QStringLiteral("CM"), 0xCC0020));
    PixelFormat = TPixelFormat(list.ReadInteger(QStringLiteral("PF"), pf8bit));
    m_graphic = m_table.GraphicList.GetGraphic(list.ReadInteger(QStringLiteral("G"), -1));
}

void TApGraphicObject::SaveToValueList(TApValueList& list) const {
    TApSimpleSolidShape::SaveToValueList(list);
    list.WriteInteger(QStringLiteral("CM"), int(CopyMode));
    list.WriteByteValue(QStringLiteral("PF"), PixelFormat);
    list.WriteInteger(QStringLiteral("G"), m_table.GraphicList.IndexOf(m_graphic));
}

// ---- texts

void TApBaseTextObject::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    Changed();
}

TApRealRect TApBaseTextObject::ClipRect(TApMeasurement m) const {
    return hasClipRect() ? ConvertRealRect(m_clip, apInches, m) : aucunClip;
}

void TApBaseTextObject::setClipRect(TApMeasurement m, const TApRealRect& rect) {
    const TApRealRect pouces =
        RealRectsEqual(rect, aucunClip) ? aucunClip : ConvertRealRect(rect, m, apInches);
    if (RealRectsEqual(pouces, m_clip))
        return;
    m_clip = pouces;
    Changed();
}

bool TApBaseTextObject::hasClipRect() const {
    return !RealRectsEqual(m_clip, aucunClip);
}

void TApBaseTextObject::setFont(const TApFont& font) {
    if (!m_font) {
        m_font = m_table.FontList.AddFont(font);
        return;
    }
    TApFont copie;
    copie.Assign(font);
    m_table.FontList.Release(m_font);
    m_font = m_table.FontList.AddFont(copie);
    Changed();
}

void TApBaseTextObject::Draw(QPainter& canvas, const TApPageDrawInfo& info) {
    TApSolidShape::Draw(canvas, info);
    if (m_font)
        canvas.setFont(m_font->ApplyTo(info.PixelsPerInchX));
}

QString TApBaseTextObject::textePeint(const TApPageDrawInfo& info) const {
    return ReplaceCaptionTokens(m_text, info.PageNumber, info.PageCount, CaptionDateFormat,
                                CaptionTimeFormat);
}

void TApBaseTextObject::LoadFromValueList(const TApValueList& list) {
    TApSolidShape::LoadFromValueList(list);
    m_text = list.ReadString(QStringLiteral("T"), QString());
    m_clip = list.ReadRect(QStringLiteral("CR"), aucunClip);
    const TApRealPoint position = list.ReadPoint(QStringLiteral("XY"), {});
    m_rect.Left = position.X;
    m_rect.Top = position.Y;
    m_font = m_table.FontList.GetFont(list.ReadInteger(QStringLiteral("F"), -1));
}

void TApBaseTextObject::SaveToValueList(TApValueList& list) const {
    TApSolidShape::SaveToValueList(list);
    list.WriteString(QStringLiteral("T"), m_text);
    list.WriteRect(QStringLiteral("CR"), m_clip);
    list.WritePoint(QStringLiteral("XY"), {m_rect.Left, m_rect.Top});
    if (m_font)
        list.WriteInteger(QStringLiteral("F"), m_table.FontList.IndexOf(m_font));
}

void TApTextObject::Draw(QPainter& canvas, const TApPageDrawInfo& info) {
    TApBaseTextObject::Draw(canvas, info);
    const QString texte = textePeint(info);
    canvas.save();
    if (hasClipRect())
        canvas.setClipRect(rectangleDevice(m_clip, info.PixelsPerInchX, info.PixelsPerInchY).versQt(),
                           Qt::IntersectClip);
    canvas.translate(pixels(m_rect.Left, info.PixelsPerInchX), pixels(m_rect.Top, info.PixelsPerInchY));
    if (m_font && m_font->Angle != 0)
        canvas.rotate(-double(m_font->Angle)); // the angle turns counter-clockwise
    const QFontMetricsF mesure(canvas.font());
    if (m_brush && m_brush->Style != bsClear && m_brush->Color != clNone)
        canvas.fillRect(QRectF(0, 0, mesure.horizontalAdvance(texte), mesure.height()),
                        couleurQt(m_brush->Color));
    canvas.setPen(couleurQt(m_font ? m_font->Color : clBlack));
    canvas.drawText(QPointF(0, mesure.ascent()), texte);
    canvas.restore();
}

void TApTextObject::MoveBy(TApMeasurement measurement, long double dx, long double dy) {
    m_rect.Left += ConvertValue(dx, measurement, apInches);
    m_rect.Top += ConvertValue(dy, measurement, apInches);
    Changed();
}

TRect TApTextObject::BoundsRect(const TApPageDrawInfo& info) {
    const QString texte = textePeint(info);
    const QFontMetricsF mesure(m_font ? m_font->ApplyTo(info.PixelsPerInchX) : QFont());
    const int x = pixels(m_rect.Left, info.PixelsPerInchX);
    const int y = pixels(m_rect.Top, info.PixelsPerInchY);
    return {x, y, x + int(arrondir(mesure.horizontalAdvance(texte))), y + int(arrondir(mesure.height()))};
}

void TApTextBoxObject::setAlignment(TAlignment alignment) {
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    Changed();
}

void TApTextBoxObject::setVertAlignment(TApVertAlignment alignment) {
    if (alignment == m_vertAlignment)
        return;
    m_vertAlignment = alignment;
    Changed();
}

long double TApTextBoxObject::Padding(TApMeasurement m) const {
    return ConvertValue(m_padding, apInches, m);
}

void TApTextBoxObject::setPadding(TApMeasurement m, long double padding) {
    const long double pouces = ConvertValue(padding, m, apInches);
    if (pouces == m_padding)
        return;
    m_padding = pouces;
    Changed();
}

long double TApTextBoxObject::TextHeight(TApMeasurement m) const {
    return ConvertValue(m_textHeight, apInches, m);
}

void TApTextBoxObject::setTextHeight(TApMeasurement m, long double height) {
    m_textHeight = ConvertValue(height, m, apInches);
}

void TApTextBoxObject::setClipText(bool clip) {
    if (clip == m_clipText)
        return;
    m_clipText = clip;
    Changed();
}

void TApTextBoxObject::setWordBreak(bool wordBreak) {
    if (wordBreak == m_wordBreak)
        return;
    m_wordBreak = wordBreak;
    Changed();
}

TRect TApTextBoxObject::TextRect(const TApPageDrawInfo& info) const {
    TRect texte = DeviceRect(info.PixelsPerInchX, info.PixelsPerInchY);
    const int h = pixels(m_textHeight, info.PixelsPerInchY);
    if (m_vertAlignment == apMiddle)
        texte.Top += (RectHeight(texte) - h) / 2;
    else if (m_vertAlignment == apBottom)
        texte.Top = texte.Bottom - h;
    const int margeX = pixels(m_padding, info.PixelsPerInchX);
    const int margeY = pixels(m_padding, info.PixelsPerInchY);
    return {texte.Left + margeX, texte.Top + margeY, texte.Right - margeX, texte.Bottom - margeY};
}

void TApTextBoxObject::Draw(QPainter& canvas, const TApPageDrawInfo& info) {
    TApBaseTextObject::Draw(canvas, info);
    const QString texte = textePeint(info);
    DrawRectOutline(canvas, DeviceRect(info.PixelsPerInchX, info.PixelsPerInchY));
    if (!m_font)
        return;
    // Lines break where the height was measured: at the inner width in the mapper's own pixels.
    const int r = DefaultMapperResolution;
    const long double coupure =
        static_cast<long double>(arrondir((m_rect.Right - m_rect.Left - 2 * m_padding) * r)) / r;
    canvas.save();
    canvas.setPen(couleurQt(m_font->Color));
    FontMapper().WordWrap = m_wordBreak;
    FontMapper().WrapText(&canvas, *m_font, info.PixelsPerInchX, TextRect(info), texte, m_alignment, false,
                          coupure);
    canvas.restore();
}

void TApTextBoxObject::LoadFromValueList(const TApValueList& list) {
    TApBaseTextObject::LoadFromValueList(list);
    const TApRealPoint coin = list.ReadPoint(QStringLiteral("XY2"), {});
    m_rect.Right = coin.X;
    m_rect.Bottom = coin.Y;
    m_padding = list.ReadFloat(QStringLiteral("TP"), 0);
    m_textHeight = list.ReadFloat(QStringLiteral("TH"), 0);
    m_alignment = TAlignment(list.ReadInteger(QStringLiteral("TA"), 0));
    m_vertAlignment = TApVertAlignment(list.ReadInteger(QStringLiteral("VA"), 0));
    m_clipText = list.ReadInteger(QStringLiteral("CT"), 1) != 0;
    m_wordBreak = list.ReadInteger(QStringLiteral("WB"), 1) != 0;
}

void TApTextBoxObject::SaveToValueList(TApValueList& list) const {
    TApBaseTextObject::SaveToValueList(list);
    list.WritePoint(QStringLiteral("XY2"), {m_rect.Right, m_rect.Bottom});
    list.WriteFloat(QStringLiteral("TP"), m_padding);
    list.WriteFloat(QStringLiteral("TH"), m_textHeight);
    list.WriteString(QStringLiteral("T"), m_text);
    if (m_alignment != taLeftJustify)
        list.WriteByteValue(QStringLiteral("TA"), m_alignment);
    if (m_vertAlignment != apTop)
        list.WriteByteValue(QStringLiteral("VA"), m_vertAlignment);
    if (!m_clipText)
        list.WriteByteValue(QStringLiteral("CT"), 0);
    if (!m_wordBreak)
        list.WriteByteValue(QStringLiteral("WB"), 0);
    if (m_font)
        list.WriteInteger(QStringLiteral("F"), m_table.FontList.IndexOf(m_font));
}

// ---- clipping

void TApRemoveClipObject::Draw(QPainter& canvas, const TApPageDrawInfo&) {
    canvas.setClipping(false);
}

TApRealRect TApBaseClipObject::Rect(TApMeasurement m) const {
    return ConvertRealRect(m_rect, apInches, m);
}

void TApBaseClipObject::setRect(TApMeasurement m, long double left, long double top, long double right,
                                long double bottom) {
    m_rect = ConvertRealRect({left, top, right, bottom}, m, apInches);
    Changed();
}

void TApBaseClipObject::LoadFromValueList(const TApValueList& list) {
    TApBaseObject::LoadFromValueList(list);
    m_rect = list.ReadRect(QStringLiteral("XY"), {});
}

void TApBaseClipObject::SaveToValueList(TApValueList& list) const {
    TApBaseObject::SaveToValueList(list);
    list.WriteRect(QStringLiteral("XY"), m_rect);
}

void TApClipRectObject::Draw(QPainter& canvas, const TApPageDrawInfo& info) {
    canvas.setClipRect(rectangleDevice(m_rect, info.PixelsPerInchX, info.PixelsPerInchY).versQt(),
                       Qt::ReplaceClip);
}

std::unique_ptr<TApBaseObject> CreerObjetPage(qint32 type, TApResourceTable& table) {
    switch (type) {
    case otText:
        return std::make_unique<TApTextObject>(table);
    case otLine:
        return std::make_unique<TApLineObject>(table);
    case otRectangle:
        return std::make_unique<TApRectangleShape>(table);
    case otRemoveClip:
        return std::make_unique<TApRemoveClipObject>(table);
    case otClipRect:
        return std::make_unique<TApClipRectObject>(table);
    case otGraphic:
        return std::make_unique<TApGraphicObject>(table);
    case otTextBox:
        return std::make_unique<TApTextBoxObject>(table);
    default:
        return nullptr;
    }
}

std::unique_ptr<TApBaseObject> LireObjetPage(QIODevice& stream, TApResourceTable& table) {
    auto objet = CreerObjetPage(TApReader(stream).ReadInteger(), table);
    if (!objet)
        throw EApErreur("Unknown page object in stream");
    objet->LoadFromStream(stream);
    return objet;
}
