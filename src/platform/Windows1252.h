#pragma once

#include <QByteArray>
#include <QString>

// The one Windows-1252 codec of the program: files and peers that speak 8-bit text go through it.
namespace Windows1252 {

QString decoder(const QByteArray& octets);
// Characters that Windows-1252 cannot hold become '?'.
QByteArray encoder(const QString& texte);
// True when every character of the text has a Windows-1252 byte.
bool representable(const QString& texte);

} // namespace Windows1252
