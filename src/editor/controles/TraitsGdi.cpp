#include "editor/controles/TraitsGdi.h"

#include "editor/controles/TSheetTabModel.h"

#include <QPainter>
#include <QVarLengthArray>

TraitsGdi::TraitsGdi(QPainter& painter) : m_painter(painter) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

namespace {

// The pixels of a straight line from `debut` to `fin`, the end point left out.
QRect segmentDroit(QPoint debut, QPoint fin) {
    if (debut.y() == fin.y())
        return debut.x() < fin.x() ? QRect(debut.x(), debut.y(), fin.x() - debut.x(), 1)
                                   : QRect(fin.x() + 1, debut.y(), debut.x() - fin.x(), 1);
    return debut.y() < fin.y() ? QRect(debut.x(), debut.y(), 1, fin.y() - debut.y())
                               : QRect(debut.x(), fin.y() + 1, 1, debut.y() - fin.y());
}

} // namespace

void TraitsGdi::LineTo(QPoint fin) {
    const QPoint debut = m_position;
    m_position = fin;
    if (m_crayon == clNone || debut == fin)
        return;
    const QColor couleur = couleurEcran(m_crayon);
    // A straight line, the tab strip's usual one, is filled as a one-pixel-wide rectangle: the same
    // pixels, without a call per point.
    if ((debut.x() == fin.x() || debut.y() == fin.y()) && m_painter.worldTransform().isIdentity()) {
        m_painter.fillRect(segmentDroit(debut, fin), couleur);
        return;
    }
    // Bresenham, the end point left out; the points drawn in one call.
    QVarLengthArray<QPoint, 256> points;
    int x = debut.x(), y = debut.y();
    const int dx = qAbs(fin.x() - x), dy = -qAbs(fin.y() - y);
    const int sx = x < fin.x() ? 1 : -1, sy = y < fin.y() ? 1 : -1;
    int erreur = dx + dy;
    while (x != fin.x() || y != fin.y()) {
        points.append(QPoint(x, y));
        const int e2 = 2 * erreur;
        if (e2 >= dy) {
            erreur += dy;
            x += sx;
        }
        if (e2 <= dx) {
            erreur += dx;
            y += sy;
        }
    }
    m_painter.setPen(couleur);
    m_painter.drawPoints(points.constData(), int(points.size()));
}

void TraitsGdi::Pixel(QPoint p, TColor couleur) {
    m_painter.setPen(couleurEcran(couleur));
    m_painter.drawPoint(p);
}

void TraitsGdi::FillRect(const TRect& r, TColor couleur) {
    if (couleur == clNone || r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    m_painter.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), couleurEcran(couleur));
}

void TraitsGdi::Rectangle(const TRect& r, TColor fond) {
    FillRect(r, fond);
    MoveTo(r.Left, r.Top);
    LineTo(r.Right - 1, r.Top);
    LineTo(r.Right - 1, r.Bottom - 1);
    LineTo(r.Left, r.Bottom - 1);
    LineTo(r.Left, r.Top);
}
