#pragma once

#include "preview/ApTypes.h"

#include <QString>

class TApCanvas;

// The per-game sheet handed to the umpire of one game, four to an A4 portrait page: quarter 1 top
// left, 2 top right, 3 bottom left, 4 bottom right. Each sheet covers 92 × 130 mm.

// Records one sheet on the canvas's current page. The font name it sets stays on the canvas.
void ficheDePartie(int quart, int numeroPartie, const QString& titreGeneral, TApCanvas& canvas,
                   const QString& arbitre, const QString& joueur2, const QString& joueur1,
                   const QString& texteRencontre, const QString& date, const QString& poule,
                   const QString& division);
// A text on one line in a box in whole millimetres, drawn without outline and fitted to its box as
// the sheets' texts are (smaller, then cut with "..."); the pen's style is put back afterwards.
void ecrireDansCase(TApCanvas& canvas, const QString& texte, int x, int y, int largeur, int hauteur,
                    TAlignment alignement, TApVertAlignment alignementVertical);
