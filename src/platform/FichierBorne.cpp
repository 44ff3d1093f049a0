#include "platform/FichierBorne.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the open file into octets, attendu bytes expected (the size it claimed, which may change
// while it is read) but never more than limite + 1.
EtatLecture lireDescripteur(int fd, qint64 attendu, qint64 limite, QByteArray& octets) {
    octets.resize(qMax<qint64>(attendu, 0) + 1);
    qint64 total = 0;
    for (;;) {
        if (total == octets.size())
            octets.resize(qMin<qint64>(total * 2 + 4096, limite + 1));
        const ssize_t n = ::read(fd, octets.data() + total, size_t(octets.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            octets.clear();
            return EtatLecture::Illisible;
        }
        total += n;
        if (total > limite) {
            octets.clear();
            return EtatLecture::TropGrand;
        }
        if (n == 0)
            break;
    }
    octets.truncate(total);
    return EtatLecture::Lu;
}

IdentiteFichier identiteDe(const struct stat& etat) {
    return IdentiteFichier{etat.st_size, etat.st_mtim};
}

} // namespace

FichierLu lireFichierBorne(const QString& chemin, qint64 limite) {
    const QByteArray nom = QFile::encodeName(chemin);
    // Looked at before opening, so that no device is opened; the open does not wait for a pipe's
    // writer either, and what was opened is looked at again.
    struct stat etat {};
    if (::stat(nom.constData(), &etat) != 0)
        return FichierLu{errno == ENOENT || errno == ENOTDIR ? EtatLecture::Absent
                         : errno == ELOOP                    ? EtatLecture::PasUnFichier
                                                             : EtatLecture::Illisible,
                         {},
                         {}};
    if (!S_ISREG(etat.st_mode))
        return FichierLu{EtatLecture::PasUnFichier, {}, {}};
    const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FichierLu{errno == ENOENT ? EtatLecture::Absent : EtatLecture::Illisible, {}, {}};
    FichierLu lu{EtatLecture::PasUnFichier, {}, {}};
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
        lu.identite = identiteDe(etat);
        lu.etat = lireDescripteur(fd, qMin<qint64>(etat.st_size, limite), limite, lu.octets);
    }
    ::close(fd);
    return lu;
}

QString raisonLecture(EtatLecture etat) {
    switch (etat) {
    case EtatLecture::Lu:
        return QString();
    case EtatLecture::Absent:
        return QStringLiteral("il n'existe pas");
    case EtatLecture::PasUnFichier:
        return QStringLiteral("ce n'est pas un fichier ordinaire (dossier, tube ou périphérique)");
    case EtatLecture::TropGrand:
        return QStringLiteral("il est trop grand");
    case EtatLecture::Illisible:
        break;
    }
    return QStringLiteral("il ne peut pas être lu");
}

std::optional<IdentiteFichier> identiteFichier(const QString& chemin, int* erreur) {
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0) {
        if (erreur)
            *erreur = errno;
        return std::nullopt;
    }
    return identiteDe(etat);
}

std::optional<IdentiteFichier> identiteDescripteur(int fd) {
    struct stat etat {};
    if (::fstat(fd, &etat) != 0)
        return std::nullopt;
    return identiteDe(etat);
}
