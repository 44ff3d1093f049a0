#include "editor/principale/TFvoren.h"

#include "exchange/ServiceWeb.h"
#include "platform/Programme.h"
#include "platform/fenetres/Bureau.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPixmap imageBandeau() {
    QPixmap image(898, 160);
    QPainter peintre(&image);
    QLinearGradient fond(0, 0, 0, 160);
    fond.setColorAt(0, QColor(0, 64, 128));
    fond.setColorAt(1, QColor(0, 128, 192));
    peintre.fillRect(image.rect(), fond);
    peintre.setPen(Qt::white);
    QFont police(QStringLiteral("Arial"), 48, QFont::Bold);
    peintre.setFont(police);
    peintre.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("V.O.R.E.N."));
    return image;
}

} // namespace

TFvoren::TFvoren(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Fvoren"));
    // The banner left open never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("  V.O.R.E.N."));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(imageBandeau());
    Image1->setCursor(Qt::PointingHandCursor);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(Image1);
    setFixedSize(Image1->pixmap().size());
}

void TFvoren::montrerAuPremierPlan() {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    raise();
}

void TFvoren::fermerSiVisible() {
    if (isVisible())
        close();
}

void TFvoren::showEvent(QShowEvent* event) {
    if (const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}

void TFvoren::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && Image1->geometry().contains(event->position().toPoint()) &&
        testerConnexionInternet())
        ouvrirDocument(siteProduit());
    QWidget::mouseReleaseEvent(event);
}
