#include "exchange/fenetres/recherche/TFanalyseBases.h"

#include "exchange/recherche/RechercheLicencies.h"
#include "platform/fenetres/Bureau.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QStringList k_entetes = {QStringLiteral("Feuille"), QStringLiteral("Nom JA ou Equipe"),
                               QStringLiteral("Prénom JA"), QStringLiteral("Nom Club"),
                               QStringLiteral("N° Club")};

// The columns' widths at least; a longer text widens its column, on one line.
const QList<int> k_largeurs = {160, 240, 140, 300, 90};
constexpr int k_largeurFenetre = 1000;

void remplirLigne(QTableWidget* grille, int ligne, const QStringList& cellules) {
    for (int c = 0; c < cellules.size(); ++c)
        grille->setItem(ligne, c, new QTableWidgetItem(cellules.at(c)));
}

} // namespace

TFanalyseBases::TFanalyseBases(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FanalyseBases"));
    setWindowTitle(QStringLiteral("Analyse des problèmes de bases"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(k_largeurFenetre, 520);

    auto* notice =
        new QLabel(QStringLiteral("Vérifiez le numéro du club ou base absente pour ce club"), this);
    grille = new QTableWidget(2, int(k_entetes.size()), this);
    grille->setObjectName(QStringLiteral("grille"));
    grille->horizontalHeader()->hide();
    grille->verticalHeader()->hide();
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille->setWordWrap(false);
    BTNfermer = new QPushButton(QStringLiteral("Fermeture de la fenêtre"), this);
    BTNfermer->setObjectName(QStringLiteral("BTNfermer"));

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(notice);
    disposition->addWidget(grille, 1);
    disposition->addWidget(BTNfermer, 0, Qt::AlignRight);
    connect(BTNfermer, &QPushButton::clicked, this, &QDialog::accept);
}

void TFanalyseBases::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFanalyseBases::FormShow() {
    const QList<QStringList> lignes = lignesAnalyseBases();
    grille->clearContents();
    grille->setRowCount(int(lignes.size()) + 2);
    remplirLigne(grille, 0, k_entetes);
    for (int r = 0; r < lignes.size(); ++r)
        remplirLigne(grille, r + 1, lignes.at(r));
    QFont gras = grille->font();
    gras.setBold(true);
    for (int c = 0; c < grille->columnCount(); ++c) {
        grille->item(0, c)->setFont(gras);
        grille->resizeColumnToContents(c);
        grille->setColumnWidth(c, qMax(k_largeurs.at(c), grille->columnWidth(c)));
    }
    // The window widens to show every column, as far as the screen allows; past it, the grid scrolls.
    int colonnes = 0;
    for (int c = 0; c < grille->columnCount(); ++c)
        colonnes += grille->columnWidth(c);
    const int marges = width() - grille->viewport()->width() + 2;
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const int largeurMax = ecran ? ecran->availableGeometry().width() - 20 : colonnes + marges;
    resize(qBound(k_largeurFenetre, colonnes + marges, qMax(k_largeurFenetre, largeurMax)), height());
    centrerFenetre(this);
}
