#pragma once

class ServicesPrincipale;
class TFsignature;

// The main window's signature and lock commands on the current sheet: each asks its questions
// first (a No leaves the sheet and its signatures as they were), then changes the state VERROU,
// writes the sheet's row and, when the state changed, the workbook file, refreshes the commands and
// shows the front page again.

// "Juge Arbitre", "Capitaine A", "Capitaine X" (signataire 1, 2, 3): the signature taken on the
// pad. A captain's signature stored beside the other captain's locks the sheet, any other outcome
// of a captain's command leaves it editable; the referee's leaves the state as it was.
void commandeSignature(int signataire, TFsignature& pad, ServicesPrincipale& principale);
// "Déverrouiller la feuille": every signature of the sheet removed and the sheet made editable.
void commandeDeverrouiller(ServicesPrincipale& principale);
// "Bloquer la feuille": the missing signatures said first, then the sheet blocked for good.
void commandeBloquer(ServicesPrincipale& principale);
