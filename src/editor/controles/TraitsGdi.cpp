#include "editor/controles/TraitsGdi.h"

#include "editor/controles/TSheetTabModel.h"

#include <QPainter>

TraitsGdi::TraitsGdi(QPainter& painter) : m_painter(painter) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

void TraitsGdi::LineTo(QPoint fin) {
    const QPoint debut = m_position;
    m_position = fin;
    if (m_crayon == clNone)
        return;
    // Bresenham, the end point left out.
    int x = debut.x(), y = debut.y();
    const int dx = qAbs(fin.x() - x), dy = -qAbs(fin.y() - y);
    const int sx = x < fin.x() ? 1 : -1, sy = y < fin.y() ? 1 : -1;
    int erreur = dx + dy;
    m_painter.setPen(couleurEcran(m_crayon));
    while (x != fin.x() || y != fin.y()) {
        m_painter.drawPoint(x, y);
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
