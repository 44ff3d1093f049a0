#pragma once

#include <QString>
#include <QStringList>

// The twenty match formats of a sheet (its GENREFEUILLE): the list the user picks a new sheet's
// format from, and for each code the players, games, doubles and the layout values of its sheet.
// Everything is built from constants on each call; nothing here reads or writes a sheet.

// The two formats with layouts of their own: the professional league (its own front and back pages)
// and the cup relay (its own front page, the standard back page).
constexpr int k_genrePro = 6500;
constexpr int k_genreCoupe = 7000;

// The captions of the new-sheet menu, filled by remplirGenresFeuille; "-" marks a separator.
extern QStringList listeGenresFeuille;
// Last position of the national formats in listeGenresFeuille; the local ones follow.
extern int dernierGenreNational;

// Lengths in millimetres on the A4 landscape sheet, from its top-left corner.
struct typeFormatFeuille {
    int hautEntete = 0;          // top of the referee and match blocks
    int hautEquipes = 0;         // top of the two team tables
    int hautParties = 0;         // top of the game grid
    int hautSignatures = 0;      // top of the bottom block
    int largeurCadre = 0;        // width of each header block and team table
    int largeurParties = 0;      // width of the game grid
    int decalageResultats = 0;   // x reference of the right part of the bottom block
    int margeGauche = 0;         // left edge of the left-hand column
    int gaucheColonneDroite = 0; // left edge of the right-hand column
    int pasParties = 0;          // height of a row of the game grid
    int pasLignes = 0;           // height of a row of the header blocks and team tables
    int hautSaisie = 0;          // score boxes of game g at hautSaisie + (g + 1) * pasSaisie
    int pasSaisie = 0;
    int partieDouble1 = -1; // game number (from 1) of the first double, -1 for none
    int partieDouble2 = -1;
    int nbJoueurs = 0; // players per team
    int nbParties = 0; // games, twenty at most

    bool operator==(const typeFormatFeuille&) const = default;
};

void remplirGenresFeuille();
// The format code of a position of the list; -1 for a separator or a position outside the list.
int codeGenreFeuille(int index);
// The caption of the (last) position of that code; the first caption when no position has it.
QString libelleGenreFeuille(int code);
// Any unknown code gives zeros, no double, no player and no game.
typeFormatFeuille formatFeuille(int code);
// How many of the two doubles stand at a game (0, 1 or 2).
int nombreDoubles(int code);
// The game of the first double for n = 1, of the second for any other n.
int partieDouble(int code, int n);
int joueursParEquipe(int code);
