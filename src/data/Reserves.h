#pragma once

#include "data/TypesFeuille.h"

#include <QString>

#include <array>
#include <optional>

// The four reserves and claims of a sheet as the reserves window edits them, and the captains'
// signatures under each. Kinds: 0 none ("Néant"), 1 reserve, 2 claim (GENRERESERVE); the panel
// may also have no kind chosen (-1).

constexpr int k_nombreReserves = 4;
using ReservesFeuille = std::array<typeReserve, k_nombreReserves>;

// "Réserve" for a reserve, "Réclamation" for any other kind but none, empty for none.
QString libelleGenreReserve(int genre);
// The captains who signed under reserve 0 to 3: "A", "X", "AX" or empty.
QString signatairesReserve(int idFeuille, int reserve);

// Why the panel's reserve cannot be taken (a warning), empty when it can: a reserve or a claim
// needs its notes and its time, hours 0 to 23 and minutes 0 to 59 (nothing when a box is empty: a
// time nobody entered is not printed as 0H00), its scores may stay 0; "Néant" takes no notes, no
// time and no score; with no kind chosen nothing is taken.
QString refusReserve(int genre, const QString& notes, std::optional<int> heures, std::optional<int> minutes,
                     int scoreA, int scoreX);

// The sheet's four rows as stored; a record without a kind reads as the empty row.
ReservesFeuille lireReserves(int idFeuille);
// Writes the rows that have notes under 0, 1, ... in row order, in place of the sheet's previous
// reserves (the other sheets' stay); the captains' signatures move with their reserve, and those of
// a row that is not written go. False, nothing written, when the sheet's state refuses it.
bool enregistrerReserves(int idFeuille, const ReservesFeuille& lignes);
