#include "editor/verso/TFpointsGagnesPerdus.h"

#include "data/Enregistrements.h"
#include "data/Uchaines.h"
#include "platform/fenetres/Bureau.h"
#include "preview/ApCanvas.h"
#include "preview/fenetres/TApPreview.h"

#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Widths in pixels of the name, licence, two points and letter columns; then each player's, then the total.
constexpr int k_largeurs[] = {150, 70, 70, 70, 40};
constexpr int k_largeurJoueur = 40;
constexpr int k_largeurTotal = 50;

const QString k_information = QStringLiteral(
    "D’un mois sur l’autre les valeurs des joueurs peuvent être modifiées\r\n (corrections diverses,  oublis "
    "de saisie, erreurs de saisies etc)\r\nLes rencontres jouées avant le 10 du mois ne renvoient pas \r\nla "
    "valeur mensuelle du mois précédent mais celle 2 mois avant.");

bool celluleModifiable(int ligne, int colonne) {
    return ligne > 0 && colonne != k_colonneLettrePoints;
}

} // namespace

TFpointsGagnesPerdus::TFpointsGagnesPerdus(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FpointsGagnesPerdus"));
    setWindowTitle(QStringLiteral("Calcul des points"));

    auto* barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("ToolBar1"));
    barre->setIconSize(QSize(32, 32));
    barre->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* s = style();
    BTNcalculer = boutonTexte(QStringLiteral("BTNcalculer"), QStringLiteral("Recalculer"),
                              QStringLiteral("Recalculer les points gagnés / perdus"),
                              s->standardIcon(QStyle::SP_BrowserReload), this);
    BTNimprimer = boutonTexte(QStringLiteral("BTNimprimer"), QStringLiteral("Imprimer"),
                              QStringLiteral("Imprimer le tableau"),
                              s->standardIcon(QStyle::SP_DialogSaveButton), this);
    BTNfermer =
        boutonTexte(QStringLiteral("BTNfermer"), QStringLiteral("Fermer"),
                    QStringLiteral("Fermer la fenêtre"), s->standardIcon(QStyle::SP_DialogCloseButton), this);
    for (QToolButton* b : {BTNcalculer, BTNimprimer, BTNfermer})
        barre->addWidget(b);
    connect(BTNcalculer, &QToolButton::clicked, this, &TFpointsGagnesPerdus::BTNcalculerClick);
    connect(BTNimprimer, &QToolButton::clicked, this, &TFpointsGagnesPerdus::BTNimprimerClick);
    connect(BTNfermer, &QToolButton::clicked, this, &TFpointsGagnesPerdus::BTNfermerClick);

    LBinformation =
        new QLabel(QString(k_information).replace(QLatin1String("\r\n"), QLatin1String("\n")), this);
    LBinformation->setObjectName(QStringLiteral("LBinformation"));
    LBinformation->setAlignment(Qt::AlignCenter);

    grille = new QTableWidget(this);
    grille->setObjectName(QStringLiteral("grille"));
    grille->horizontalHeader()->hide();
    grille->verticalHeader()->hide();
    // The titles are written whole in their narrow columns, over two lines where they must.
    grille->setFont(QFont(QStringLiteral("Arial"), 9));
    grille->setWordWrap(true);
    grille->setTextElideMode(Qt::ElideNone);
    grille->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Printed as a string grid is: its title row fixed and shaded, no fixed column.
    grille->setProperty("FixedRows", 1);
    grille->setProperty("FixedCols", 0);

    ApPreview1 = new TApPreview(this);
    ApPreview1->setObjectName(QStringLiteral("ApPreview1"));
    ApPreview1->hide();
    ApGridPrint1.setPreview(ApPreview1);
    ApGridPrint1.setGrid(grille);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(barre);
    disposition->addWidget(LBinformation);
    disposition->addWidget(grille, 1);
}

void TFpointsGagnesPerdus::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

GrilleTextes TFpointsGagnesPerdus::textes() const {
    GrilleTextes lignes;
    for (int r = 0; r < grille->rowCount(); ++r) {
        QStringList ligne;
        for (int c = 0; c < grille->columnCount(); ++c) {
            const QTableWidgetItem* item = grille->item(r, c);
            ligne << (item ? item->text() : QString());
        }
        lignes << ligne;
    }
    return lignes;
}

void TFpointsGagnesPerdus::afficher(const GrilleTextes& textes) {
    grille->setRowCount(int(textes.size()));
    grille->setColumnCount(int(textes.value(0).size()));
    QFont gras = grille->font();
    gras.setBold(true);
    for (int r = 0; r < textes.size(); ++r) {
        for (int c = 0; c < textes[r].size(); ++c) {
            QTableWidgetItem* item = grille->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (!celluleModifiable(r, c))
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                if (r == 0) {
                    item->setFont(gras);
                    item->setBackground(palette().button());
                }
                grille->setItem(r, c, item);
            }
            item->setText(textes[r][c]);
        }
    }
}

void TFpointsGagnesPerdus::FormShow() {
    const int code = feuilleCourante.GENREFEUILLE;
    grille->clear();
    afficher(tableauPoints(code, joueursFeuille));
    const int colonnes = grille->columnCount();
    for (int c = 0; c < colonnes; ++c)
        grille->setColumnWidth(c, c < k_premiereColonneJoueur ? k_largeurs[c]
                                  : c == colonnes - 1         ? k_largeurTotal
                                                              : k_largeurJoueur);
    grille->resizeRowToContents(0);
    int hauteurGrille = 2 * grille->frameWidth();
    for (int r = 0; r < grille->rowCount(); ++r)
        hauteurGrille += grille->rowHeight(r);
    grille->setMinimumHeight(hauteurGrille);
    resize(qMax(760, (colonnes - 5) * 40 + 500), sizeHint().height());
    centrerFenetre(this);
    BTNcalculerClick();
}

void TFpointsGagnesPerdus::BTNcalculerClick() {
    GrilleTextes lignes = textes();
    calculerPoints(lignes, feuilleCourante.GENREFEUILLE, scoresFeuille);
    afficher(lignes);
}

void TFpointsGagnesPerdus::BTNimprimerClick() {
    ApPreview1->Clear();
    ApGridPrint1.setGrid(grille);
    ApPreview1->Header().setVisible(false);
    ApPreview1->setOrientation(apLandscape);
    ApPreview1->BeginUpdate();
    {
        TApCanvas& canvas = ApPreview1->Canvas();
        canvas.Pen.Style = psSolid;
        canvas.Brush.Style = bsClear;
        canvas.Rectangle(10, 20, 200, 30, apMillimeters);
        canvas.Font.Size = 14;
        canvas.Font.Style = fsBold;
        canvas.TextOutCenter(105, 23, QStringLiteral("Points gagnés / perdus"), apMillimeters);
        ApGridPrint1.Font.Size = 8;
        ApGridPrint1.FixedCellFont.Size = 8;
        ApGridPrint1.DefaultCellVertAlignment = apMiddle;
        ApGridPrint1.PrintGrid(10, 35, 190, apMillimeters);
    }
    ApPreview1->EndUpdate();
    ApPreview1->FirstPage();
    ApPreview1->PrintCurrentPage();
}

void TFpointsGagnesPerdus::BTNfermerClick() {
    accept();
}
