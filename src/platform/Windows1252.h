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

// What a text typed, pasted or read from outside (a file, a server) becomes in the workbook, so
// that a field shows it before it is stored. Accents written as separate marks are composed with
// their letter first; then Unicode spaces become a space (a no-break space for the no-break ones),
// dashes and minus signs the code page's own, zero-width characters and byte-order marks go, and a
// letter the code page lacks is folded to its base letters (Ł gives L, ễ gives e, the ligature ﬁ
// gives fi). What is still outside the code page (a symbol, an emoji, a letter of another
// alphabet) is left out of texte and listed in refuse, each character once, in the order met.
struct TexteSaisi {
    QString texte;
    QString refuse;
};
TexteSaisi texteSaisi(const QString& texte);
// The French warning that names the refused characters (as in TexteSaisi::refuse), each by its
// code point and by its glyph when it has one.
QString messageCaractereRefuse(const QString& refuse);

// The text in capitals, each character whose capital the code page lacks kept as it is (µ, whose
// capital is the Greek Μ): upper-casing never makes a text the workbook cannot hold.
QString majuscules(const QString& texte);

} // namespace Windows1252
