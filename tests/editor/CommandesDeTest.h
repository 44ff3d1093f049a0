#pragma once

// How the main window's tests reach it as the user does: its actions, tool buttons and other
// controls found by the names they have in the window, the commands triggered through them.

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

// The child of that type and name; a name the window does not have stops the test program.
template <class T> T* enfant(const QObject& parent, const QString& nom) {
    T* e = parent.findChild<T*>(nom);
    if (!e)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(nom));
    return e;
}

inline QAction* action(const QObject& fenetre, const QString& nom) {
    return enfant<QAction>(fenetre, nom);
}

inline QToolButton* bouton(const QObject& fenetre, const QString& nom) {
    return enfant<QToolButton>(fenetre, nom);
}

inline QMenu* menu(const QObject& fenetre, const QString& nom) {
    return enfant<QMenu>(fenetre, nom);
}

// A command as the user gives it: the menu item triggered, or the button clicked.
inline void declencher(const QObject& fenetre, const QString& nom) {
    if (auto* b = fenetre.findChild<QAbstractButton*>(nom))
        b->click();
    else
        action(fenetre, nom)->trigger();
}

// A widget of a tool bar is shown and hidden through its action.
inline bool boutonVisible(const QToolButton* b) {
    const auto* barre = qobject_cast<const QToolBar*>(b->parentWidget());
    if (!barre)
        return !b->isHidden();
    for (QAction* a : barre->actions())
        if (barre->widgetForAction(a) == b)
            return a->isVisible();
    return false;
}

// The new-sheet menu's item of that format code, triggered. The formats are laid into their menus
// when one first shows, as when the user opens it.
inline void ajouterFeuille(const QObject& fenetre, int genre) {
    for (const char* nom : {"Feuillesnationales1", "Feuilleslocales1"})
        Q_EMIT fenetre.findChild<QMenu*>(QLatin1String(nom))->aboutToShow();
    static const QRegularExpression position(QStringLiteral("^Feuille\\d+$"));
    for (QAction* a : fenetre.findChildren<QAction*>(position))
        if (a->data().toInt() == genre) {
            a->trigger();
            return;
        }
    qFatal("no new-sheet item for the format %d", genre);
}
