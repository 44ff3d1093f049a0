#include "editor/controles/TScroller.h"

#include "editor/controles/TSheetTabModel.h"
#include "editor/controles/TraitsGdi.h"

#include <QMouseEvent>
#include <QPainter>

#include <vector>

TScroller::TScroller(QWidget* parent)
    : QWidget(parent), m_arrowColor(TSheetTabModel::cl3DDkShadow), m_color(TSheetTabModel::clBtnFace) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(tailleFixe());
}

QSize TScroller::tailleFixe() const {
    return m_scrollPosition == spHorizontal ? QSize(23, 13) : QSize(13, 23);
}

void TScroller::SetMin(int v) {
    if (v < m_max && v != m_min) {
        m_min = v;
        SetPosition(m_position);
        update();
    }
}

void TScroller::SetMax(int v) {
    if (v >= m_min && v != m_max) {
        m_max = v;
        SetPosition(m_position);
        update();
    }
}

void TScroller::SetPosition(int v) {
    v = qBound(m_min, v, m_max);
    if (v == m_position)
        return;
    m_position = v;
    update();
    if (OnClick)
        OnClick();
}

void TScroller::SetArrowColor(TColor c) {
    m_arrowColor = c;
    update();
}

void TScroller::SetColor(TColor c) {
    m_color = c;
    update();
}

void TScroller::SetScrollPosition(TScrollPosition v) {
    m_scrollPosition = v;
    resize(tailleFixe());
    update();
}

void TScroller::resizeEvent(QResizeEvent*) {
    // The arrows keep their size whatever the layout asks.
    if (size() != tailleFixe())
        resize(tailleFixe());
}

QRect TScroller::cellule(int fleche) const {
    if (m_scrollPosition == spHorizontal)
        return fleche == 1 ? QRect(0, 0, 12, 13) : QRect(12, 0, 12, 13);
    return fleche == 1 ? QRect(0, 0, 13, 12) : QRect(0, 12, 13, 12);
}

int TScroller::flecheSous(QPoint point) const {
    const bool premiere =
        m_scrollPosition == spHorizontal ? point.x() < width() / 2 : point.y() < height() / 2;
    return premiere ? 1 : 2;
}

void TScroller::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int fleche = flecheSous(event->position().toPoint());
    const bool peut = fleche == 1 ? m_position > m_min : m_position < m_max;
    m_tenue = peut ? fleche : 0;
    m_enfoncee = m_tenue;
    update();
}

void TScroller::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TScroller::mouseMoveEvent(QMouseEvent* event) {
    if (!m_tenue)
        return;
    const int look = cellule(m_tenue).contains(event->position().toPoint()) ? m_tenue : 0;
    if (look != m_enfoncee) {
        m_enfoncee = look;
        update();
    }
}

void TScroller::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_tenue)
        return;
    const int fleche = m_tenue;
    const bool dessus = cellule(fleche).contains(event->position().toPoint());
    m_tenue = m_enfoncee = 0;
    update();
    if (dessus)
        SetPosition(fleche == 1 ? m_position - m_change : m_position + m_change);
}

namespace {

using Ligne = std::vector<QPoint>;
using Lignes = std::vector<Ligne>;

// The looks of one arrow: lines of its outline, what fills it, and its pressed frame.
struct Trace {
    Lignes contour;
    Lignes plein;
    QPoint point;
    Ligne blanc;
    Ligne noir;
};

void tracer(TraitsGdi& t, const Ligne& ligne) {
    t.MoveTo(ligne.front());
    for (size_t i = 1; i < ligne.size(); ++i)
        t.LineTo(ligne[i]);
}

void tracer(TraitsGdi& t, const Lignes& lignes) {
    for (const Ligne& ligne : lignes)
        tracer(t, ligne);
}

// First arrow then second, horizontally then vertically.
const Trace& trace(TScrollPosition sens, int fleche) {
    static const Trace traces[2][2] = {
        {{{{{8, 2}, {8, 10}}, {{8, 2}, {4, 6}}, {{8, 10}, {3, 5}}},
          {{{7, 4}, {7, 9}}, {{6, 5}, {6, 8}}},
          {5, 6},
          {{11, 0}, {11, 12}, {0, 12}},
          {{1, 11}, {1, 0}, {11, 0}}},
         {{{{16, 2}, {16, 10}}, {{16, 2}, {20, 6}}, {{16, 10}, {21, 5}}},
          {{{17, 4}, {17, 9}}, {{18, 5}, {18, 8}}},
          {19, 6},
          {{22, 0}, {22, 12}, {11, 12}},
          {{12, 11}, {12, 0}, {22, 0}}}},
        {{{{{2, 8}, {10, 8}}, {{2, 8}, {6, 4}}, {{10, 8}, {5, 3}}},
          {{{4, 7}, {9, 7}}, {{5, 6}, {8, 6}}},
          {6, 5},
          {{0, 11}, {12, 11}, {12, 0}},
          {{11, 1}, {0, 1}, {0, 11}}},
         {{{{2, 16}, {10, 16}}, {{2, 16}, {6, 20}}, {{10, 16}, {5, 21}}},
          {{{4, 17}, {9, 17}}, {{5, 18}, {8, 18}}},
          {6, 19},
          {{0, 22}, {12, 22}, {12, 11}},
          {{11, 12}, {0, 12}, {0, 22}}}},
    };
    return traces[sens == spHorizontal ? 0 : 1][fleche - 1];
}

} // namespace

void TScroller::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TraitsGdi t(painter);
    for (int fleche = 1; fleche <= 2; ++fleche) {
        painter.fillRect(cellule(fleche), couleurEcran(m_color));
        const Trace& dessin = trace(m_scrollPosition, fleche);
        const bool peut = fleche == 1 ? m_position > m_min : m_position < m_max;
        t.SetPen(m_arrowColor);
        tracer(t, dessin.contour);
        if (!peut)
            continue;
        tracer(t, dessin.plein);
        t.Pixel(dessin.point, m_arrowColor);
        if (m_enfoncee == fleche) {
            t.SetPen(clWhite);
            tracer(t, dessin.blanc);
            t.SetPen(clBlack);
            tracer(t, dessin.noir);
        }
    }
}
