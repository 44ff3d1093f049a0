#pragma once

#include "data/TypesFeuille.h"

// Game orders and position letters of the twenty formats. Sides: 0 side A, 1 side X; positions 1
// to 6; games from 1. A player of sheet F at position p is F × 100 + p − 1 on side A and
// F × 100 + 10 + p − 1 on side X.

// The letters of a side in a game as the format orders them ("Double", "Double 1" and "Double 2"
// for a double the sides choose); empty beyond the format's games or for an unknown code.
QString lettresJoueursPartie(int cote, int partie, int code);
// Fills lettresParties for the format's games; later entries keep what they held.
void remplirLettresParties(int code);
QString lettreJoueur(int cote, int position, int code);

// The players of a side in a game of sheet F. A double takes its letters from the side's team
// record (the current sheet's in memory when F is the current sheet), never reloading it.
typeJoueursParties joueursPartie(int idFeuille, int cote, int partie, int code);
// "NAME  First name" of the player who holds the letter on sheet F; two spaces when nobody does.
QString nomJoueurLettre(int idFeuille, int code, const QString& lettre);

// The texts printed for a side in a game: on the sheets, on the per-game sheets, on the scoreboard.
QString texteJoueursPartie(int idFeuille, int code, int partie, int cote);
QString texteJoueursPartieFiche(int idFeuille, int code, int partie, int cote);
QString texteJoueursPartieClassement(int idFeuille, int code, int partie, int cote);
int pointsJoueurPartie(int idFeuille, int code, int partie, int cote);
double pointsMensuelsJoueurPartie(int idFeuille, int code, int partie, int cote);

// "NAME  First name" with the name upper-cased and the first name in proper case.
QString nomCompletJoueur(const typeJoueurEquipe& joueur);
// The same with one blank between them, as the cup relay and the substitutes show a player.
QString nomPrenomJoueur(const typeJoueurEquipe& joueur);
