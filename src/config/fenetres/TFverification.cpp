#include "config/fenetres/TFverification.h"

#include "config/Configuration.h"
#include "config/ModeleTable.h"
#include "data/Classeur.h"
#include "platform/Dialogues.h"
#include "platform/Programme.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The editor of a text cell takes at most what its column holds: what is typed there is what is
// posted.
class EditeurColonne : public QStyledItemDelegate {
public:
    EditeurColonne(const ModeleTable& modele, QObject* parent)
        : QStyledItemDelegate(parent), m_modele(modele) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editeur = QStyledItemDelegate::createEditor(parent, option, index);
        const int longueur = m_modele.longueurTexte(index.column());
        if (auto* ligne = qobject_cast<QLineEdit*>(editeur); ligne && longueur > 0)
            ligne->setMaxLength(longueur);
        return editeur;
    }

private:
    const ModeleTable& m_modele;
};

} // namespace

VisionneuseTables::VisionneuseTables(const QString& nom, const QString& titre, Onglets onglets,
                                     QWidget* parent)
    : QDialog(parent), m_onglets(std::move(onglets)) {
    setObjectName(nom);
    setWindowTitle(titre);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    TC = new QTabBar(this);
    TC->setObjectName(QStringLiteral("TC"));
    TC->setExpanding(false);
    for (const auto& [libelle, table] : std::as_const(m_onglets))
        TC->addTab(libelle);

    auto* navigateur = new QToolBar(this);
    navigateur->setObjectName(QStringLiteral("DBNavigator1"));
    navigateur->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* s = style();
    actionInserer =
        navigateur->addAction(s->standardIcon(QStyle::SP_FileDialogNewFolder), QStringLiteral("Insérer"));
    actionSupprimer =
        navigateur->addAction(s->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("Supprimer"));
    actionModifier =
        navigateur->addAction(s->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Modifier"));
    actionValider =
        navigateur->addAction(s->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("Valider"));

    modele = new ModeleTable(this);
    grille = new QTableView(this);
    grille->setObjectName(QStringLiteral("DBGrid1"));
    grille->setModel(modele);
    // The numbers as the file holds them ("1523.5"), not in the program's French.
    grille->setLocale(QLocale::c());
    grille->setItemDelegate(new EditeurColonne(*modele, grille));
    grille->setSelectionBehavior(QAbstractItemView::SelectItems);
    grille->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);

    // One line always in its place, empty on the rows of no marked sheet: a mark that came and went
    // with the current row would move the grid under the pointer between the two clicks of a
    // double click, and the edit would open on the row above or below the one aimed at.
    LBetatFeuille = new QLabel(this);
    LBetatFeuille->setObjectName(QStringLiteral("LBetatFeuille"));
    LBetatFeuille->setContentsMargins(6, 2, 6, 2);
    LBetatFeuille->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LBetatFeuille->setFixedHeight(LBetatFeuille->fontMetrics().height() + 4);

    connect(TC, &QTabBar::currentChanged, this, &VisionneuseTables::TCChange);
    connect(actionInserer, &QAction::triggered, this, &VisionneuseTables::insererLigne);
    connect(actionSupprimer, &QAction::triggered, this, &VisionneuseTables::supprimerLigne);
    connect(actionModifier, &QAction::triggered, this, [this] {
        if (grille->currentIndex().isValid())
            grille->edit(grille->currentIndex());
    });
    connect(grille->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &VisionneuseTables::montrerEtatLigne);
    // A row's mark changes with an edit of its key or of its sheet's state, and the current row
    // moves with its key or goes with a deletion.
    connect(modele, &QAbstractItemModel::modelReset, this, &VisionneuseTables::montrerEtatLigne);
    connect(modele, &QAbstractItemModel::rowsInserted, this, &VisionneuseTables::montrerEtatLigne);
    connect(modele, &QAbstractItemModel::rowsRemoved, this, &VisionneuseTables::montrerEtatLigne);
    connect(modele, &QAbstractItemModel::rowsMoved, this, &VisionneuseTables::montrerEtatLigne);
    connect(modele, &QAbstractItemModel::dataChanged, this, &VisionneuseTables::montrerEtatLigne);
    // An edited key moves its row to its place in the table's order, the current cell with it:
    // the grid follows it there.
    connect(modele, &QAbstractItemModel::rowsMoved, this,
            [this] { grille->scrollTo(grille->currentIndex()); });
    // After the header has set its sections back to their default width.
    connect(modele, &QAbstractItemModel::modelReset, this, &VisionneuseTables::elargirColonnes);
    // An edit is posted when it is committed: validating ends the one in progress.
    connect(actionValider, &QAction::triggered, this, [this] { grille->setFocus(); });

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(TC);
    disposition->addWidget(navigateur);
    disposition->addWidget(LBetatFeuille);
    disposition->addWidget(grille, 1);
    resize(900, 600);
}

void VisionneuseTables::montrerEtatLigne() {
    const QModelIndex courant = grille->currentIndex();
    const QString etat = courant.isValid() ? modele->etatLigne(courant.row()) : QString();
    LBetatFeuille->setText(etat);
}

void VisionneuseTables::elargirColonnes() {
    QHeaderView* entete = grille->horizontalHeader();
    for (int colonne = 0; colonne < entete->count(); ++colonne)
        entete->resizeSection(colonne, qMax(entete->sectionSize(colonne), entete->sectionSizeHint(colonne)));
}

void VisionneuseTables::insererLigne() {
    const int ligne = modele->insererLigne();
    if (ligne < 0)
        return;
    // The new row is the one to fill in: it becomes current where the table's order put it.
    const QModelIndex nouvelle = modele->index(ligne, qMax(grille->currentIndex().column(), 0));
    grille->setCurrentIndex(nouvelle);
    grille->scrollTo(nouvelle);
    grille->setFocus();
}

void VisionneuseTables::supprimerLigne() {
    const QModelIndex courant = grille->currentIndex();
    if (!courant.isValid() || !modele->supprimerLigne(courant.row()))
        return;
    // The next row takes the deleted one's place, as in the table; the last row, its neighbour.
    const int suivante = qMin(courant.row(), modele->rowCount() - 1);
    if (suivante >= 0)
        grille->setCurrentIndex(modele->index(suivante, courant.column()));
    grille->setFocus();
}

void VisionneuseTables::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

Table* VisionneuseTables::tableDeLOnglet(int index) const {
    if (!m_tablesPretes || index < 0 || index >= m_onglets.size())
        return nullptr;
    return ::data().*(m_onglets[index].second);
}

void VisionneuseTables::TCChange(int index) {
    modele->setTable(tableDeLOnglet(index));
}

void VisionneuseTables::montrerTables() {
    for (const auto& [libelle, table] : std::as_const(m_onglets))
        (::data().*table)->effacerFiltre();
    m_tablesPretes = true;
    const QSignalBlocker bloque(TC);
    TC->setCurrentIndex(0);
    TCChange(0);
}

void VisionneuseTables::viderVue() {
    m_tablesPretes = false;
    modele->setTable(nullptr);
}

TFverification::TFverification(QWidget* parent)
    : VisionneuseTables(QStringLiteral("Fverification"), QStringLiteral("  Vérification"),
                        {{QStringLiteral("version"), &Tdata::CDSversion},
                         {QStringLiteral("joueurs"), &Tdata::CDSjoueurs},
                         {QStringLiteral("inscrits"), &Tdata::CDSinscrits},
                         {QStringLiteral("feuilles"), &Tdata::CDSfeuilles},
                         {QStringLiteral("équipes"), &Tdata::CDSequipes},
                         {QStringLiteral("joueur équipe"), &Tdata::CDSjoueurEquipe},
                         {QStringLiteral("scores"), &Tdata::CDSscores},
                         {QStringLiteral("cartons"), &Tdata::CDScartons},
                         {QStringLiteral("arbitres"), &Tdata::CDSarbitres},
                         {QStringLiteral("verso"), &Tdata::CDSverso},
                         {QStringLiteral("réserves"), &Tdata::CDSreserves},
                         {QStringLiteral("pap"), &Tdata::CDSpap},
                         {QStringLiteral("signatures"), &Tdata::CDSsignatures},
                         {QStringLiteral("rapport rencontre"), &Tdata::CDSrapportRencontre},
                         {QStringLiteral("points mensuels"), &Tdata::CDSpointsMensuels},
                         {QStringLiteral("onglets"), &Tdata::CDSonglets},
                         {QStringLiteral("rencontre"), &Tdata::CDSrencontre}},
                        parent) {
    setWindowState(Qt::WindowMaximized);
}

void TFverification::FormShow() {
    viderVue();
    if (cheminClasseur.isEmpty()) {
        const QString choisi =
            dialogues().ouvrirFichier(QStringLiteral(" Recherche d'un fichier de sauvegarde"),
                                      dossierProgramme(), QStringLiteral("Fichiers VOREN (*.ren)"));
        if (choisi.isEmpty())
            return;
        // A workbook another copy has open is not opened here; one that cannot be read is said
        // by the loading. Either way no workbook is left open.
        if (!verrouillerClasseur(choisi))
            return;
        if (!chargerClasseur(choisi)) {
            deverrouillerClasseur();
            return;
        }
        cheminClasseur = choisi;
    }
    montrerTables();
}

TFverificationCFG::TFverificationCFG(QWidget* parent)
    : VisionneuseTables(QStringLiteral("FverificationCFG"), QStringLiteral("Vérification Configuration"),
                        {{QStringLiteral("table générale"), &Tdata::CDScfgTableGenerale},
                         {QStringLiteral("journee"), &Tdata::CDScfgJournee},
                         {QStringLiteral("équipe"), &Tdata::CDScfgEquipe},
                         {QStringLiteral("arbitres"), &Tdata::CDScfgArbitres},
                         {QStringLiteral("JA"), &Tdata::CDScfgJA},
                         {QStringLiteral("Ecran secondaire"), &Tdata::CDScfgEcranSecondaire}},
                        parent) {}

void TFverificationCFG::FormShow() {
    viderVue();
    cheminConfiguration = cheminFichierConfiguration();
    if (!QFileInfo::exists(cheminConfiguration) || !chargerConfiguration())
        return;
    montrerTables();
}
