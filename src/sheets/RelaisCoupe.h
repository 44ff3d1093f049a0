#pragma once

#include "data/TypesFeuille.h"

#include <QString>

// The relays of the cup relay sheet as its pages write them, printed or in PDF: the order of the
// relays, who plays each, and the result the relays add up to.

// Boxes both pages share. The referee's name and town are centred on the referee's box (7 to 142)
// as far as the licence column at 115 allows: the box runs as far left of the centre as right.
// The club's name is written between the labels "Association" and "N°équipe" of its row (side A's;
// side X's is 145 mm to the right).
constexpr long double gaucheJugeCoupe = 34, droiteJugeCoupe = 115;
constexpr long double gaucheClubCoupe = 45, droiteClubCoupe = 106;

// What a relay row shows: its kind, the two players' codes, and who plays it. Relays 10 to 17
// repeat relays 1 to 8.
struct GenreRelais {
    const char* genre;
    const char* code; // the side's letter follows
    int position;     // 0 for a double
    QString (*double_)(int cote);
};
const GenreRelais& genreRelais(int relais);
// "1er relais", "2e relais", …
QString libelleRelais(int relais);
// "NAME First name" of a side's player, or the names of its double (empty when it cannot be formed).
QString joueursRelais(const GenreRelais& genre, int cote);
QString nomJoueurCoupe(const typeJoueurEquipe& joueur);

// The totals of the result box, gathered relay after relay from the six values of each (index 1 to
// 6 as valeurPartie's selectors, -1 when not set).
struct TotauxCoupe {
    int relaisGagnes[2] = {0, 0};
    int score[2] = {0, 0};

    void ajouter(const int (&valeurs)[7]);
    // The first side to 99 takes three match points and the other one; empty before.
    QString pointsRencontre(int cote) const;
};
