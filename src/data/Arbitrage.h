#pragma once

#include "data/TypesFeuille.h"

#include <QList>
#include <QString>
#include <QStringList>

// Umpire plans of the standard formats and the per-game records built from them.
//
// Umpiring type (the sheet's PAP): 0 shared with names, 1 not shared with names, 2 shared with
// letters only, 3 not shared with letters only, 4 no umpire, 5 umpires of the back page (placed by
// the umpire-plan window itself), -1 none chosen.

// The plan variant 1 to 4 for an umpiring type and a receiving side ("A" exactly, else side X);
// 0 when the type has no plan.
int varianteArbitrage(int typeArbitrage, const QString& lettreClubRecevant);
// The umpire letter of each game of the format in a variant (empty text: no umpire letter; "Double",
// "DOUBLE1", "DOUBLE2": a double; "ABC", "DEF", "FDE", "XYZ", "RST": a group of 6020/6021); an empty
// list for a format or a variant without a plan.
QStringList lettresArbitrage(int code, int variante);

// Fills fichesParties for sheet F from its format, its umpiring type and its receiving side; the
// entries after the n games are reset. Nothing is written to the tables: the caller saves them.
void construireFichesParties(int idFeuille, int typeArbitrage, int code, const QString& lettreClubRecevant,
                             int nbParties);

// ---- The umpires of a sheet (CDSarbitres, F x 100 + k: k 0 to 2 the back page's, 3 to 99 others).

// Where an entry of the umpire list comes from (typeArbitre::texteListe).
inline const QString k_origineFeuille = QStringLiteral("1");       // an umpire of the sheet
inline const QString k_origineConfiguration = QStringLiteral("2"); // a usual umpire of the configuration
inline const QString k_origineJoueur = QStringLiteral("3");        // a player of the sheet

// The umpire list of sheet F: its umpires (indexListe 1 for the back page's), the usual umpires of
// the configuration, then its players (the player record's id in IDARBITRE), sorted by name and
// first name in Windows-1252 byte order, entries without a name last; the same person may be
// listed twice. The sheet's umpire records without a name are left out of it; no record is
// changed, so the list may be read for a locked sheet.
QList<typeArbitre> construireListeArbitres(int idFeuille, int code);
// The order of the list, on its own: bubble passes over adjacent pairs, as many as entries.
void trierListeArbitres(QList<typeArbitre>& liste);
// Name, two blanks, first name: the umpire as a game's ARBITRE shows it.
QString texteArbitre(const typeArbitre& arbitre);

// Adds an umpire to sheet F at the first free place of the back page (verso) or of the others (a
// place without a record, or whose record has no name):
// the record's id, or the refusal to show (a warning, the sheet's state first) and -1. Nothing is
// written on a refusal.
struct AjoutArbitre {
    int id = -1;
    QString refus;
};
AjoutArbitre ajouterArbitre(int idFeuille, bool verso, const QString& nom, const QString& prenom,
                            const QString& licence);
// Removes the umpire record with that identifier from sheet F; false when the id is not one of
// the sheet's umpires, there is no such record or the sheet's state refuses it (said).
bool supprimerArbitre(int idFeuille, int idArbitre);

// The back page's umpires of the list, dealt out in turn to the n games of fichesParties (game g
// gets umpire ((g - 1) mod c) + 1); the players stay. False, nothing placed, when there is none.
bool placerArbitresVerso(const QList<typeArbitre>& liste, int nbParties);

// The plan grid of the umpire-plan window: row 0 titles, row g game g; column 3 the umpire, 4 the
// clear mark. A drop of an entry on the umpire cell of a game sets its ARBITRE; a click on the
// clear mark of a game empties it. False, nothing changed, anywhere else.
constexpr int k_colonneArbitrePlan = 3;
constexpr int k_colonneEffacerPlan = 4;
bool deposerArbitre(int ligne, int colonne, int nbParties, const typeArbitre& arbitre);
bool effacerArbitrePartie(int ligne, int colonne, int nbParties);

// Writes the n per-game sheets of fichesParties under F x 100 + g - 1 and the umpiring type as the
// current sheet's PAP, then the current sheet's record. The workbook file is the caller's. False,
// nothing written, when the sheet's state refuses it.
bool enregistrerPlanArbitrage(int idFeuille, int typeArbitrage, int nbParties);
