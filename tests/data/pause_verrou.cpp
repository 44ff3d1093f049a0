// Loaded with LD_PRELOAD into a copy of the program that the lock's test starts (tenir_classeur),
// stands for a scheduler that holds that copy up where two copies' steps may interleave: at its
// first lock (flock) of a workbook's lock file, either the one it has just made, open read-write
// (VOREN_PAUSE_VERROU=creation:<folder>), or one it found there and may take over, open otherwise
// (VOREN_PAUSE_VERROU=existant:<folder>). It then makes <folder>/en-pause and goes on once
// <folder>/reprise exists.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

bool estFichierVerrou(int fd) {
    char lien[64];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    char cible[4096];
    const ssize_t n = readlink(lien, cible, sizeof cible - 1);
    const std::string fin(".verrou");
    return n > ssize_t(fin.size()) && std::string(cible, size_t(n)).ends_with(fin);
}

void attendre(const char* pause) {
    const std::string dossier = std::strchr(pause, ':') + 1;
    close(open((dossier + "/en-pause").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    for (int attente = 0; attente < 20000 && access((dossier + "/reprise").c_str(), F_OK) != 0; ++attente)
        usleep(1000);
}

} // namespace

extern "C" int flock(int fd, int operation) {
    static bool attendu = false;
    const char* pause = std::getenv("VOREN_PAUSE_VERROU");
    if (!attendu && pause && std::strchr(pause, ':') && estFichierVerrou(fd)) {
        const bool creation = std::strncmp(pause, "creation:", 9) == 0;
        if (((fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR) == creation) {
            attendu = true;
            attendre(pause);
        }
    }
    using Verrouiller = int (*)(int, int);
    static const auto vrai = reinterpret_cast<Verrouiller>(dlsym(RTLD_NEXT, "flock"));
    return vrai(fd, operation);
}
