#pragma once

#include "data/TypesFeuille.h"

#include <QString>
#include <QStringList>

#include <array>

// The cup relay format 7000: six players a side (women D1 to D3 at positions 1 to 3, men M1 to M3
// at positions 4 to 6), seventeen relays; the first side to a cumulative 99 wins.
//
// A relay's game record: SCORE[0] and SCORE[1] each side's points in the relay on two digits,
// SCORE[2] and SCORE[3] "1" for the side that scored more ("0" and "0" on equal points), POINTSA and
// POINTSX the cumulative scores at the end of the relay.

constexpr int nbRelaisCoupe = 17;

// The administrative categories of the composition rules: adults, cadets and juniors, and the
// youngest (poussins, benjamins, minimes).
extern const QStringList categoriesAdultes;
extern const QStringList categoriesCadetsJuniors;
extern const QStringList categoriesPoussinsMinimes;
constexpr int scoreGagnantCoupe = 99;

// One value of relay n of the current sheet: selector 1 to 4 SCORE[0] to SCORE[3] as integers,
// 5 POINTSA, 6 POINTSX; -1 when not entered, before any relay is entered or for another selector.
int valeurPartie(int relais, int selecteur);
// The side's final score: its highest cumulative score over the relays, 0 before any.
int scoreFinalCoupe(int cote);

// The automatic doubles of a side from the players in memory: "code1|code2|NAME First / NAME First",
// empty when the double cannot be formed.
QString doubleMixteCoupe(int cote);
QString doubleGarconsCoupe(int cote);
QString doubleFillesCoupe(int cote);
// The runners of a side in a relay of a sheet whose players (side A at 0 to 5, side X at 6 to 11) are
// given: a single as "NAME First name", a double as its two names.
QString joueursRelaisCoupe(const std::array<typeJoueurEquipe, 12>& joueurs, int cote, int relais);

// Fills and writes the per-game records of relays 1 to 17 of the current sheet, then sets its
// umpiring type to "no umpire" and writes the sheet record; a locked or blocked sheet gets them
// in memory only.
void fichesPartiesCoupe();
