#pragma once

#include "exchange/Transport.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TransfertCurl;

struct ReponseHttp {
    QByteArray corps;                 // the answer's bytes as they came
    std::optional<EchecReseau> echec; // set when the request failed (an HTTP error status included)
    long statut = 0;                  // the HTTP status the server gave, 0 when none came
    bool requeteEnvoyee = false;      // the whole request went out, its form included

    // The request went out whole and no answer but a success was on its way when it failed (cut,
    // too late, too large, the wait ended by the user): the server may have acted on it.
    bool reponsePerdue() const {
        return echec && requeteEnvoyee && (statut == 0 || (statut >= 200 && statut <= 299));
    }
};

// The HTTP client of the exchanges with the federation. Every request carries the same settings:
// accepted types "text/html, */*", the user agent, the content type
// "application/x-www-form-urlencoded" (GET included), and the cookies the servers gave during the
// run. Requests block the window thread while the windows keep repainting; in the program a slow
// one shows the wait window, whose "Annuler" ends it (exchange/fenetres/AttenteServeur.h).
class ClientHttp {
public:
    ClientHttp();
    ~ClientHttp();
    ClientHttp(const ClientHttp&) = delete;
    ClientHttp& operator=(const ClientHttp&) = delete;

    ReponseHttp get(const QString& adresse);
    // The fields are sent as key=value pairs, form-url-encoded from their Windows-1252 bytes.
    ReponseHttp post(const QString& adresse, const QList<QPair<QString, QString>>& champs);

    // What watches each request from now on. Without one, a request keeps the windows painted and
    // holds the user's clicks and keys until it ends, so no command starts inside it.
    void installerAttente(std::function<std::unique_ptr<VeilleTransfert>()> fabrique);

private:
    ReponseHttp envoyer(const QString& adresse, const QByteArray* formulaire);

    std::unique_ptr<TransfertCurl> m_transfert;
    std::function<std::unique_ptr<VeilleTransfert>()> m_fabriqueAttente;
};

// The one client that every window of the exchange shares.
ClientHttp& clientHttp();

// The answer's bytes; after a failure (a cancel included), its one error box and an empty answer.
QByteArray corpsOuEchec(const ReponseHttp& reponse);

// key=value&key=value, each side form-url-encoded from its Windows-1252 bytes (space as "+").
QByteArray encoderFormulaire(const QList<QPair<QString, QString>>& champs);
