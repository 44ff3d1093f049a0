#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <ctime>
#include <sys/types.h>

// Every file that comes from outside (workbooks, configuration, sheets, settings, pictures) is read
// through lireFichierBorne, so that a pipe, a device or a huge file can neither hold the program
// nor fill its memory.

// How reading a file from outside went.
enum class EtatLecture { Lu, Absent, PasUnFichier, TropGrand, Illisible };
struct FichierLu {
    EtatLecture etat = EtatLecture::Illisible;
    QByteArray octets; // the whole file when etat is Lu
};
// Reads a regular file (or a link to one) whole. A folder, a pipe, a device or a link to one of
// them is refused without blocking and without reading it; no more than limite + 1 bytes are ever
// read, so a larger file, whatever size it claims, is TropGrand.
FichierLu lireFichierBorne(const QString& chemin, qint64 limite);
// The reason of a refusal in French, said of the file ("il est trop grand").
QString raisonLecture(EtatLecture etat);

// What tells a file from another put in its place, or from itself rewritten in place, without
// reading it: its device, inode, size and modification time.
struct IdentiteFichier {
    dev_t peripherique = 0;
    ino_t inode = 0;
    off_t taille = 0;
    timespec date{};
    bool operator==(const IdentiteFichier& autre) const {
        return peripherique == autre.peripherique && inode == autre.inode && taille == autre.taille &&
               date.tv_sec == autre.date.tv_sec && date.tv_nsec == autre.date.tv_nsec;
    }
};
// The identity of the file at chemin (a link followed); nullopt when it cannot be looked at, with
// errno's value in *erreur.
std::optional<IdentiteFichier> identiteFichier(const QString& chemin, int* erreur = nullptr);
