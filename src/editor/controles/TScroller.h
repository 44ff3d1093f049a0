#pragma once

#include "editor/controles/TTabCollection.h"

#include <QWidget>

#include <functional>

enum TScrollPosition { spHorizontal, spVertical };

// The pair of scroll arrows of the tab strip: left and right, or up and down.
class TScroller : public QWidget {
public:
    explicit TScroller(QWidget* parent = nullptr);

    // Fired when Position changed.
    std::function<void()> OnClick;

    int Min() const { return m_min; }
    void SetMin(int v);
    int Max() const { return m_max; }
    void SetMax(int v);
    int Position() const { return m_position; }
    void SetPosition(int v);
    int Change() const { return m_change; }
    void SetChange(int v) { m_change = v; }
    TColor ArrowColor() const { return m_arrowColor; }
    void SetArrowColor(TColor c);
    TColor Color() const { return m_color; }
    void SetColor(TColor c);
    TScrollPosition ScrollPosition() const { return m_scrollPosition; }
    void SetScrollPosition(TScrollPosition v);
    // The arrow held down: 0 none, 1 the first, 2 the second.
    int FlecheEnfoncee() const { return m_enfoncee; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize tailleFixe() const;
    int flecheSous(QPoint point) const;
    QRect cellule(int fleche) const;

    int m_min = 0;
    int m_max = 0;
    int m_position = 0;
    int m_change = 1;
    TColor m_arrowColor;
    TColor m_color;
    TScrollPosition m_scrollPosition = spHorizontal;
    int m_tenue = 0;    // arrow under the press
    int m_enfoncee = 0; // drawn pressed
};
