#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <array>

// The referee's report on the venue of a sheet (hall, equipment, clothing, umpiring, organisation,
// expenses) as the report window holds it: texts as typed, answers as the index of the chosen
// button. The save, the report page on screen and the report page in PDF all take this value, so a
// page shows what the window shows, saved or not. Stored in CDSrapportRencontre under the sheet's
// identifier, at the workbook's next save.

// A yes/no answer: 0 "oui", 1 "non", -1 none.
constexpr int k_reponseOui = 0;
constexpr int k_reponseNon = 1;
constexpr int k_sansReponse = -1;

// The officials grid: 4 rows of name and first name, licence, grade.
constexpr int k_lignesArbitresRapport = 4;
using ArbitreRapportJA = std::array<QString, 3>;

struct typeRapportJA {
    QString SOL, MURS;
    int RG_VESTIAIRES = k_sansReponse;
    int RG_DOUCHES = k_sansReponse;
    QString TEMPERATURE;
    int RG_PUBLIC = k_sansReponse;
    QString BALLES;
    QString TABLE1, TABLE2, FILET1, FILET2, ECLAIRAGE1, ECLAIRAGE2;
    // Index 0 the receiving team, 1 the visiting team.
    std::array<QString, 2> MAILLOT_COULEUR, MAILLOT_CONFORMITE, SHORT_COULEUR, SHORT_CONFORMITE;
    int RG_ARBITRES = k_sansReponse;
    std::array<ArbitreRapportJA, k_lignesArbitresRapport> arbitres;
    int RG_ARBITRAGE_NON_JOUEURS = k_sansReponse;
    int RG_ARBITRAGE_JOUEURS = k_sansReponse;
    int RG_ARBITRAGE_PARTAGE = k_sansReponse;
    QString MEMO_QUALITE;
    QString TEL_DOMICILE, TEL_TRAVAIL; // with the mask's separators
    QString DISTANCE_AR;
    int RG_FRAIS_REGLES = k_sansReponse;
    QString MONTANT;

    bool operator==(const typeRapportJA&) const = default;
};

// The text columns of the record and the field each one is kept in, in the order of the table.
QList<QPair<QString, QString*>> textesRapportJA(typeRapportJA& rapport);
// The answer columns (RG_...) and their fields.
QList<QPair<QString, int*>> reponsesRapportJA(typeRapportJA& rapport);

// A telephone as stored and printed: empty when it holds no digit (the mask's separators alone).
QString telephoneRapportJA(const QString& texte);
// An amount as the window shows it: two decimals, ".", no grouping (1234.5 gives "1234.50").
QString texteMontantRapportJA(double montant);

// The entries left empty, one line each ended by "\r", in the window's order; empty when none.
QString entreesManquantesRapportJA(const typeRapportJA& rapport);
// The message that refuses the save (a temperature or distance that is not a whole number, an
// amount that is not a number), empty when the numbers can be stored. An empty number is not
// given, not refused.
QString refusRapportJA(const typeRapportJA& rapport);

// A temperature, distance or amount left blank is stored as this value, which none of their fields
// can hold (4, 4 and 7 characters), and reads back blank: a blank is not a 0 on the signed report.
// A 0 stored by an older program stays 0. The save refuses the value itself as a number.
constexpr int k_nombreNonSaisi = -2147483647 - 1;

// The sheet's stored report, the amount shown as texteMontantRapportJA, a number not given blank;
// false, and the value left as it is, when the sheet has none.
bool lireRapportJA(int idFeuille, typeRapportJA& rapport);
// The report written to the sheet's record (made when missing): texts trimmed but the memo, a
// telephone without a digit empty, numbers converted, a blank number as k_nombreNonSaisi. False,
// and nothing written, when refusRapportJA refuses it.
bool ecrireRapportJA(const typeRapportJA& rapport, int idFeuille);

// The federation's addresses printed on the report page for sending it: the sporting commission's
// e-mail and postal address (settings "federation/mailRapportJA" and "federation/adresseRapportJA",
// empty when not set).
QString mailEnvoiRapportJA();
QString adresseEnvoiRapportJA();

// What the page on screen and the PDF page take from the current sheet.
// "Equipe de ... bat équipe de ... par a à x" (or "à égalité"): the team totals, or for the cup relay
// the highest cumulative scores; empty while no game has been entered and neither side has a point.
QString phraseResultatRapportJA();
// The sheet's reserves and claims, each header line and note followed by "\r"; empty when none.
QString texteReservesRapportJA();
// The licence of a carded player: side nroEquipe, position nroJoueur (from 0); empty when either is
// negative.
QString licenceCartonRapportJA(int nroEquipe, int nroJoueur);
