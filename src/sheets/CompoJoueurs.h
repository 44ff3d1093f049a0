#pragma once

#include <QString>

class TApCanvas;

// The team composition sheet: the form each captain fills in before the match. One A4 portrait
// page holds side A in its upper half (top T = 20) and side X in its lower half (T = 160); the
// professional-league format 6500 has a form of its own (T = 10 and 150). Every routine reads the
// current-sheet records and writes only page objects, in the sheet font.

// Frames, rules and texts of one half; side 0 is side A, 1 side X; p the players per team.
void compositionEquipe(const QString& titreGeneral, const QString& texteRencontre, const QString& libelleClub,
                       int code, long double haut, int cote, int nbJoueurs, TApCanvas& canvas);
// The list of games in the left column.
void ordreDesParties(int code, long double haut, TApCanvas& canvas);
// The player rows (both possible letters, or the cup code) and the doubles' rows; side 1 is side
// A, 2 side X.
void joueursComposition(int code, long double haut, int cote, TApCanvas& canvas);
// The notes under a half.
void piedComposition(int code, long double haut, TApCanvas& canvas);
// One half of the professional-league form: only the match line and the club are filled.
void compositionPro(const QString& titreGeneral, const QString& texteRencontre, const QString& libelleClub,
                    int code, long double haut, int cote, int nbJoueurs, TApCanvas& canvas);
