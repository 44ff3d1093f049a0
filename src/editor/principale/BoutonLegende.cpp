#include "editor/principale/BoutonLegende.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

void BoutonLegende::paintEvent(QPaintEvent* event) {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (option.text.isEmpty() || option.icon.isNull() ||
        option.toolButtonStyle != Qt::ToolButtonTextUnderIcon ||
        (option.features & QStyleOptionToolButton::Arrow)) {
        QToolButton::paintEvent(event);
        return;
    }
    const QString legende = option.text;
    option.text.clear();
    QStylePainter peintre(this);
    peintre.drawComplexControl(QStyle::CC_ToolButton, option);

    // Where the style lays the caption: under the picture, inside the button's frame, moved as the
    // button is pushed in.
    const QStyle* s = style();
    const int cadre = s->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect zone = s->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this)
                           .adjusted(cadre, cadre, -cadre, -cadre);
    const bool enfonce =
        ((option.state & QStyle::State_Sunken) && (option.activeSubControls & QStyle::SC_ToolButton)) ||
        (option.state & QStyle::State_On);
    const QIcon::Mode mode =
        !(option.state & QStyle::State_Enabled) ? QIcon::Disabled
        : (option.state & QStyle::State_MouseOver) && (option.state & QStyle::State_AutoRaise)
            ? QIcon::Active
            : QIcon::Normal;
    const QPixmap image =
        option.icon.pixmap(zone.size().boundedTo(option.iconSize), peintre.device()->devicePixelRatio(), mode,
                           (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off);
    QRect texte = zone.adjusted(0, int(image.height() / image.devicePixelRatio()) + 4 - 1, 0, -1);
    if (enfonce)
        texte.translate(s->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        s->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    int alignement = Qt::TextShowMnemonic | Qt::AlignCenter;
    if (!s->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        alignement |= Qt::TextHideMnemonic;
    peintre.setFont(option.font);
    s->drawItemText(&peintre, QStyle::visualRect(option.direction, zone, texte), alignement, option.palette,
                    option.state & QStyle::State_Enabled, legende, QPalette::ButtonText);
}
