#include "preview/ApFontMapper.h"

#include "preview/ApFuncs.h"
#include "preview/ApResource.h"

#include <QFontInfo>
#include <QHash>
#include <QPainter>

#include <cmath>

int DefaultMapperResolution = 7200;

namespace {

int resolutionDuSysteme() {
    const QString version = GetWindowsVersionName();
    return version == QLatin1String("Windows 98") || version == QLatin1String("Windows 95") ? 3600 : 7200;
}

// Tabs become blanks up to the next column multiple of 8, line by line.
QString developperTabulations(const QString& texte) {
    if (!texte.contains(QLatin1Char('\t')))
        return texte;
    QString resultat;
    int colonne = 0;
    for (const QChar c : texte) {
        if (c == QLatin1Char('\t')) {
            do {
                resultat += QLatin1Char(' ');
                ++colonne;
            } while (colonne % 8 != 0);
        } else {
            resultat += c;
            colonne = (c == QLatin1Char('\r') || c == QLatin1Char('\n')) ? 0 : colonne + 1;
        }
    }
    return resultat;
}

QString sansFinDeLigne(QString ligne) {
    while (!ligne.isEmpty() && ligne.back() <= QLatin1Char(' '))
        ligne.chop(1);
    ligne.remove(QLatin1Char('\r'));
    return ligne;
}

} // namespace

TApFontMapper::TApFontMapper() {
    DefaultMapperResolution = resolutionDuSysteme();
    MeasureResolution = DefaultMapperResolution;
}

TApFontMapper& FontMapper() {
    static TApFontMapper mapper;
    return mapper;
}

QStringList famillesPolice(const QString& nom) {
    static const QHash<QString, QStringList> compatibles = {
        {QStringLiteral("arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("microsoft sans serif"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("arial narrow"), {QStringLiteral("Liberation Sans Narrow")}},
        {QStringLiteral("times new roman"), {QStringLiteral("Liberation Serif")}},
        {QStringLiteral("courier new"), {QStringLiteral("Liberation Mono")}}};
    // Windows matches font names whatever their case.
    const auto compatible = compatibles.constFind(nom.toLower());
    if (compatible == compatibles.cend())
        return {nom};
    return *compatible + QStringList{nom};
}

bool policeDessinable(const QString& nom) {
    const QStringList familles = famillesPolice(nom);
    QFont police;
    police.setFamilies(familles);
    return familles.contains(QFontInfo(police).family());
}

const QFontMetricsF& TApFontMapper::mesure(const TApFont& font) {
    const CleMesure cle{font.Name, font.Size, font.Style, MeasureResolution};
    if (!m_mesure || !(cle == m_cleMesure)) {
        m_mesure.emplace(font.ApplyTo(MeasureResolution));
        m_cleMesure = cle;
    }
    return *m_mesure;
}

TApRealSize TApFontMapper::TextExtent(const TApFont& font, const QString& text) {
    const QFontMetricsF& m = mesure(font);
    return {static_cast<long double>(m.horizontalAdvance(text)) / MeasureResolution,
            static_cast<long double>(m.height()) / MeasureResolution};
}

long double TApFontMapper::TextWidth(const TApFont& font, const QString& text) {
    return TextExtent(font, text).Width;
}

long double TApFontMapper::TextHeight(const TApFont& font, const QString& text) {
    return TextExtent(font, text).Height;
}

QStringList TApFontMapper::couperLignes(const QString& text, long double largeurDisponible,
                                        const std::function<long double(const QString&)>& largeur,
                                        bool wordWrap) {
    QString reste = developperTabulations(text);
    reste.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    reste.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    QStringList lignes;
    QString courante;
    bool coupureEnAttente = false;
    // A word runs to its first blank or line break, which it keeps.
    for (qsizetype debut = 0; debut < reste.size();) {
        qsizetype fin = debut;
        while (fin < reste.size() && reste.at(fin) != QLatin1Char(' ') && reste.at(fin) != QLatin1Char('\r'))
            ++fin;
        QString mot = reste.mid(debut, qMin(fin + 1, reste.size()) - debut);
        debut += mot.size();
        if (wordWrap && coupureEnAttente) {
            // A hard break always ends its line, even before a word too wide for any line.
            lignes << courante;
            courante.clear();
            coupureEnAttente = false;
        }
        if (wordWrap && largeur(courante + mot) > largeurDisponible) {
            if (largeur(mot) > largeurDisponible) {
                courante += mot;
                mot.clear();
            }
            lignes << courante;
            courante.clear();
        }
        courante += mot;
        coupureEnAttente = mot.endsWith(QLatin1Char('\r'));
    }
    if (!courante.isEmpty())
        lignes << courante;
    return lignes;
}

long double TApFontMapper::WrapText(QPainter* canvas, const TApFont& font, int resolution, const TRect& rect,
                                    const QString& text, TAlignment alignment, bool preview,
                                    std::optional<long double> largeurCoupure) {
    MeasureResolution = preview ? 96 : DefaultMapperResolution;
    TargetResolution = resolution;
    const long double disponible =
        largeurCoupure.value_or(static_cast<long double>(rect.Right - rect.Left) / TargetResolution);
    const QStringList lignes = couperLignes(
        text, disponible, [&](const QString& t) { return TextWidth(font, t); }, WordWrap);
    if (canvas)
        for (int n = 0; n < lignes.size(); ++n)
            emettreLigne(*canvas, font, rect, sansFinDeLigne(lignes.at(n)), n, alignment);
    return lignes.size() * TextHeight(font, text);
}

void TApFontMapper::emettreLigne(QPainter& canvas, const TApFont& font, const TRect& rect,
                                 const QString& ligne, int numero, TAlignment alignment) {
    const int w = int(arrondir(TextWidth(font, ligne) * TargetResolution));
    int x = rect.Left;
    if (alignment == taRightJustify)
        x = rect.Left + (rect.Right - rect.Left - w);
    else if (alignment == taCenter)
        x = rect.Left + (rect.Right - rect.Left - w) / 2;
    const int y = int(arrondir(TextHeight(font, ligne) * numero * TargetResolution)) + rect.Top;
    TextOutMapped(canvas, font, TargetResolution, x, y, ligne, &rect, false);
}

long double TApFontMapper::WrappedTextHeight(const TApFont& font, const TRect& rect, const QString& text) {
    return WrapText(nullptr, font, MeasureResolution, rect, text, taLeftJustify, false);
}

QList<int> TApFontMapper::avancesEntieres(const QList<long double>& largeurs) {
    QList<int> avances;
    long double reste = 0;
    for (const long double a : largeurs) {
        long double entiere = 0;
        const long double fraction = std::modf(a, &entiere);
        int avance = int(entiere);
        reste += fraction;
        if (reste > 1) {
            avance += int(std::trunc(reste));
            reste -= arrondir(reste);
        }
        avances << avance;
    }
    return avances;
}

QList<int> TApFontMapper::CalcCharAdvances(const TApFont& font, const QString& text) {
    const QFontMetricsF& m = mesure(font);
    QList<long double> largeurs;
    for (const QChar c : text)
        largeurs << static_cast<long double>(m.horizontalAdvance(c)) / MeasureResolution * TargetResolution;
    Advances = avancesEntieres(largeurs);
    return Advances;
}

void TApFontMapper::TextOutMapped(QPainter& canvas, const TApFont& font, int resolution, int x, int y,
                                  const QString& text, const TRect* clip, bool preview) {
    MeasureResolution = preview ? 96 : DefaultMapperResolution;
    TargetResolution = resolution;
    if (text.isEmpty())
        return;
    CalcCharAdvances(font, text);
    const QFont police = font.ApplyTo(resolution);
    canvas.save();
    if (clip)
        canvas.setClipRect(clip->versQt(), Qt::IntersectClip);
    canvas.setFont(police);
    const qreal ligneDeBase = y + QFontMetricsF(police).ascent();
    if (GetWindowsVersionName() == QLatin1String("Windows NT")) {
        canvas.drawText(QPointF(x, ligneDeBase), text);
    } else {
        int position = x;
        for (qsizetype i = 0; i < text.size(); ++i) {
            canvas.drawText(QPointF(position, ligneDeBase), QString(text.at(i)));
            position += Advances.value(int(i));
        }
    }
    canvas.restore();
}
