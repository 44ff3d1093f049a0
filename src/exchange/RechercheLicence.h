#pragma once

#include "data/TypesFeuille.h"

#include <QString>

#include <optional>

// One licensee looked up by licence number on the federation's licence search page, for a team
// made of players of several clubs.
struct LicencieWeb {
    enum class Etat { Trouve, Aucun, Echec };
    Etat etat = Etat::Echec;
    typeInscrit inscrit;           // Trouve: the first licensee of the answer
    std::optional<double> mensuel; // Trouve: the monthly points when they read as a number
};

// Posts the licence and reads the answer. A failed request, a short answer, "erreur4" or an answer
// that cannot be read are each said in their error box (Echec); an answer without licensee says
// "Aucun joueur ne correspond à ce n° de licence" (Aucun). A character of the licensee that the
// workbook cannot hold is left out, the first one named.
LicencieWeb rechercherLicenceWeb(const QString& licence);
