#include "editor/verso/TFarbitrage.h"

#include "data/Arbitrage.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/VerrouFeuille.h"
#include "editor/verso/TFgestionArbitres.h"
#include "platform/Dialogues.h"
#include "platform/fenetres/Bureau.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor k_bleu(0, 128, 192);
const QColor k_gris(192, 192, 192);

QTableWidget* grille(const QString& nom, QWidget* parent) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(nom);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    return g;
}

QTableWidgetItem* cellule(const QString& texte, int taille, bool gras, const QColor& fond,
                          const QColor& encre, Qt::Alignment alignement) {
    auto* item = new QTableWidgetItem(texte);
    QFont police = item->font();
    police.setPointSize(taille);
    police.setBold(gras);
    item->setFont(police);
    item->setBackground(fond);
    item->setForeground(encre);
    item->setTextAlignment(alignement);
    return item;
}

// The players of a double on two lines, before and after the "/".
QString texteJoueurs(const QString& texte, bool estDouble) {
    if (!estDouble || !texte.contains(QLatin1Char('/')))
        return QStringLiteral("  ") + texte;
    return texte.section(QLatin1Char('/'), 0, 0).trimmed() + QLatin1Char('\n') +
           texte.section(QLatin1Char('/'), 1).trimmed();
}

} // namespace

TFarbitrage::TFarbitrage(TFgestionArbitres& gestion, QWidget* parent) : QDialog(parent), m_gestion(gestion) {
    setObjectName(QStringLiteral("Farbitrage"));
    setWindowTitle(QStringLiteral(" Arbitrage"));

    barre = new QToolBar(this);
    CBtype = new QComboBox(this);
    CBtype->setObjectName(QStringLiteral("CBtype"));
    CBtype->addItems({QStringLiteral("   partagé avec noms des joueurs"),
                      QStringLiteral("   non partagé avec noms des joueurs"),
                      QStringLiteral("   partagé avec lettres seulement"),
                      QStringLiteral("   non partagé avec lettres seulement"),
                      QStringLiteral("   ne pas inscrire d'arbitre"),
                      QStringLiteral("   placer les arbitres du verso de la feuille")});
    CBtype->setPlaceholderText(QStringLiteral("Choix du type d'arbitrage"));
    CBtype->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    BTNajouterArbitre = boutonTexte(QStringLiteral("BTNajouterArbitre"), QStringLiteral("Arbitres"),
                                    QStringLiteral("Gestion de la liste des arbitres"),
                                    QIcon::fromTheme(QStringLiteral("contact-new")), this);
    BTNfermer = boutonTexte(QStringLiteral("BTNfermer"), QStringLiteral("Fermer"),
                            QStringLiteral("Fermeture de la fenêtre"),
                            QIcon::fromTheme(QStringLiteral("window-close")), this);
    barre->addWidget(CBtype);
    barre->addWidget(BTNajouterArbitre);
    barre->addWidget(BTNfermer);

    auto* panneauPlan = new QGroupBox(
        QStringLiteral("Pour les arbitres non joueurs, procédez par 'glisser - déposer' à la souris"), this);
    grillePlan = grille(QStringLiteral("grillePlan"), panneauPlan);
    grillePlan->setColumnCount(5);
    for (auto [colonne, largeur] : {std::pair{0, 32}, {1, 230}, {2, 230}, {3, 230}, {4, 32}})
        grillePlan->setColumnWidth(colonne, largeur);
    (new QVBoxLayout(panneauPlan))->addWidget(grillePlan);
    auto* panneauListe = new QGroupBox(QStringLiteral("Liste des arbitres"), this);
    grilleArbitres = grille(QStringLiteral("grilleArbitres"), panneauListe);
    grilleArbitres->setColumnCount(1);
    grilleArbitres->setColumnWidth(0, 290);
    grilleArbitres->setMinimumWidth(310);
    (new QVBoxLayout(panneauListe))->addWidget(grilleArbitres);
    grillePlan->setMinimumWidth(32 + 3 * 230 + 32 + 24);

    auto* panneaux = new QHBoxLayout;
    panneaux->addWidget(panneauPlan, 1);
    panneaux->addWidget(panneauListe);
    auto* corps = new QVBoxLayout(this);
    corps->setMenuBar(barre);
    corps->addLayout(panneaux, 1);
    resize(1120, 640);

    grilleArbitres->viewport()->installEventFilter(this);
    connect(CBtype, &QComboBox::activated, this, &TFarbitrage::CBtypeChange);
    connect(BTNajouterArbitre, &QToolButton::clicked, this, &TFarbitrage::BTNajouterArbitreClick);
    connect(BTNfermer, &QToolButton::clicked, this, &TFarbitrage::BTNfermerClick);
    connect(grillePlan, &QTableWidget::cellClicked, this, &TFarbitrage::grillePlanMouseDown);
}

void TFarbitrage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFarbitrage::FormShow() {
    centrerFenetre(this);
    const typeFeuille& f = feuilleCourante;
    m_nbParties = qMin(formatFeuille(f.GENREFEUILLE).nbParties, int(fichesParties.size()));
    m_glisse = -1;
    construireListe();
    m_modeChoisi = f.PAP >= 0 && f.PAP <= 5;
    if (!m_modeChoisi) {
        m_mode = 0;
        construireFichesParties(f.IDFEUILLE, 0, f.GENREFEUILLE, f.LETTRECLUBRECEVANT, m_nbParties);
    } else {
        m_mode = f.PAP;
        chargerFichesParties(f.IDFEUILLE);
    }
    afficherMode();
    dessinerPlan();
}

void TFarbitrage::afficherMode() {
    CBtype->setCurrentIndex(m_modeChoisi ? m_mode : -1);
}

void TFarbitrage::construireListe() {
    m_liste = construireListeArbitres(feuilleCourante.IDFEUILLE, feuilleCourante.GENREFEUILLE);
    grilleArbitres->clearContents();
    grilleArbitres->setRowCount(int(m_liste.size()));
    for (int i = 0; i < m_liste.size(); ++i) {
        const typeArbitre& a = m_liste[i];
        const bool verso = a.indexListe == 1;
        grilleArbitres->setItem(i, 0,
                                cellule(texteArbitre(a), 11, true, verso ? k_bleu : k_gris,
                                        verso ? QColor(Qt::white) : QColor(Qt::black), Qt::AlignCenter));
        grilleArbitres->setRowHeight(i, 30);
    }
}

void TFarbitrage::dessinerPlan() {
    const typeFormatFeuille format = formatFeuille(feuilleCourante.GENREFEUILLE);
    grillePlan->clearContents();
    grillePlan->setRowCount(m_nbParties + 1);
    const QStringList titres = {QString(), QStringLiteral("Joueur 1"), QStringLiteral("Joueur 2"),
                                QStringLiteral("Arbitre"), QString()};
    for (int c = 0; c < titres.size(); ++c)
        grillePlan->setItem(0, c, cellule(titres[c], 8, true, k_bleu, Qt::white, Qt::AlignCenter));
    grillePlan->setRowHeight(0, 25);
    const QIcon effacer = QIcon::fromTheme(QStringLiteral("edit-clear"));
    for (int g = 1; g <= m_nbParties; ++g) {
        const typePAP& fiche = fichesParties[size_t(g - 1)];
        const bool estDouble = g == format.partieDouble1 || g == format.partieDouble2;
        const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
        grillePlan->setItem(g, 0,
                            cellule(QString::number(g), 8, false, Qt::white, Qt::black, Qt::AlignCenter));
        grillePlan->setItem(
            g, 1, cellule(texteJoueurs(fiche.JOUEUR1, estDouble), 8, false, Qt::white, Qt::black, gauche));
        grillePlan->setItem(
            g, 2, cellule(texteJoueurs(fiche.JOUEUR2, estDouble), 8, false, Qt::white, Qt::black, gauche));
        grillePlan->setItem(g, 3,
                            cellule(estDouble ? fiche.ARBITRE : QStringLiteral("  ") + fiche.ARBITRE, 8,
                                    false, Qt::white, Qt::black, estDouble ? Qt::AlignCenter : gauche));
        auto* marque = cellule(QString(), 8, false, Qt::white, Qt::black, Qt::AlignCenter);
        marque->setIcon(effacer);
        marque->setToolTip(QStringLiteral("Effacer l'arbitre de la partie"));
        grillePlan->setItem(g, 4, marque);
        grillePlan->setRowHeight(g, estDouble ? 50 : 25);
    }
}

void TFarbitrage::CBtypeChange(int mode) {
    if (!modificationAcceptee()) {
        afficherMode();
        return;
    }
    const typeFeuille& f = feuilleCourante;
    if (mode >= 0 && mode <= 4) {
        construireFichesParties(f.IDFEUILLE, mode, f.GENREFEUILLE, f.LETTRECLUBRECEVANT, m_nbParties);
        m_mode = mode;
        m_modeChoisi = true;
        dessinerPlan();
        return;
    }
    if (mode != 5)
        return;
    if (!placerArbitresVerso(m_liste, m_nbParties)) {
        if (!demanderOuiNon(QStringLiteral(
                "Il n'y a pas d'arbitres sur le verso de la feuille,\rvoulez-vous en placer?"))) {
            // The plan shown is still the previous mode's: the list says so again.
            afficherMode();
            return;
        }
        BTNajouterArbitreClick();
        placerArbitresVerso(m_liste, m_nbParties);
    }
    m_mode = 5;
    m_modeChoisi = true;
    dessinerPlan();
}

void TFarbitrage::BTNajouterArbitreClick() {
    m_gestion.move(x(), y());
    m_gestion.resize(m_gestion.width(), height());
    dialogues().executerModal(&m_gestion);
    // The umpires changed; the plan on screen, stored or not, stays as it is.
    construireListe();
    dessinerPlan();
}

void TFarbitrage::grillePlanMouseDown(int ligne, int colonne) {
    if (colonne == k_colonneEffacerPlan && !modificationAcceptee())
        return;
    if (effacerArbitrePartie(ligne, colonne, m_nbParties))
        dessinerPlan();
}

int TFarbitrage::entreeSous(const QPoint& position) const {
    const int ligne = grilleArbitres->rowAt(position.y());
    return ligne >= 0 && ligne < m_liste.size() ? ligne : -1;
}

void TFarbitrage::deposer(const QPoint& global) {
    const QPoint ici = grillePlan->viewport()->mapFromGlobal(global);
    if (m_glisse < 0 || !grillePlan->viewport()->rect().contains(ici) || !modificationAcceptee())
        return;
    if (deposerArbitre(grillePlan->rowAt(ici.y()), grillePlan->columnAt(ici.x()), m_nbParties,
                       m_liste[m_glisse])) {
        dessinerPlan();
        stockerPlan();
    }
}

bool TFarbitrage::eventFilter(QObject* objet, QEvent* event) {
    if (objet == grilleArbitres->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* souris = static_cast<QMouseEvent*>(event);
            if (souris->button() == Qt::LeftButton) {
                m_glisse = entreeSous(souris->position().toPoint());
                if (m_glisse >= 0)
                    grilleArbitres->viewport()->setCursor(Qt::DragMoveCursor);
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* souris = static_cast<QMouseEvent*>(event);
            if (souris->button() == Qt::LeftButton && m_glisse >= 0) {
                deposer(souris->globalPosition().toPoint());
                m_glisse = -1;
                grilleArbitres->viewport()->unsetCursor();
            }
            return true;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(objet, event);
}

void TFarbitrage::stockerPlan() {
    // Every closing stores the plan: one left as it was writes nothing.
    if (enregistrerPlanArbitrage(feuilleCourante.IDFEUILLE, m_mode, m_nbParties))
        enregistrerClasseurModifie();
}

void TFarbitrage::BTNfermerClick() {
    reject();
}

void TFarbitrage::reject() {
    // The window also shows before the game sheets print, in every state of the sheet: a locked
    // sheet's plan is looked at, not stored.
    if (refusModification().isEmpty())
        stockerPlan();
    QDialog::reject();
}
