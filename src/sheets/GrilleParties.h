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
