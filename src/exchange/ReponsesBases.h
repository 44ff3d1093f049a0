#pragma once

#include "exchange/ReponseService.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// The answers of the federation's licence and club search pages (not the signed web service): an
// XML document whose root holds one child per licensee or per club, or a bare error word.

// The seventeen values of a licensee as the page names them, in the order of a base file's columns
// (MAJ, which the download stamps, has no element).
inline constexpr int k_colonnesBase = 18;
inline constexpr int k_colonneMaj = 14;
inline constexpr std::array<const char*, k_colonnesBase> k_elementsLicencie = {
    "idlicence", "nom",      "prenom",  "nolicence", "type",       "catsportive",
    "cat",       "sexe",     "numclub", "nomclub",   "validation", "point",
    "natio",     "mutation", nullptr,   "echelon",   "place",      "mensuel"};

// A club has some hundreds of licensees; an answer may list this many, far above any club, and
// each of them with a few more elements than the seventeen read.
inline constexpr BornesReponse k_bornesLicences = {2000000, 100000, "licenciés"};
// The whole federation has a few thousand clubs, each of two values.
inline constexpr BornesReponse k_bornesClubs = {100000, 10000, "clubs"};

struct LicencieRecu {
    int idLicencie = 0;
    // As the workbook keeps them (Windows1252::texteSaisi); [k_colonneMaj] empty.
    std::array<QString, k_colonnesBase> valeurs;
    QString refuse; // the characters left out of the first value that lost any, empty when none did
};
// Moved in memory as its bytes, as QString is: a long list grows without a copy of its items.
Q_DECLARE_TYPEINFO(LicencieRecu, Q_RELOCATABLE_TYPE);

struct ReponseLicences {
    enum class Etat { Licencies, Courte, Erreur4, Illisible };
    Etat etat = Etat::Illisible;
    QList<LicencieRecu> licencies; // in the answer's order, a licence listed twice included
    QString raison;                // Illisible: why, in French
};

// A base keys its rows on "idlicence", so a download needs it in every licensee; the lookup of one
// licence does not use it and reads it only where it is a whole number (0 otherwise).
enum class IdLicence { Exige, Facultatif };

// "erreur4" (spaces around it allowed), fewer than 5 bytes, not XML, past k_bornesLicences, an
// "idlicence" that is no whole number where it is required: each is its state, and no licensee is
// given. The values go into base files and sheets, which hold Windows-1252 text: each is folded to
// it.
ReponseLicences lireReponseLicences(const QByteArray& octets, IdLicence id = IdLicence::Exige);

struct ClubTrouve {
    QString numero;
    QString nom;
};

struct ReponseClubs {
    enum class Etat { Clubs, Erreur2, Aucun, Illisible };
    Etat etat = Etat::Illisible;
    QList<ClubTrouve> clubs;
    QString raison;
};

// "erreur2" (too many clubs), an empty answer or a root without child (Aucun), not XML.
ReponseClubs lireReponseClubs(const QByteArray& octets);
