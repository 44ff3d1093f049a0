#include "exchange/fenetres/TFattenteServeur.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFattenteServeur::TFattenteServeur(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFattenteServeur"));
    setWindowTitle(QStringLiteral("Attente du serveur"));
    // Modal for the whole program: while it shows, its button is the only thing the user can use.
    setWindowModality(Qt::ApplicationModal);
    auto* disposition = new QVBoxLayout(this);
    LBattente = new QLabel(QStringLiteral("Attente de la réponse du serveur de la fédération..."), this);
    LBattente->setObjectName(QStringLiteral("LBattente"));
    disposition->addWidget(LBattente);
    BTNannuler = new QPushButton(QStringLiteral("Annuler"), this);
    BTNannuler->setObjectName(QStringLiteral("BTNannuler"));
    BTNannuler->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BTNannuler->setDefault(true);
    disposition->addWidget(BTNannuler, 0, Qt::AlignRight);
    connect(BTNannuler, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}
