#pragma once

#include "exchange/ExportResultats.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QShowEvent;
class QToolBar;
class QToolButton;
class TScruteDossier;

// "Exporter les résultats": the user ticks the columns and the workbooks of "VORENclasseur" (and
// its sub-folders), then exports their single games for the central licence system. Made for one
// showing by the main window, after it saved the open workbook.
class TFexportResultats : public QDialog {
    Q_OBJECT

public:
    explicit TFexportResultats(QWidget* parent = nullptr);

    QToolBar* myToolBar;
    QToolButton* BTNexport;
    QToolButton* BTNfermer;
    QListWidget* CLB2; // the columns, ColonnesExport's order
    QListWidget* CLB1; // the workbooks found, sorted by name; each item's data is its full path
    TScruteDossier* ScruteDossier1;

    // Lists the workbooks and ticks the first six columns; false, after saying it, when there is no
    // "VORENclasseur" folder (the window then closes).
    bool FormShow();
    void BTNexportClick();
    // The ticked columns and the full paths of the ticked workbooks, in list order.
    ColonnesExport colonnesCochees() const;
    QStringList classeursCoches() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ScruteDossier1Execute();
    void ScruteDossier1Fichier(const QString& nom);
    void CLB2ClickCheck(QListWidgetItem* element);

    QStringList m_trouves;
};
