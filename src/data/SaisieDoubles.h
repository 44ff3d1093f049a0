#pragma once

#include <QString>

#include <array>

// The doubles of the current sheet as the doubles window ticks them: for each of its four frames
// (side A double 1, side A double 2, side X double 1, side X double 2) whether the player of
// position 1 to 6 plays in it.
enum CadreDouble { k_doubleA1 = 0, k_doubleA2 = 1, k_doubleX1 = 2, k_doubleX2 = 3 };
using CochesDoubles = std::array<std::array<bool, 6>, 4>;

inline int coteCadreDouble(int cadre) {
    return cadre < k_doubleX1 ? 0 : 1;
}
inline int numeroCadreDouble(int cadre) {
    return cadre % 2 + 1;
}

// The ticks read from the team records: a position is ticked when its letter is the first or the
// second character of the side's DOUBLE1 or DOUBLE2. The second doubles of a format that plays
// only one are never ticked.
CochesDoubles cochesDoublesFeuille();
// The letters of the ticked positions of a side, in position order ("AC", "WY").
QString lettresDouble(const std::array<bool, 6>& coches, int cote, int code);
// Checks the ticks in order (a player in both doubles of a side, then each double's count) with
// their messages; then writes both team records and, in the umpiring modes that print names, the
// per-game sheets of the doubles games. A refusal writes nothing. True when saved.
bool enregistrerDoubles(const CochesDoubles& coches);
