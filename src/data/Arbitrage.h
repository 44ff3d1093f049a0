#pragma once

#include <QString>
#include <QStringList>

// Umpire plans of the standard formats and the per-game records built from them.
//
// Umpiring type (the sheet's PAP): 0 shared with names, 1 not shared with names, 2 shared with
// letters only, 3 not shared with letters only, 4 no umpire, 5 umpires of the back page (placed by
// the umpire-plan window itself), -1 none chosen.

// The plan variant 1 to 4 for an umpiring type and a receiving side ("A" exactly, else side X);
// 0 when the type has no plan.
int varianteArbitrage(int typeArbitrage, const QString& lettreClubRecevant);
// The umpire letter of each game of the format in a variant (empty text: no umpire letter; "Double",
// "DOUBLE1", "DOUBLE2": a double; "ABC", "DEF", "FDE", "XYZ", "RST": a group of 6020/6021); an empty
// list for a format or a variant without a plan.
QStringList lettresArbitrage(int code, int variante);

// Fills fichesParties for sheet F from its format, its umpiring type and its receiving side; the
// entries after the n games are reset. Nothing is written to the tables: the caller saves them.
void construireFichesParties(int idFeuille, int typeArbitrage, int code, const QString& lettreClubRecevant,
                             int nbParties);
