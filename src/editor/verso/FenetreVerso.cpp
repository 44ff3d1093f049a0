#include "editor/verso/FenetreVerso.h"

#include "data/Classeur.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "data/Uchaines.h"
#include "editor/controles/TRadioGroup.h"
#include "platform/Dialogues.h"
#include "preview/ApTypes.h"
#include "sheets/ConvDisplay.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor k_fondTitres(0, 128, 192);
const QColor k_fondCellules(204, 221, 238);

QToolButton* boutonBarre(QToolBar* barre, const QString& nom, const QString& bulle,
                         QStyle::StandardPixmap image) {
    auto* b = new QToolButton(barre);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    b->setIcon(barre->style()->standardIcon(image));
    b->setIconSize(QSize(32, 32));
    b->setFocusPolicy(Qt::StrongFocus);
    barre->addWidget(b);
    return b;
}

// What a panel's controls hold: the texts typed and the choices made.
QStringList etatControles(const QWidget* panneau) {
    QStringList etat;
    for (const QLineEdit* champ : panneau->findChildren<QLineEdit*>())
        etat << champ->text();
    for (const QPlainTextEdit* memo : panneau->findChildren<QPlainTextEdit*>())
        etat << memo->toPlainText();
    for (const TRadioGroup* groupe : panneau->findChildren<TRadioGroup*>())
        etat << QString::number(groupe->ItemIndex());
    return etat;
}

QFont policeGrille(bool gras) {
    QFont police;
    police.setPointSize(10);
    police.setBold(gras);
    return police;
}

} // namespace

FenetreVerso::FenetreVerso(const QString& nom, const QString& legende, const QString& bulleFermer,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(nom);
    setWindowTitle(legende);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("ToolBar1"));
    BTNsauver = boutonBarre(barre, QStringLiteral("BTNsauver"), QStringLiteral("sauvegarde de la base"),
                            QStyle::SP_DialogSaveButton);
    BTNfermer = boutonBarre(barre, QStringLiteral("BTNfermer"), bulleFermer, QStyle::SP_DialogCloseButton);
    disposition->addWidget(barre);
    m_corps = new QVBoxLayout;
    m_corps->setContentsMargins(6, 6, 6, 6);
    disposition->addLayout(m_corps, 1);
    connect(BTNsauver, &QToolButton::clicked, this, [this] { BTNsauverClick(); });
    connect(BTNfermer, &QToolButton::clicked, this, &FenetreVerso::BTNfermerClick);
}

void FenetreVerso::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    FormShow();
    m_entrees.retenir();
}

void FenetreVerso::BTNfermerClick() {
    reject();
}

// The close button, Escape and the window manager all end here.
void FenetreVerso::reject() {
    if (FormCloseQuery())
        QDialog::reject();
}

bool FenetreVerso::FormCloseQuery() {
    return m_entrees.fermetureAcceptee(QStringLiteral("Voulez-vous effectuer une sauvegarde ?"), [this] {
        // A row changed in the panel goes with the others, as its "ok" would take it; refused, it
        // is said and the window stays open with it.
        if (!panneauTouche() || prendreLigne())
            BTNsauverClick();
    });
}

void FenetreVerso::enregistrerFichier() {
    if (enregistrerClasseur())
        m_entrees.retenir();
}

QTableWidget* FenetreVerso::creerGrille(const QStringList& titres, const QList<int>& largeurs, int lignes,
                                        int hauteur, bool retourALaLigne) {
    m_grille = new QTableWidget(lignes + 1, int(titres.size()), this);
    m_grille->setObjectName(QStringLiteral("grille"));
    m_grille->horizontalHeader()->hide();
    m_grille->verticalHeader()->hide();
    m_grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grille->setSelectionMode(QAbstractItemView::NoSelection);
    m_grille->setFocusPolicy(Qt::NoFocus);
    m_grille->setWordWrap(retourALaLigne);
    m_grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int largeurTotale = 2 * m_grille->frameWidth();
    const QFontMetrics mesureTitres(policeGrille(true));
    for (int c = 0; c < titres.size(); ++c) {
        // A column is never narrower than its heading, which stays whole.
        const int largeur = largeurs.value(c) == 0
                                ? 0
                                : qMax(largeurs.value(c), mesureTitres.horizontalAdvance(titres.at(c)) + 8);
        m_grille->setColumnWidth(c, largeur);
        m_grille->setColumnHidden(c, largeur == 0);
        largeurTotale += largeur;
        auto* titre = new QTableWidgetItem(titres.at(c));
        titre->setBackground(k_fondTitres);
        titre->setForeground(Qt::white);
        titre->setFont(policeGrille(true));
        titre->setTextAlignment(Qt::AlignCenter);
        m_grille->setItem(0, c, titre);
    }
    m_grille->setRowHeight(0, 24);
    const Qt::Alignment alignement =
        retourALaLigne ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter;
    for (int r = 1; r <= lignes; ++r) {
        m_grille->setRowHeight(r, hauteur);
        for (int c = 1; c < titres.size(); ++c) {
            auto* cellule = new QTableWidgetItem;
            cellule->setBackground(k_fondCellules);
            cellule->setForeground(Qt::black);
            cellule->setFont(policeGrille(false));
            cellule->setTextAlignment(alignement);
            m_grille->setItem(r, c, cellule);
        }
        auto* bouton = new QPushButton(m_grille);
        bouton->setObjectName(QStringLiteral("BTN%1").arg(r - 1));
        bouton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        bouton->setToolTip(QStringLiteral("ligne %1").arg(r));
        m_grille->setCellWidget(r, 0, bouton);
        m_boutonsLignes << bouton;
        connect(bouton, &QPushButton::clicked, this, [this, bouton] { BTN0Click(bouton); });
    }
    m_grille->setFixedSize(largeurTotale, 2 * m_grille->frameWidth() + 24 + lignes * hauteur);
    return m_grille;
}

void FenetreVerso::BTN0Click(const QPushButton* bouton) {
    m_ligne = extraireNombre(bouton->objectName(), 1, 0);
    ouvrirLigne(m_ligne);
    m_etatPanneau = m_panneau ? etatControles(m_panneau) : QStringList();
}

void FenetreVerso::ecrireCellule(int ligne, int colonne, const QString& texte) {
    if (QTableWidgetItem* cellule = m_grille->item(ligne + 1, colonne))
        cellule->setText(texte);
}

QString FenetreVerso::texteCellule(int ligne, int colonne) const {
    const QTableWidgetItem* cellule = m_grille->item(ligne + 1, colonne);
    return cellule ? cellule->text() : QString();
}

// What goes is hidden before what comes is shown: showing a widget lays its window out at once, and
// with the grid and the panel both showing the window would grow to hold them both, and keep that
// size once one of them has gone.
void FenetreVerso::montrerPanneau(QWidget* panneau, bool visible) {
    m_panneau = visible ? panneau : nullptr;
    const QList<QWidget*> grille{barre, m_grille};
    const QList<QWidget*> partants = visible ? grille : QList<QWidget*>{panneau};
    const QList<QWidget*> arrivants = visible ? QList<QWidget*>{panneau} : grille;
    for (QWidget* w : partants)
        w->hide();
    for (QWidget* w : arrivants)
        w->show();
}

bool FenetreVerso::prendreLigne() {
    if (const QString refus = refusPanneau(); !refus.isEmpty()) {
        avertir(refus);
        return false;
    }
    poserLignePanneau();
    if (m_panneau)
        montrerPanneau(m_panneau, false);
    return true;
}

bool FenetreVerso::panneauTouche() const {
    return m_panneau && etatControles(m_panneau) != m_etatPanneau;
}

QPushButton* FenetreVerso::boutonPanneau(const QString& nom, const QString& texte,
                                         QStyle::StandardPixmap image, QWidget* parent) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setIcon(parent->style()->standardIcon(image));
    return b;
}

void afficherSignature(QLabel* image, int idSignature) {
    const QSize cadre(MmToPixelsX(25), MmToPixelsY(14));
    image->setFixedSize(cadre);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->clear();
    const QImage signature = QImage::fromData(lireSignature(idSignature), "JPG");
    if (signature.isNull() || signature.width() == 0 || signature.height() == 0)
        return;
    const double echelle =
        facteurEchelle(signature.width(), signature.height(), cadre.width(), cadre.height());
    const QSize taille(int(arrondir(signature.width() * echelle)),
                       int(arrondir(signature.height() * echelle)));
    image->setPixmap(
        QPixmap::fromImage(signature.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
