#pragma once

#include <QString>

#include <array>
#include <optional>

// The notation of a game's sets and the rules of its entry, on texts alone.
//
// A set is stored as the loser's points on at least two digits ("07", "00", "12"), with a minus
// sign when side X won it ("-07", "-00"); "-1" marks a set not entered. The loser's points v give
// the winner 11 when v <= 9 and v + 2 above.

// The texts of the seven score boxes of a game being entered.
struct SaisiePartie {
    std::array<QString, 5> sets;
    QString pointA; // game points of side A
    QString pointX;

    bool operator==(const SaisiePartie&) const = default;
};

// What the validation of a game needs to know of its sheet and of its players.
struct ReglesPartie {
    int comptage = 0;         // COMPTAGE: 0 won 1, 1 won 2 lost 1, 2 points typed by the user
    int manchesGagnantes = 3; // MANCHESGAGNANTES
    bool joueurA = true;      // side A has a player in the game (not empty, not "absent")
    bool joueurX = true;
};

// A whole number as typed (a sign allowed, nothing else), nothing for any other text.
std::optional<int> nombreEntier(const QString& texte);
// A number on at least two digits, its minus sign kept: 7 "07", -7 "-07", 15 "15".
QString deuxChiffres(int nombre);

// A typed set in the stored notation: spaces removed; a whole number on at least two digits with
// its minus sign kept and its plus sign dropped; a minus sign before zeros only gives "-00"; an
// empty text stays empty. Nothing when the text is not a whole number.
std::optional<QString> normaliserSet(const QString& saisie);
// The winner of a set text: 1 side A, -1 side X, 0 nobody.
int vainqueurSet(const QString& texte);
int setsGagnesA(const SaisiePartie& saisie);
int setsGagnesX(const SaisiePartie& saisie);
// The winner of the last set box that is not empty, 0 when all five are.
int vainqueurDernierSet(const SaisiePartie& saisie);

// One of the seven boxes holds "F": the player-forfeit dialog instead of a validation.
bool contientForfait(const SaisiePartie& saisie);
// One of the set boxes holds "A" or "WO": the user is told how an abandon is entered.
bool contientAbandon(const SaisiePartie& saisie);
// A box refused by a check: its index among the boxes checked and the message that says why.
struct RefusBoite {
    int boite = 0;
    QString message;

    bool operator==(const RefusBoite&) const = default;
};

// Normalises the five sets in order (preparerSets); stops at the first box that is not a number
// and refuses it (index 0 to 4), the boxes after it left as typed. On success the seven boxes lose
// their spaces and go to upper case.
std::optional<RefusBoite> normaliserSets(SaisiePartie& saisie);

// The boxes of a game whose player of one side is absent, as they open: the other side wins the
// first sets to win with "00" (side A) or "-00" (side X), and the game points of the counting mode
// (none under the mode 2, where the user types them). codeAbsence 3: side A's player is absent;
// 4: side X's.
SaisiePartie saisieAbsence(int codeAbsence, const ReglesPartie& regles);

// The game points that follow from the sets under the counting mode (pointsDesSets).
void pointsDesSets(SaisiePartie& saisie, const ReglesPartie& regles);

// The outcome of a validation: accepted, refused with its message, or a question whose "No" (or
// "Cancel" when the question offers Cancel instead) refuses.
struct VerdictSaisie {
    enum Genre { Acceptee, Refusee, AConfirmer };
    Genre genre = Acceptee;
    QString message;
    bool questionAvecAnnuler = false;

    bool operator==(const VerdictSaisie&) const = default;
};

// validerSaisie: the point boxes rewritten as whole numbers and filled from the sets, then the
// checks of the counting mode, of the order of the sets and of their consistency (controlerSets).
VerdictSaisie validerSaisie(SaisiePartie& saisie, const ReglesPartie& regles);
VerdictSaisie controlerSets(const SaisiePartie& saisie);

// The two relay boxes of the cup format (each side's points in the relay), checked and written on
// two digits in place; a refusal names the box at fault (0 or 1). An empty box is refused as a text
// that is not a number.
std::optional<RefusBoite> normaliserRelais(QString& pointsA, QString& pointsX);
