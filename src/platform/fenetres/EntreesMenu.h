#pragma once

#include <QString>

class QAction;
class QMenu;
struct NiveauMenu;

// The entries of a pop-up menu, made with the window but laid into the menu, with its sub-menus,
// only when the menu first shows. Each entry is an action from the start, a child of the menu named
// for the tests: it is found, enabled, renamed and triggered as any other, and the menu shows the
// same entries, in the same order, as one built at once. A window with many menus starts without
// building menus the user may never open (a menu entry costs more than the action itself).
class EntreesMenu {
public:
    explicit EntreesMenu(QMenu* menu);

    QAction* element(const char* nom, const QString& libelle);
    void separateur();
    // A sub-menu: its action, named nom, is there from the start; its menu, named nom too, is made
    // with its entries when the menu above first shows.
    EntreesMenu sousMenu(const char* nom, const QString& libelle);

private:
    EntreesMenu(QMenu* racine, NiveauMenu* niveau) : m_racine(racine), m_niveau(niveau) {}

    QMenu* m_racine; // owns every action
    NiveauMenu* m_niveau;
};
