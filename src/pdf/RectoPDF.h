#pragma once

#include "data/FormatsFeuille.h"

#include <QtGlobal>

class CanevasPDF;

// What the standard and the professional front pages in PDF share: the blocks placed by the layout
// values of the sheet's format.

// The layout values under the names the drawing uses.
struct Mesures {
    explicit Mesures(int code);

    int code;
    typeFormatFeuille format;
    long double Y0, Y1, Y2, Y3; // tops of the referee and match blocks, the teams, the grid, the bottom
    long double W, WG;          // widths of a block and of the grid
    long double D;              // offset of the result block's right part
    long double X0, X1;         // left edges of the left-hand and right-hand blocks
    long double P, H;           // heights of a game row and of a block row
    int N, G;                   // players per team, games
};

// The federation's name and the sheet's title along the top.
void dessinerEnteteRectoPDF(CanevasPDF& canevas);
// The referee's box at the left: name, address, postal code and town, licence.
void dessinerBlocArbitre(CanevasPDF& canevas, const Mesures& m);
// A side's team table (side A at the left), with or without the "Cartons" column; its frame is
// filled with the brush of the moment.
void dessinerEquipe(CanevasPDF& canevas, const Mesures& m, int cote, bool avecCartons);
// The grid's headings: "SCORES" over the set numbers, "ORDRE DES PARTIES", "POINTS" (with the
// format's letters under it when asked), "contre" and the ditto marks, the totals' caption.
void dessinerTitresGrille(CanevasPDF& canevas, const Mesures& m, bool avecLettres);
// Black, or red for a game that does not count.
quint32 couleurPartiePDF(int partie);
// A game's set scores and game points in its row's colour; a set or points not entered struck
// through, the points of a game that does not count crossed in red.
void dessinerScoresPartie(CanevasPDF& canevas, const Mesures& m, int partie);
// The teams' totals under the points columns, on at least two digits.
void dessinerTotauxGrille(CanevasPDF& canevas, const Mesures& m);
// The incident check boxes at the bottom left.
void dessinerIncidents(CanevasPDF& canevas, const Mesures& m);
// The referee's and the captains' signatures of the sheet.
void dessinerSignaturesRecto(CanevasPDF& canevas, const Mesures& m);
// The captains' titles, names and licences, the referee's title.
void dessinerCapitaines(CanevasPDF& canevas, const Mesures& m);
// The clubs' captions, the receiving side first, and their totals: with the sets and points won in
// three columns, or the total alone.
void dessinerResultat(CanevasPDF& canevas, const Mesures& m, bool troisColonnes);
// The day's box, with the phase beside it or alone.
void dessinerJourneePhase(CanevasPDF& canevas, const Mesures& m, bool avecPhase);
