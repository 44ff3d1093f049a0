#pragma once

#include "data/TypesFeuille.h"

#include <array>

// Marks the sheets print from the records: a transferred player, and the incident check boxes.

// Transferred less than 365 days before the match. A date that cannot be read leaves the player
// not transferred, so the page is drawn whole.
bool joueurMute(const typeJoueurEquipe& joueur);

// Whether sheet F has a reserve, a claim, a card and a referee's report, in the order of the
// check boxes.
std::array<bool, 4> incidentsFeuille(int idFeuille);
