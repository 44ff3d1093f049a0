#include "exchange/fenetres/TFchoixRencontreChampionnatAPI.h"

#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const char* const k_noms[] = {"CBniveau", "CBorganisme", "CBepreuve",  "CBdivision",
                              "CBpoule",  "CBtour",      "CBrencontre"};
const char* const k_invites[] = {"Choix du niveau",      "Choix de l'organisme", "Choix de l'épreuve",
                                 "Choix de la division", "Choix de la poule",    "Choix du tour",
                                 "Choix de la rencontre"};

using Etape = ChoixRencontreChampionnat::Etape (ChoixRencontreChampionnat::*)(int);
constexpr Etape k_etapes[] = {
    &ChoixRencontreChampionnat::choisirNiveau,  &ChoixRencontreChampionnat::choisirOrganisme,
    &ChoixRencontreChampionnat::choisirEpreuve, &ChoixRencontreChampionnat::choisirDivision,
    &ChoixRencontreChampionnat::choisirPoule,   &ChoixRencontreChampionnat::choisirTour};

} // namespace

TFchoixRencontreChampionnatAPI::TFchoixRencontreChampionnatAPI(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FchoixRencontreChampionnatAPI"));
    setWindowTitle(QStringLiteral(" Choix de la rencontre"));
    // No close box: the window ends by a match chosen or by " abandon".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumWidth(620);

    auto* disposition = new QVBoxLayout(this);
    for (int i = 0; i < 7; ++i) {
        // Drop-down lists: only an item of the list can be chosen, nothing typed.
        auto* liste = new QComboBox(this);
        liste->setObjectName(QString::fromLatin1(k_noms[i]));
        liste->setEditable(false);
        liste->setPlaceholderText(QString::fromUtf8(k_invites[i]));
        liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        liste->setMinimumContentsLength(40);
        disposition->addWidget(liste);
        m_listes[size_t(i)] = liste;
        connect(liste, &QComboBox::activated, this, [this, i](int position) { listeChoisie(i, position); });
    }
    disposition->addStretch(1);
    CBniveau = m_listes[0];
    CBorganisme = m_listes[1];
    CBepreuve = m_listes[2];
    CBdivision = m_listes[3];
    CBpoule = m_listes[4];
    CBtour = m_listes[5];
    CBrencontre = m_listes[6];
    for (const championnat::Niveau& niveau : championnat::niveaux())
        CBniveau->addItem(niveau.libelle);

    BTNabandon = new QPushButton(QStringLiteral(" abandon"), this);
    BTNabandon->setObjectName(QStringLiteral("BTNabandon"));
    BTNabandon->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BTNabandon->setAutoDefault(false);
    connect(BTNabandon, &QPushButton::clicked, this, &TFchoixRencontreChampionnatAPI::BTNabandonClick);
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(BTNabandon);
    disposition->addLayout(bas);
    resize(660, 330);
}

void TFchoixRencontreChampionnatAPI::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_choix.recommencer();
    centrerFenetre(this);
    for (int i = 1; i < 7; ++i) {
        vider(i);
        m_listes[size_t(i)]->hide();
    }
    CBniveau->setCurrentIndex(-1);
    CBniveau->setPlaceholderText(QStringLiteral("Choisissez le niveau"));
    m_choisis.fill(-1);
    CBniveau->setFocus();
}

void TFchoixRencontreChampionnatAPI::vider(int liste) {
    QComboBox* l = m_listes[size_t(liste)];
    l->clear();
    l->setCurrentIndex(-1);
    m_choisis[size_t(liste)] = -1;
}

void TFchoixRencontreChampionnatAPI::listeChoisie(int liste, int position) {
    if (liste == 6) {
        rencontreChoisie(position);
        return;
    }
    const ChoixRencontreChampionnat::Etape etape = (m_choix.*k_etapes[liste])(position);
    if (!etape.commencee) {
        // Nothing changed below: the list shows again what they stand for.
        m_listes[size_t(liste)]->setCurrentIndex(m_choisis[size_t(liste)]);
        return;
    }
    m_choisis[size_t(liste)] = position;
    for (int i = liste + 1; i < 7; ++i) {
        vider(i);
        m_listes[size_t(i)]->hide();
    }
    if (!etape.suivante)
        return;
    QComboBox* suivante = m_listes[size_t(liste + 1)];
    suivante->addItems(*etape.suivante);
    suivante->setCurrentIndex(-1);
    suivante->show();
    suivante->setFocus();
}

void TFchoixRencontreChampionnatAPI::rencontreChoisie(int position) {
    const std::optional<ChoixRencontreChampionnat::Rencontre> rencontre =
        m_choix.lireRencontre(position, Tag);
    if (!rencontre)
        return;
    informer(ChoixRencontreChampionnat::resume(*rencontre));
    ChoixRencontreChampionnat::ecrire(*rencontre);
    Tag = 1;
    accept();
}

void TFchoixRencontreChampionnatAPI::BTNabandonClick() {
    Tag = 0;
    QDialog::reject();
}

void TFchoixRencontreChampionnatAPI::reject() {
    BTNabandonClick();
}
