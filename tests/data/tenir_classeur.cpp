// Not a test: a second running copy of the program as far as a workbook's lock goes, for the tests
// that need another process to hold one. It takes the lock of the workbook named by its last
// argument as the program does when it opens it (with --reprendre, as after Oui to the question
// about a lock that cannot be judged), writes "tenu" on its output, and keeps the workbook until
// its input closes; refused, it writes "occupé", "question" or "manque", the copy named and the
// reason, each after a tab, and ends at once with 1. Each line "prendre" on its input takes the lock
// again, as before a save, and writes the outcome in the same way.
// With VOREN_DESCRIPTEURS_LIBRES=<n>, every descriptor it may open but n is taken before it takes
// the lock: a copy that has run out of them.

#include "data/VerrouClasseur.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void epuiserDescripteurs() {
    bool nombre = false;
    const int libres = qEnvironmentVariableIntValue("VOREN_DESCRIPTEURS_LIBRES", &nombre);
    if (!nombre)
        return;
    // A low limit first, so that they are soon all taken.
    rlimit limite{};
    ::getrlimit(RLIMIT_NOFILE, &limite);
    limite.rlim_cur = std::min<rlim_t>(limite.rlim_max, 256);
    ::setrlimit(RLIMIT_NOFILE, &limite);
    int dernier = -1;
    for (int fd = 0; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        dernier = fd;
    for (int fd = dernier; fd > dernier - libres && fd >= 0; --fd)
        ::close(fd);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const bool reprise = argc == 3 && qstrcmp(argv[1], "--reprendre") == 0;
    if (argc != 2 && !reprise)
        return 2;
    VerrouClasseur verrou;
    const QString classeur = QFile::decodeName(argv[argc - 1]);
    const auto dire = [](bool pris, const VerrouClasseur::Refus& refus) {
        if (pris)
            std::puts("tenu");
        else
            std::printf("%s\t%s\t%s\n",
                        refus.genre == VerrouClasseur::Refus::Question ? "question"
                        : refus.genre == VerrouClasseur::Refus::Manque ? "manque"
                                                                       : "occupé",
                        refus.detenteur.toUtf8().constData(), refus.raison.toUtf8().constData());
        std::fflush(stdout);
        return pris;
    };
    epuiserDescripteurs();
    VerrouClasseur::Refus refus;
    if (!dire(reprise ? verrou.reprendre(classeur, &refus) : verrou.prendre(classeur, &refus), refus))
        return 1;
    char ligne[64];
    while (std::fgets(ligne, sizeof ligne, stdin))
        if (qstrcmp(ligne, "prendre\n") == 0)
            dire(verrou.prendre(classeur, &refus), refus);
    return 0;
}
