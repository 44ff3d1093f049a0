#pragma once

class CanevasPDF;

// The pages of a sheet in PDF, each drawn on the canvas's current page from the current-sheet
// records (read only), in millimetres of an A4 landscape page. Their layouts are their own: they do
// not share coordinates with the printed pages.

// The standard front page: every format but the professional league's (6500) and the cup relay's
// (7000).
void feuilleCouranteRectoPDF(CanevasPDF& canevasPDF);
// The standard back page, of every format but the professional league's (the cup relay's too):
// cards, reserves and claims, the referee's report, the umpires and the signatures.
void feuilleCouranteVersoPDF(CanevasPDF& canevasPDF);
