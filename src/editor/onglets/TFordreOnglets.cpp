#include "editor/onglets/TFordreOnglets.h"

#include "data/Tdata.h"
#include "data/Uchaines.h"

#include <QScrollArea>

TFordreOnglets::TFordreOnglets(QWidget* parent)
    : FenetreOnglets(QStringLiteral("FordreOnglets"), QStringLiteral("Ordre des onglets"),
                     QStringLiteral("Faites glisser les onglets pour les ordonner"), true, parent) {}

void TFordreOnglets::relierPanneau(PanneauOnglet* panneau) {
    connect(panneau, &PanneauOnglet::depose, this, [this, panneau](const QString& source) {
        if (auto* s = SBonglets->widget()->findChild<PanneauOnglet*>(source, Qt::FindDirectChildrenOnly))
            deposerOnglet(s, panneau);
    });
}

void TFordreOnglets::deposerOnglet(PanneauOnglet* source, PanneauOnglet* cible) {
    if (source == cible)
        return;
    const int s = source->y();
    const int t = cible->y();
    if (s < t) {
        for (PanneauOnglet* p : m_panneaux) {
            if (p->y() > s && p->y() < t) {
                p->move(p->x(), p->y() - 30);
                --p->code;
            }
        }
        source->move(source->x(), t - 30);
    } else {
        for (PanneauOnglet* p : m_panneaux) {
            if (p->y() >= t && p->y() <= s) {
                p->move(p->x(), p->y() + 30);
                ++p->code;
            }
        }
        source->move(source->x(), t);
    }
    source->code = cible->code - 1;
}

void TFordreOnglets::BTNfermerClick() {
    // Each row is found by its own identifier: two tabs may bear the same label.
    Table& onglets = *::data().CDSonglets;
    for (const PanneauOnglet* p : m_panneaux) {
        if (chercher(onglets, QStringLiteral("IDONGLET"), p->idOnglet())) {
            onglets.fixer("PLACE", p->code - 100);
            onglets.poster();
        }
    }
    FenetreOnglets::BTNfermerClick();
}
