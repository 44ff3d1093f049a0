#pragma once

#include "data/FormatsFeuille.h"

// The front page's layout values under the short names the drawing uses, in millimetres.
struct GeometrieRecto {
    explicit GeometrieRecto(int codeFormat);

    typeFormatFeuille format;
    int code;
    int variante; // PRESENTATION of the sheet
    long double G, D, W, L, R, E, Q, P, S, p, q;
    int n, g;

    // Variants 0 and 3 have the "Cartons" column and the phase box; 1 and 2 do not.
    bool avecCartons() const { return variante == 0 || variante == 3; }
    // Variants 0 and 1 give the result box three columns; 2 and 3 one.
    bool troisColonnesResultat() const { return variante == 0 || variante == 1; }
};
