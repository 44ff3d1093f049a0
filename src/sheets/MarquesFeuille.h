#pragma once

#include "data/TypesFeuille.h"

#include <QString>

#include <array>

// Marks the sheets print from the records: a transferred player, and the incident check boxes.

// Transferred less than 365 days before the match. A date that cannot be read leaves the player
// not transferred, so the page is drawn whole.
bool joueurMute(const typeJoueurEquipe& joueur);

// The player's nationality in capitals, emptied for a French player: side A counts only "F" as
// French, side X any nationality beginning with "F".
QString nationaliteMarquee(const typeJoueurEquipe& joueur, int cote);
// The mark of a player's row on the front pages: "M " for a transferred player, then "E" for a
// foreign one; a nationality beginning with "C" is never marked.
QString marqueJoueur(const typeJoueurEquipe& joueur, int cote);
// The mark on the cup relay sheet: "M", "E" or "M / E", only "F" counting as French.
QString marqueJoueurCoupe(const typeJoueurEquipe& joueur);

// Whether sheet F has a reserve, a claim, a card and a referee's report, in the order of the
// check boxes.
std::array<bool, 4> incidentsFeuille(int idFeuille);
// Whether sheet F has any of them: the captains and the referee then sign its back page.
bool feuilleAvecIncident(int idFeuille);
// The captions of those check boxes, in the same order.
inline constexpr std::array<const char*, 4> libellesIncidents = {"Réserves", "Réclamations", "Cartons",
                                                                 "Rapport JA"};
