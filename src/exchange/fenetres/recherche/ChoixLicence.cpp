#include "exchange/fenetres/recherche/ChoixLicence.h"

#include "data/BasesClubs.h"
#include "platform/Dialogues.h"

#include <QShowEvent>

ChoixLicence::ChoixLicence(QWidget* parent) : QDialog(parent) {}

QString ChoixLicence::choisirLicence(const QString& clubs) {
    m_clubs = clubs;
    clubsRecherche = clubs;
    oublierChoix();
    dialogues().executerModal(this);
    return m_licence;
}

void ChoixLicence::choisir(const QString& licence) {
    m_licence = licence;
    licenceChoisie = licence;
    accept();
}

void ChoixLicence::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ChoixLicence::oublierChoix() {
    m_licence.clear();
    licenceChoisie.clear();
}
