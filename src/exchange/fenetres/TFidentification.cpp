#include "exchange/fenetres/TFidentification.h"

#include "data/Enregistrements.h"
#include "exchange/IdentificationVexo.h"
#include "platform/fenetres/Bureau.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

TFidentification::TFidentification(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fidentification"));
    setWindowTitle(QStringLiteral("Identification Ostrane"));
    // No close box: the window ends by "Identification".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* disposition = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Veuillez vous identifier"), this);
    QFont police = titre->font();
    police.setBold(true);
    titre->setFont(police);
    disposition->addWidget(titre);
    auto* formulaire = new QFormLayout;
    EnroClub = new QLineEdit(this);
    EnroClub->setObjectName(QStringLiteral("EnroClub"));
    EnroClub->setReadOnly(true);
    Epassword = new QLineEdit(this);
    Epassword->setObjectName(QStringLiteral("Epassword"));
    Epassword->setEchoMode(QLineEdit::Password);
    EpassEquipe = new QLineEdit(this);
    EpassEquipe->setObjectName(QStringLiteral("EpassEquipe"));
    EpassEquipe->setEchoMode(QLineEdit::Password);
    formulaire->addRow(QStringLiteral("N° de club"), EnroClub);
    formulaire->addRow(QStringLiteral("Mot de passe VEXO"), Epassword);
    formulaire->addRow(QStringLiteral("Pass-équipe"), EpassEquipe);
    disposition->addLayout(formulaire);
    BTNidentification = new QPushButton(QStringLiteral("Identification"), this);
    BTNidentification->setObjectName(QStringLiteral("BTNidentification"));
    BTNidentification->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BTNidentification->setDefault(true);
    disposition->addWidget(BTNidentification, 0, Qt::AlignRight);
    connect(BTNidentification, &QPushButton::clicked, this, &TFidentification::BTNidentificationClick);
    setMinimumWidth(380);
}

void TFidentification::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    centrerFenetre(this);
    const bool recevantA = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A");
    EnroClub->setText(equipesFeuille[recevantA ? 0 : 1].NUMEROCLUB);
    Epassword->setText(identificationVexo().motDePasse);
    EpassEquipe->setText(identificationVexo().passEquipe);
    Epassword->setFocus();
}

void TFidentification::BTNidentificationClick() {
    IdentificationVexo& identification = identificationVexo();
    identification.motDePasse = Epassword->text().trimmed();
    identification.passEquipe = EpassEquipe->text().trimmed();
    identification.numeroClub = EnroClub->text().trimmed();
    accept();
}
