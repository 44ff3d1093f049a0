#include "config/fenetres/TFrecapitulation.h"

#include "config/Recapitulation.h"
#include "platform/AjustementTexte.h"
#include "platform/FichierBorne.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// The cells drawn by the scoreboard's own rules: the same for both grids.
class DessinCellule : public QStyledItemDelegate {
public:
    DessinCellule(const typeEcranSecondaire& reglages, QObject* parent)
        : QStyledItemDelegate(parent), m_reglages(reglages) {}

    void paint(QPainter* peintre, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        LigneRecapitulation ligne;
        for (int c = 0; c < k_colonnesRecapitulation; ++c)
            ligne[size_t(c)] = index.siblingAtColumn(c).data().toString();
        const StyleCellule style = styleCellule(ligne, index.column(), m_reglages);
        peintre->save();
        peintre->fillRect(option.rect, style.fond);
        QFont police = option.font;
        police.setBold(style.gras);
        police.setPointSize(qMax(1, style.taille));
        peintre->setPen(style.texte);
        const QRect zone = option.rect.adjusted(2, 0, -2, 0);
        const QString texte = ajusterTexteCellule(ligne[size_t(index.column())], police, zone.width());
        peintre->setFont(police);
        const int drapeaux =
            Qt::AlignVCenter | Qt::TextSingleLine | (style.aGauche ? Qt::AlignLeft : Qt::AlignHCenter);
        peintre->drawText(zone, drapeaux, texte);
        peintre->restore();
    }

private:
    const typeEcranSecondaire& m_reglages;
};

QTableWidget* nouvelleGrille(const QString& nom, QFrame* panneau, const typeEcranSecondaire& reglages) {
    auto* grille = new QTableWidget(1, k_colonnesRecapitulation, panneau);
    grille->setObjectName(nom);
    grille->horizontalHeader()->hide();
    grille->verticalHeader()->hide();
    // The widths and heights are the settings', however small: the hidden columns have none.
    grille->horizontalHeader()->setMinimumSectionSize(0);
    grille->verticalHeader()->setMinimumSectionSize(1);
    grille->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille->setSelectionMode(QAbstractItemView::NoSelection);
    grille->setFocusPolicy(Qt::NoFocus);
    QFont police(QStringLiteral("Verdana"));
    police.setPixelSize(13);
    police.setBold(true);
    grille->setFont(police);
    grille->setItemDelegate(new DessinCellule(reglages, grille));
    return grille;
}

QFrame* nouveauPanneau(const QString& nom, QWidget* parent) {
    auto* panneau = new QFrame(parent);
    panneau->setObjectName(nom);
    return panneau;
}

} // namespace

TFrecapitulation::TFrecapitulation(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Frecapitulation"));
    setWindowTitle(QStringLiteral(" Récapitulation"));
    setWindowState(Qt::WindowMaximized);
    PNsponsors = nouveauPanneau(QStringLiteral("PNsponsors"), this);
    IMGsponsors = new QLabel(PNsponsors);
    IMGsponsors->setObjectName(QStringLiteral("IMGsponsors"));
    IMGsponsors->setScaledContents(true);
    PNG = nouveauPanneau(QStringLiteral("PNG"), this);
    grilleG = nouvelleGrille(QStringLiteral("grilleG"), PNG, reglages);
    PND = nouveauPanneau(QStringLiteral("PND"), this);
    grilleD = nouvelleGrille(QStringLiteral("grilleD"), PND, reglages);
    reglages.hauteurImage = 65;
}

void TFrecapitulation::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

void TFrecapitulation::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajusterBandeau();
    actualiserRecapitulation();
}

void TFrecapitulation::FormShow() {
    reglages.hauteurLigneEquipe = 30;
    reglages.hauteurLigneScore = 24;
    reglages.taillePoliceEquipe = 14;
    reglages.taillePoliceScore = 10;
    if (ongletADroite())
        reglages.nbColonnes = 2;
    reglages.vainqueurEnGras = 1;
    reglages.hauteurImage = 65;
    actualiserRecapitulation();
}

QString ajusterTexteCellule(const QString& texte, QFont& police, qreal largeur) {
    const auto largeurA = [&police](const QString& t, int taille) {
        QFont essai = police;
        essai.setPointSize(taille);
        return QFontMetricsF(essai).horizontalAdvance(t);
    };
    const TexteAjuste ajuste =
        ajusterAUneLigne(texte, police.pointSize(), taillePlusPetite, largeur, largeurA);
    police.setPointSize(ajuste.taille);
    return ajuste.texte;
}

QPixmap lireBandeau(const QString& chemin) {
    // A banner of 1370 x 90 pixels takes a few hundred kilobytes as a bitmap.
    constexpr qint64 k_tailleMaximum = 32 * 1024 * 1024;
    QPixmap image;
    const FichierLu fichier = lireFichierBorne(chemin, k_tailleMaximum);
    if (fichier.etat == EtatLecture::Lu)
        image.loadFromData(fichier.octets);
    return image;
}

void TFrecapitulation::afficherBandeau() {
    if (fichierBandeau.isEmpty()) {
        PNsponsors->hide();
        IMGsponsors->clear();
        return;
    }
    PNsponsors->show();
    // A file that is no picture leaves the banner empty.
    IMGsponsors->setPixmap(lireBandeau(fichierBandeau));
}

void TFrecapitulation::ajusterBandeau() {
    if (fichierBandeau.isEmpty())
        return;
    disposer();
}

// The banner on top at its height, its picture scaled to it keeping its proportions, centred when
// narrower than the window; below it the left grid's panel, and the right one's in what is left.
void TFrecapitulation::disposer() {
    const int largeur = width();
    int haut = 0;
    if (PNsponsors->isVisibleTo(this)) {
        PNsponsors->setGeometry(0, 0, largeur, reglages.hauteurImage);
        const QSize taille =
            IMGsponsors->pixmap().size().scaled(largeur, reglages.hauteurImage, Qt::KeepAspectRatio);
        const int gauche = taille.width() < largeur ? (largeur - taille.width()) / 2 : 0;
        IMGsponsors->setGeometry(gauche, 0, taille.width(), taille.height());
        haut = reglages.hauteurImage;
    }
    const int largeurG = uneSeuleGrille() ? largeur : largeur / 2;
    PNG->setGeometry(0, haut, largeurG, height() - haut);
    PND->setGeometry(largeurG, haut, largeur - largeurG, height() - haut);
    PND->setVisible(!uneSeuleGrille());
    for (QFrame* panneau : {PNG, PND})
        panneau->findChild<QTableWidget*>()->setGeometry(panneau->rect());
}

void TFrecapitulation::actualiserRecapitulation() {
    if (enConstruction)
        return;
    afficherBandeau();
    disposer();
    viderGrille(grilleG);
    remplirGrille(grilleG, 0);
    if (uneSeuleGrille())
        return;
    viderGrille(grilleD);
    remplirGrille(grilleD, 1);
}

void TFrecapitulation::viderGrille(QTableWidget* grille) {
    const auto largeurs = largeursColonnes(grille->parentWidget()->width());
    for (int c = 0; c < k_colonnesRecapitulation; ++c)
        grille->setColumnWidth(c, largeurs[size_t(c)]);
    grille->clearContents();
    grille->setRowCount(1);
    grille->setRowHeight(0, reglages.hauteurLigneScore);
}

void TFrecapitulation::remplirGrille(QTableWidget* grille, int cote) {
    const QList<LigneRecapitulation> lignes = lignesRecapitulation(cote);
    grille->setRowCount(qMax(1, int(lignes.size())));
    for (int r = 0; r < lignes.size(); ++r) {
        for (int c = 0; c < k_colonnesRecapitulation; ++c)
            grille->setItem(r, c, new QTableWidgetItem(lignes[r][size_t(c)]));
        grille->setRowHeight(r, hauteurLigne(lignes[r], reglages));
    }
}
