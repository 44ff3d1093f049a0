#pragma once

#include "exchange/ReglagesEchange.h"
#include "exchange/Transport.h"

#include <QString>

#include <memory>
#include <thread>

class TransfertCurl;

// What the window hears of an upload, on the window thread.
class SuiviEnvoiFtp : public VeilleTransfert {
public:
    // poursuivre() (VeilleTransfert) is called about every 50 ms through the whole exchange, the
    // connection included: the windows take their events there (a cancel button can be pressed);
    // false ends the upload at once.

    // The server took the file's name and the data begins to flow: the bytes to send.
    virtual void debut(qint64 total) = 0;
    // The bytes handed to the line so far, when they changed since the last call.
    virtual void progression(qint64 envoyes) = 0;
    // The whole file handed over: the server's confirmation is awaited.
    virtual void attenteConfirmation() {}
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
// connection closed after each file. The file is said sent on the server's own word and count: its
// positive reply to the file, then, where it can say it, its size of the stored file (SIZE, asked on
// the same connection) equal to the file's. libcurl waits without returning for some replies (the
// one to the file, the one to QUIT), so the transfer runs on a worker thread that deposer() follows
// on the window thread; deposer() returns as soon as the outcome is known, the worker ending its
// farewell on its own.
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
    // Waits for the worker of the last upload, told that nothing more is awaited of it.
    void terminer();

    // The last upload, kept until the next one or the client's end. The library's socket callbacks
    // reach it through this member: a connection keeps their data for its whole life. Declared
    // before the handle, it outlives every connection the handle closes.
    std::unique_ptr<Envoi> m_envoi;
    std::unique_ptr<TransfertCurl> m_transfert;
    std::thread m_fil;
};
