#include "editor/editions/TFcadreFrais.h"

#include "data/Enregistrements.h"
#include "data/Uchaines.h"
#include "editor/editions/TFeditions.h"
#include "editor/editions/TFfeuilleDeFrais.h"
#include "editor/principale/ServicesPrincipale.h"
#include "platform/Dialogues.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

void erreur(const QString& texte) {
    dialogues().message(TypeMessage::Erreur, texte, Boutons::Ok);
}

QWidget* panneau(QWidget* parent, const QColor& couleur, int x, int largeur) {
    auto* p = new QWidget(parent);
    p->setAutoFillBackground(true);
    QPalette palette = p->palette();
    palette.setColor(QPalette::Window, couleur);
    p->setPalette(palette);
    p->setGeometry(x, 2, largeur, 40);
    return p;
}

} // namespace

TFcadreFrais::TFcadreFrais(TFfeuilleDeFrais& fenetre, int tag, QWidget* parent)
    : QFrame(parent), m_fenetre(fenetre), m_tag(tag) {
    setObjectName(QStringLiteral("cadreFrais") + QString::number(tag));
    setFixedSize(k_largeur, 44);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(204, 220, 238));
    setPalette(palette);

    Enom = champ(QStringLiteral("Enom"), 4, 150, false, this);
    Enbkm = champ(QStringLiteral("Enbkm"), 158, 50, true, this);
    Efraiskm = champ(QStringLiteral("Efraiskm"), 210, 80, false, this);
    Evacation = champ(QStringLiteral("Evacation"), 292, 80, true, this);
    Etotal = champ(QStringLiteral("Etotal"), 374, 80, false, this);
    QWidget* locale = panneau(this, QColor(215, 255, 174), 458, 345);
    ErepartitionL1 = champ(QStringLiteral("ErepartitionL1"), 2, 40, true, locale);
    EtotalL1 = champ(QStringLiteral("EtotalL1"), 44, 80, false, locale);
    ErepartitionL2 = champ(QStringLiteral("ErepartitionL2"), 126, 40, true, locale);
    EtotalL2 = champ(QStringLiteral("EtotalL2"), 168, 80, false, locale);
    EtotalL = champ(QStringLiteral("EtotalL"), 250, 90, false, locale);
    QWidget* visiteuse = panneau(this, QColor(253, 166, 140), 806, 345);
    ErepartitionV1 = champ(QStringLiteral("ErepartitionV1"), 2, 40, false, visiteuse);
    EtotalV1 = champ(QStringLiteral("EtotalV1"), 44, 80, false, visiteuse);
    ErepartitionV2 = champ(QStringLiteral("ErepartitionV2"), 126, 40, false, visiteuse);
    EtotalV2 = champ(QStringLiteral("EtotalV2"), 168, 80, false, visiteuse);
    EtotalV = champ(QStringLiteral("EtotalV"), 250, 90, false, visiteuse);
    BTNimprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    BTNimprimer->setObjectName(QStringLiteral("BTNimprimer"));
    BTNimprimer->setGeometry(1156, 8, 68, 28);
    BTNimprimer->setVisible(false);
    // Enter belongs to the fields: it must not press a button of the dialog.
    BTNimprimer->setAutoDefault(false);
    connect(BTNimprimer, &QPushButton::clicked, this, &TFcadreFrais::BTNimprimerClick);

    ErepartitionL1->setText(QStringLiteral("100"));
    ErepartitionL2->setText(QStringLiteral("100"));
    ErepartitionV1->setText(QStringLiteral("0"));
    ErepartitionV2->setText(QStringLiteral("0"));
    m_vacation = fenetre.tarifVacation();
}

QLineEdit* TFcadreFrais::champ(const QString& nom, int x, int largeur, bool saisie, QWidget* parent) {
    auto* c = new QLineEdit(parent);
    c->setObjectName(nom);
    c->setGeometry(x, parent == this ? 10 : 8, largeur, 24);
    c->setReadOnly(!saisie);
    // The Tab key goes from one field to fill to the next; the others are read, or copied with the mouse.
    if (!saisie)
        c->setFocusPolicy(Qt::ClickFocus);
    if (!saisie && nom != QLatin1String("Enom")) {
        QPalette palette = c->palette();
        palette.setColor(QPalette::Base, QColor(224, 224, 224));
        c->setPalette(palette);
    }
    if (saisie)
        c->installEventFilter(this);
    return c;
}

bool TFcadreFrais::eventFilter(QObject* objet, QEvent* evenement) {
    if (champQuitteOuValide(evenement)) {
        if (objet == Enbkm)
            validerKm();
        else if (objet == Evacation)
            validerVacation();
        else if (objet == ErepartitionL1 || objet == ErepartitionL2)
            validerRepartition(static_cast<QLineEdit*>(objet));
    }
    return QFrame::eventFilter(objet, evenement);
}

void TFcadreFrais::validerKm() {
    const std::optional<int> km = lireEntier(Enbkm->text());
    if (km) {
        Enbkm->setText(QString::number(*km));
    } else {
        erreur(QStringLiteral("Vous devez indiquer un nombre entier de km.\rAbandon\r"));
        Enbkm->clear();
    }
    // Also after a refusal: the amounts on screen never outlive the kilometres they came from.
    calculerFrais();
}

void TFcadreFrais::validerVacation() {
    const std::optional<Montant> vacation = Montant::lire(Evacation->text());
    if (!vacation) {
        erreur(QStringLiteral("Erreur dans la saisie du tarif vacation d'une équipe.\rAbandon\r"));
        Evacation->clear();
        return;
    }
    Evacation->setText(vacation->texte());
    calculerFrais();
}

void TFcadreFrais::validerRepartition(QLineEdit* champ) {
    const std::optional<int> pourcentage = lireEntier(champ->text());
    const qint64 valeur = pourcentage ? *pourcentage : nombreEnTete(champ->text());
    if (!pourcentage) {
        erreur(QStringLiteral("Vous devez indiquer un pourcentage entier .\rAbandon\r"));
        champ->clear();
    }
    // An out-of-range share is refused before anything is computed from it.
    if (valeur > 100 || valeur < 0) {
        erreur(QStringLiteral("Le pourcentage est un entier compris entre 0 et 100.\rAbandon\r"));
        champ->clear();
    } else if (pourcentage) {
        champ->setText(QString::number(*pourcentage));
    }
    calculerFrais();
}

void TFcadreFrais::viderMontants() {
    for (QLineEdit* montant : {Efraiskm, Etotal, EtotalL1, EtotalL2, EtotalL, EtotalV1, EtotalV2, EtotalV})
        montant->clear();
    BTNimprimer->setVisible(false);
}

void TFcadreFrais::calculerFrais() {
    const std::optional<int> km = lireEntier(Enbkm->text().trimmed());
    if (!km) {
        viderMontants();
        return;
    }
    Enbkm->setText(QString::number(*km));
    const Montant deplacement = m_fenetre.tarifKm() * *km;
    Efraiskm->setText(deplacement.texte());
    if (const std::optional<Montant> vacation = Montant::lire(Evacation->text()))
        m_vacation = *vacation;
    const Montant total = deplacement + m_vacation;
    Etotal->setText(total.texte());

    const int pL1 = extraireNombre(ErepartitionL1->text(), 1, 0);
    const Montant totalL1 = deplacement.pourcentage(pL1);
    const Montant totalV1 = deplacement.pourcentage(100 - qint64(pL1));
    EtotalL1->setText(totalL1.texte());
    ErepartitionV1->setText(QString::number(100 - qint64(pL1)));
    EtotalV1->setText(totalV1.texte());

    const int pL2 = extraireNombre(ErepartitionL2->text(), 1, 0);
    const Montant totalL2 = m_vacation.pourcentage(pL2);
    const Montant totalV2 = m_vacation.pourcentage(100 - qint64(pL2));
    EtotalL2->setText(totalL2.texte());
    ErepartitionV2->setText(QString::number(100 - qint64(pL2)));
    EtotalV2->setText(totalV2.texte());

    EtotalL->setText((totalL1 + totalL2).texte());
    EtotalV->setText((totalV1 + totalV2).texte());
    BTNimprimer->setVisible(!total.estNul());
}

bool TFcadreFrais::verifierFrais() {
    if (Enbkm->text().trimmed().isEmpty()) {
        avertir(QStringLiteral("Erreur de saisie \"nombre de km\".\rrecommencez"));
        return false;
    }
    // A share refused at its entry leaves its field empty: both are checked, or the copies would
    // print a share nobody entered.
    if (Evacation->text().trimmed().isEmpty() || ErepartitionL1->text().trimmed().isEmpty() ||
        ErepartitionL2->text().trimmed().isEmpty()) {
        avertir(QStringLiteral("Erreur de saisie \"Vacation\".\rrecommencez"));
        return false;
    }
    const int id = feuilleCourante.IDFEUILLE * 100;
    if (lireEquipe(id).NUMEROCLUB.isEmpty() || lireEquipe(id + 1).NUMEROCLUB.isEmpty() ||
        feuilleCourante.NOMJA.isEmpty()) {
        avertir(QStringLiteral("La  feuille est incomplète (nom du JA ou Equipes).\rAbandon"));
        return false;
    }
    return true;
}

void TFcadreFrais::BTNimprimerClick() {
    m_fenetre.services().selectionnerOnglet(m_tag);
    if (!verifierFrais())
        return;
    m_fenetre.imprimerFrais(m_tag);
}
