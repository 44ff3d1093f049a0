#include "editor/verso/TFgestionArbitres.h"

#include "editor/principale/FenetresEditeur.h"

#include "data/Arbitrage.h"
#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "editor/controles/ChampColonne.h"
#include "platform/Dialogues.h"
#include "platform/Windows1252.h"
#include "platform/fenetres/Bureau.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor k_bleu(0, 128, 192);

QTableWidget* grille(const QString& nom, QWidget* parent) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(nom);
    g->setColumnCount(4);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setColumnWidth(0, 32);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QTableWidgetItem* cellule(const QString& texte, bool titre) {
    auto* item = new QTableWidgetItem(texte);
    item->setTextAlignment(Qt::AlignCenter);
    QFont police = item->font();
    police.setPointSize(11);
    police.setBold(titre);
    item->setFont(police);
    item->setBackground(titre ? k_bleu : QColor(Qt::white));
    item->setForeground(titre ? QColor(Qt::white) : QColor(Qt::black));
    return item;
}

void remplirGrille(QTableWidget* g, const QList<typeArbitre>& lignes, bool versoSeul) {
    g->clearContents();
    g->setRowCount(int(lignes.size()) + 1);
    const QStringList titres = {QString(), QStringLiteral("Nom"), QStringLiteral("Prénom"),
                                QStringLiteral("N° licence")};
    for (int c = 0; c < titres.size(); ++c)
        g->setItem(0, c, cellule(titres[c], true));
    for (int i = 0; i < lignes.size(); ++i) {
        const typeArbitre& a = lignes[i];
        auto* marque = cellule(QString(), false);
        // Only the sheet's own umpires can be deleted here.
        if (!a.NOM.trimmed().isEmpty() && (versoSeul || a.texteListe == k_origineFeuille))
            marque->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
        g->setItem(i + 1, 0, marque);
        g->setItem(i + 1, 1, cellule(a.NOM, false));
        g->setItem(i + 1, 2, cellule(a.PRENOM, false));
        g->setItem(i + 1, 3, cellule(a.NUMLICENCE, false));
    }
}

} // namespace

TFgestionArbitres::TFgestionArbitres(FenetresEditeur& fenetres, QWidget* parent)
    : QDialog(parent), m_fenetres(fenetres) {
    setObjectName(QStringLiteral("FgestionArbitres"));
    setWindowTitle(QStringLiteral("Gestion des arbitres non joueurs"));

    auto* barre = new QToolBar(this);
    BTNbases = boutonTexte(QStringLiteral("BTNbases"), QStringLiteral("Bases"),
                           QStringLiteral("Charger une base ZOLK"),
                           QIcon::fromTheme(QStringLiteral("network-server")), this);
    barre->addWidget(BTNbases);
    BTNfermer = boutonTexte(QStringLiteral("BTNfermer"), QStringLiteral("Fermer"),
                            QStringLiteral("Fermeture de la fenêtre"),
                            QIcon::fromTheme(QStringLiteral("window-close")), this);
    barre->addWidget(BTNfermer);

    auto* ajout =
        new QGroupBox(QStringLiteral("Ajouter un arbitre             (*) obligatoire            (**) "
                                     "obligatoire pour un arbitre du verso."),
                      this);
    Enom = new QLineEdit(ajout);
    Enom->setObjectName(QStringLiteral("Enom"));
    limiterAColonne(Enom, QStringLiteral("CDSarbitres"), {QStringLiteral("NOM")});
    connect(Enom, &QLineEdit::textEdited, Enom, [this](const QString& texte) {
        const int curseur = Enom->cursorPosition();
        Enom->setText(Windows1252::majuscules(texte));
        Enom->setCursorPosition(curseur);
    });
    Eprenom = new QLineEdit(ajout);
    Eprenom->setObjectName(QStringLiteral("Eprenom"));
    limiterAColonne(Eprenom, QStringLiteral("CDSarbitres"), {QStringLiteral("PRENOM")});
    Elicence = new QLineEdit(ajout);
    Elicence->setObjectName(QStringLiteral("Elicence"));
    limiterAColonne(Elicence, QStringLiteral("CDSarbitres"), {QStringLiteral("NUMLICENCE")});
    champNumeroClub = new QLineEdit(ajout);
    champNumeroClub->setObjectName(QStringLiteral("champNumeroClub"));
    champNomClub = new QLineEdit(ajout);
    champNomClub->setObjectName(QStringLiteral("champNomClub"));
    champNomClub->setReadOnly(true);
    BTNclub = new QPushButton(QStringLiteral("Club"), ajout);
    BTNclub->setObjectName(QStringLiteral("BTNclub"));
    BTNclub->setAutoDefault(false);
    BTNvexo = new QPushButton(ajout);
    BTNvexo->setObjectName(QStringLiteral("BTNvexo"));
    BTNvexo->setAutoDefault(false);
    BTNvexo->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
    BTNvexo->setToolTip(QStringLiteral("Recherche d'un licencié (clic droit : liste des licenciés du club)"));
    BTNvexo->setContextMenuPolicy(Qt::CustomContextMenu);
    RBverso = new QRadioButton(QStringLiteral("arbitre du verso"), ajout);
    RBautre = new QRadioButton(QStringLiteral("autre arbitre"), ajout);
    m_choix = new QButtonGroup(this);
    m_choix->addButton(RBverso, 0);
    m_choix->addButton(RBautre, 1);

    auto* champs = new QGridLayout(ajout);
    champs->addWidget(new QLabel(QStringLiteral("Nom (*)"), ajout), 0, 0);
    champs->addWidget(Enom, 1, 0);
    champs->addWidget(new QLabel(QStringLiteral("Prénom (*)"), ajout), 0, 1);
    champs->addWidget(Eprenom, 1, 1);
    champs->addWidget(new QLabel(QStringLiteral("Licence (**)"), ajout), 0, 2);
    champs->addWidget(Elicence, 1, 2);
    champs->addWidget(BTNvexo, 1, 3);
    champs->addWidget(BTNclub, 2, 0);
    champs->addWidget(champNumeroClub, 2, 1);
    champs->addWidget(champNomClub, 2, 2);
    auto* radios = new QVBoxLayout;
    radios->addWidget(RBverso);
    radios->addWidget(RBautre);
    champs->addLayout(radios, 0, 4, 3, 1);

    auto* panneauVerso = new QGroupBox(QStringLiteral("Arbitres du verso (licence obligatoire)"), this);
    grilleARBverso = grille(QStringLiteral("grilleARBverso"), panneauVerso);
    (new QVBoxLayout(panneauVerso))->addWidget(grilleARBverso);
    auto* panneauAutres = new QGroupBox(QStringLiteral("Autres arbitres"), this);
    grilleARBautres = grille(QStringLiteral("grilleARBautres"), panneauAutres);
    (new QVBoxLayout(panneauAutres))->addWidget(grilleARBautres);
    auto* grilles = new QHBoxLayout;
    grilles->addWidget(panneauVerso, 1);
    grilles->addWidget(panneauAutres, 1);

    auto* corps = new QVBoxLayout(this);
    corps->setMenuBar(barre);
    corps->addWidget(ajout);
    corps->addLayout(grilles, 1);
    resize(1000, 600);

    connect(BTNbases, &QToolButton::clicked, this, &TFgestionArbitres::BTNbasesClick);
    connect(BTNfermer, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_choix, &QButtonGroup::idClicked, this, &TFgestionArbitres::RGarbitreVersoClick);
    connect(Elicence, &QLineEdit::returnPressed, this, &TFgestionArbitres::ElicenceKeyDown);
    connect(BTNclub, &QPushButton::clicked, this, &TFgestionArbitres::BTNclubClick);
    connect(BTNvexo, &QPushButton::clicked, this, [this] { BTNvexoMouseDown(Qt::LeftButton); });
    connect(BTNvexo, &QWidget::customContextMenuRequested, this,
            [this] { BTNvexoMouseDown(Qt::RightButton); });
    connect(grilleARBverso, &QTableWidget::cellClicked, this, &TFgestionArbitres::grilleARBversoMouseDown);
    connect(grilleARBautres, &QTableWidget::cellClicked, this, &TFgestionArbitres::grilleARBautresMouseDown);
}

void TFgestionArbitres::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFgestionArbitres::FormShow() {
    centrerFenetre(this);
    viderChamps();
    remplirGrilles();
}

void TFgestionArbitres::viderChamps() {
    for (QLineEdit* c : {Enom, Eprenom, Elicence, champNumeroClub, champNomClub})
        c->clear();
    m_choix->setExclusive(false);
    RBverso->setChecked(false);
    RBautre->setChecked(false);
    m_choix->setExclusive(true);
    Enom->setFocus();
}

void TFgestionArbitres::remplirGrilles() {
    m_verso.clear();
    m_autres.clear();
    for (const typeArbitre& a :
         construireListeArbitres(feuilleCourante.IDFEUILLE, feuilleCourante.GENREFEUILLE))
        (a.indexListe == 1 ? m_verso : m_autres) << a;
    remplirGrille(grilleARBverso, m_verso, true);
    remplirGrille(grilleARBautres, m_autres, false);
}

void TFgestionArbitres::RGarbitreVersoClick(int choix) {
    const AjoutArbitre ajout = ajouterArbitre(feuilleCourante.IDFEUILLE, choix == 0, Enom->text(),
                                              Eprenom->text(), Elicence->text());
    if (!ajout.refus.isEmpty()) {
        avertir(ajout.refus);
        if (choix == 0 && !Enom->text().trimmed().isEmpty() && !Eprenom->text().trimmed().isEmpty() &&
            Elicence->text().trimmed().isEmpty()) {
            m_choix->setExclusive(false);
            RBverso->setChecked(false);
            m_choix->setExclusive(true);
            Elicence->setFocus();
        }
        return;
    }
    enregistrerClasseur();
    viderChamps();
    remplirGrilles();
}

void TFgestionArbitres::supprimerLigne(const QList<typeArbitre>& lignes, int ligne, int colonne) {
    if (colonne != 0 || ligne < 1 || ligne > lignes.size())
        return;
    const typeArbitre a = lignes[ligne - 1];
    if (a.NOM.trimmed().isEmpty() || a.texteListe != k_origineFeuille)
        return;
    if (!demanderOuiNonDefautNon(QStringLiteral("Confirmez-vous vouloir effacer l'arbitre \r") +
                                 texteArbitre(a)))
        return;
    if (supprimerArbitre(feuilleCourante.IDFEUILLE, a.IDARBITRE))
        enregistrerClasseur();
    remplirGrilles();
}

void TFgestionArbitres::grilleARBversoMouseDown(int ligne, int colonne) {
    supprimerLigne(m_verso, ligne, colonne);
}

void TFgestionArbitres::grilleARBautresMouseDown(int ligne, int colonne) {
    supprimerLigne(m_autres, ligne, colonne);
}

void TFgestionArbitres::ElicenceKeyDown() {
    const QString licence = Elicence->text().trimmed();
    licenceChoisie = licence;
    if (licence.isEmpty())
        return;
    Table& inscrits = *::data().CDSinscrits;
    if (chercher(inscrits, QStringLiteral("NUMEROLICENCE"), licence)) {
        Enom->setText(nomAffiche(inscrits.texte("NOM")));
        Eprenom->setText(nomPropre(inscrits.texte("PRENOM")));
        Elicence->setFocus();
        return;
    }
    avertir(
        QStringLiteral("Aucun joueur ne correspond dans les bases chargées dans le classeur\rRecommencez."));
    for (QLineEdit* c : {Enom, Eprenom, Elicence})
        c->clear();
}

void TFgestionArbitres::BTNvexoMouseDown(Qt::MouseButton bouton) {
    const QString numero = champNumeroClub->text().trimmed();
    const QString licence = m_fenetres.choisirLicencieDuClub(numero, bouton != Qt::LeftButton);
    Table& inscrits = *::data().CDSinscrits;
    if (!licence.isEmpty() && chercher(inscrits, QStringLiteral("NUMEROLICENCE"), licence)) {
        Elicence->setText(licence);
        Enom->setText(nomAffiche(inscrits.texte("NOM")));
        Eprenom->setText(nomPropre(inscrits.texte("PRENOM")));
    }
}

void TFgestionArbitres::BTNclubClick() {
    const std::optional<typeBase> base = m_fenetres.choisirBaseClub();
    if (!base)
        return;
    champNumeroClub->setText(base->NUMEROCLUB);
    champNomClub->setText(base->NOMCLUB);
    importerBaseSiAbsente(base->NUMEROCLUB, base->NOMCLUB);
}

void TFgestionArbitres::BTNbasesClick() {
    m_fenetres.gererBases();
}
