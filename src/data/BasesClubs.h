#pragma once

#include <QString>

#include <vector>

// The club licence bases on disk ("VORENbasesClubs/baseClub_<club>.cds", one table each) joined
// with the clubs of the players registered in the workbook: the club list that the club choice,
// the player searches and the line-up, referee and umpire windows offer.

struct typeBase {
    QString NOMCLUB = {};
    QString NUMEROCLUB = {};
    QString MAJ = {}; // "dd/mm/yyyy hh:nn:ss" of the base, or of the registered players' data
    int NOMBRELICENCIES = 0;
    QString FICHIER = {};
    QString ORIGINE = {}; // "D" base file on disk, "C" players registered in the workbook

    bool operator==(const typeBase&) const = default;
};

extern std::vector<typeBase> basesClubs;

// Hand-over between a window and a search, kept up to date by the searches: the club number (or
// "club/joint team's club") to look in, and what the search chose: a licence number, or an index in
// basesClubs (-1 for none). The windows take the choice from the search's answer itself.
extern QString clubsRecherche;
extern QString licenceChoisie;
extern int indexBaseChoisie;

// Rebuilds basesClubs from the base files and the registered players, sorted by club name; entries
// whose update date is not a full date and time are left out.
void listeBasesClubs();
void trierBasesClubs(std::vector<typeBase>& bases, int dernierIndex);

// The path of a club's base file as the licence-base windows write it, and the club name as that
// path carries it: only its letters and digits.
QString cheminFichierBaseClub(const QString& nomClub);
QString nomBaseClub(const QString& nomClub);
// "VORENbasesClubs" in the program's folder.
QString dossierBasesClubs();

int nombreInscritsClub(const QString& numeroClub);
bool clubAInscrits(const QString& numeroClub);
bool clubABase(const QString& numeroClub);
bool clubConnu(const QString& numeroClub);
QString nomClubNumero(const QString& numeroClub);
QString cheminBaseClub(const QString& numeroClub);
QString dateMajInscrits(const QString& numeroClub);
QString nomClubFichier(const QString& nomFichier);
QString numeroClubFichier(const QString& nomFichier);

// Half-year tests on "dd/mm/yyyy" dates.
bool estDuSemestreCourant(const QString& date);
bool memeSemestre(const QString& date1, const QString& date2);

// Loads a base file into CDSjoueurs; false, with a warning, when the file is not a licence base
// (it cannot be read as a table, or it lacks a licence base's columns): CDSjoueurs is then empty.
bool chargerBaseClub(const QString& chemin);
// Copies the players of a base file into the registered players of the workbook (columns matched
// by name) and their monthly points; false when the file is empty or not a licence base.
bool importerBaseClub(const QString& chemin);
// A club chosen for a search: when it has no registered player in the workbook, its base file is
// imported into them, and the open workbook's file written; a failure is said to the user.
void importerBaseSiAbsente(const QString& numeroClub, const QString& nomClub);
