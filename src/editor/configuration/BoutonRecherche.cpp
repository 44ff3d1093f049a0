#include "editor/configuration/BoutonRecherche.h"

#include <QAbstractButton>
#include <QMouseEvent>

BoutonRecherche::BoutonRecherche(QAbstractButton* bouton, std::function<void(Qt::MouseButton)> rechercher)
    : QObject(bouton), m_bouton(bouton), m_rechercher(std::move(rechercher)) {
    bouton->installEventFilter(this);
    connect(bouton, &QAbstractButton::clicked, this, [this] { m_rechercher(Qt::LeftButton); });
}

bool BoutonRecherche::eventFilter(QObject* objet, QEvent* event) {
    // The search runs on the press, with the button that pressed; no click follows.
    if (objet == m_bouton && event->type() == QEvent::MouseButtonPress) {
        m_rechercher(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    return QObject::eventFilter(objet, event);
}
