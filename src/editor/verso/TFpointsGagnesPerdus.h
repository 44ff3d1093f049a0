#pragma once

#include "editor/verso/PointsGagnesPerdus.h"
#include "preview/fenetres/TApGridPrint.h"
#include "preview/fenetres/TApPreview.h"

#include <QDialog>
#include <QTableWidget>

class QLabel;
class QToolButton;

// "Calcul des points": for every player of the current sheet, the ranking points won or lost in
// each single game and their total, from the points in the table, which the user may correct and
// compute again (the corrections are never stored); the table prints on one landscape page.
class TFpointsGagnesPerdus : public QDialog {
    Q_OBJECT

public:
    explicit TFpointsGagnesPerdus(QWidget* parent = nullptr);

    QToolButton* BTNcalculer;
    QToolButton* BTNimprimer;
    QToolButton* BTNfermer;
    QLabel* LBinformation;
    QTableWidget* grille;
    TApPreview* ApPreview1; // hidden: the printed page is built on it
    TApGridPrint ApGridPrint1;

    // The table rebuilt from the current sheet, the window sized to it, the points computed.
    void FormShow();
    void BTNcalculerClick();
    void BTNimprimerClick();
    void BTNfermerClick();

    // The table's texts, and the table filled from texts (the letters of the player rows read-only).
    GrilleTextes textes() const;
    void afficher(const GrilleTextes& textes);

protected:
    void showEvent(QShowEvent* event) override;

private:
};
