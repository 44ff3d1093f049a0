#pragma once

#include "preview/ApTypes.h"
#include "preview/Graphic.h"

#include <QFont>

class QDateTime;
class QPainter;

long double ConvertValue(long double value, TApMeasurement from, TApMeasurement to);
TApRealPoint ConvertRealPoint(const TApRealPoint& point, TApMeasurement from, TApMeasurement to);
TApRealSize ConvertRealPoint(const TApRealSize& size, TApMeasurement from, TApMeasurement to);
TApRealRect ConvertRealRect(const TApRealRect& rect, TApMeasurement from, TApMeasurement to);
bool RealPointsEqual(const TApRealPoint& a, const TApRealPoint& b);
bool RealRectsEqual(const TApRealRect& a, const TApRealRect& b);
int RectWidth(const TRect& rect);
int RectHeight(const TRect& rect);
long double MaxValue(long double a, long double b);
long double MinValue(long double a, long double b);
int MaxValue(int a, int b);
int MinValue(int a, int b);
void SwapRealValues(long double& a, long double& b);
TApRealSize GetPaperSizeInches(TApPaperSize paperSize);

// A font as it is drawn or measured at a resolution: its em is round(size × ppi / 72) pixels, with
// no kerning and no hinting, so that widths scale with the resolution on every device.
QFont policeAResolution(const QString& nom, int taillePoints, TFontStyles style, int ppi);
QFont policeAResolution(const TFont& police, int ppi);

TApRealSize GetTextSizeInches(const QString& text, const TFont& font);
long double FontHeightInches(const TFont& font);
QString FontStyleToText(TFontStyles style);
TFontStyles TextToFontStyle(const QString& text);
QString ReplaceAllText(QString text, const QString& find, const QString& replace);
QString ReplaceCaptionTokens(const QString& caption, int pageNumber, int pageCount, const QString& dateFormat,
                             const QString& timeFormat);
// A date or time written with the library's patterns: dd, mm (minutes right after an hour), yyyy,
// hh, and "/" the date separator.
QString formaterDateHeure(const QString& format, const QDateTime& moment);

// Raster operations of the picture copy modes.
constexpr quint32 SRCCOPY = 0x00CC0020;
constexpr quint32 SRCPAINT = 0x00EE0086;
constexpr quint32 SRCAND = 0x008800C6;
constexpr quint32 SRCINVERT = 0x00660046;
constexpr quint32 SRCERASE = 0x00440328;
constexpr quint32 NOTSRCCOPY = 0x00330008;
constexpr quint32 NOTSRCERASE = 0x001100A6;
constexpr quint32 MERGECOPY = 0x00C000CA;
constexpr quint32 MERGEPAINT = 0x00BB0226;
constexpr quint32 PATCOPY = 0x00F00021;
constexpr quint32 PATPAINT = 0x00FB0A09;
constexpr quint32 PATINVERT = 0x005A0049;
constexpr quint32 DSTINVERT = 0x00550009;
constexpr quint32 BLACKNESS = 0x00000042;
constexpr quint32 WHITENESS = 0x00FF0062;

void DrawRectOutline(QPainter& canvas, const TRect& rect);
void StretchDrawDIB(QPainter& canvas, const TRect& rect, const QImage& bitmap, quint32 copyMode);
bool IsPrinterCanvas(const QPainter& canvas);

QString GetWindowsVersionName(int platformId, int majorVersion, int minorVersion, const QString& name = {});
QString GetWindowsVersionName();
QString GetAboutText(const QString& className);

// The class library's comma text: items separated by commas or blanks, double quotes group an item
// (a doubled quote inside stands for one); items holding a blank, comma or quote are quoted.
QStringList decouperTexteVirgules(const QString& texte);
QString joindreTexteVirgules(const QStringList& elements);
// A decimal integer as the class library reads one; anything else raises the conversion error.
int entierDecimal(const QString& texte);
