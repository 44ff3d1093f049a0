#include "editor/configuration/TFconfigurationJA.h"

#include "data/BasesClubs.h"
#include "data/Enregistrements.h"
#include "editor/configuration/BoutonRecherche.h"
#include "editor/controles/ChampColonne.h"
#include "editor/principale/FenetresEditeur.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int k_colonnes = 5;
const int k_largeurs[k_colonnes] = {100, 100, 60, 130, 130};

// A field of the referee's card, taking at most what its column of the referees' table holds.
QLineEdit* champJA(const QString& nom, QWidget* parent, const QString& colonne) {
    QLineEdit* c = champTexte(nom, parent);
    limiterAColonne(c, QStringLiteral("CDScfgJA"), {colonne});
    return c;
}

} // namespace

TFconfigurationJA::TFconfigurationJA(FenetresEditeur& fenetres, QWidget* parent)
    : QDialog(parent), m_fenetres(fenetres) {
    setObjectName(QStringLiteral("FconfigurationJA"));
    setWindowTitle(QStringLiteral("Configuration Juge Arbitre"));

    auto* barre = new QToolBar(this);
    BTNbases = boutonBases(this);
    BTNchargerIni = boutonChargerIni(QStringLiteral("PopupMenuSelJA"), PopupMenuSelJA, this);
    BTNsauvegarde = boutonOutil(QStringLiteral("BTNsauvegarde"), QStringLiteral("sauvegarde"),
                                QStringLiteral("document-save"), QStyle::SP_DialogSaveButton, this);
    BTNgomme = boutonOutil(QStringLiteral("BTNgomme"), QStringLiteral("Réinitiliser la fiche"),
                           QStringLiteral("edit-clear"), QStyle::SP_DialogResetButton, this);
    BTNdetruire = boutonOutil(QStringLiteral("BTNdetruire"), QStringLiteral("Détruire la fiche courante"),
                              QStringLiteral("edit-delete"), QStyle::SP_TrashIcon, this);
    BTNfermer = boutonFermer(this);
    for (QToolButton* b : {BTNbases, BTNchargerIni, BTNsauvegarde, BTNgomme, BTNdetruire, BTNfermer})
        barre->addWidget(b);
    BTNsauvegarde->setShortcut(QKeySequence::Save);
    connect(BTNbases, &QToolButton::clicked, this, &TFconfigurationJA::BTNbasesClick);
    connect(BTNsauvegarde, &QToolButton::clicked, this, &TFconfigurationJA::BTNsauvegardeClick);
    connect(BTNgomme, &QToolButton::clicked, this, &TFconfigurationJA::BTNgommeClick);
    connect(BTNdetruire, &QToolButton::clicked, this, &TFconfigurationJA::BTNdetruireClick);
    connect(BTNfermer, &QToolButton::clicked, this, &TFconfigurationJA::BTNfermerClick);

    grille = new QTableWidget(1, k_colonnes, this);
    grille->setObjectName(QStringLiteral("grille"));
    grille->setHorizontalHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Prénom"),
                                       QStringLiteral("Numéro de licence"), QStringLiteral("Adresse"),
                                       QStringLiteral("Code postal et Ville")});
    grille->verticalHeader()->hide();
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each column as wide as the form's width or its heading, whichever is wider, and the grid wide
    // enough to show every heading whole without scrolling.
    int largeur = 0;
    for (int c = 0; c < k_colonnes; ++c) {
        grille->resizeColumnToContents(c);
        grille->setColumnWidth(c, qMax(k_largeurs[c], grille->columnWidth(c)));
        largeur += grille->columnWidth(c);
    }
    grille->setMinimumWidth(largeur + 2 * grille->frameWidth() +
                            grille->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grille));

    auto* entete = new QLabel(QStringLiteral("Nom, Prénom, Adresse du Juge-Arbitre"), this);
    QFont gras = entete->font();
    gras.setBold(true);
    entete->setFont(gras);

    BTNclub = new QPushButton(QStringLiteral("Club"), this);
    BTNclub->setObjectName(QStringLiteral("BTNclub"));
    BTNclub->setAutoDefault(false);
    connect(BTNclub, &QPushButton::clicked, this, &TFconfigurationJA::BTNclubClick);
    champJAclub = champJA(QStringLiteral("champJAclub"), this, QStringLiteral("NOMCLUBJA"));
    champJAnumeroClub = champJA(QStringLiteral("champJAnumeroClub"), this, QStringLiteral("NUMEROCLUBJA"));
    champJAnom = champJA(QStringLiteral("champJAnom"), this, QStringLiteral("NOMJA"));
    BTNlancerRechercheVexoJA = new QToolButton(this);
    BTNlancerRechercheVexoJA->setObjectName(QStringLiteral("BTNlancerRechercheVexoJA"));
    BTNlancerRechercheVexoJA->setIcon(QIcon::fromTheme(
        QStringLiteral("edit-find"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    BTNlancerRechercheVexoJA->setToolTip(
        QStringLiteral("Recherche d'un licencié (clic droit : liste des licenciés du club)"));
    new BoutonRecherche(BTNlancerRechercheVexoJA,
                        [this](Qt::MouseButton bouton) { BTNlancerRechercheVexoJAMouseDown(bouton); });
    champJAprenom = champJA(QStringLiteral("champJAprenom"), this, QStringLiteral("PRENOMJA"));
    champJAville = champJA(QStringLiteral("champJAville"), this, QStringLiteral("VILLEJA"));
    champJAcodepostal = champJA(QStringLiteral("champJAcodepostal"), this, QStringLiteral("CODEPOSTALJA"));
    champJAnumerolicence =
        champJA(QStringLiteral("champJAnumerolicence"), this, QStringLiteral("NUMEROLICENCEJA"));
    connect(champJAnumerolicence, &QLineEdit::returnPressed, this,
            &TFconfigurationJA::champJAnumerolicenceKeyDown);

    auto* champs = new QFormLayout;
    champs->addRow(BTNclub, champJAclub);
    champs->addRow(QStringLiteral("N° du club"), champJAnumeroClub);
    auto* nom = new QHBoxLayout;
    nom->addWidget(champJAnom, 1);
    nom->addWidget(BTNlancerRechercheVexoJA);
    champs->addRow(QStringLiteral("Nom"), nom);
    champs->addRow(QStringLiteral("Prénom"), champJAprenom);
    champs->addRow(QStringLiteral("Adresse"), champJAville);
    champs->addRow(QStringLiteral("Code postal  et Ville"), champJAcodepostal);
    champs->addRow(QStringLiteral("Numéro de licence"), champJAnumerolicence);

    auto* disposition = new QVBoxLayout(this);
    disposition->setMenuBar(barre);
    disposition->addWidget(grille, 1);
    disposition->addWidget(entete);
    disposition->addLayout(champs);
    resize(600, 560);
}

void TFconfigurationJA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFconfigurationJA::FormShow() {
    centrerFenetre(this);
    m_ja.effacerFicheJA();
    afficherFiche();
    chargerListeJA();
}

void TFconfigurationJA::chargerListeJA() {
    m_ja.chargerListeJA();
    remplirListe();
}

void TFconfigurationJA::remplirListe() {
    PopupMenuSelJA->clear();
    for (qsizetype n = 0; n < m_ja.ids.size(); ++n) {
        const int id = m_ja.ids[n];
        QAction* a = PopupMenuSelJA->addAction(m_ja.libelles[n]);
        a->setObjectName(QStringLiteral("choixJA_%1").arg(id));
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { choixJAClick(id); });
    }
    remplirGrilleJA();
}

void TFconfigurationJA::remplirGrilleJA() {
    grille->clearContents();
    grille->setRowCount(qMax(1, int(m_ja.lignes.size())));
    for (int r = 0; r < m_ja.lignes.size(); ++r)
        for (int c = 0; c < k_colonnes; ++c)
            grille->setItem(r, c, new QTableWidgetItem(m_ja.lignes[r].value(c)));
    // A column narrower than its texts (a licence in a large font) widens to show them whole.
    for (int c = 0; c < k_colonnes; ++c) {
        grille->resizeColumnToContents(c);
        grille->setColumnWidth(c, qMax(k_largeurs[c], grille->columnWidth(c)));
    }
}

void TFconfigurationJA::lireFiche() {
    FicheJA& f = m_ja.fiche;
    f.nom = champJAnom->text();
    f.prenom = champJAprenom->text();
    f.ville = champJAville->text();
    f.codePostal = champJAcodepostal->text();
    f.licence = champJAnumerolicence->text();
    f.numeroClub = champJAnumeroClub->text();
    f.club = champJAclub->text();
}

void TFconfigurationJA::afficherFiche() {
    const FicheJA& f = m_ja.fiche;
    champJAnom->setText(f.nom);
    champJAprenom->setText(f.prenom);
    champJAville->setText(f.ville);
    champJAcodepostal->setText(f.codePostal);
    champJAnumerolicence->setText(f.licence);
    champJAnumeroClub->setText(f.numeroClub);
    champJAclub->setText(f.club);
}

void TFconfigurationJA::BTNbasesClick() {
    m_fenetres.gererBases();
}

void TFconfigurationJA::BTNclubClick() {
    // A cancelled choice imports nothing and keeps the card.
    const std::optional<typeBase> base = m_fenetres.choisirBaseClub();
    if (!base)
        return;
    m_ja.choisirClub(base->NUMEROCLUB, base->NOMCLUB);
    afficherFiche();
}

void TFconfigurationJA::BTNlancerRechercheVexoJAMouseDown(Qt::MouseButton bouton) {
    const QString club = champJAnumeroClub->text().trimmed();
    if (club.isEmpty()) {
        avertir(QStringLiteral("Vous devez commencer par saisir le n° du club ou choisir le club"));
        return;
    }
    const QString licence = m_fenetres.choisirLicencieDuClub(club, bouton == Qt::RightButton);
    if (licence.isEmpty())
        return;
    const typeInscrit inscrit = lireInscritParLicence(club, licence);
    if (inscrit.IDLICENCIE == 0)
        return;
    m_ja.placerLicencie(inscrit);
    afficherFiche();
    champJAville->setFocus();
}

void TFconfigurationJA::champJAnumerolicenceKeyDown() {
    lireFiche();
    m_ja.chercherLicence();
    afficherFiche();
}

void TFconfigurationJA::BTNgommeClick() {
    m_ja.effacerFicheJA();
    afficherFiche();
}

void TFconfigurationJA::BTNdetruireClick() {
    lireFiche();
    if (!m_ja.detruire())
        return;
    afficherFiche();
    remplirListe();
}

void TFconfigurationJA::BTNsauvegardeClick() {
    lireFiche();
    if (!m_ja.enregistrer())
        return;
    afficherFiche();
    remplirListe();
}

void TFconfigurationJA::BTNfermerClick() {
    accept();
}

void TFconfigurationJA::choixJAClick(int idJA) {
    m_ja.choisir(idJA);
    afficherFiche();
}
