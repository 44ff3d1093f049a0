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

// What a text typed or found becomes in the workbook, so that a field shows it before it is
// stored: each letter that Windows-1252 lacks folded to its base letter (Ł gives L, ễ gives e, the
// ligature ﬁ gives fi); refuse is the first character left that the code page cannot hold (a
// symbol, an emoji, a letter of another alphabet), empty when the whole text can be stored.
struct TexteSaisi {
    QString texte;
    QString refuse;
};
TexteSaisi texteSaisi(const QString& texte);
// A text that comes from outside (a file, a server) as the workbook keeps it: folded as
// texteSaisi does, every character still outside the code page left out, refuse naming the first.
TexteSaisi texteImporte(const QString& texte);
// The French warning that names a refused character and its code point.
QString messageCaractereRefuse(const QString& caractere);

// The text in capitals, each character whose capital the code page lacks kept as it is (µ, whose
// capital is the Greek Μ): upper-casing never makes a text the workbook cannot hold.
QString majuscules(const QString& texte);

} // namespace Windows1252
