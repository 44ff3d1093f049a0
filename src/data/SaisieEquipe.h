#pragma once

#include "data/TypesFeuille.h"

#include <QString>

#include <array>

// One side's line-up as the line-up window hands it over: the club part, the captain, the six
// lines and the forfeit box, checked and written here as one whole. Sides: 0 side A, 1 side X.

// The points text of a licensee: the points, " / ", then the rank (echelon and place joined) when
// it is neither empty nor "0", else the points divided by 100 (-1 when the points hold no digit).
QString texteClassement(const QString& points, const QString& echelon, const QString& place);
QString texteClassement(const typeInscrit& inscrit);
// A licensee as a line-up line: the name upper-cased with its doubled apostrophes made single, the
// first name in proper case, the points text and the licence's other fields.
typeJoueurEquipe joueurDepuisInscrit(const typeInscrit& inscrit);

// The lines a side shows in the sheet's format: the format's players, 3 in the professional
// league until game 3 has been played, then 4 (the substitute).
int lignesSaisieEquipe(const typeFeuille& feuille);

struct typeSaisieEquipe {
    QString NUMEROCLUB = {};
    QString NOMCLUB = {};
    QString NUMEROENTENTE = {};
    QString NOMENTENTE = {};
    QString NUMEROEQUIPE = {}; // as typed
    int recevante = -1;        // 0 "oui", 1 "non", -1 nothing chosen
    bool forfait = false;
    QString NOMCAPITAINE = {};
    QString PRENOMCAPITAINE = {};
    QString NUMEROLICENCECAPITAINE = {};
    std::array<typeJoueurEquipe, 6> joueurs = {};
    std::array<bool, 6> absents = {}; // the line's stored name was "Absent"
};

// The refusal of the cup relay's composition rules for a side's six stored lines (women D1 to D3,
// then men M1 to M3), empty when they pass; dateRencontre is the sheet's DATERENCONTRE.
QString refusCompositionCoupe(const std::array<typeJoueurEquipe, 6>& joueurs, const QString& dateRencontre);

// Saves the side's line-up into the current sheet: every check and question first (a refusal or a
// No leaves every record and table as it was), then the team, its six players and the receiving
// side written at once, then the club bases of the team checked (and imported when missing).
// True when saved.
bool enregistrerSaisieEquipe(int cote, const typeSaisieEquipe& saisie);

// The club base of a team's club (or joint team's club): with registered players, a warning when
// their update is of another half-year than the match; without, the base file imported, or a
// warning that it could not be (imported, the open workbook's file is written). surEntree: the
// check of an Enter in the club number.
void verifierBaseClub(const QString& numero, bool entente, bool surEntree);
