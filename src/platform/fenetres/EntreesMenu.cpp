#include "platform/fenetres/EntreesMenu.h"

#include <QAction>
#include <QMenu>

#include <memory>
#include <vector>

struct NiveauMenu {
    struct Entree {
        QAction* action = nullptr; // none: a separator
        std::unique_ptr<NiveauMenu> sousMenu;
    };
    std::vector<Entree> entrees;
};

namespace {

void disposer(QMenu* menu, const NiveauMenu& niveau) {
    for (const NiveauMenu::Entree& entree : niveau.entrees) {
        if (!entree.action) {
            menu->addSeparator();
            continue;
        }
        if (entree.sousMenu) {
            auto* sousMenu = new QMenu(entree.action->text(), menu);
            sousMenu->setObjectName(entree.action->objectName());
            entree.action->setMenu(sousMenu);
            disposer(sousMenu, *entree.sousMenu);
        }
        menu->addAction(entree.action);
    }
}

// The entries waiting for the menu's first showing; freed with the menu.
class PlanMenu : public QObject {
public:
    explicit PlanMenu(QMenu* menu) : QObject(menu) {
        // The tool buttons place their menu after this signal, at the size it then has.
        connect(
            menu, &QMenu::aboutToShow, this, [this, menu] { disposer(menu, racine); },
            Qt::SingleShotConnection);
    }

    NiveauMenu racine;
};

} // namespace

EntreesMenu::EntreesMenu(QMenu* menu) : m_racine(menu), m_niveau(&(new PlanMenu(menu))->racine) {}

QAction* EntreesMenu::element(const char* nom, const QString& libelle) {
    auto* action = new QAction(libelle, m_racine);
    action->setObjectName(QString::fromLatin1(nom));
    m_niveau->entrees.push_back({action, nullptr});
    return action;
}

void EntreesMenu::separateur() {
    m_niveau->entrees.push_back({nullptr, nullptr});
}

EntreesMenu EntreesMenu::sousMenu(const char* nom, const QString& libelle) {
    element(nom, libelle);
    m_niveau->entrees.back().sousMenu = std::make_unique<NiveauMenu>();
    return EntreesMenu(m_racine, m_niveau->entrees.back().sousMenu.get());
}
