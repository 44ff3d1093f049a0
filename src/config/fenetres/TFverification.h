#pragma once

#include "data/Tdata.h"

#include <QDialog>
#include <QList>
#include <QPair>

class ModeleTable;
class QAction;
class QLabel;
class QTabBar;
class QTableView;

// The administrator's raw view of tables: a tab per table over a grid of its rows, and a navigator
// to insert, delete, edit and post a row. Edits go straight into the tables, the rows of a signed or
// blocked sheet's too; the line under the navigator names such a sheet while one of its rows is
// current, and stays in its place, empty, on the other rows.
class VisionneuseTables : public QDialog {
    Q_OBJECT

public:
    QTabBar* TC;
    QTableView* grille;
    ModeleTable* modele;
    QAction* actionInserer;
    QAction* actionSupprimer;
    QAction* actionModifier;
    QAction* actionValider;
    QLabel* LBetatFeuille;

    // The table of a tab (none before the window has tables to show).
    Table* tableDeLOnglet(int index) const;
    // Shows the tab's table.
    void TCChange(int index);

protected:
    using Onglets = QList<QPair<QString, Table * Tdata::*>>;
    VisionneuseTables(const QString& nom, const QString& titre, Onglets onglets, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    virtual void FormShow() = 0;
    // The tables' filters switched off and emptied, the first tab's table shown.
    void montrerTables();
    // Nothing shown.
    void viderVue();

private:
    // The current row's sheet state shown, or the line emptied.
    void montrerEtatLigne();
    // Every column as wide as its name at least.
    void elargirColonnes();
    // "Insérer": the new row made current and shown. "Supprimer": the current row deleted, the
    // next one made current.
    void insererLigne();
    void supprimerLigne();

    Onglets m_onglets;
    bool m_tablesPretes = false;
};

// "  Vérification": every table of the open workbook, or of a workbook file chosen when none is
// open (cancelled: nothing shown, nothing opened). The main window writes the workbook file once
// the viewer has closed.
class TFverification : public VisionneuseTables {
    Q_OBJECT

public:
    explicit TFverification(QWidget* parent = nullptr);
    void FormShow() override;
};

// "Vérification Configuration": the six tables of the configuration file, loaded at show (nothing
// shown when there is no such file); the caller writes the file after the window closes.
class TFverificationCFG : public VisionneuseTables {
    Q_OBJECT

public:
    explicit TFverificationCFG(QWidget* parent = nullptr);
    void FormShow() override;
};
