#pragma once

#include "editor/verso/ModeleRemplacants.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

// " gestion des remplaçants" of a professional-league sheet: each side's substitute is dragged
// onto the starter he replaces in game 4, 5 or 6, or back to his parking place. Saving writes both
// team records of the current sheet (the workbook file waits for the next save) and sets Tag to 1;
// abandoning leaves Tag as the caller set it.
class TFgestionRemplacants : public QDialog {
    Q_OBJECT

public:
    explicit TFgestionRemplacants(QWidget* parent = nullptr);

    int Tag = 0;

    QLabel* LBaide;
    QFrame* PNbutA;
    QFrame* pnButX;
    // [0] the parking place, [1] to [3] the starters of games 4, 5 and 6.
    std::array<QLabel*, 4> butA{};
    std::array<QLabel*, 4> butX{};
    QLabel* sourceA;
    QLabel* sourceX;
    QPushButton* BTNsauvegardeJoueurs;
    QPushButton* BTNabandonJoueurs;

    // The panels' captions and places from the current sheet's players and team records.
    void FormShow();
    void BTNsauvegardeJoueursClick();
    void BTNabandonJoueursClick();
    // Escape abandons, as the abandon button does.
    void reject() override { BTNabandonJoueursClick(); }

    const ModeleRemplacants& modele() const { return m_modele; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    QLabel* panneau(const QString& nom, const QRect& zone, const QString& texte);
    void placerSources();

    QWidget* m_zone;
    ModeleRemplacants m_modele;
};
