#include "config/fenetres/TFidentificationAdmin.h"

#include "platform/Reglages.h"
#include "platform/Windows1252.h"
#include "platform/fenetres/Bureau.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TFidentificationAdmin::TFidentificationAdmin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FidentificationAdmin"));
    setWindowTitle(QStringLiteral(" Identification Administration "));
    // Its two short fields alone leave the window too narrow for its title, which the window
    // manager would cut ("Identific...istration").
    setMinimumWidth(largeurPourLeTitre(windowTitle()));
    Elogin = new QLineEdit(this);
    Elogin->setObjectName(QStringLiteral("Elogin"));
    // The user name is typed in capitals, as the field always showed it.
    connect(Elogin, &QLineEdit::textEdited, this, [this](const QString& texte) {
        const int curseur = Elogin->cursorPosition();
        Elogin->setText(Windows1252::majuscules(texte));
        Elogin->setCursorPosition(curseur);
    });
    Emdp = new QLineEdit(this);
    Emdp->setObjectName(QStringLiteral("Emdp"));
    Emdp->setEchoMode(QLineEdit::Password);
    auto* envoyer = new QPushButton(QStringLiteral("envoyer"), this);
    envoyer->setObjectName(QStringLiteral("BTNenvoyer"));
    auto* abandonner = new QPushButton(QStringLiteral("   abandonner"), this);
    abandonner->setObjectName(QStringLiteral("BTNabandonner"));
    connect(envoyer, &QPushButton::clicked, this, &TFidentificationAdmin::envoyerClick);
    connect(abandonner, &QPushButton::clicked, this, &TFidentificationAdmin::reject);

    auto* formulaire = new QFormLayout(this);
    formulaire->addRow(QStringLiteral("Utilisateur"), Elogin);
    formulaire->addRow(QStringLiteral("Mot de passe"), Emdp);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(envoyer);
    boutons->addWidget(abandonner);
    formulaire->addRow(boutons);
}

bool TFidentificationAdmin::identifiantsValides(const QString& utilisateur, const QString& motDePasse) {
    const QString attendu = reglage(QStringLiteral("administration/utilisateur"), QStringLiteral("plavo"));
    const QString mdpAttendu =
        reglage(QStringLiteral("administration/motDePasse"), QStringLiteral("zedok5831"));
    return utilisateur.trimmed().toLower() == attendu.trimmed().toLower() &&
           motDePasse.trimmed().toLower() == mdpAttendu.trimmed().toLower();
}

void TFidentificationAdmin::showEvent(QShowEvent* event) {
    Elogin->clear();
    Emdp->clear();
    Elogin->setFocus();
    QDialog::showEvent(event);
}

void TFidentificationAdmin::envoyerClick() {
    done(identifiantsValides(Elogin->text(), Emdp->text()) ? 1 : -2);
}

void TFidentificationAdmin::reject() {
    done(-1);
}
