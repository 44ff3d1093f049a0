#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Table;

// The sheet's state VERROU: editable, locked once both captains have signed, blocked once sent.
// These routines change the current sheet (feuilleCourante) and its row; the caller asks the
// questions first and refreshes the commands and the display afterwards.

constexpr int k_feuilleModifiable = 0;
constexpr int k_feuilleVerrouillee = 1;
constexpr int k_feuilleBloquee = 2;

// The state stored in a sheet's row, editable when the sheet has none. The writers of a sheet's
// records (Enregistrements.h, the signature pad's store) check it where they write, whatever path
// the write comes by: a signed or blocked sheet's record is left as it is, and its row takes
// nothing but its state and its tab's caption (a blocked sheet stays blocked). They refuse without
// a word: the entry routines below have said the refusal before. The administrator's raw table
// viewer alone writes any row, as the way out of a blocked sheet and the repair tool for a damaged
// record.
int verrouEnregistre(int idFeuille);

// The raw table viewer marks the rows of a signed or blocked sheet; a row of a workbook table
// belongs to the sheet its key names: IDFEUILLE itself for the sheet's row, its tab, remarks,
// venue report and match link, IDFEUILLE x 100 + n for the others. The key column of such a table,
// empty for a table of no sheet (version, licensees, monthly points, configuration).
QString colonneCleFeuille(const Table& table);
// The sheets a key of that table names: none for a table of no sheet or a key that is no number;
// a signature's key (n from 1 to 30003) every sheet it can be read as.
QList<int> feuillesDeLaCle(const Table& table, const QVariant& cle);

// What each state lets the user change in the current sheet. An entry (the results, the match and
// referee blocks, the line-ups, doubles, umpires, substitutes, cards, reserves and remarks, the
// captains' signatures, swapping the teams, destroying the sheet) needs it editable; the referee's
// own signature, the block and the unlock need it not blocked. The venue report
// (CDSrapportRencontre) is the referee's own document and is taken in every state.
enum class Modification { Saisie, JugeArbitre };
// Why the state refuses that change ("La feuille est verrouillée\rAbandon"), empty when it takes it.
// The state is the current sheet's, in memory or in its stored row, whichever is the stricter.
QString refusModification(Modification modification = Modification::Saisie);
// Asked by every routine that writes a sheet's records before it changes anything: true when the
// state takes the change, otherwise the refusal said and false.
bool modificationAcceptee(Modification modification = Modification::Saisie);

// The state after a signature command: the referee's leaves it as it was; a captain's locks the
// sheet when his signature was stored (pad Tag 0) beside the other captain's, else leaves it
// editable. signataire: 1 referee, 2 captain A, 3 captain X.
int verrouApresSignature(int verrou, int signataire, int tagPad, bool autreCapitaineASigne);
// What a signature of the pad is (its Tag: 1 the sheet's referee, 2 and 3 its captains, a full
// identifier for the cards page and the reserves): only the referee's own goes on once the
// captains have signed.
Modification modificationSignature(int tagPad);
// The other captain of a captain (2 <-> 3).
int autreCapitaine(int signataire);

// Every signature of the current sheet removed, the sheet made editable and its row written, then
// the workbook file written once, so that the file never holds a locked sheet without signatures.
// False when the file could not be written (said to the user), or, nothing changed, when the sheet
// is blocked.
bool deverrouillerFeuille();
// The current sheet put in that state and its row written; a change of state reaches the workbook
// file at once, so that a crash never leaves a signed or blocked sheet editable in the file. False
// when the file could not be written (said to the user), or when the stored state refused the row
// (a blocked sheet lowered; the state in memory is then left as it was).
bool fixerVerrou(int verrou);
// The current sheet blocked (never lowered), as fixerVerrou does.
bool bloquerFeuille();
