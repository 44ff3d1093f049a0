#include "preview/ApTypes.h"

#include <cmath>

QColor couleurQt(TColor couleur) {
    // System colours ($80xxxxxx) only reach us as the default text colour: black.
    if (couleur & 0xFF000000u)
        return QColor(Qt::black);
    return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
}

TColor couleurWindows(const QColor& couleur) {
    return TColor(couleur.red()) | (TColor(couleur.green()) << 8) | (TColor(couleur.blue()) << 16);
}

qint64 arrondir(long double valeur) {
    // nearbyintl follows the rounding mode, which nobody in the program changes from to-nearest-even.
    return static_cast<qint64>(std::nearbyintl(valeur));
}

TApRealPoint MakeRealPoint(long double x, long double y) {
    return {x, y};
}

TApRealSize MakeRealSize(long double width, long double height) {
    return {width, height};
}

TApRealRect MakeRealRect(long double left, long double top, long double right, long double bottom) {
    return {left, top, right, bottom};
}

void OffsetRealRect(TApRealRect& rect, long double dx, long double dy) {
    rect.Left += dx;
    rect.Right += dx;
    rect.Top += dy;
    rect.Bottom += dy;
}

TRect ScaleRect(const TRect& rect, long double factor) {
    return {int(arrondir(rect.Left * factor)), int(arrondir(rect.Top * factor)),
            int(arrondir(rect.Right * factor)), int(arrondir(rect.Bottom * factor))};
}

TApRectCorners RectToCorners(const TRect& rect) {
    return {QPoint(rect.Left, rect.Top), QPoint(rect.Right, rect.Top), QPoint(rect.Left, rect.Bottom),
            QPoint(rect.Right, rect.Bottom)};
}

TRect CornersToRect(const TApRectCorners& corners) {
    return {corners.TopLeft.x(), corners.TopLeft.y(), corners.BottomRight.x(), corners.BottomRight.y()};
}
