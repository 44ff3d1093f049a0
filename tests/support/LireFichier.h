#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of the file at chemin as they are on the disk, to compare with what was written; empty
// when it cannot be read (a missing file included).
inline QByteArray lireFichier(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// A file at chemin that holds those bytes and nothing else: true when they were all written.
inline bool ecrireFichier(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}
