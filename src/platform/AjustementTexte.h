#pragma once

#include <QString>

#include <functional>
#include <optional>

// How a text too wide for its box is fitted, one rule for the sheets on screen and paper, their PDF
// copies and the scoreboard's cells: a text meant for one line is drawn smaller, one size at a time down to
// the smallest size (5 points), and beyond that cut with "...", so that it never runs over the box's rules
// nor onto the next row; a text that breaks into lines keeps those its box holds whole.

// The smallest size, in points, a text is drawn at to fit its box.
constexpr int taillePlusPetite = 5;

// The width of a text at a font size, in the unit of the box.
using LargeurTexte = std::function<double(const QString& texte, int taille)>;

// The longest start of the line (its trailing blanks dropped) that fits the width with "..." after
// it; only "..." when no character fits.
QString couperAvecPoints(const QString& ligne, double largeur,
                         const std::function<double(const QString&)>& largeurTexte);

struct TexteAjuste {
    QString texte;
    int taille = 0;
    // Its width at that size, when it was measured whole (not for a text cut with "...").
    std::optional<double> largeur = {};
};

// How many lines of a text broken into lines a box holds whole (the heights in the same unit); the
// first line is kept whatever the box's height.
int lignesEntieres(double hauteurCadre, double hauteurLigne);

// The text at the largest size from taille down to tailleMinimale at which it fits the width whole;
// past that, cut at the smaller of the two sizes. A text that fits is given back at its own size.
TexteAjuste ajusterAUneLigne(const QString& texte, int taille, int tailleMinimale, double largeur,
                             const LargeurTexte& largeurTexte);
