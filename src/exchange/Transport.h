#pragma once

#include <QString>

// What the HTTP client (and the FTP client of the results upload) share without curl: the failure
// of an exchange and its one box, and the watch that keeps the windows painted during a transfer.

struct EchecReseau {
    // Transport: the network library's own failures (refused, unknown host, time-out, an HTTP
    // error status); Autre: anything else (an answer too large to hold, ...).
    enum class Genre { Transport, Autre };
    Genre genre = Genre::Transport;
    QString message;
};

// "Erreur Indy : %s" or "Autre type d'erreur : %s".
QString texteEchec(const EchecReseau& echec);
// The one error box of a failed request.
void signalerEchec(const EchecReseau& echec);

// Called about every 50 ms while a transfer runs on the window thread.
class VeilleTransfert {
public:
    virtual ~VeilleTransfert() = default;
    // Repaints what needs it; false aborts the transfer.
    virtual bool poursuivre() = 0;
};

// Lets the windows repaint; the user's clicks and keys wait for the end of the request, so no
// command starts inside a request that is under way.
VeilleTransfert& veilleRafraichissement();
