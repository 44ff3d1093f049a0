#pragma once

#include "config/Configuration.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>

// What the scoreboard shows, without its window: the rows of the sheets listed on each side of the
// screen, the columns' widths and how each cell is drawn.
//
// A row has twelve cells. A team row: 5 side A's club and team number, 6 and 7 the two teams' match
// points (empty for the cup relay), 8 side X's club, 11 "T". A game row: 0 to 4 the set texts, 5 and 8
// "   " and each side's player(s), 6 and 7 the game points, 9 the upset mark ("1" side A beat a player
// with more monthly points, "2" side X did), 10 "1" when side A won the game, else "0". Columns 9 to 11
// are never shown.
using LigneRecapitulation = std::array<QString, 12>;

constexpr int k_colonnesRecapitulation = 12;
constexpr int k_colonneSurprise = 9;
constexpr int k_colonneGagnantA = 10;
constexpr int k_colonneEquipe = 11;

// The rows of every sheet whose tab is assigned to that side (0 the left grid, 1 the right one), tabs
// in place order. Each sheet is read into records of its own: the current sheet's records, its tab
// and everything in memory stay as they were.
QList<LigneRecapitulation> lignesRecapitulation(int cote);
// True when some tab is assigned to the right grid.
bool ongletADroite();
// The columns' widths of a grid whose panel is that wide.
std::array<int, k_colonnesRecapitulation> largeursColonnes(int largeur);

// How a cell is drawn under the current settings.
struct StyleCellule {
    QColor fond;
    QColor texte;
    bool gras = false;
    int taille = 0; // points
    bool aGauche = false;

    bool operator==(const StyleCellule&) const = default;
};
StyleCellule styleCellule(const LigneRecapitulation& ligne, int colonne, const typeEcranSecondaire& reglages);
int hauteurLigne(const LigneRecapitulation& ligne, const typeEcranSecondaire& reglages);
