#pragma once

#include "editor/controles/TTabCollection.h"

#include <QPoint>

class QPainter;
struct TRect;

// Pixel-exact drawing as the tab strip's looks are given: a line stops one pixel short of its
// end point, a rectangle (l, t, r, b) covers l to r - 1 and t to b - 1.
class TraitsGdi {
public:
    explicit TraitsGdi(QPainter& painter);

    void SetPen(TColor couleur) { m_crayon = couleur; }
    void MoveTo(QPoint p) { m_position = p; }
    void MoveTo(int x, int y) { m_position = QPoint(x, y); }
    void LineTo(QPoint p);
    void LineTo(int x, int y) { LineTo(QPoint(x, y)); }
    void Pixel(QPoint p, TColor couleur);
    // Outline in the pen's colour, filled with `fond` unless it is clNone.
    void Rectangle(const TRect& r, TColor fond);
    void FillRect(const TRect& r, TColor couleur);

private:
    QPainter& m_painter;
    TColor m_crayon = 0;
    QPoint m_position;
};
