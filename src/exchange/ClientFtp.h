#pragma once

#include "exchange/ReglagesEchange.h"
#include "exchange/Transport.h"

#include <QString>

#include <memory>

class TransfertCurl;

// What the window hears of an upload, on the window thread.
class SuiviEnvoiFtp : public VeilleTransfert {
public:
    // poursuivre() (VeilleTransfert) is called about every 50 ms through the whole exchange, the
    // connection included: the windows take their events there (a cancel button can be pressed);
    // false aborts.

    // The server took the file's name and the data begins to flow: the bytes to send.
    virtual void debut(qint64 total) = 0;
    // The bytes sent so far, when they changed since the last call.
    virtual void progression(qint64 envoyes) = 0;
};

struct ResultatEnvoiFtp {
    enum class Issue { Envoye, Annule, EchecConnexion, EchecTransfert };
    Issue issue = Issue::Envoye;
    // A connection failure: the French message to show; a transfer failure: the library's reason.
    QString message;
    // A transfer failure that the server answered with a refusal: its reply as it wrote it ("552
    // quota dépassé"); empty otherwise.
    QString refusServeur = {};

    // What the user is told after the sentence of a failed transfer: the server's refusal as it
    // wrote it, else the reason as a sentence.
    QString explication() const;
};

// The FTP client of the results upload: passive mode, logged in at once with the account, the
// connection closed after each file. Runs on the window thread like the HTTP client.
class ClientFtp {
public:
    ClientFtp();
    ~ClientFtp();
    ClientFtp(const ClientFtp&) = delete;
    ClientFtp& operator=(const ClientFtp&) = delete;

    // Puts the local file under its own name in the folder the account logs into.
    ResultatEnvoiFtp deposer(const ServeurFtp& serveur, const QString& utilisateur, const QString& motDePasse,
                             const QString& cheminLocal, SuiviEnvoiFtp& suivi);

    // What an upload knows of itself (ClientFtp.cpp).
    struct Envoi;

private:
    // The upload under way; null between uploads. The library's socket callbacks reach it through
    // this member, never through deposer()'s frame: a connection keeps their data for its whole
    // life, which a connection kept for another transfer would take past deposer(). Declared before
    // the handle, it outlives every connection the handle closes.
    Envoi* m_enCours = nullptr;
    std::unique_ptr<TransfertCurl> m_transfert;
};
