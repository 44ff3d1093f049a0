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
    connect(actionInserer, &QAction::triggered, this, [this] { modele->insererLigne(); });
    connect(actionSupprimer, &QAction::triggered, this, [this] {
        if (grille->currentIndex().isValid())
            modele->supprimerLigne(grille->currentIndex().row());
    });
    connect(actionModifier, &QAction::triggered, this, [this] {
        if (grille->currentIndex().isValid())
            grille->edit(grille->currentIndex());
    });
    connect(grille->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &VisionneuseTables::montrerEtatLigne);
    connect(modele, &QAbstractItemModel::modelReset, this, &VisionneuseTables::montrerEtatLigne);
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
