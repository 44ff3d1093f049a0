#pragma once

#include <QString>

// Settings of the installation, kept in "VORENini/VorenReglages.ini" of the program folder: the
// values that earlier versions carried inside the program (the administrator's login, ...), in
// QSettings' INI format. Each caller gives the documented value as the default. The environment
// variable VOREN_<KEY> (key in capitals, "/" as "_") wins over the file, so the tests can set a
// value without a file. The file is read once and kept; a file that is no regular file, is over
// 1 MiB or cannot be read gives the defaults. The program never writes it.
QString reglage(const QString& cle, const QString& defaut);
// Said once at start: the settings file is there but was not read, and why.
void avertirReglagesNonLus();
