#include "platform/RaisonSysteme.h"

#include <QtGlobal>

#include <cerrno>

namespace {

struct Raison {
    int numero;
    const char* texte;
};

// What a file operation meets: a full disk, a pulled USB key, a name too long, a right missing, a
// key or a network share that no longer answers.
constexpr Raison k_raisons[] = {
    {EACCES, "accès refusé"},
    {EPERM, "opération non permise"},
    {ENOENT, "fichier ou dossier introuvable"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "un dossier porte ce nom"},
    {EEXIST, "le fichier existe déjà"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {ELOOP, "trop de liens symboliques dans le chemin"},
    {ENOSPC, "plus de place sur le disque"},
    {EDQUOT, "quota de disque dépassé"},
    {EFBIG, "fichier trop grand"},
    {EROFS, "le disque est en lecture seule"},
    {EIO, "erreur d'entrée-sortie du disque"},
    {ENXIO, "périphérique absent"},
    {ENODEV, "périphérique absent"},
    {EBUSY, "le fichier ou le dossier est occupé"},
    {ETXTBSY, "le fichier est occupé"},
    {EXDEV, "le fichier et sa destination ne sont pas sur le même disque"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts"},
    {ENOMEM, "mémoire insuffisante"},
    {EINVAL, "argument invalide"},
    {ESTALE, "le fichier n'est plus accessible sur le partage réseau"},
    {ENOTCONN, "le support n'est plus connecté"},
    {ETIMEDOUT, "le support ou le partage réseau ne répond plus"},
    {EOPNOTSUPP, "opération non prise en charge par ce support"},
    {EINTR, "l'opération a été interrompue"},
};

} // namespace

QString raisonSysteme(int numero) {
    for (const Raison& r : k_raisons) {
        if (r.numero == numero)
            return QString::fromUtf8(r.texte);
    }
    return QStringLiteral("erreur du système n° %1").arg(numero);
}
