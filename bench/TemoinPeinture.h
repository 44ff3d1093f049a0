#pragma once

// What a widget and the widgets in it painted, seen from their paint events: the union of the
// regions painted since the last recommencer(), in the widget's coordinates. A shown window paints
// only once the event loop runs; an update of a small part (a caret, one box) paints only that
// part; and a widget is not given the parts its opaque children paint, hence the union.

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

class TemoinPeinture : public QObject {
public:
    explicit TemoinPeinture(QWidget& widget) : m_widget(widget) { qApp->installEventFilter(this); }

    void recommencer() { m_peinte = QRegion(); }
    const QRegion& peinte() const { return m_peinte; }
    // True when the regions painted since recommencer() cover the whole of attendu.
    bool couvre(const QRect& attendu) const {
        return !attendu.isEmpty() && (QRegion(attendu) - m_peinte).isEmpty();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && objet->isWidgetType()) {
            auto* peint = static_cast<QWidget*>(objet);
            if (peint == &m_widget || m_widget.isAncestorOf(peint))
                m_peinte += static_cast<QPaintEvent*>(evenement)->region().translated(
                    peint->mapTo(&m_widget, QPoint()));
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    QWidget& m_widget;
    QRegion m_peinte;
};
