#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A name cut to the bytes a file name may hold on the disk, between two characters, in one pass
// however long the name.

// The bytes each start of the text takes in a file name, as QFile::encodeName writes it (UTF-8, a
// lone half of a surrogate pair as U+FFFD): entry i for the first i code units, a cut between the
// two halves of a pair counting as the cut before them.
QList<qsizetype> octetsDesDebuts(QStringView texte);
// The first characters of the text, never half of a surrogate pair: at most longueur code units.
QString debutTexte(const QString& texte, qsizetype longueur);
// The longest start of the text whose file name holds at most octets bytes, cut between two
// characters (never inside a UTF-8 sequence nor a surrogate pair); empty when octets is below 1.
QString debutTenantEnOctets(const QString& texte, qsizetype octets);
// The bytes a file name holds on the disk (a USB key's FAT counts UTF-16 units, never more).
constexpr qsizetype k_octetsNomFichier = 255;
// The file name debut + fin, debut cut as debutTenantEnOctets cuts it so that the whole holds in
// k_octetsNomFichier bytes: fin (the extension, and what tells a file from its neighbours) is kept
// whole. The writer gives its temporary file a name that fits beside it.
QString nomTenant(const QString& debut, const QString& fin);
