#include "exchange/fenetres/recherche/TFclubs.h"

#include "data/BasesClubs.h"
#include "exchange/fenetres/TFcadreBaseLicencies.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFclubs::TFclubs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fclubs"));
    setWindowTitle(QStringLiteral(" Choix du club"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A row whole beside the panel's scroll bar.
    resize(qMax(660, TFcadreBaseLicencies::largeur() + 50), 480);

    auto* barre = new QToolBar(this);
    barre->setIconSize(QSize(32, 32));
    BTNselection = boutonBarre(barre, QStringLiteral("BTNselection"),
                               QStringLiteral("Sélection du club et fermeture de la fenêtre"),
                               QStyle::SP_DialogOkButton);
    BTNfermer = boutonBarre(barre, QStringLiteral("BTNfermer"),
                            QStringLiteral("Fermeture de la fenêtre sans sélection du club"),
                            QStyle::SP_DialogCloseButton);
    SBbases = new QScrollArea(this);
    SBbases->setObjectName(QStringLiteral("SBbases"));
    m_panneau = new QWidget;
    SBbases->setWidget(m_panneau);
    SBbases->setWidgetResizable(false);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(barre);
    disposition->addWidget(SBbases, 1);

    connect(BTNselection, &QToolButton::clicked, this, &TFclubs::BTNselectionClick);
    connect(BTNfermer, &QToolButton::clicked, this, &TFclubs::BTNfermerClick);
}

void TFclubs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFclubs::FormShow() {
    centrerFenetre(this);
    detruireLignes();
    // One row a club: of adjacent entries of one club, the later one.
    for (size_t i = 0; i < basesClubs.size(); ++i) {
        if (i + 1 < basesClubs.size() && basesClubs[i].NUMEROCLUB == basesClubs[i + 1].NUMEROCLUB)
            continue;
        auto* ligne = new TFcadreBaseLicencies(basesClubs[i], true, m_panneau);
        ligne->setObjectName(QStringLiteral("base_%1").arg(m_lignes.size() + 1));
        placerLigne(m_panneau, ligne, int(m_lignes.size()), 5);
        m_lignes.push_back(ligne);
    }
    m_panneau->resize(m_panneau->minimumSize());
}

void TFclubs::detruireLignes() {
    for (TFcadreBaseLicencies* ligne : m_lignes)
        delete ligne;
    m_lignes.clear();
    m_panneau->setMinimumSize(0, 0);
}

void TFclubs::BTNselectionClick() {
    int cochees = 0;
    QString numero;
    for (const TFcadreBaseLicencies* ligne : m_lignes) {
        if (ligne->coche()) {
            ++cochees;
            numero = ligne->numeroClub->text();
        }
    }
    if (cochees == 0) {
        avertir(QStringLiteral("Aucune base n'est sélectionnée.\rRecommencez"));
        return;
    }
    if (cochees > 1) {
        avertir(QStringLiteral("Vous ne devez sélectionner qu'une seule base.\rRecommencez"));
        return;
    }
    int index = -1;
    for (size_t i = 0; i < basesClubs.size(); ++i) {
        if (basesClubs[i].NUMEROCLUB == numero)
            index = int(i);
    }
    choisir(index);
}

void TFclubs::choisir(int index) {
    m_index = index;
    indexBaseChoisie = index;
    detruireLignes();
    accept();
}

void TFclubs::BTNfermerClick() {
    detruireLignes();
    m_index = -1;
    indexBaseChoisie = -1;
    reject();
}

std::optional<typeBase> TFclubs::choisirBase() {
    m_index = -1;
    indexBaseChoisie = -1;
    dialogues().executerModal(this);
    const int index = m_index;
    indexBaseChoisie = -1;
    if (index < 0 || index >= int(basesClubs.size()))
        return std::nullopt;
    return basesClubs[size_t(index)];
}
