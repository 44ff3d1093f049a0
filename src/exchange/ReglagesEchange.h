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
// Seconds allowed to reach a server, and seconds a transfer may stay without a byte moving.
int delaiConnexionSecondes();
int delaiSilenceSecondes();
