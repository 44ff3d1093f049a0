#include "preview/ApCanvas.h"

#include "preview/ApFontMapper.h"
#include "preview/ApFuncs.h"
#include "preview/ApObjects.h"
#include "preview/ApPageList.h"

TApCanvas::TApCanvas(TApPageList& owner) : m_owner(owner) {}

bool TApCanvas::CompareGraphics() const {
    return m_owner.Resources().GraphicList.CompareGraphics;
}

void TApCanvas::setCompareGraphics(bool value) {
    m_owner.Resources().GraphicList.CompareGraphics = value;
}

TApPen& TApCanvas::crayon() {
    m_scratchPen.Assign(Pen);
    return m_scratchPen;
}

TApBrush& TApCanvas::brosse() {
    m_scratchBrush.Assign(Brush);
    return m_scratchBrush;
}

TApFont& TApCanvas::police() {
    m_scratchFont.Assign(Font);
    m_scratchFont.Angle = m_textAngle;
    return m_scratchFont;
}

TApBaseObject* TApCanvas::enregistrer(std::unique_ptr<TApBaseObject> objet) {
    return m_owner.AddObject(std::move(objet), CoordsRelativeTo);
}

void TApCanvas::MoveTo(long double x, long double y) {
    MoveTo(x, y, DefaultMeasurement);
}

void TApCanvas::MoveTo(long double x, long double y, TApMeasurement measurement) {
    PenPosition = ConvertRealPoint(TApRealPoint{x, y}, measurement, apInches);
}

void TApCanvas::LineTo(long double x, long double y) {
    LineTo(x, y, DefaultMeasurement);
}

void TApCanvas::LineTo(long double x, long double y, TApMeasurement measurement) {
    const TApRealPoint depart = PenPosition;
    Line(depart.X, depart.Y, ConvertValue(x, measurement, apInches), ConvertValue(y, measurement, apInches),
         apInches);
    MoveTo(x, y, measurement);
}

void TApCanvas::Line(long double x1, long double y1, long double x2, long double y2) {
    Line(x1, y1, x2, y2, DefaultMeasurement);
}

void TApCanvas::Line(long double x1, long double y1, long double x2, long double y2,
                     TApMeasurement measurement) {
    auto ligne = std::make_unique<TApLineObject>(m_owner.Resources());
    ligne->setPen(crayon());
    ligne->setRect(measurement, x1, y1, x2, y2);
    m_lastObject = enregistrer(std::move(ligne));
}

void TApCanvas::Rectangle(long double left, long double top, long double right, long double bottom) {
    Rectangle(left, top, right, bottom, DefaultMeasurement);
}

void TApCanvas::Rectangle(long double left, long double top, long double right, long double bottom,
                          TApMeasurement measurement) {
    auto rectangle = std::make_unique<TApRectangleShape>(m_owner.Resources());
    rectangle->setBrush(brosse());
    rectangle->setPen(crayon());
    rectangle->setRect(measurement, left, top, right, bottom);
    m_lastObject = enregistrer(std::move(rectangle));
}

void TApCanvas::TextOut(long double x, long double y, const QString& text, TApMeasurement measurement) {
    TextOut(std::nullopt, text, x, y, 0, measurement);
}

void TApCanvas::TextOut(const std::optional<TApRealRect>& clip, const QString& text, long double x,
                        long double y, long double angle, TApMeasurement measurement) {
    auto texte = std::make_unique<TApTextObject>(m_owner.Resources());
    m_textAngle = angle;
    texte->setFont(police());
    m_textAngle = 0;
    texte->setBrush(brosse());
    texte->setPen(crayon());
    texte->setRect(measurement, x, y, x, y);
    texte->setClipRect(measurement, clip.value_or(TApRealRect{-1, -1, -1, -1}));
    texte->setText(text);
    m_lastObject = enregistrer(std::move(texte));
}

void TApCanvas::TextOutCenter(long double x, long double y, const QString& text) {
    TextOutCenter(x, y, text, DefaultMeasurement);
}

void TApCanvas::TextOutCenter(long double x, long double y, const QString& text, TApMeasurement measurement) {
    TextOut(x - TextWidth(text).GetAs(measurement) / 2, y, text, measurement);
}

void TApCanvas::TextOutRight(long double x, long double y, const QString& text, TApMeasurement measurement) {
    TextOut(x - TextWidth(text).GetAs(measurement), y, text, measurement);
}

void TApCanvas::TextBox(long double left, long double top, long double right, long double bottom,
                        const QString& text, TAlignment alignment, TApVertAlignment vertAlignment,
                        TApMeasurement measurement) {
    TextBox(left, top, right, bottom, text, alignment, TextBoxPadding.GetAs(measurement), vertAlignment,
            measurement);
}

void TApCanvas::TextBox(long double left, long double top, long double right, long double bottom,
                        const QString& text, TAlignment alignment, long double padding,
                        TApVertAlignment vertAlignment, TApMeasurement measurement) {
    const long double gauche = ConvertValue(left, measurement, apInches);
    const long double haut = ConvertValue(top, measurement, apInches);
    const long double droite = ConvertValue(right, measurement, apInches);
    long double bas = ConvertValue(bottom, measurement, apInches);
    const long double marge = ConvertValue(padding, measurement, apInches);
    long double hauteurTexte = bas - haut;
    if (bottom == 0 || vertAlignment != apTop) {
        hauteurTexte = TextBoxHeight(text, apInches, droite - gauche, marge);
        if (bottom == 0)
            bas = haut + hauteurTexte;
    }
    auto boite = std::make_unique<TApTextBoxObject>(m_owner.Resources());
    boite->setRect(apInches, gauche, haut, droite, bas);
    boite->setPadding(apInches, marge);
    boite->setTextHeight(apInches, hauteurTexte);
    boite->setAlignment(alignment);
    boite->setVertAlignment(vertAlignment);
    boite->setBrush(brosse());
    boite->setFont(police());
    boite->setPen(crayon());
    boite->setText(text);
    boite->setWordBreak(WordBreak);
    boite->setClipRect(apInches, {-1, -1, -1, -1});
    m_lastObject = enregistrer(std::move(boite));
}

void TApCanvas::Draw(long double x, long double y, const TGraphic& graphic, long double scale,
                     TApMeasurement measurement) {
    const TApValueSize& taille = GraphicSize(graphic);
    StretchDraw(x, y, x + taille.Width().GetAs(measurement) * scale,
                y + taille.Height().GetAs(measurement) * scale, graphic, measurement);
}

void TApCanvas::StretchDraw(long double left, long double top, long double right, long double bottom,
                            const TGraphic& graphic, TApMeasurement measurement) {
    auto image = std::make_unique<TApGraphicObject>(m_owner.Resources());
    image->CopyMode = CopyMode;
    image->setGraphic(graphic);
    image->setRect(measurement, left, top, right, bottom);
    m_lastObject = enregistrer(std::move(image));
}

void TApCanvas::ClipRect(long double left, long double top, long double right, long double bottom,
                         TApMeasurement measurement) {
    auto clip = std::make_unique<TApClipRectObject>(m_owner.Resources());
    clip->setRect(measurement, left, top, right, bottom);
    enregistrer(std::move(clip));
}

void TApCanvas::RemoveClip() {
    enregistrer(std::make_unique<TApRemoveClipObject>(m_owner.Resources()));
}

const TApValue& TApCanvas::TextWidth(const QString& text) {
    m_value.setAsInches(GetTextSizeInches(text, Font).Width);
    return m_value;
}

long double TApCanvas::TextBoxHeight(const QString& text, long double width, TApMeasurement measurement) {
    return TextBoxHeight(text, measurement, width, TextBoxPadding.GetAs(measurement));
}

long double TApCanvas::TextBoxHeight(const QString& text, TApMeasurement measurement, long double width,
                                     long double padding) {
    const int r = DefaultMapperResolution;
    const long double marge = ConvertValue(padding, measurement, apInches);
    const long double largeur = ConvertValue(width, measurement, apInches) - 2 * marge;
    TApFontMapper& mapper = FontMapper();
    mapper.WordWrap = WordBreak;
    mapper.MeasureResolution = r;
    const TRect boite{0, 0, int(arrondir(largeur * r)), 0};
    const long double hauteur = mapper.WrappedTextHeight(police(), boite, text);
    return ConvertValue(static_cast<long double>(arrondir(hauteur * r)) / r + 2 * marge, apInches,
                        measurement);
}

long double TApCanvas::TextBoxLineSpace(long double width, TApMeasurement measurement) {
    const int r = DefaultMapperResolution;
    const long double largeur =
        ConvertValue(width, measurement, apInches) - 2 * TextBoxPadding.GetAs(apInches);
    return ConvertValue(static_cast<long double>(arrondir(largeur * r)) / r, apInches, measurement);
}

long double TApCanvas::TextLineWidth(const QString& text, TApMeasurement measurement) {
    TApFontMapper& mapper = FontMapper();
    mapper.MeasureResolution = DefaultMapperResolution;
    return ConvertValue(mapper.TextWidth(police(), text), apInches, measurement);
}

long double TApCanvas::TextLineHeight(TApMeasurement measurement) {
    const int r = DefaultMapperResolution;
    TApFontMapper& mapper = FontMapper();
    mapper.MeasureResolution = r;
    return ConvertValue(static_cast<long double>(arrondir(mapper.TextHeight(police(), QString()) * r)) / r,
                        apInches, measurement);
}

QStringList TApCanvas::TextBoxLines(const QString& text, long double width, TApMeasurement measurement) {
    const long double largeur = ConvertValue(TextBoxLineSpace(width, measurement), measurement, apInches);
    return TApFontMapper::couperLignes(
        text, largeur, [this](const QString& t) { return TextLineWidth(t, apInches); }, WordBreak);
}

const TApValueSize& TApCanvas::GraphicSize(const TGraphic& graphic) {
    m_size.Width().setAsInches(static_cast<long double>(graphic.Width()) / 96);
    m_size.Height().setAsInches(static_cast<long double>(graphic.Height()) / 96);
    return m_size;
}

const TApValue& TApCanvas::GraphicWidth(const TGraphic& graphic) {
    m_value.setAsInches(static_cast<long double>(graphic.Width()) / 96);
    return m_value;
}

const TApValue& TApCanvas::GraphicHeight(const TGraphic& graphic) {
    m_value.setAsInches(static_cast<long double>(graphic.Height()) / 96);
    return m_value;
}
