#pragma once

#include <QString>

// Settings of the installation, kept in "VORENini/VorenReglages.ini" of the program folder: the
// values that earlier versions carried inside the program (the administrator's login, ...). Each
// caller gives the documented value as the default. The environment variable VOREN_<KEY> (key in
// capitals, "/" as "_") wins over the file, so the tests can set a value without a file. A file
// that is no regular file or is too large to be one gives the defaults; the program never writes it.
QString reglage(const QString& cle, const QString& defaut);
