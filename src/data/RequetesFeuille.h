#pragma once

#include <QString>

// Small questions about a sheet, answered from the tables or from the current-sheet records; none
// of them changes or reloads the current-sheet records. Sides: 0 side A, 1 side X.

bool feuilleAvecCartons(int idFeuille);
// "J", "J+R1", "J+R2", "R" or empty for the player at position 0 to 5 of a side.
QString texteCartonJoueur(int idFeuille, int cote, int position);
bool feuilleAvecReserves(int idFeuille);
bool feuilleAvecReclamations(int idFeuille);
int nombreReservesReclamations();
bool feuilleAvecRapport(int idFeuille);
int lireGenreFeuille(int idFeuille);
// The number of games of sheet F's format; 0 for the identifier -1 or a sheet that does not exist.
int nombrePartiesFeuille(int idFeuille);
bool rencontreEntamee();

// Caption of a side's club, mode 0 to 3 (with or without "association : "/"entente : ", with or
// without the team number). A team number nobody entered leaves the caption at the club's name.
QString libelleEquipe(int cote, int mode);
// A team number as the sheet and its copies write it: empty while none was entered (a team's number
// is 1 or more; the record holds 0 until one is given).
QString texteNumeroEquipe(int numero);
QString libelleNumerosClub(int cote);
QString numerosClub(int cote);

// The identifier of the last game of the current sheet played (or given for absent players), 0 when
// none; the number of the last game entered, 0 when none.
int dernierePartieJouee();
int dernierePartieSaisie();

// A transferred player ("muté"): the transfer dated on or before the match day and less than 365
// days before it. The match date may carry its time after the day.
bool mutationRecente(const QString& dateMutation, const QString& dateRencontre);

bool signatureExiste(int idSignature);
void supprimerSignature(int idSignature);
QString signaturesManquantes();
double facteurEchelle(double largeurImage, double hauteurImage, double largeurCadre, double hauteurCadre);
