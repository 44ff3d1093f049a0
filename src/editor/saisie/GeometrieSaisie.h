#pragma once

#include <QPoint>
#include <QSize>

// Where the score boxes of a game lie over the drawn front page. The page is measured in whole
// millimetres from its top-left corner and shown at a fixed 96 pixels per inch times the zoom,
// whatever the screen's own density; the boxes and the pointer are measured in the coordinates of
// the page image, whose corner is the page's origin there.

inline constexpr long double pixelsParMillimetre = 96.0L / 25.4L;

struct GeometrieApercu {
    int zoom = 100;     // percent
    QPoint originePage; // the page's top-left corner
};

// A length of the page in pixels at the zoom, rounded to the nearest, halves to even.
int longueurEnPixels(int zoom, int millimetres);
// A point of the page in whole millimetres to pixels.
QPoint convertirMmEnPixels(const GeometrieApercu& geometrie, int x, int y);

// The band of a game row: its top and its height in pixels.
struct LigneSaisie {
    int haut = 0;
    int hauteur = 0;

    bool operator==(const LigneSaisie&) const = default;
};

// The row of game partie (from 1) of the format genre.
LigneSaisie ligneDePartie(const GeometrieApercu& geometrie, int genre, int partie);
// The game whose row holds the height y strictly inside its band; -1 when none does.
int partieSousPointeur(const GeometrieApercu& geometrie, int genre, int y);

// The score boxes: the five set boxes (index 0 to 4), then the two game-point boxes (5 and 6).
inline constexpr int k_nombreCases = 7;
inline constexpr int k_caseHauteur = 24;
inline constexpr int k_caseLargeur = 41;
// A box's size: k_caseLargeur × k_caseHauteur at 100 %, following the zoom as the page's cells do,
// and never higher than a game's row.
QSize tailleCase(const GeometrieApercu& geometrie, int genre);
// Where box index of game partie goes: centred on the row's height, at its column.
QPoint positionCase(const GeometrieApercu& geometrie, int genre, int partie, int index);
