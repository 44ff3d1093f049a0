#pragma once

#include "data/TypesFeuille.h"

#include <QString>
#include <QStringList>

#include <array>

// The ten cards of a sheet as the cards window edits them. Kinds follow the entry panel's order:
// 0 none ("Néant"), 1 yellow, 2 yellow-red one point, 3 yellow-red two points, 4 red.

constexpr int k_nombreCartons = 10;
using CartonsFeuille = std::array<typeCarton, k_nombreCartons>;

// The kind a card gives: the heaviest flag set, none when no flag is.
int genreCarton(const typeCarton& carton);
// The flag letters of the grid ("X" under the card's kind), one per kind 1 to 4.
QString marqueGenre(const typeCarton& carton, int genre);

// The players the panel offers: side A's positions 1 to p, then side X's, each as its stored name,
// two blanks and its stored first name.
QStringList entreesJoueursCartons(int joueursParEquipe);
// The club on the sheet of the player named so: side X's when both sides have a player of that name,
// empty when neither has.
QString associationJoueur(const QString& entree, int joueursParEquipe);

// Why the panel's card cannot be taken (a warning), empty when it can: a card needs a reason and a
// player, "Néant" neither. indexJoueur -1 when no player is chosen.
QString refusCarton(int genre, const QString& motif, int indexJoueur);
// The card the panel gives once accepted: for "Néant" the empty card, otherwise the chosen entry,
// its club, its side and position, the flag of the kind and the trimmed reason.
typeCarton cartonSaisi(int genre, const QString& motif, int indexJoueur, int joueursParEquipe);

// The sheet's ten cards as stored; a card without a player reads as the empty card.
CartonsFeuille lireCartons(int idFeuille);
// Writes all ten, the empty ones too; false, nothing written, when the sheet's state refuses it.
bool enregistrerCartons(int idFeuille, const CartonsFeuille& cartons);
