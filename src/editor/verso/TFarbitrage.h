#pragma once

#include "data/TypesFeuille.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QTableWidget;
class QToolBar;
class QToolButton;
class TFgestionArbitres;

// " Arbitrage": the umpiring mode of the current sheet and who umpires each game. An umpire is
// dragged with the mouse from the list on the right onto the umpire cell of a game; the plan,
// the sheet's PAP and the workbook file are written at each drop and whenever the window closes.
class TFarbitrage : public QDialog {
    Q_OBJECT

public:
    TFarbitrage(TFgestionArbitres& gestion, QWidget* parent = nullptr);

    QToolBar* barre;
    QComboBox* CBtype;
    QToolButton* BTNajouterArbitre;
    QToolButton* BTNfermer;
    QTableWidget* grillePlan;     // row 0 the titles, row g game g
    QTableWidget* grilleArbitres; // one row per umpire of the list

    void FormShow();
    void CBtypeChange(int mode);
    void BTNajouterArbitreClick();
    void BTNfermerClick();
    // A click on the plan: the clear mark of a game empties its umpire.
    void grillePlanMouseDown(int ligne, int colonne);
    const QList<typeArbitre>& listeArbitres() const { return m_liste; }
    int mode() const { return m_mode; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void construireListe();
    void dessinerPlan();
    void stockerPlan();
    // The mode in the list, or "Choix du type d'arbitrage" while the sheet has none chosen.
    void afficherMode();
    // The entry of the list under a point of its grid's viewport, -1 for none.
    int entreeSous(const QPoint& position) const;
    void deposer(const QPoint& global);

    TFgestionArbitres& m_gestion;
    QList<typeArbitre> m_liste;
    int m_mode = 0;
    bool m_modeChoisi = false; // a new sheet (PAP -1) is planned in mode 0 until a mode is chosen
    int m_nbParties = 0;
    int m_glisse = -1; // the entry being dragged
};
