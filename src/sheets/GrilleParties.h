#pragma once

#include "sheets/GeometrieRecto.h"

#include <QString>

class TApCanvas;

// The letters drawn by lot for each side ("AB" and "XY" for format 205), empty for a format whose
// sheet has no such note.
struct LettresTirage {
    QString coteA;
    QString coteX;
};
LettresTirage lettresTirage(int code);

// The game grid in the middle of the front page: scores at the left, game order in the middle,
// game points at the right.
void dessinerGrilleParties(TApCanvas& canvas, const GeometrieRecto& geo);

// The headings every grid has: "SCORES" over the set numbers, "ORDRE DES PARTIES", and "POINTS"
// in 8-point bold, the font left so.
void ecrireTitresGrille(TApCanvas& canvas, const GeometrieRecto& geo);
// "contre" in the first game's row of the order column, ditto marks in the others.
void ecrireContreGrille(TApCanvas& canvas, const GeometrieRecto& geo);

// What a side shows in a game's row of the grid: its letters, or its players.
using TexteCotePartie = QString (*)(const GeometrieRecto& geo, int partie, int cote);
// The rows of the games inside a grid whose frame and titles are drawn, the sides' letters and
// players given by lettres and joueurs; then, outside the blank sheet and the sheet without scores,
// the set scores, the game points and the teams' totals. Text and lines are black afterwards.
void dessinerPartiesGrille(TApCanvas& canvas, const GeometrieRecto& geo, TexteCotePartie lettres,
                           TexteCotePartie joueurs);
