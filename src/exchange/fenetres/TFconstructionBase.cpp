#include "exchange/fenetres/TFconstructionBase.h"

#include "exchange/BasesLicencies.h"
#include "exchange/fenetres/TFcadreBaseLicencies.h"
#include "platform/Dialogues.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    // Enter belongs to the search field.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TcadreClub::TcadreClub(const QString& nom, const QString& numero, QWidget* parent) : QFrame(parent) {
    cac = new QCheckBox(this);
    cac->setObjectName(QStringLiteral("cac"));
    cac->setGeometry(2, 5, 20, 20);
    nomClub = champLigne(this, "nomClub", nom, 26, 330);
    numeroClub = champLigne(this, "numeroClub", numero, 360, 90);
    setFixedSize(454, 28);
}

TFconstructionBase::TFconstructionBase(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FconstructionBase"));
    setWindowTitle(QStringLiteral("  Importer une base"));
    resize(520, 560);

    instruction = new QLabel(this);
    instruction->setObjectName(QStringLiteral("instruction"));
    instruction->setWordWrap(true);
    champNomClub = new QLineEdit(this);
    champNomClub->setObjectName(QStringLiteral("champNomClub"));
    SBclubs = new QScrollArea(this);
    SBclubs->setObjectName(QStringLiteral("SBclubs"));
    m_panneau = new QWidget;
    SBclubs->setWidget(m_panneau);
    BTNcocher = bouton(this, "BTNcocher", QStringLiteral("   tout cocher"));
    BTNdecocher = bouton(this, "BTNdecocher", QStringLiteral("   tout décocher"));
    BTNvalider = bouton(this, "BTNvalider", QStringLiteral("   Charger les bases"));
    BTNabandonner = bouton(this, "BTNabandonner", QStringLiteral("   abandonner"));

    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {BTNcocher, BTNdecocher, BTNvalider, BTNabandonner})
        boutons->addWidget(b);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(instruction);
    disposition->addWidget(champNomClub);
    disposition->addWidget(SBclubs, 1);
    disposition->addLayout(boutons);

    connect(champNomClub, &QLineEdit::returnPressed, this, &TFconstructionBase::rechercher);
    connect(BTNcocher, &QPushButton::clicked, this, [this] { cocherTout(true); });
    connect(BTNdecocher, &QPushButton::clicked, this, [this] { cocherTout(false); });
    connect(BTNvalider, &QPushButton::clicked, this, &TFconstructionBase::BTNvaliderClick);
    connect(BTNabandonner, &QPushButton::clicked, this, [this] { done(0); });
}

QStringList TFconstructionBase::choisirClubs() {
    m_choisis.clear();
    if (dialogues().executerModal(this) != 1)
        return {};
    return m_choisis;
}

void TFconstructionBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFconstructionBase::FormShow() {
    champNomClub->clear();
    champNomClub->setFocus();
    if (parentWidget())
        move(parentWidget()->window()->pos() + QPoint(30, 80));
    instruction->setText(QStringLiteral("Nom du club contenant ...  ou numéro du club... \n\nou numéro du "
                                        "département...   puis VALIDER (bouton ENTREE)"));
    detruireLignes();
}

void TFconstructionBase::rechercher() {
    detruireLignes();
    const std::optional<QList<ClubTrouve>> clubs = rechercherClubs(champNomClub->text());
    if (!clubs)
        return;
    for (const ClubTrouve& club : *clubs) {
        auto* ligne = new TcadreClub(club.nom, club.numero, m_panneau);
        ligne->setObjectName(QStringLiteral("CC_%1").arg(m_lignes.size() + 1));
        placerLigne(m_panneau, ligne, int(m_lignes.size()), 0);
        m_lignes.push_back(ligne);
    }
    m_panneau->resize(m_panneau->minimumSize());
}

void TFconstructionBase::cocherTout(bool coche) {
    for (TcadreClub* ligne : m_lignes)
        ligne->cac->setChecked(coche);
}

void TFconstructionBase::BTNvaliderClick() {
    QStringList cochees;
    for (const TcadreClub* ligne : m_lignes) {
        if (ligne->cac->isChecked())
            cochees << ligne->numeroClub->text();
    }
    if (cochees.isEmpty()) {
        signalerErreur(QStringLiteral("Aucun club n'est sélectionné"));
        return;
    }
    m_choisis = cochees;
    done(1);
}

void TFconstructionBase::done(int resultat) {
    detruireLignes();
    QDialog::done(resultat);
}

void TFconstructionBase::detruireLignes() {
    for (TcadreClub* ligne : m_lignes)
        delete ligne;
    m_lignes.clear();
    m_panneau->setMinimumSize(0, 0);
}
