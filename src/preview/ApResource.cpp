#include "preview/ApResource.h"

#include "preview/ApFuncs.h"
#include "preview/ApStream.h"

#include <QBuffer>
#include <QPainter>

// ---- values

void TApBrush::Assign(const TApBrush* source) {
    if (!source)
        return;
    Color = source->Color;
    Style = source->Style;
    if (OnChange)
        OnChange();
}

void TApBrush::Assign(const TBrush& source) {
    Color = source.Color;
    Style = source.Style;
    if (OnChange)
        OnChange();
}

QBrush TApBrush::versQt() const {
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    if (Color == clNone)
        return QBrush(Qt::NoBrush);
    return QBrush(couleurQt(Color), styles[Style <= bsDiagCross ? Style : bsSolid]);
}

void TApBrush::ApplyTo(QPainter& canvas) const {
    canvas.setBrush(versQt());
}

void TApBrush::SaveToValueList(TApValueList& list) const {
    list.WriteInteger(QStringLiteral("CL"), int(Color));
    list.WriteInteger(QStringLiteral("ST"), Style);
}

void TApBrush::LoadFromValueList(const TApValueList& list) {
    Color = TColor(list.ReadInteger(QStringLiteral("CL"), 0xFFFFFF));
    Style = TBrushStyle(list.ReadInteger(QStringLiteral("ST"), 0));
}

void TApFont::Assign(const TApFont& source) {
    Size = source.Size;
    Style = source.Style;
    Angle = source.Angle;
    Color = source.Color;
    Charset = source.Charset;
    Name = source.Name;
}

void TApFont::Assign(const TFont& source) {
    Size = source.Size;
    Color = source.Color;
    Charset = source.Charset;
    Name = source.Name;
    Style = source.Style;
    Angle = 0;
}

void TApFont::setAngle(long double angle) {
    if (angle == Angle)
        return;
    Angle = angle;
    if (OnChange)
        OnChange();
}

QFont TApFont::ApplyTo(int resolution) const {
    return policeAResolution(Name, Size, Style, resolution);
}

void TApFont::SaveToValueList(TApValueList& list) const {
    list.WriteInteger(QStringLiteral("CL"), int(Color));
    list.WriteString(QStringLiteral("ST"), FontStyleToText(Style));
    list.WriteFloat(QStringLiteral("FA"), Angle);
    list.WriteInteger(QStringLiteral("SZ"), Size);
    list.WriteInteger(QStringLiteral("CS"), Charset);
    list.WriteString(QStringLiteral("FN"), Name);
}

void TApFont::LoadFromValueList(const TApValueList& list) {
    Color = TColor(list.ReadInteger(QStringLiteral("CL"), 0xFFFFFF));
    Style = TextToFontStyle(list.ReadString(QStringLiteral("ST"), QString()));
    Angle = list.ReadFloat(QStringLiteral("FA"), 0);
    Size = list.ReadInteger(QStringLiteral("SZ"), 10);
    Charset = quint8(list.ReadInteger(QStringLiteral("CS"), 1));
    Name = list.ReadString(QStringLiteral("FN"), QStringLiteral("Arial"));
}

void TApPen::Assign(const TApPen& source) {
    Width = source.Width;
    Color = source.Color;
    Style = source.Style;
    Mode = source.Mode;
    if (OnChange)
        OnChange();
}

void TApPen::Assign(const TPen& source) {
    Width = source.Width;
    Color = source.Color;
    Style = source.Style;
    Mode = source.Mode;
    if (OnChange)
        OnChange();
}

int TApPen::largeurPixels(int resolution) const {
    return int(arrondir(static_cast<long double>(resolution) / 72 / 4 * Width));
}

void TApPen::ApplyTo(QPainter& canvas, int resolution) const {
    if (Color == clNone || Style == psClear) {
        canvas.setPen(Qt::NoPen);
        return;
    }
    static const Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine,  Qt::DashDotLine,
                                          Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    const int largeur = largeurPixels(resolution);
    QPen crayon(couleurQt(Color));
    crayon.setStyle(styles[Style <= psInsideFrame ? Style : psSolid]);
    if (crayon.style() == Qt::SolidLine && largeur <= 1) {
        crayon.setCosmetic(true);
        crayon.setWidth(1);
    } else {
        crayon.setWidth(largeur);
        crayon.setCapStyle(Qt::SquareCap);
        crayon.setJoinStyle(Qt::MiterJoin);
    }
    canvas.setPen(crayon);
}

void TApPen::SaveToValueList(TApValueList& list) const {
    list.WriteInteger(QStringLiteral("CL"), int(Color));
    list.WriteInteger(QStringLiteral("SZ"), Width);
    list.WriteInteger(QStringLiteral("ST"), Style);
    list.WriteInteger(QStringLiteral("PM"), Mode);
}

void TApPen::LoadFromValueList(const TApValueList& list) {
    Color = TColor(list.ReadInteger(QStringLiteral("CL"), 0));
    Width = list.ReadInteger(QStringLiteral("SZ"), 1);
    Style = TPenStyle(list.ReadInteger(QStringLiteral("ST"), 0));
    Mode = TPenMode(list.ReadInteger(QStringLiteral("PM"), 4));
}

bool BrushesEqual(const TApBrush& a, const TApBrush& b) {
    return a.Color == b.Color && a.Style == b.Style;
}

bool FontsEqual(const TApFont& a, const TApFont& b) {
    return a.Name == b.Name && a.Size == b.Size && a.Charset == b.Charset && a.Angle == b.Angle &&
           a.Color == b.Color && a.Style == b.Style;
}

bool PensEqual(const TApPen& a, const TApPen& b) {
    return a.Color == b.Color && a.Mode == b.Mode && a.Style == b.Style && a.Width == b.Width;
}

bool GraphicsEqual(const TGraphic& a, const TGraphic& b) {
    if (a.Height() != b.Height() || a.Width() != b.Width())
        return false;
    return a.SaveToStream() == b.SaveToStream();
}

int GraphicKind(const TGraphic& graphic) {
    switch (graphic.genre()) {
    case TGraphic::Jpeg:
        return 0;
    case TGraphic::Metafile:
        return 1;
    default:
        return 2;
    }
}

bool IsRichControl(const TApRichEdit& control) {
    return control.ClassName != QLatin1String("TMemo");
}

QString PenToText(const TPen& pen) {
    return joindreTexteVirgules({QString::number(pen.Color), QString::number(pen.Width),
                                 QString::number(pen.Style), QString::number(pen.Mode)});
}

void TextToPen(const QString& text, TPen& pen) {
    const QStringList elements = decouperTexteVirgules(text);
    auto element = [&](int i) {
        if (i >= elements.size())
            throw EApErreur("List index out of bounds");
        return entierDecimal(elements.at(i));
    };
    pen.Color = TColor(element(0));
    pen.Width = element(1);
    pen.Style = TPenStyle(element(2));
    pen.Mode = TPenMode(element(3));
}

// ---- lists

template <class T> int TApResourceList<T>::IndexOf(const T* item) const {
    for (int i = 0; i < Count(); ++i)
        if (m_items[i].get() == item)
            return i;
    return -1;
}

template <class T> void TApResourceList<T>::Release(const T* item) {
    const int i = IndexOf(item);
    if (i < 0)
        return;
    if (m_references[i] <= 1) {
        m_references.removeAt(i);
        m_items.erase(m_items.begin() + i);
    } else {
        --m_references[i];
    }
}

template <class T> void TApResourceList<T>::Clear() {
    m_items.clear();
    m_references.clear();
}

template <class T> T* TApResourceList<T>::utiliser(int index) {
    ++m_references[index];
    return m_items[index].get();
}

template <class T> T* TApResourceList<T>::ajouter(std::unique_ptr<T> item) {
    m_items.push_back(std::move(item));
    m_references << 1;
    return m_items.back().get();
}

template <class T> void TApResourceList<T>::ecrireReferences(QIODevice& stream) const {
    TApValueList compte;
    compte.WriteInteger(QStringLiteral("RC"), int(m_references.size()));
    for (int i = 0; i < m_references.size(); ++i)
        compte.WriteInteger(QStringLiteral("RN%1").arg(i + 1), m_references[i]);
    compte.SaveToStream(stream);
}

template <class T> void TApResourceList<T>::lireReferences(QIODevice& stream) {
    // The counts read replace those the additions made, so a list comes back as it was saved.
    TApValueList compte;
    compte.LoadFromStream(stream);
    const int nombre = compte.ReadInteger(QStringLiteral("RC"), 0);
    for (int i = 0; i < nombre && i < m_references.size(); ++i)
        m_references[i] = compte.ReadInteger(QStringLiteral("RN%1").arg(i + 1), 0);
}

template class TApResourceList<TApBrush>;
template class TApResourceList<TApFont>;
template class TApResourceList<TApPen>;
template class TApResourceList<TGraphic>;
template class TApResourceList<TApRichEdit>;

template <class T, bool (*Egales)(const T&, const T&)>
T* TApValueResourceList<T, Egales>::AddValue(const T& valeur) {
    const int i = IndexOfValue(valeur);
    if (i >= 0)
        return this->utiliser(i);
    auto copie = std::make_unique<T>();
    copie->Assign(valeur);
    return this->ajouter(std::move(copie));
}

template <class T, bool (*Egales)(const T&, const T&)>
int TApValueResourceList<T, Egales>::IndexOfValue(const T& valeur) const {
    for (int i = 0; i < this->Count(); ++i)
        if (Egales(*this->m_items[size_t(i)], valeur))
            return i;
    return -1;
}

template <class T, bool (*Egales)(const T&, const T&)>
void TApValueResourceList<T, Egales>::SaveToStream(QIODevice& stream) const {
    TApWriter(stream).WriteInteger(this->Count());
    for (const auto& item : this->m_items) {
        TApValueList bloc;
        item->SaveToValueList(bloc);
        bloc.SaveToStream(stream);
    }
    this->ecrireReferences(stream);
}

template <class T, bool (*Egales)(const T&, const T&)>
void TApValueResourceList<T, Egales>::LoadFromStream(QIODevice& stream) {
    this->Clear();
    const qint32 nombre = TApReader(stream).ReadInteger();
    for (qint32 i = 0; i < nombre; ++i) {
        TApValueList bloc;
        bloc.LoadFromStream(stream);
        T valeur;
        valeur.LoadFromValueList(bloc);
        AddValue(valeur);
    }
    this->lireReferences(stream);
}

template class TApValueResourceList<TApBrush, BrushesEqual>;
template class TApValueResourceList<TApFont, FontsEqual>;
template class TApValueResourceList<TApPen, PensEqual>;

TGraphic* TApGraphicList::AddGraphic(const TGraphic& graphic) {
    const auto genre = graphic.genre();
    if (genre != TGraphic::Jpeg && genre != TGraphic::Metafile && genre != TGraphic::Bitmap)
        return nullptr;
    if (CompareGraphics) {
        const int i = IndexOfGraphic(graphic);
        if (i >= 0)
            return utiliser(i);
    }
    return ajouter(std::make_unique<TGraphic>(graphic));
}

int TApGraphicList::IndexOfGraphic(const TGraphic& graphic) const {
    for (int i = 0; i < Count(); ++i)
        if (GraphicsEqual(*m_items[size_t(i)], graphic))
            return i;
    return -1;
}

void TApGraphicList::SaveToStream(QIODevice& stream) const {
    TApWriter ecrivain(stream);
    ecrivain.WriteInteger(Count());
    for (const auto& image : m_items) {
        const QByteArray octets = image->SaveToStream();
        const char genre = char(GraphicKind(*image));
        stream.write(&genre, 1);
        ecrivain.WriteInteger(qint32(stream.pos() + 4 + octets.size()));
        stream.write(octets);
    }
    ecrireReferences(stream);
}

void TApGraphicList::LoadFromStream(QIODevice& stream) {
    Clear();
    TApReader lecteur(stream);
    const qint32 nombre = lecteur.ReadInteger();
    for (qint32 i = 0; i < nombre; ++i) {
        const int genre = quint8(lecteur.ReadBytes(1).at(0));
        const qint32 fin = lecteur.ReadInteger();
        const QByteArray octets = lecteur.ReadBytes(fin - stream.pos());
        static const TGraphic::Genre genres[] = {TGraphic::Jpeg, TGraphic::Metafile, TGraphic::Bitmap};
        if (genre > 2)
            continue; // a picture of a kind we do not know: its data are skipped
        const auto image = TGraphic::depuisFlux(genres[genre], octets);
        if (!image)
            throw EApErreur("Invalid picture in stream");
        ajouter(std::make_unique<TGraphic>(*image));
    }
    lireReferences(stream);
}

std::unique_ptr<TApRichEdit> TApCustomMemoList::NewRichEdit() {
    std::unique_ptr<TApRichEdit> richEdit;
    if (OnNeedRichEdit)
        OnNeedRichEdit(richEdit);
    if (richEdit) {
        richEdit->Width = 0;
        richEdit->Height = 0;
        return richEdit;
    }
    return CreateHiddenRichEdit();
}

TApRichEdit* TApCustomMemoList::AddMemo(const TApRichEdit& richEdit) {
    const int i = IndexOf(&richEdit);
    if (i >= 0)
        return utiliser(i);
    auto copie = NewRichEdit();
    LoadRichEdit(*copie, StreamRtfOut(richEdit));
    return ajouter(std::move(copie));
}

void TApCustomMemoList::SaveToStream(QIODevice& stream) const {
    TApWriter ecrivain(stream);
    ecrivain.WriteInteger(Count());
    for (const auto& richEdit : m_items) {
        ecrivain.WriteInteger(IsRichControl(*richEdit) ? 1 : 0);
        ecrivain.WriteStream(StreamRtfOut(*richEdit));
    }
    ecrireReferences(stream);
}

void TApCustomMemoList::LoadFromStream(QIODevice& stream) {
    Clear();
    TApReader lecteur(stream);
    const qint32 nombre = lecteur.ReadInteger();
    for (qint32 i = 0; i < nombre; ++i) {
        const bool riche = lecteur.ReadInteger() != 0;
        auto richEdit = riche ? NewRichEdit() : std::make_unique<TApRichEdit>();
        richEdit->PlainText = !riche;
        if (!riche)
            richEdit->ClassName = QStringLiteral("TMemo");
        LoadRichEdit(*richEdit, lecteur.ReadStream());
        ajouter(std::move(richEdit));
    }
    lireReferences(stream);
}

void TApResourceTable::Clear() {
    BrushList.Clear();
    FontList.Clear();
    PenList.Clear();
    GraphicList.Clear();
    MemoList.Clear();
}
