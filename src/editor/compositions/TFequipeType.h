#pragma once

#include "editor/compositions/ModeleEquipeType.h"

#include <QDialog>

#include <array>

class QKeyEvent;
class QLabel;
class QPushButton;

// "  L'équipe type ": the players of a team type of the configuration dragged onto the line-up's
// places and onto the captain's. In: Tag the team type's IDTABLE. Out: Tag 1 after "sauvegarde",
// 0 after "   abandon", and placementEquipeType (element 0 the captain's licensee id, 1 to 6 the
// id placed on each line; -1 or 0 for nothing).
// Without a mouse: a focused player panel takes 1 to n (the line), C (the captain), Suppr,
// the backspace or 0 (back home); the up and down arrows go from panel to panel.
class TFequipeType : public QDialog {
    Q_OBJECT

public:
    explicit TFequipeType(QWidget* parent = nullptr);

    int Tag = 0;
    std::array<int, 7> placementEquipeType{-1, -1, -1, -1, -1, -1, -1};

    QLabel* panel1;
    QWidget* PNbut;
    std::array<QLabel*, 6> but{};
    std::array<QLabel*, 6> lettre{};
    QLabel* PNcapitaine;
    std::array<QLabel*, 8> source{};
    QPushButton* BTNsauvegardeJoueurs;
    QPushButton* BTNabandonJoueurs;

    void FormShow();
    void BTNsauvegardeJoueursClick();
    void BTNabandonJoueursClick();
    void reject() override { BTNabandonJoueursClick(); }

    const ModeleEquipeType& modele() const { return m_modele; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void initialisation(int joueurs);
    void placerPanneaux();
    void montrerDepot(int panneau, ModeleEquipeType::Depot depot);
    bool touche(int panneau, const QKeyEvent& event);
    void focaliserPanneau(int depuis, int pas);

    ModeleEquipeType m_modele;
};
