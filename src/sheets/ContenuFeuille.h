#pragma once

#include "data/FormatsFeuille.h"
#include "data/ResultatsFeuille.h"
#include "data/TypesFeuille.h"

#include <QList>
#include <QString>

// What the printed pages and the PDF pages write from the current sheet's records in the same way.
// Their layouts differ; these rules do not.

// A player's row in a team table: the position letter, then the name in capitals and the first
// name, or "Absent" for a player entered as absent.
QString texteLigneJoueur(const typeJoueurEquipe& joueur, const QString& lettre);

// A game between the decided score and the last game entered at that moment does not count
// (partieComptee, the totals' own rule); its row is written in red.
// The letters of a side in a game; a double's are the team's own choice when it made one (read
// again from the team's record).
QString lettresPartieCote(const typeFormatFeuille& format, int partie, int cote);
// The players of a side in a game, left out when the player is absent.
QString joueursPartieCote(int code, int partie, int cote);
// The same on the professional sheet, where in games 4 to 6 the substitute takes the place of the
// scheduled player in the game the team's record names.
QString joueursPartiePro(int partie, int cote);

// The lot-draw note under the team tables, with the format's letters of each side.
QString texteTirageAuSort(int code);

// The licence of a carded player; empty when the card names no player of the sheet.
QString licenceCarton(const typeCarton& carton);

// The reserves and claims of the current sheet, in the order of their records; each takes the
// next slot of its box, so they always lie inside it.
struct ReserveEnPlace {
    int index; // 0 to 3, the record's number
    typeReserve reserve;
};
QList<ReserveEnPlace> reservesEnPlace();
// The heading line of a reserve or claim ("Réserve : 9H05      score A : 2   score X : 1") and,
// under it, its note.
QString texteReserve(const typeReserve& reserve);
