#pragma once

#include "preview/ApRtfFuncs.h"
#include "preview/ApTypes.h"
#include "preview/Graphic.h"

#include <QFont>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QPainter;
class TApValueList;

// The pen, brush and font values a document keeps once per distinct value.
class TApBrush {
public:
    TColor Color = clWhite;
    TBrushStyle Style = bsClear;
    std::function<void()> OnChange;

    void Assign(const TApBrush* source); // none: nothing happens
    void Assign(const TApBrush& source) { Assign(&source); }
    void Assign(const TBrush& source);
    void ApplyTo(QPainter& canvas) const;
    QBrush versQt() const;
    void SaveToValueList(TApValueList& list) const;
    void LoadFromValueList(const TApValueList& list);
};

class TApFont {
public:
    int Size = 12;
    TFontStyles Style = 0;
    long double Angle = 0;
    TColor Color = clBlack;
    quint8 Charset = 1;
    QString Name;
    std::function<void()> OnChange;

    void Assign(const TApFont& source);
    void Assign(const TFont& source); // a platform font has no angle
    void setAngle(long double angle);
    // The device font at a resolution (its colour is the painter's pen, set by the caller).
    QFont ApplyTo(int resolution) const;
    void SaveToValueList(TApValueList& list) const;
    void LoadFromValueList(const TApValueList& list);
};

class TApPen {
public:
    int Width = 0; // quarter points
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmBlack;
    std::function<void()> OnChange;

    void Assign(const TApPen& source);
    void Assign(const TPen& source);
    // The device pen at a resolution: Width quarter points, square caps, mitred joins.
    void ApplyTo(QPainter& canvas, int resolution) const;
    int largeurPixels(int resolution) const;
    void SaveToValueList(TApValueList& list) const;
    void LoadFromValueList(const TApValueList& list);
};

bool BrushesEqual(const TApBrush& a, const TApBrush& b);
bool FontsEqual(const TApFont& a, const TApFont& b);
bool PensEqual(const TApPen& a, const TApPen& b);
bool GraphicsEqual(const TGraphic& a, const TGraphic& b);
int GraphicKind(const TGraphic& graphic);
bool IsRichControl(const TApRichEdit& control);

QString PenToText(const TPen& pen);
void TextToPen(const QString& text, TPen& pen);

// Items owned by a list, each with the number of its users.
template <class T> class TApResourceList {
public:
    virtual ~TApResourceList() = default;
    int Count() const { return int(m_items.size()); }
    T* Item(int index) const { return index >= 0 && index < Count() ? m_items[index].get() : nullptr; }
    int IndexOf(const T* item) const;
    int References(int index) const { return m_references.value(index); }
    const QList<int>& References() const { return m_references; }
    // Drops one use; the last use frees the item. An item not in the list is left alone.
    void Release(const T* item);
    void Clear();
    virtual void SaveToStream(QIODevice& stream) const = 0;
    virtual void LoadFromStream(QIODevice& stream) = 0;

protected:
    T* utiliser(int index);
    T* ajouter(std::unique_ptr<T> item);
    void ecrireReferences(QIODevice& stream) const;
    void lireReferences(QIODevice& stream);

    std::vector<std::unique_ptr<T>> m_items;
    QList<int> m_references;
};

// Brushes, fonts and pens: each distinct value once, found by its own equality.
template <class T, bool (*Egales)(const T&, const T&)>
class TApValueResourceList : public TApResourceList<T> {
public:
    // The stored value equal to the given one, with one more use, or a new copy of it.
    T* AddValue(const T& valeur);
    int IndexOfValue(const T& valeur) const;
    void SaveToStream(QIODevice& stream) const override;
    void LoadFromStream(QIODevice& stream) override;
};

class TApBrushList : public TApValueResourceList<TApBrush, BrushesEqual> {
public:
    TApBrush* AddBrush(const TApBrush& brush) { return AddValue(brush); }
    int IndexOfBrush(const TApBrush& brush) const { return IndexOfValue(brush); }
    TApBrush* GetBrush(int index) const { return Item(index); }
};

class TApFontList : public TApValueResourceList<TApFont, FontsEqual> {
public:
    TApFont* AddFont(const TApFont& font) { return AddValue(font); }
    int IndexOfFont(const TApFont& font) const { return IndexOfValue(font); }
    TApFont* GetFont(int index) const { return Item(index); }
};

class TApPenList : public TApValueResourceList<TApPen, PensEqual> {
public:
    TApPen* AddPen(const TApPen& pen) { return AddValue(pen); }
    int IndexOfPen(const TApPen& pen) const { return IndexOfValue(pen); }
    TApPen* GetPen(int index) const { return Item(index); }
};

// Pictures: JPEG images, metafiles and bitmaps; equal pictures kept once when CompareGraphics is on.
class TApGraphicList : public TApResourceList<TGraphic> {
public:
    bool CompareGraphics = true;

    // Nothing (no picture) for a picture of another class.
    TGraphic* AddGraphic(const TGraphic& graphic);
    int IndexOfGraphic(const TGraphic& graphic) const;
    TGraphic* GetGraphic(int index) const { return Item(index); }
    void SaveToStream(QIODevice& stream) const override;
    void LoadFromStream(QIODevice& stream) override;
};

class TApCustomMemoList : public TApResourceList<TApRichEdit> {
public:
    // The owner may hand over the control to use for a new rich text.
    std::function<void(std::unique_ptr<TApRichEdit>& richEdit)> OnNeedRichEdit;

    TApRichEdit* AddMemo(const TApRichEdit& richEdit);
    int IndexOfMemo(const TApRichEdit* richEdit) const { return IndexOf(richEdit); }
    TApRichEdit* GetMemo(int index) const { return Item(index); }
    std::unique_ptr<TApRichEdit> NewRichEdit();
    void SaveToStream(QIODevice& stream) const override;
    void LoadFromStream(QIODevice& stream) override;
};

class TApResourceTable {
public:
    TApBrushList BrushList;
    TApFontList FontList;
    TApPenList PenList;
    TApGraphicList GraphicList;
    TApCustomMemoList MemoList;

    void Clear();
};
