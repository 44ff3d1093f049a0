#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <ctime>
#include <sys/types.h>

// Every file that comes from outside (workbooks, configuration, sheets, settings, pictures) is read
// through lireFichierBorne, so that a pipe, a device or a huge file can neither hold the program
// nor fill its memory.

// What tells a file from another put in its place, or from itself rewritten in place, without
// reading it: its size and modification time. Not its device and inode numbers, which a USB key's
// FAT or some network shares give a file afresh when the kernel drops it from its cache.
struct IdentiteFichier {
    off_t taille = 0;
    timespec date{};
    bool operator==(const IdentiteFichier& autre) const {
        return taille == autre.taille && date.tv_sec == autre.date.tv_sec &&
               date.tv_nsec == autre.date.tv_nsec;
    }
};

// How reading a file from outside went.
enum class EtatLecture { Lu, Absent, PasUnFichier, TropGrand, Illisible };
struct FichierLu {
    EtatLecture etat = EtatLecture::Illisible;
    QByteArray octets; // the whole file when etat is Lu
    // The file read, when etat is Lu, as its descriptor gave it before the reading: not whatever
    // was put in its path's place since.
    IdentiteFichier identite;
};
// Reads a regular file (or a link to one) whole. A folder, a pipe, a device or a link to one of
// them is refused without blocking and without reading it; no more than limite + 1 bytes are ever
// read, so a larger file, whatever size it claims, is TropGrand.
FichierLu lireFichierBorne(const QString& chemin, qint64 limite);
// The reason of a refusal in French, said of the file ("il est trop grand").
QString raisonLecture(EtatLecture etat);

// The identity of the file at chemin (a link followed); nullopt when it cannot be looked at, with
// errno's value in *erreur.
std::optional<IdentiteFichier> identiteFichier(const QString& chemin, int* erreur = nullptr);
// The identity of the file open as fd: the file itself, whatever its path names by now.
std::optional<IdentiteFichier> identiteDescripteur(int fd);
