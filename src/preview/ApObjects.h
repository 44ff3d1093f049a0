#pragma once

#include "preview/ApTypes.h"
#include "preview/Graphic.h"

#include <functional>
#include <memory>

class QIODevice;
class QPainter;
class TApBrush;
class TApFont;
class TApPen;
class TApResourceTable;
class TApValueList;

// What a page hands to each object it paints.
struct TApPageDrawInfo {
    int PageNumber = 1;
    int PixelsPerInchX = 600;
    int PixelsPerInchY = 600;
    int PageCount = 1;
    quint8 Flag = 0;
};

enum TApObjectType : qint32 {
    otText = 0,
    otLine = 1,
    otRectangle = 2,
    otRemoveClip = 9,
    otClipRect = 10,
    otGraphic = 13,
    otTextBox = 14
};

// One recorded drawing call. Lengths are inches; painting multiplies them by the device's
// resolution and rounds halves to even.
class TApBaseObject {
public:
    explicit TApBaseObject(TApResourceTable& table) : m_table(table) {}
    virtual ~TApBaseObject() = default;
    TApBaseObject(const TApBaseObject&) = delete;
    TApBaseObject& operator=(const TApBaseObject&) = delete;

    virtual TApObjectType ObjectType() const = 0;
    virtual void Changed();
    virtual void Draw(QPainter& canvas, const TApPageDrawInfo& info);
    virtual void LoadFromValueList(const TApValueList& list);
    virtual void SaveToValueList(TApValueList& list) const;
    virtual void MoveBy(TApMeasurement measurement, long double dx, long double dy);
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;
    virtual bool estVisible() const { return false; }

    bool Printable = true;
    int UserInteger = -1;
    bool NotificationSuppressed = false;
    std::function<void()> OnChange;

protected:
    TApResourceTable& m_table;
};

class TApVisibleObject : public TApBaseObject {
public:
    using TApBaseObject::TApBaseObject;
    bool estVisible() const override { return true; }
    // The area the object covers on a device, in its pixels.
    virtual TRect BoundsRect(const TApPageDrawInfo& info);
    // The document's reordering step (0 to the end, 1 one later, 2 one earlier, 3 to the start).
    std::function<void(TApVisibleObject*, int)> OnReorder;
};

class TApOutlineShape : public TApVisibleObject {
public:
    using TApVisibleObject::TApVisibleObject;
    TApPen* Pen() const { return m_pen; }
    void setPen(const TApPen& pen);
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
    void LoadFromValueList(const TApValueList& list) override;
    void SaveToValueList(TApValueList& list) const override;

protected:
    TApPen* m_pen = nullptr;
};

class TApSolidShape : public TApOutlineShape {
public:
    using TApOutlineShape::TApOutlineShape;
    TApBrush* Brush() const { return m_brush; }
    void setBrush(const TApBrush& brush);
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
    void LoadFromValueList(const TApValueList& list) override;
    void SaveToValueList(TApValueList& list) const override;

protected:
    TApBrush* m_brush = nullptr;
};

class TApBaseSolidShape : public TApSolidShape {
public:
    using TApSolidShape::TApSolidShape;
    long double Left(TApMeasurement m = apInches) const;
    long double Top(TApMeasurement m = apInches) const;
    long double Right(TApMeasurement m = apInches) const;
    long double Bottom(TApMeasurement m = apInches) const;
    void setLeft(TApMeasurement m, long double value);
    void setTop(TApMeasurement m, long double value);
    void setRight(TApMeasurement m, long double value);
    void setBottom(TApMeasurement m, long double value);
    void setRect(TApMeasurement m, long double left, long double top, long double right, long double bottom);
    TApRealRect Rect(TApMeasurement m = apInches) const;
    // In device pixels, each side rounded on its own.
    TRect DeviceRect(int ppiX, int ppiY) const;
    void MoveBy(TApMeasurement measurement, long double dx, long double dy) override;

protected:
    TApRealRect m_rect;
};

class TApSimpleSolidShape : public TApBaseSolidShape {
public:
    using TApBaseSolidShape::TApBaseSolidShape;
    void LoadFromValueList(const TApValueList& list) override;
    void SaveToValueList(TApValueList& list) const override;
};

class TApLineObject : public TApSimpleSolidShape {
public:
    using TApSimpleSolidShape::TApSimpleSolidShape;
    TApObjectType ObjectType() const override { return otLine; }
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
    TRect BoundsRect(const TApPageDrawInfo& info) override;
};

class TApRectangleShape : public TApSimpleSolidShape {
public:
    using TApSimpleSolidShape::TApSimpleSolidShape;
    TApObjectType ObjectType() const override { return otRectangle; }
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
};

class TApGraphicObject : public TApSimpleSolidShape {
public:
    using TApSimpleSolidShape::TApSimpleSolidShape;
    TApObjectType ObjectType() const override { return otGraphic; }
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
    void LoadFromValueList(const TApValueList& list) override;
    void SaveToValueList(TApValueList& list) const override;

    // Stores the picture in the document's picture list: an icon as a bitmap, a picture of any other
    // class as a JPEG image.
    void setGraphic(const TGraphic& graphic);
    TGraphic* Graphic() const { return m_graphic; }
    quint32 CopyMode = 0xCC0020;
    TPixelFormat PixelFormat = pf8bit;

private:
    TGraphic* m_graphic = nullptr;
};

class TApBaseTextObject : public TApBaseSolidShape {
public:
    using TApBaseSolidShape::TApBaseSolidShape;
    const QString& Text() const { return m_text; }
    void setText(const QString& text);
    // (-1, -1, -1, -1) is no clip rectangle.
    TApRealRect ClipRect(TApMeasurement m = apInches) const;
    void setClipRect(TApMeasurement m, const TApRealRect& rect);
    bool hasClipRect() const;
    TApFont* Font() const { return m_font; }
    void setFont(const TApFont& font);
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
    void LoadFromValueList(const TApValueList& list) override;
    void SaveToValueList(TApValueList& list) const override;

protected:
    QString textePeint(const TApPageDrawInfo& info) const;

    QString m_text;
    TApRealRect m_clip;
    TApFont* m_font = nullptr;
};

class TApTextObject : public TApBaseTextObject {
public:
    using TApBaseTextObject::TApBaseTextObject;
    TApObjectType ObjectType() const override { return otText; }
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
    void MoveBy(TApMeasurement measurement, long double dx, long double dy) override;
    TRect BoundsRect(const TApPageDrawInfo& info) override;
};

class TApTextBoxObject : public TApBaseTextObject {
public:
    using TApBaseTextObject::TApBaseTextObject;
    TApObjectType ObjectType() const override { return otTextBox; }
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
    void LoadFromValueList(const TApValueList& list) override;
    void SaveToValueList(TApValueList& list) const override;

    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);
    TApVertAlignment VertAlignment() const { return m_vertAlignment; }
    void setVertAlignment(TApVertAlignment alignment);
    long double Padding(TApMeasurement m = apInches) const;
    void setPadding(TApMeasurement m, long double padding);
    // Height of the text block, padding included.
    long double TextHeight(TApMeasurement m = apInches) const;
    void setTextHeight(TApMeasurement m, long double height);
    bool ClipText() const { return m_clipText; }
    void setClipText(bool clip);
    bool WordBreak() const { return m_wordBreak; }
    void setWordBreak(bool wordBreak);
    // Where the lines go on a device: the box moved for the vertical alignment, less the padding.
    TRect TextRect(const TApPageDrawInfo& info) const;

private:
    TAlignment m_alignment = taLeftJustify;
    TApVertAlignment m_vertAlignment = apTop;
    long double m_padding = 0;
    long double m_textHeight = 0;
    bool m_clipText = true;
    bool m_wordBreak = true;
};

class TApRemoveClipObject : public TApBaseObject {
public:
    using TApBaseObject::TApBaseObject;
    TApObjectType ObjectType() const override { return otRemoveClip; }
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
};

class TApBaseClipObject : public TApBaseObject {
public:
    using TApBaseObject::TApBaseObject;
    TApRealRect Rect(TApMeasurement m = apInches) const;
    void setRect(TApMeasurement m, long double left, long double top, long double right, long double bottom);
    void LoadFromValueList(const TApValueList& list) override;
    void SaveToValueList(TApValueList& list) const override;

protected:
    TApRealRect m_rect;
};

class TApClipRectObject : public TApBaseClipObject {
public:
    using TApBaseClipObject::TApBaseClipObject;
    TApObjectType ObjectType() const override { return otClipRect; }
    void Draw(QPainter& canvas, const TApPageDrawInfo& info) override;
};

// A new object of a recorded type, or nothing for a type the library does not know.
std::unique_ptr<TApBaseObject> CreerObjetPage(qint32 type, TApResourceTable& table);
// An object read back from its stream form (its type, then its values).
std::unique_ptr<TApBaseObject> LireObjetPage(QIODevice& stream, TApResourceTable& table);
