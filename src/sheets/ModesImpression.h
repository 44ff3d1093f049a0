#pragma once

#include <QString>

// What the main window tells the sheet drawings before each draw: the print mode and the sheet
// font. The drawings only read them.

// Blank sheet: frames, labels, letters and game numbers, none of the sheet's data.
extern bool feuilleVierge;
// Front pages without set scores, game points, totals and results.
extern bool feuilleSansScores;
// Both pages printed one after the other; read only by the routines that wrap the page drawings.
extern bool impressionRectoVerso;
// Font name of every text of a sheet.
extern QString policeFeuille;
