#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Writes of the workbook that span several tables: a sheet's rows in every table, the tab rows.
// The windows call these; none of them shows anything.

// The colour of a new tab (white, as the workbook stores colours).
constexpr int k_couleurOngletNeuf = 16777215;

// Every row that belongs to sheet n, in every table: the sheet and its tab, teams and players,
// games and per-game sheets, cards, umpires, reserves, report, venue report, federation link and
// signatures. A later sheet may take the same identifier and must start clean. The version row is
// the workbook's, not the sheet's.
void supprimerFeuilleDesTables(int n);

// Every sheet but n leaves the tables, and n's tab goes to place 0: the workbook of one sheet.
void garderSeuleFeuille(int n);

// The sheet identifiers of the sheet rows and of the tab rows, sorted, once each.
QList<int> feuillesDuClasseur();

// The club numbers the workbook uses: referees' clubs, teams' clubs and joint teams' clubs,
// trimmed, without empty values or duplicates, sorted.
QStringList clubsDuClasseur();

// Appends the tab row of sheet n after the others, with its caption, the scoreboard's default
// sides and the new tab's colour; gives its place.
int ajouterLigneOnglet(int n, const QString& libelle);

// Removes the tab row at that place and moves the later tabs up one place; gives the sheet it
// named, or -1 when no tab row has that place.
int retirerLigneOnglet(int place);

// Makes the tab row at that place current; false when none.
bool ongletALaPlace(int place);
