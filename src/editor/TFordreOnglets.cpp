#include "editor/TFordreOnglets.h"

#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/PanneauOnglet.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

TFordreOnglets::TFordreOnglets(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FordreOnglets"));
    setWindowTitle(QStringLiteral("Ordre des onglets"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BTNfermer = new QToolButton(this);
    BTNfermer->setObjectName(QStringLiteral("BTNfermer"));
    BTNfermer->setText(QStringLiteral("Fermer"));
    BTNfermer->setToolTip(QStringLiteral("Fermeture de la fenêtre"));
    connect(BTNfermer, &QToolButton::clicked, this, &TFordreOnglets::BTNfermerClick);
    PNaide = new QLabel(QStringLiteral("Faites glisser les onglets pour les ordonner"), this);
    PNaide->setObjectName(QStringLiteral("PNaide"));
    SBonglets = new QScrollArea(this);
    SBonglets->setObjectName(QStringLiteral("SBonglets"));
    SBonglets->setWidget(new QWidget);
    SBonglets->setMinimumSize(410, 320);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(BTNfermer, 0, Qt::AlignLeft);
    disposition->addWidget(PNaide);
    disposition->addWidget(SBonglets);
}

void TFordreOnglets::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFordreOnglets::FormShow() {
    centrerFenetre(this);
    qDeleteAll(m_panneaux);
    m_panneaux = creerPanneauxOnglets(SBonglets, true);
    for (PanneauOnglet* p : m_panneaux) {
        connect(p, &PanneauOnglet::depose, this, [this, p](const QString& source) {
            if (auto* s = SBonglets->widget()->findChild<PanneauOnglet*>(source, Qt::FindDirectChildrenOnly))
                deposerOnglet(s, p);
        });
    }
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
    qDeleteAll(m_panneaux);
    m_panneaux.clear();
    accept();
}
