#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

// The signature pad's drawing surface: red until the pointer first moves over it, then white, with
// the ink of a 6-pixel black pen drawn without smoothing through the press point and every position
// the pointer reports while a button is held. A pen tablet reaches it as mouse events.
class SurfaceSignature : public QWidget {
    Q_OBJECT

public:
    explicit SurfaceSignature(QWidget* parent = nullptr);

    // The drawing as it stands, as large as the surface.
    const QImage& image() const { return m_image; }
    // White, without ink.
    void effacer();
    bool effacee() const { return m_effacee; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void tracerVers(QPoint point);

    QImage m_image;
    QPoint m_dernierPoint;
    bool m_boutonEnfonce = false;
    bool m_effacee = false;
};
