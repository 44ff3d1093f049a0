#pragma once

#include "exchange/ChoixRencontreChampionnat.h"

#include <QDialog>

#include <array>

class QComboBox;
class QPushButton;
class QShowEvent;

// " Choix de la rencontre": the user walks down the federation's championship tree with seven
// lists (level, organisation, event, division, pool, round, match); each choice fills the next
// list from the web service. Choosing the match fills the new sheet's records, sets Tag to 1 and
// closes; " abandon" (or Escape) sets Tag to 0 and closes with nothing written. The caller puts the
// new sheet's identifier in Tag before showing it modally.
class TFchoixRencontreChampionnatAPI : public QDialog {
    Q_OBJECT

public:
    explicit TFchoixRencontreChampionnatAPI(QWidget* parent = nullptr);

    int Tag = 0;

    QComboBox* CBniveau;
    QComboBox* CBorganisme;
    QComboBox* CBepreuve;
    QComboBox* CBdivision;
    QComboBox* CBpoule;
    QComboBox* CBtour;
    QComboBox* CBrencontre;
    QPushButton* BTNabandon;

    // The lists top to bottom, CBniveau first.
    const std::array<QComboBox*, 7>& listes() const { return m_listes; }
    void BTNabandonClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape abandons.
    void reject() override;

private:
    void listeChoisie(int liste, int position);
    void rencontreChoisie(int position);
    // Empties the list and gives it back its prompt.
    void vider(int liste);

    ChoixRencontreChampionnat m_choix;
    std::array<QComboBox*, 7> m_listes{};
    // The item each list was last chosen at, given back when a choice could not start.
    std::array<int, 7> m_choisis{};
};
