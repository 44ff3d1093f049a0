#pragma once

#include <QString>

#include <optional>

// The settings of the exchanges with the federation, read from the settings file of "VORENini"
// (platform/Reglages.h; each one can be overridden by its VOREN_... environment variable).

// The federation's web server: scheme, host and port ("http://serveur:80"), without a path. No
// default: while it is not set, or not such an address, an exchange stops before any request with
// the message that names the setting.
std::optional<QString> adresseServeurWeb(QString* raison);
// The secret the request signature is computed from; it never travels and is never logged.
QString motDePasseService();
// The program's identifier, sent as the query value "id".
QString identifiantApplication();
// The federation's FTP server that receives the sheet's PDF: its host and port.
struct ServeurFtp {
    QString hote;
    int port = 21;
};
// Read from "hôte" or "hôte:port" (an "ftp://" in front is allowed). No default: while it is not
// set, or not such an address, the upload stops before any connection with the message that names
// the setting.
std::optional<ServeurFtp> serveurFtp(QString* raison);
// The one account of the FTP server; the password is never logged nor shown.
QString utilisateurFtp();
QString motDePasseFtp();
// Seconds allowed to reach a server, seconds a transfer may stay without a byte moving, and
// seconds a whole exchange may last, so that a server sending a byte now and then cannot hold the
// window for ever.
int delaiConnexionSecondes();
int delaiSilenceSecondes();
int delaiTotalSecondes();

// The three time-outs of one exchange, read from the settings as it starts.
struct DelaisEchange {
    int connexion = 0;
    int silence = 0;
    int total = 0;
    // The network library has one time-out for every reply of an FTP server, its greeting included:
    // the greeting is the connection's to wait for, a later reply the silence's, whichever the longer.
    int reponse() const;
};
DelaisEchange delaisEchange();
// A time-out as the messages name it: "1 seconde", "30 secondes".
QString texteSecondes(int nombre);
