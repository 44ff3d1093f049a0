#include "editor/verso/SurfaceSignature.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor k_fondInitial = QColor(255, 0, 0);
constexpr int k_largeurPlume = 6;

} // namespace

SurfaceSignature::SurfaceSignature(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("IMG"));
    // Moves without a button count: the first one clears the surface.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void SurfaceSignature::effacer() {
    m_image.fill(Qt::white);
    m_effacee = true;
    update();
}

void SurfaceSignature::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A larger window keeps the ink drawn so far, on the background of the moment.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(m_effacee ? QColor(Qt::white) : k_fondInitial);
    if (!m_image.isNull()) {
        QPainter peintre(&image);
        peintre.drawImage(0, 0, m_image);
    }
    m_image = image;
}

void SurfaceSignature::paintEvent(QPaintEvent* event) {
    QPainter peintre(this);
    peintre.drawImage(event->rect(), m_image, event->rect());
}

void SurfaceSignature::mousePressEvent(QMouseEvent* event) {
    m_dernierPoint = event->position().toPoint();
    m_boutonEnfonce = true;
}

void SurfaceSignature::mouseMoveEvent(QMouseEvent* event) {
    if (!m_effacee)
        effacer();
    if (m_boutonEnfonce)
        tracerVers(event->position().toPoint());
}

void SurfaceSignature::mouseReleaseEvent(QMouseEvent*) {
    m_boutonEnfonce = false;
}

void SurfaceSignature::tracerVers(QPoint point) {
    QPainter peintre(&m_image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setPen(QPen(Qt::black, k_largeurPlume, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.drawLine(m_dernierPoint, point);
    const int marge = k_largeurPlume;
    update(QRect(m_dernierPoint, point).normalized().adjusted(-marge, -marge, marge, marge));
    m_dernierPoint = point;
}
