// Loaded with LD_PRELOAD into a copy of the program that the lock's test starts (tenir_classeur),
// stands for a hostile scheduler and file system around a workbook's lock file.
// - VOREN_PAUSE_VERROU=<moment>[,<moment>...]:<folder> holds that copy up where copies' steps may
//   interleave, at each moment named in turn: at its next lock (flock) of a lock file, either the one
//   it has just made, open read-write (creation), or one it found there and may take over, open
//   otherwise (existant), or just after it has locked such a file (regard); at its next write into a
//   lock file (ecriture); or at its next removal of one (suppression), once it has checked what it
//   removes. At the first moment it makes <folder>/en-pause and goes on once <folder>/reprise
//   exists; at the n-th after it, <folder>/en-pause-<n> and <folder>/reprise-<n>.
// - VOREN_SANS_FLOCK=1: a file system without flock (a network share without its lock service):
//   every flock fails with ENOLCK.
// - VOREN_NOM_CACHE=<name>: folder listings leave out that name while it still opens its file, as
//   a USB key's driver that opens a name by another spelling (its case, its short form).
// - VOREN_PLEIN=<file>: while that file exists, a full medium: writes into a lock file fail with
//   ENOSPC.
// - VOREN_ERREUR_CREATION=<error> (EMFILE, EIO, ENOSPC, ...): making a workbook's lock file (not a
//   removal's) fails with that error; EINTR, as a signal would, only the first time.
// - VOREN_ERREUR_OUVERTURE=<error> (ENFILE, ENOMEM, ...): every opening of a workbook's lock file,
//   made or looked at, fails with that error.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

bool estFichierVerrou(int fd) {
    char lien[64];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    char cible[4096];
    const ssize_t n = readlink(lien, cible, sizeof cible - 1);
    const std::string fin(".verrou");
    return n > ssize_t(fin.size()) && std::string(cible, size_t(n)).ends_with(fin);
}

// The error that opening the lock file chemin fails with, 0 for none.
int erreurInjectee(const char* chemin, int options) {
    const char* creation = std::getenv("VOREN_ERREUR_CREATION");
    const char* ouverture = std::getenv("VOREN_ERREUR_OUVERTURE");
    const std::string nom(chemin);
    if (!nom.ends_with(".verrou") || nom.ends_with(".retrait.verrou"))
        return 0;
    const bool cree = (options & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
    const char* erreur = ouverture ? ouverture : cree ? creation : nullptr;
    if (!erreur)
        return 0;
    static bool interrompu = false;
    const std::pair<const char*, int> erreurs[] = {
        {"EMFILE", EMFILE}, {"EIO", EIO},       {"ENOMEM", ENOMEM},
        {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EACCES", EACCES},
        {"EROFS", EROFS},   {"ENFILE", ENFILE}, {"ENAMETOOLONG", ENAMETOOLONG}};
    if (std::strcmp(erreur, "EINTR") == 0)
        return std::exchange(interrompu, true) ? 0 : EINTR;
    for (const auto& [texte, numero] : erreurs)
        if (std::strcmp(erreur, texte) == 0)
            return numero;
    return 0;
}

template <typename Ouvrir>
int ouvrirSauf(const char* fonction, const char* chemin, int options, va_list suite) {
    const mode_t mode = (options & O_CREAT) || (options & O_TMPFILE) == O_TMPFILE ? va_arg(suite, mode_t) : 0;
    if (const int erreur = erreurInjectee(chemin, options)) {
        errno = erreur;
        return -1;
    }
    return reinterpret_cast<Ouvrir>(dlsym(RTLD_NEXT, fonction))(chemin, options, mode);
}

// When the copy is to be held up at this moment (the next one named), which of the moments named it
// is (from 1); else 0.
int aRetenir(const char* moment) {
    static int retenues = 0;
    const char* pause = std::getenv("VOREN_PAUSE_VERROU");
    const char* dossier = pause ? std::strchr(pause, ':') : nullptr;
    if (!dossier)
        return 0;
    const std::string moments = std::string(pause, dossier) + ',';
    size_t debut = 0;
    for (int passe = 0; passe < retenues && debut < moments.size(); ++passe)
        debut = moments.find(',', debut) + 1;
    if (debut >= moments.size() || moments.compare(debut, moments.find(',', debut) - debut, moment) != 0)
        return 0;
    return ++retenues;
}

void attendre(int numero) {
    const std::string dossier = std::strchr(std::getenv("VOREN_PAUSE_VERROU"), ':') + 1;
    const std::string suffixe = numero > 1 ? "-" + std::to_string(numero) : std::string();
    close(open((dossier + "/en-pause" + suffixe).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    for (int attente = 0; attente < 20000 && access((dossier + "/reprise" + suffixe).c_str(), F_OK) != 0;
         ++attente)
        usleep(1000);
}

template <typename Entree> Entree* lireSauf(DIR* dossier, const char* fonction) {
    using Lire = Entree* (*)(DIR*);
    const auto vrai = reinterpret_cast<Lire>(dlsym(RTLD_NEXT, fonction));
    const char* cache = std::getenv("VOREN_NOM_CACHE");
    Entree* entree = vrai(dossier);
    while (entree && cache && std::strcmp(entree->d_name, cache) == 0)
        entree = vrai(dossier);
    return entree;
}

} // namespace

extern "C" {

int flock(int fd, int operation) {
    if (estFichierVerrou(fd)) {
        const bool creation = (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR;
        if (const int numero = aRetenir(creation ? "creation" : "existant"))
            attendre(numero);
    }
    if (const char* sans = std::getenv("VOREN_SANS_FLOCK"); sans && std::strcmp(sans, "1") == 0) {
        errno = ENOLCK;
        return -1;
    }
    using Verrouiller = int (*)(int, int);
    static const auto vrai = reinterpret_cast<Verrouiller>(dlsym(RTLD_NEXT, "flock"));
    const int resultat = vrai(fd, operation);
    if (resultat == 0 && estFichierVerrou(fd) && (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY)
        if (const int numero = aRetenir("regard"))
            attendre(numero);
    return resultat;
}

ssize_t write(int fd, const void* octets, size_t taille) {
    if (std::getenv("VOREN_PAUSE_VERROU") && estFichierVerrou(fd))
        if (const int numero = aRetenir("ecriture"))
            attendre(numero);
    if (const char* plein = std::getenv("VOREN_PLEIN");
        plein && access(plein, F_OK) == 0 && estFichierVerrou(fd)) {
        errno = ENOSPC;
        return -1;
    }
    using Ecrire = ssize_t (*)(int, const void*, size_t);
    static const auto vrai = reinterpret_cast<Ecrire>(dlsym(RTLD_NEXT, "write"));
    return vrai(fd, octets, taille);
}

int open(const char* chemin, int options, ...) {
    va_list suite;
    va_start(suite, options);
    const int fd = ouvrirSauf<int (*)(const char*, int, ...)>("open", chemin, options, suite);
    va_end(suite);
    return fd;
}

int open64(const char* chemin, int options, ...) {
    va_list suite;
    va_start(suite, options);
    const int fd = ouvrirSauf<int (*)(const char*, int, ...)>("open64", chemin, options, suite);
    va_end(suite);
    return fd;
}

int unlink(const char* chemin) {
    const std::string nom(chemin);
    if (std::getenv("VOREN_PAUSE_VERROU") && nom.ends_with(".verrou"))
        if (const int numero = aRetenir("suppression"))
            attendre(numero);
    using Supprimer = int (*)(const char*);
    static const auto vrai = reinterpret_cast<Supprimer>(dlsym(RTLD_NEXT, "unlink"));
    return vrai(chemin);
}

dirent* readdir(DIR* dossier) {
    return lireSauf<dirent>(dossier, "readdir");
}

dirent64* readdir64(DIR* dossier) {
    return lireSauf<dirent64>(dossier, "readdir64");
}
}
