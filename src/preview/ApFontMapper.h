#pragma once

#include "preview/ApTypes.h"

#include <QFontMetricsF>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;
class TApFont;

// Measuring resolution of the mapper: characters are measured this finely whatever the device.
extern int DefaultMapperResolution;

// The text engine of text boxes and header and footer captions. Text is measured at a high virtual
// resolution and each character is placed on the device with an advance computed from that
// measurement, so a line keeps its proportions on screen and paper alike. It is also the one line
// breaker of text boxes: their measured height and their drawn lines come from the same breaks.
class TApFontMapper {
public:
    QList<int> Advances;
    int MeasureResolution = 7200;
    int TargetResolution = 600;
    bool WordWrap = true;

    TApFontMapper();

    TApRealSize TextExtent(const TApFont& font, const QString& text);
    long double TextWidth(const TApFont& font, const QString& text);
    long double TextHeight(const TApFont& font, const QString& text);
    // Breaks the text into the device rectangle and draws it there when a canvas is given; answers
    // the height of the lines in inches. Lines are broken at `largeurCoupure` inches when given,
    // else at the rectangle's width.
    long double WrapText(QPainter* canvas, const TApFont& font, int resolution, const TRect& rect,
                         const QString& text, TAlignment alignment, bool preview,
                         std::optional<long double> largeurCoupure = std::nullopt);
    long double WrappedTextHeight(const TApFont& font, const TRect& rect, const QString& text);
    void TextOutMapped(QPainter& canvas, const TApFont& font, int resolution, int x, int y,
                       const QString& text, const TRect* clip, bool preview);
    QList<int> CalcCharAdvances(const TApFont& font, const QString& text);

    // The lines of a text for a width in inches, each character measured by `largeur`.
    static QStringList couperLignes(const QString& text, long double largeurDisponible,
                                    const std::function<long double(const QString&)>& largeur, bool wordWrap);
    // Whole-pixel advances from exact widths, the fractions carried from one character to the next.
    static QList<int> avancesEntieres(const QList<long double>& largeurs);

private:
    const QFontMetricsF& mesure(const TApFont& font);
    void emettreLigne(QPainter& canvas, const TApFont& font, const TRect& rect, const QString& ligne,
                      int numero, TAlignment alignment);

    // What the metrics were made for: they are made again only when it changes.
    struct CleMesure {
        QString nom;
        int taille = 0;
        TFontStyles style = 0;
        int resolution = 0;
        bool operator==(const CleMesure&) const = default;
    };
    CleMesure m_cleMesure;
    std::optional<QFontMetricsF> m_mesure;
};

TApFontMapper& FontMapper();

// The families a font name is drawn with here. The Windows fonts the pages ask for are drawn with
// their metric-compatible Liberation families (Arial with Arimo too), so that a text is as wide as
// the pages were laid out for whatever the font system would put in their place; the name itself
// follows, for a system without them. Any other name is left to the font system.
QStringList famillesPolice(const QString& nom);
// Whether the font system has the name itself or one of the families it is drawn with here.
bool policeDessinable(const QString& nom);
