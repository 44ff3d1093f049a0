#include "editor/TFchoixCouleurs.h"

#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/PanneauOnglet.h"
#include "platform/Dialogues.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

TFchoixCouleurs::TFchoixCouleurs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FchoixCouleurs"));
    setWindowTitle(QStringLiteral("Choix des couleurs"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BTNfermer = new QToolButton(this);
    BTNfermer->setObjectName(QStringLiteral("BTNfermer"));
    BTNfermer->setText(QStringLiteral("Fermer"));
    BTNfermer->setToolTip(QStringLiteral("Fermeture de la fenêtre"));
    connect(BTNfermer, &QToolButton::clicked, this, &TFchoixCouleurs::BTNfermerClick);
    PNaide = new QLabel(QStringLiteral("Double-cliquez sur un onglet pour choisir la couleur"), this);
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

void TFchoixCouleurs::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFchoixCouleurs::FormShow() {
    centrerFenetre(this);
    qDeleteAll(m_panneaux);
    m_panneaux = creerPanneauxOnglets(SBonglets, false);
    for (PanneauOnglet* p : m_panneaux)
        connect(p, &PanneauOnglet::doubleClic, this, [this, p] { choisirCouleur(p); });
}

void TFchoixCouleurs::choisirCouleur(PanneauOnglet* panneau) {
    const std::optional<QColor> couleur = dialogues().choisirCouleur(couleurQt(panneau->couleur()));
    if (!couleur)
        return;
    panneau->fixerCouleur(couleurWindows(*couleur));
    Table& onglets = *::data().CDSonglets;
    if (chercher(onglets, QStringLiteral("IDONGLET"), panneau->idOnglet())) {
        onglets.fixer("COULEUR", int(panneau->couleur()));
        onglets.poster();
    }
}

void TFchoixCouleurs::BTNfermerClick() {
    qDeleteAll(m_panneaux);
    m_panneaux.clear();
    accept();
}
