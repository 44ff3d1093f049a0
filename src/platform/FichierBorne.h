#pragma once

#include <QByteArray>
#include <QString>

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
