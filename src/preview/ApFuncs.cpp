#include "preview/ApFuncs.h"

#include "platform/Horloge.h"
#include "preview/ApConst.h"
#include "preview/ApFontMapper.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

long double ConvertValue(long double value, TApMeasurement from, TApMeasurement to) {
    if (from == to)
        return value;
    long double inches = value;
    switch (from) {
    case apUnits:
        inches = value / 100 / 25.4L;
        break;
    case apPixels:
        inches = value / 96;
        break;
    case apMillimeters:
        inches = value / 25.4L;
        break;
    case apCentimeters:
        inches = value * 10 / 25.4L;
        break;
    case apInches:
        break;
    case apTwips:
        inches = value / 1440;
        break;
    }
    switch (to) {
    case apUnits:
        return inches * 25.4L * 100;
    case apPixels:
        return inches * 96;
    case apMillimeters:
        return inches * 25.4L;
    case apCentimeters:
        return inches * 25.4L / 10;
    case apInches:
        return inches;
    case apTwips:
        return inches * 1440;
    }
    return inches;
}

TApRealPoint ConvertRealPoint(const TApRealPoint& point, TApMeasurement from, TApMeasurement to) {
    return {ConvertValue(point.X, from, to), ConvertValue(point.Y, from, to)};
}

TApRealSize ConvertRealPoint(const TApRealSize& size, TApMeasurement from, TApMeasurement to) {
    return {ConvertValue(size.Width, from, to), ConvertValue(size.Height, from, to)};
}

TApRealRect ConvertRealRect(const TApRealRect& rect, TApMeasurement from, TApMeasurement to) {
    return {ConvertValue(rect.Left, from, to), ConvertValue(rect.Top, from, to),
            ConvertValue(rect.Right, from, to), ConvertValue(rect.Bottom, from, to)};
}

bool RealPointsEqual(const TApRealPoint& a, const TApRealPoint& b) {
    return a.X == b.X && a.Y == b.Y;
}

bool RealRectsEqual(const TApRealRect& a, const TApRealRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

int RectWidth(const TRect& rect) {
    return rect.Right - rect.Left;
}

int RectHeight(const TRect& rect) {
    return rect.Bottom - rect.Top;
}

long double MaxValue(long double a, long double b) {
    return a > b ? a : b;
}

long double MinValue(long double a, long double b) {
    return a < b ? a : b;
}

int MaxValue(int a, int b) {
    return a > b ? a : b;
}

int MinValue(int a, int b) {
    return a < b ? a : b;
}

void SwapRealValues(long double& a, long double& b) {
    std::swap(a, b);
}

TApRealSize GetPaperSizeInches(TApPaperSize paperSize) {
    struct Format {
        long double largeur, hauteur;
        TApMeasurement unite;
    };
    static const Format formats[] = {
        {297, 420, apMillimeters}, {210, 297, apMillimeters}, {148.5L, 210, apMillimeters},
        {105, 148, apMillimeters}, {6.92L, 9.84L, apInches},  {6.38L, 9.02L, apInches},
        {8.5L, 14, apInches},      {8.5L, 11, apInches},      {0, 0, apInches},
        {250, 354, apMillimeters}, {3.78L, 8.78L, apInches},  {4.18L, 9.12L, apInches},
        {4.12L, 10.38L, apInches}, {12.44L, 11, apInches},    {14.5L, 11.12L, apInches},
        {11, 17, apInches},        {17, 11, apInches},        {7.14L, 10.12L, apInches},
    };
    const Format& f = formats[paperSize];
    return {ConvertValue(f.largeur, f.unite, apInches), ConvertValue(f.hauteur, f.unite, apInches)};
}

QFont policeAResolution(const QString& nom, int taillePoints, TFontStyles style, int ppi) {
    QFont police;
    police.setFamilies(famillesPolice(nom));
    police.setPixelSize(
        int(std::max<qint64>(1, arrondir(static_cast<long double>(taillePoints) * ppi / 72))));
    police.setBold(style & fsBold);
    police.setItalic(style & fsItalic);
    police.setUnderline(style & fsUnderline);
    police.setStrikeOut(style & fsStrikeOut);
    police.setKerning(false);
    police.setHintingPreference(QFont::PreferNoHinting);
    return police;
}

QFont policeAResolution(const TFont& police, int ppi) {
    return policeAResolution(police.Name, police.Size, police.Style, ppi);
}

TApRealSize GetTextSizeInches(const QString& text, const TFont& font) {
    const QFontMetricsF mesure(policeAResolution(font, 600));
    return {static_cast<long double>(mesure.horizontalAdvance(text)) / 600,
            static_cast<long double>(mesure.height()) / 600};
}

long double FontHeightInches(const TFont& font) {
    return static_cast<long double>(QFontMetricsF(policeAResolution(font, 600)).height()) / 600;
}

QString FontStyleToText(TFontStyles style) {
    QStringList lettres;
    if (style & fsBold)
        lettres << QStringLiteral("b");
    if (style & fsItalic)
        lettres << QStringLiteral("i");
    if (style & fsUnderline)
        lettres << QStringLiteral("u");
    return lettres.join(QLatin1Char(','));
}

TFontStyles TextToFontStyle(const QString& text) {
    TFontStyles style = 0;
    for (const QString& element : decouperTexteVirgules(text)) {
        const QString lettre = element.toLower();
        if (lettre == QLatin1String("b"))
            style |= fsBold;
        else if (lettre == QLatin1String("i"))
            style |= fsItalic;
        else if (lettre == QLatin1String("u"))
            style |= fsUnderline;
    }
    return style;
}

QString ReplaceAllText(QString text, const QString& find, const QString& replace) {
    for (qsizetype position = text.indexOf(find); position >= 0; position = text.indexOf(find))
        text.replace(position, find.size(), replace);
    return text;
}

QString formaterDateHeure(const QString& format, const QDateTime& moment) {
    QString texte;
    bool apresHeure = false;
    for (qsizetype i = 0; i < format.size();) {
        const QStringView reste = QStringView(format).mid(i);
        if (reste.startsWith(QLatin1String("yyyy"))) {
            texte += QString::number(moment.date().year()).rightJustified(4, QLatin1Char('0'));
            i += 4;
        } else if (reste.startsWith(QLatin1String("dd"))) {
            texte += QString::number(moment.date().day()).rightJustified(2, QLatin1Char('0'));
            i += 2;
        } else if (reste.startsWith(QLatin1String("hh"))) {
            texte += QString::number(moment.time().hour()).rightJustified(2, QLatin1Char('0'));
            apresHeure = true;
            i += 2;
        } else if (reste.startsWith(QLatin1String("mm"))) {
            const int valeur = apresHeure ? moment.time().minute() : moment.date().month();
            texte += QString::number(valeur).rightJustified(2, QLatin1Char('0'));
            apresHeure = false;
            i += 2;
        } else {
            texte += format.at(i); // "/" is the date separator, which is "/" here
            ++i;
        }
    }
    return texte;
}

QString ReplaceCaptionTokens(const QString& caption, int pageNumber, int pageCount, const QString& dateFormat,
                             const QString& timeFormat) {
    QString texte = caption;
    const QDateTime moment = maintenant();
    if (texte.contains(QLatin1String("{DATE}")))
        texte = ReplaceAllText(texte, QStringLiteral("{DATE}"), formaterDateHeure(dateFormat, moment));
    if (texte.contains(QLatin1String("{TIME}")))
        texte = ReplaceAllText(texte, QStringLiteral("{TIME}"), formaterDateHeure(timeFormat, moment));
    texte = ReplaceAllText(texte, QStringLiteral("{PAGE}"), QString::number(pageNumber));
    return ReplaceAllText(texte, QStringLiteral("{NUMPAGES}"), QString::number(pageCount));
}

void DrawRectOutline(QPainter& canvas, const TRect& rect) {
    const QPoint coins[] = {
        {rect.Left, rect.Top}, {rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left, rect.Bottom}};
    canvas.drawPolygon(coins, 4);
}

namespace {

// Source AND destination, drawn so that it shows the same on paper and PDF, whose engines have no
// raster operations: each pixel becomes the colour that, laid over white with the alpha of its
// darkness, gives the pixel itself. White vanishes, black stays black, over anything.
QImage masqueEt(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(ligne[x]), v = qGreen(ligne[x]), b = qBlue(ligne[x]);
            const int clair = std::min({r, v, b});
            const int alpha = 255 - clair;
            if (alpha == 0) {
                ligne[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            auto canal = [&](int c) { return (c - clair) * 255 / alpha; };
            ligne[x] = qRgba(canal(r), canal(v), canal(b), alpha);
        }
    }
    return image;
}

bool estTrame(const QPainter& canvas) {
    return canvas.device() && canvas.device()->devType() == QInternal::Image;
}

} // namespace

void StretchDrawDIB(QPainter& canvas, const TRect& rect, const QImage& bitmap, quint32 copyMode) {
    if (bitmap.isNull())
        return;
    const QRect cible = rect.versQt();
    canvas.save();
    switch (copyMode) {
    case BLACKNESS:
        canvas.fillRect(cible, Qt::black);
        break;
    case WHITENESS:
        canvas.fillRect(cible, Qt::white);
        break;
    case PATCOPY:
        canvas.fillRect(cible, canvas.brush());
        break;
    case SRCAND:
        canvas.drawImage(cible, masqueEt(bitmap));
        break;
    case NOTSRCCOPY: {
        QImage inverse = bitmap.convertToFormat(QImage::Format_RGB32);
        inverse.invertPixels();
        canvas.drawImage(cible, inverse);
        break;
    }
    default: {
        // The other operations mix with what lies beneath; only a page image can do that.
        static const QHash<quint32, QPainter::CompositionMode> modes = {
            {SRCPAINT, QPainter::RasterOp_SourceOrDestination},
            {SRCINVERT, QPainter::RasterOp_SourceXorDestination},
            {SRCERASE, QPainter::RasterOp_SourceAndNotDestination},
            {NOTSRCERASE, QPainter::RasterOp_NotSourceAndNotDestination},
            {MERGEPAINT, QPainter::RasterOp_NotSourceOrDestination},
            {DSTINVERT, QPainter::RasterOp_NotDestination}};
        if (estTrame(canvas) && modes.contains(copyMode))
            canvas.setCompositionMode(modes.value(copyMode));
        canvas.drawImage(cible, bitmap.convertToFormat(QImage::Format_RGB32));
        break;
    }
    }
    canvas.restore();
}

bool IsPrinterCanvas(const QPainter& canvas) {
    return canvas.device() && canvas.device()->devType() == QInternal::Printer;
}

QString GetWindowsVersionName(int platformId, int majorVersion, int minorVersion, const QString& name) {
    switch (platformId) {
    case 0:
        return QStringLiteral("Windows 3.1x running Win32s");
    case 1:
        if (majorVersion == 4 && minorVersion == 0)
            return QStringLiteral("Windows 95");
        return minorVersion < 90 ? QStringLiteral("Windows 98") : QStringLiteral("Windows ME");
    case 2:
        if (majorVersion <= 4)
            return QStringLiteral("Windows NT");
        return minorVersion == 0 ? QStringLiteral("Windows 2000") : QStringLiteral("Windows XP");
    default:
        return name;
    }
}

QString GetWindowsVersionName() {
    // We run as a current NT-family system, which reports itself as version 6.2.
    return GetWindowsVersionName(2, 6, 2);
}

QString GetAboutText(const QString& className) {
    return className + QStringLiteral(" v2.96.6");
}

QStringList decouperTexteVirgules(const QString& texte) {
    QStringList elements;
    qsizetype i = 0;
    const qsizetype n = texte.size();
    auto passerBlancs = [&] {
        while (i < n && texte.at(i) <= QLatin1Char(' '))
            ++i;
    };
    passerBlancs();
    while (i < n) {
        QString element;
        if (texte.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (texte.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && texte.at(i + 1) == QLatin1Char('"')) {
                        element += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                element += texte.at(i++);
            }
        } else {
            while (i < n && texte.at(i) > QLatin1Char(' ') && texte.at(i) != QLatin1Char(','))
                element += texte.at(i++);
        }
        elements << element;
        passerBlancs();
        if (i < n && texte.at(i) == QLatin1Char(',')) {
            ++i;
            passerBlancs();
            if (i == n)
                elements << QString();
        }
    }
    return elements;
}

QString joindreTexteVirgules(const QStringList& elements) {
    QStringList textes;
    for (const QString& element : elements) {
        const bool aCiter =
            element.isEmpty() || std::any_of(element.begin(), element.end(), [](QChar c) {
                return c <= QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('"');
            });
        textes << (aCiter ? QLatin1Char('"') +
                                QString(element).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                                QLatin1Char('"')
                          : element);
    }
    return textes.join(QLatin1Char(','));
}

int entierDecimal(const QString& texte) {
    bool ok = false;
    const int valeur = texte.trimmed().toInt(&ok, 10);
    if (!ok)
        throw EApErreur(QStringLiteral("'%1' is not a valid integer value").arg(texte).toStdString());
    return valeur;
}
