#pragma once

#include <QString>

#include <array>

// The records a sheet's data travels in between the workbook tables and the windows, drawings and
// exports. Field names are the column names. Empty values are markers: "-1" in a set text and -1 in
// an integer mean "not set", an empty text means "no name".

struct typeFeuille {
    int IDFEUILLE = 0;
    QString ONGLET = {};
    QString NUMEROJOURNEE = {};
    QString LETTRECLUBRECEVANT = {};
    int ARBITRAGEPARTAGE = 0;
    int GENREFEUILLE = 0;
    int BASE_CHARGEE = -1;
    int SCOREACQUIS = -1;
    int PARTIENONCOMPTABILISEE = -1;
    QString NOMJA = {};
    QString PRENOMJA = {};
    QString VILLEJA = {};
    QString CODEPOSTALJA = {};
    QString NUMEROLICENCEJA = {};
    QString NUMEROCLUBJA = {};
    QString NOMCLUBJA = {};
    QString LIEURENCONTRE = {};
    QString LIGUERENCONTRE = {};
    QString DATERENCONTRE = {};
    QString HEURERENCONTRE = {};
    QString DIVISIONRENCONTRE = {};
    QString POULERENCONTRE = {};
    QString NIVEAURENCONTRE = {};
    QString GENRERENCONTRE = {};
    QString PHASE = {};
    int PRESENTATION = 0;
    int COMPTAGE = 0;
    int POINTSRENCONTRE = 0;
    QString TITREGENERAL = {};
    int PAP = -1;
    int VERROU = 0;
    int MANCHESGAGNANTES = 3;

    bool operator==(const typeFeuille&) const = default;
};

// The sheet's link to the federation's match data.
struct typeRencontre {
    int IDficheRencontre = 0;
    int IDrencontre = 0;
    int IDequipe1 = 0;
    int IDequipe2 = 0;
    QString MD5str = {};
    int IDorganisme = 0;
    int IDepreuve = 0;
    int IDdivision = 0;
    QString IDpoule = {};
    int tour = 0;
    int phase = 0;

    bool operator==(const typeRencontre&) const = default;
};

struct typeEquipe {
    int IDEQUIPE = 0;
    QString LETTRE = {};
    QString NUMEROCLUB = {};
    QString NOMCLUB = {};
    QString NUMEROENTENTE = {};
    QString NOMENTENTE = {};
    int NUMEROEQUIPE = 0;
    int TOTALPOINTS = 0;
    QString NOMCAPITAINE = {};
    QString PRENOMCAPITAINE = {};
    QString NUMEROLICENCECAPITAINE = {};
    // For the professional league: the game in which the side's substitute comes in.
    QString DOUBLE1 = {};
    QString DOUBLE2 = {};
    int SETS = 0;
    int DETAILPOINTS = 0;
    int FORFAIT = 0;

    bool operator==(const typeEquipe&) const = default;
};

struct typeJoueurEquipe {
    int IDJOUEUREQUIPE = 0;
    QString NUMEROLICENCEJOUEUR = {};
    QString NOMJOUEUR = {};
    QString PRENOMJOUEUR = {};
    QString POINTSCLASSEMENTSJOUEUR = {}; // "points / rank"
    QString DATEMUTATIONJOUEUR = {};
    QString NATIONALITEJOUEUR = {};
    QString CATEGORIESPORTIVE = {};
    QString CATEGORIEADMINISTRATIVE = {};
    QString DATEVALIDATIONLICENCE = {};
    QString TYPELICENCE = {};
    QString ECHELON = {};
    QString PLACE = {};
    QString SEXE = {};
    // Not stored: the points shown for the player, worked out when the player is read.
    QString POINTSMENSUELS = {};

    bool operator==(const typeJoueurEquipe&) const = default;
};

// A registered licensee of the workbook, or one row of a club's licence base.
struct typeInscrit {
    int IDLICENCIE = 0;
    QString NUMEROLICENCE = {};
    QString NOM = {};
    QString PRENOM = {};
    QString POINTSCLASSEMENTS = {};
    QString DATEMUTATION = {};
    QString NATIONALITE = {};
    QString CATEGORIESPORTIVE = {};
    QString CATEGORIEADMINISTRATIVE = {};
    QString DATEVALIDATIONLICENCE = {};
    QString TYPELICENCE = {};
    QString ECHELON = {};
    QString PLACE = {};
    QString SEXE = {};
    QString NUMEROCLUB = {};

    bool operator==(const typeInscrit&) const = default;
};

// One game; for the cup relay, one relay (see Coupe.h).
struct typeScore {
    int IDSCORE = 0;
    std::array<QString, 5> SCORE = {"-1", "-1", "-1", "-1", "-1"}; // SCORE0 ... SCORE4
    int POINTSA = -1;
    int POINTSX = -1;
    int PARTIEJOUEE = -1; // 1 played, 2 both absent, 3 A absent, 4 X absent

    bool operator==(const typeScore&) const = default;
};

struct typeCarton {
    int IDCARTON = 0;
    QString NOMPRENOM = {};
    QString ASSOCIATION = {};
    int JAUNE = 0;
    int JAUNEROUGE1 = 0;
    int JAUNEROUGE2 = 0;
    int ROUGE = 0;
    QString MOTIF = {};
    int NROEQUIPE = -1;
    int NROJOUEUR = -1;

    bool operator==(const typeCarton&) const = default;
};

struct typeArbitre {
    int IDARBITRE = 0;
    QString NOM = {};
    QString PRENOM = {};
    QString NUMLICENCE = {};
    // Used by the umpire windows only; never stored.
    int indexListe = 0;
    QString texteListe = {};

    bool operator==(const typeArbitre&) const = default;
};

struct typeReserve {
    int IDRESERVE = 0;
    int HEURE = -1;
    int MINUTE = 0;
    int SCOREA = 0;
    int SCOREX = 0;
    QString NOTERESERVE = {};
    int GENRERESERVE = 0; // 1 reserve, 2 claim, 0 none

    bool operator==(const typeReserve&) const = default;
};

struct typeVerso {
    int IDVERSO = 0;
    QString RAPPORTJA = {};

    bool operator==(const typeVerso&) const = default;
};

// One game of the per-game sheet.
struct typePAP {
    int IDPAP = 0;
    QString JOUEUR1 = {};
    QString JOUEUR2 = {};
    QString ARBITRE = {};

    bool operator==(const typePAP&) const = default;
};

// The letters of one game: side A's, then side X's.
struct typeParties {
    QString lettresA = {};
    QString lettresX = {};

    bool operator==(const typeParties&) const = default;
};

// The players of one side in one game; the second is empty (identifier 0) for a single.
struct typeJoueursParties {
    typeJoueurEquipe joueur1;
    typeJoueurEquipe joueur2;
};
