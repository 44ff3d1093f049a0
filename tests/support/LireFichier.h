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
