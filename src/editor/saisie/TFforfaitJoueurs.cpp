#include "editor/saisie/TFforfaitJoueurs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFforfaitJoueurs::TFforfaitJoueurs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFforfaitJoueurs"));
    setWindowTitle(QStringLiteral("forfait du (des) joueur(s)"));
    setModal(true);

    auto* icone = new QLabel(this);
    const int cote = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(cote, cote));
    auto* texte = new QLabel(QStringLiteral("Joueur(s) n'entrant pas dans l'aire de jeu"), this);
    texte->setObjectName(QStringLiteral("LBforfait"));
    auto* haut = new QHBoxLayout;
    haut->addWidget(icone);
    haut->addWidget(texte, 1);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(bouton(QStringLiteral("A"), "BTNforfaitA", ForfaitA));
    boutons->addWidget(bouton(QStringLiteral("X"), "BTNforfaitX", ForfaitX));
    boutons->addWidget(bouton(QStringLiteral("A et X"), "BTNforfaitAX", ForfaitAX));
    m_annuler = bouton(QStringLiteral("Annuler"), "BTNannuler", Annuler);
    boutons->addWidget(m_annuler);
    // Each answer but "Annuler" writes the game: Enter gives none of them, even on the button
    // that has the focus, and closes the window as Escape does.
    m_annuler->setDefault(true);

    auto* pile = new QVBoxLayout(this);
    pile->addLayout(haut);
    pile->addLayout(boutons);
}

void TFforfaitJoueurs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_annuler->setFocus();
}

QPushButton* TFforfaitJoueurs::bouton(const QString& legende, const char* nom, Reponse reponse) {
    auto* b = new QPushButton(legende, this);
    b->setObjectName(QString::fromLatin1(nom));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, reponse] { done(reponse); });
    return b;
}
