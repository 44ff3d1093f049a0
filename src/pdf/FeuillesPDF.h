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
// The professional-league front page (format 6500).
void feuilleProRectoPDF(CanevasPDF& canevasPDF);
// The professional-league back page.
void feuilleProVersoPDF(CanevasPDF& canevasPDF);
// The cup relay front page (format 7000); its back page is the standard one.
void feuilleCDFRectoPDF(CanevasPDF& canevasPDF);
