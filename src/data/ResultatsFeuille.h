#pragma once

#include "data/ReglesScores.h"
#include "data/TypesFeuille.h"

#include <QStringList>

// The results of the current sheet's games as the score entry writes them: the game records of an
// entry, a forfeit, a relay; the teams' totals; the decided score; the erasing of the last game.
// Every routine works on the current sheet (feuilleCourante) and the workbook tables, and none
// writes the workbook file: the caller saves.
//
// The decided score: while SCOREACQUIS is -1 the management is off; 0 it is on without a decision;
// k >= 1 names the game after which one team held more than half of POINTSRENCONTRE. The games after
// k up to PARTIENONCOMPTABILISEE (the last game entered when the decision was found) count in none
// of the teams' totals.

// The game record of an entry (IDSCORE not set): the sets trimmed, "-1" for an empty box; the game
// points as whole numbers; PARTIEJOUEE the absence code when it is 3 or 4, else 1.
typeScore partieSaisie(const SaisiePartie& saisie, int codeAbsence);
// A game won by forfeit of the loser's player or team (0 side A forfeits, 1 side X): the winner's
// "00" / "-00" in the first sets, up to three, "-1" in the others; valeur game points to the
// winner; PARTIEJOUEE 3 when side A forfeits, 4 when side X does.
typeScore partieForfait(int perdant, int manchesGagnantes, int valeur);
// A game that was not played (both players absent or forfeited): empty sets, 0 and 0, 2.
typeScore partieNonJouee();
// The game points of a won game in a forfeit under the counting mode: 1 under 0, 2 under 1, 0 for
// any other (the mode 2, where the user gives it).
int valeurVictoire(int comptage);

// Whether a side's text in a game names a player: neither empty nor "absent".
bool joueurPresent(const QString& texte);
// The rules of game n's entry on the current sheet: its counting, its sets to win, and whether each
// side has a player in it.
ReglesPartie reglesPartie(int partie);

// Whether game n (from 1) counts in the totals under the sheet's decided-score marks.
bool partieComptee(int partie);
// Over games 1 to derniere + 1, leaving out the games that do not count and those never entered:
// genre 1 sets won by side A, 2 by side X, 3 points scored in the sets by side A, 4 by side X.
int compterSetsEtPoints(int genre, int derniere);
// The game points of a side (0 A, 1 X) over games 1 to derniere + 1 that count.
int totalPointsEquipe(int cote, int derniere);
// The three totals of both teams computed into equipesFeuille from the stored games, and both team
// records written.
void ecrireTotauxEquipes();
// The same after reloading both team records from the tables.
void recalculerTotaux();
// Whether game n or a later one has been played.
bool partieJoueeOuSuivante(int partie);

// Finds the decided game over the stored games and sets the marks when one team has reached the
// threshold, then recomputes the totals and writes the sheet record. False, and nothing changed,
// when a game before the last one entered is missing.
bool calculerScoreAcquis();
// Erases the last played game (a forfeit or a game not played as well), moves the decided-score
// marks that named it, recomputes the totals (not for the cup) and writes the sheet record.
// Answers its number, 0 when no game has been played (then nothing changes).
int effacerDernierePartie();

// The team forfeit: every game of the format won by the other side (vainqueur 0 side A, 1 side X)
// with valeur game points, both teams' totals written; for the cup, relays 1 to 9 won 11 to 0.
void ecrireForfaitEquipe(int vainqueur, int valeur);

// Relay n of the cup sheet entered with each side's points (on two digits): written with the
// running totals of every relay played, recomputed in order. The warnings to show come back in
// order: "La rencontre est terminée." for each relay whose total is 99; a total above 99 stops
// there with "Une des deux équipes a plus de 99 points !" and nothing is written.
QStringList saisirRelaisCoupe(int relais, const QString& pointsA, const QString& pointsX);
// Why relay n cannot be opened: the previous one not entered or the match over; empty when it can.
QString refusOuvertureRelais(int relais);
