#pragma once

#include <QString>

#include <optional>

// The club's identification on the federation's match page before a result is sent: the values
// the user typed, kept for the run to fill the next identification, and the control identifier
// the page gives for the match.

struct IdentificationVexo {
    QString numeroClub; // sent as "login"
    QString motDePasse; // the VEXO password, trimmed
    QString passEquipe; // the team pass, trimmed
};

// The values of the run; empty at its start (oublierSessionWeb).
IdentificationVexo& identificationVexo();
void oublierIdentificationVexo();

// Posts the match and the identification to the federation's match page and answers the control
// identifier it gives ("idcontrole" of the answer's first item; empty when missing). Nothing, after
// its one error box, when the request fails or the answer is not XML.
std::optional<QString> demanderIdControle(int idRencontre, const IdentificationVexo& identification);
