#include "exchange/fenetres/recherche/TFsaisieVexo.h"

#include "data/BasesClubs.h"
#include "data/Uchaines.h"
#include "exchange/recherche/RechercheLicencies.h"
#include "platform/Dialogues.h"
#include "platform/Windows1252.h"
#include "platform/fenetres/Bureau.h"

#include <QCollator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Surname, first name, licence: a long compound surname shows on one line.
constexpr int k_largeurs[3] = {210, 150, 110};

} // namespace

TFsaisieVexo::TFsaisieVexo(QWidget* parent) : ChoixLicence(parent) {
    setObjectName(QStringLiteral("FsaisieVexo"));
    setWindowTitle(QStringLiteral("Recherche d'un joueur sur fichier Licenciés"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* invite = new QLabel(QStringLiteral("Nom commençant par : (puis validez)"), this);
    champNomVexo = new QLineEdit(this);
    champNomVexo->setObjectName(QStringLiteral("champNomVexo"));
    // Upper-case entry, as the names are stored.
    connect(champNomVexo, &QLineEdit::textEdited, this, [this](const QString& texte) {
        const int curseur = champNomVexo->cursorPosition();
        champNomVexo->setText(Windows1252::majuscules(texte));
        champNomVexo->setCursorPosition(curseur);
    });
    grille = new QTableWidget(1, 3, this);
    grille->setObjectName(QStringLiteral("grille"));
    grille->setHorizontalHeaderLabels(
        {QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("N° de licence")});
    grille->verticalHeader()->hide();
    int largeur = 0;
    for (int c = 0; c < 3; ++c) {
        grille->setColumnWidth(c, k_largeurs[c]);
        largeur += k_largeurs[c];
    }
    grille->setWordWrap(false);
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    grille->setSelectionMode(QAbstractItemView::SingleSelection);
    grille->setMinimumSize(largeur + 2 * grille->frameWidth() +
                               grille->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grille),
                           260);
    BTNabandon = new QPushButton(QStringLiteral("   abandon"), this);
    BTNabandon->setObjectName(QStringLiteral("BTNabandon"));
    BTNabandon->setAutoDefault(false);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(invite);
    disposition->addWidget(champNomVexo);
    disposition->addWidget(grille, 1);
    disposition->addWidget(BTNabandon, 0, Qt::AlignRight);

    connect(champNomVexo, &QLineEdit::returnPressed, this, &TFsaisieVexo::rechercher);
    connect(grille, &QTableWidget::cellDoubleClicked, this, &TFsaisieVexo::grilleDblClick);
    choisirParEntree(grille, [this] { grilleDblClick(); });
    connect(BTNabandon, &QPushButton::clicked, this, &QDialog::reject);
}

void TFsaisieVexo::FormShow() {
    oublierChoix();
    centrerFenetre(this);
    champNomVexo->clear();
    champNomVexo->setFocus();
    viderGrille();
}

void TFsaisieVexo::viderGrille() {
    grille->clearContents();
    grille->setRowCount(1);
}

void TFsaisieVexo::rechercher() {
    viderGrille();
    QList<LicencieTrouve> trouves;
    chercherLicencies(clubs(), doublerApostrophes(champNomVexo->text()), trouves);
    grille->setRowCount(qMax(1, int(trouves.size())));
    for (int r = 0; r < trouves.size(); ++r) {
        const LicencieTrouve& l = trouves.at(r);
        const QStringList cellules = {texteAffiche(l.nom), l.prenom, l.licence};
        for (int c = 0; c < 3; ++c)
            grille->setItem(r, c, new QTableWidgetItem(cellules.at(c)));
    }
    trierGrille();
    grille->setCurrentCell(0, 0);
    // Several found: the arrows go through them at once and Enter takes one.
    if (trouves.size() > 1)
        grille->setFocus();
    if (trouves.size() == 1 && !trouves.first().licence.trimmed().isEmpty())
        choisir(trouves.first().licence.trimmed());
}

void TFsaisieVexo::trierGrille() {
    QList<QStringList> lignes;
    for (int r = 0; r < grille->rowCount(); ++r) {
        QStringList ligne;
        for (int c = 0; c < 3; ++c)
            ligne << (grille->item(r, c) ? grille->item(r, c)->text() : QString());
        lignes << ligne;
    }
    // Each row keyed by its surname then its whole text, compared without case in the user's locale.
    QCollator collation;
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lignes.begin(), lignes.end(), [&](const QStringList& a, const QStringList& b) {
        return collation.compare(a.at(0) + a.join(QString()), b.at(0) + b.join(QString())) < 0;
    });
    for (int r = 0; r < lignes.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            if (grille->item(r, c))
                grille->item(r, c)->setText(lignes.at(r).at(c));
        }
    }
}

void TFsaisieVexo::grilleDblClick() {
    const int ligne = grille->currentRow();
    const QTableWidgetItem* licence = ligne >= 0 ? grille->item(ligne, 2) : nullptr;
    choisir(licence ? licence->text().trimmed() : QString());
}
