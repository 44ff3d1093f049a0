#pragma once

#include <QString>

#include <optional>

// What the HTTP client (and the FTP client of the results upload) share without curl: the failure
// of an exchange and its one box, and the watch called during a transfer.

struct EchecReseau {
    // Transport: the network library's own failures (refused, unknown host, time-out, an HTTP
    // error status); Autre: anything else (an answer too large to hold, ...); Annule: the user ended
    // the wait.
    enum class Genre { Transport, Autre, Annule };
    Genre genre = Genre::Transport;
    QString message;
};

// "Erreur Indy : %s" or "Autre type d'erreur : %s"; the cancel's own sentence.
QString texteEchec(const EchecReseau& echec);
// The one error box of a failed request.
void signalerEchec(const EchecReseau& echec);
// Whether the request ended because the user ended the wait.
bool estAnnule(const std::optional<EchecReseau>& echec);

// Called about every 50 ms while a transfer runs, on the thread that runs it.
class VeilleTransfert {
public:
    virtual ~VeilleTransfert() = default;
    // Repaints what needs it; false aborts the transfer.
    virtual bool poursuivre() = 0;
};
