#pragma once

#include "data/TypesFeuille.h"

#include <QList>
#include <QStringList>

#include <array>

// The ranking points a single game earns or costs by the national grid: outcome 1 won, 0 lost, then
// the player's points and his opponent's. Positive when won, negative or 0 when lost; any other
// outcome gives 0.
double pointsGagnesPerdus(int resultat, double points, double pointsAdversaire);

// The points table of a sheet as the texts of its cells, row by row: row 0 the titles, then side A's
// players and side X's in position order. Columns: name, licence, licence points, monthly points,
// letter, one column per player (titled with his letter), total.
using GrilleTextes = QList<QStringList>;

constexpr int k_colonneLettrePoints = 4;
constexpr int k_premiereColonneJoueur = 5;

// The table of a sheet of that format from its players (side A at 0 to 5, side X at 6 to 11).
GrilleTextes tableauPoints(int code, const std::array<typeJoueurEquipe, 12>& joueurs);

// Writes the points of every single game played into the player columns, from the points the table
// holds (so that the user's corrections count), then each player's total.
void calculerPoints(GrilleTextes& grille, int code, const std::array<typeScore, 20>& scores);
