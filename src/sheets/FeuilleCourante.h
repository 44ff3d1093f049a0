#pragma once

class TApCanvas;

// The standard match sheet of the current sheet (every format but the professional league's and,
// for the front page, the cup relay's), drawn on the canvas's current page in the print mode the
// main window set. Only page objects are written.
void feuilleCouranteRecto(TApCanvas& canvas);
void feuilleCouranteVerso(TApCanvas& canvas);
