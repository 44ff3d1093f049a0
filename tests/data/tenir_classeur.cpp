// Not a test: a second running copy of the program as far as a workbook's lock goes, for the tests
// that need another process to hold one. It takes the lock of the workbook named by its last
// argument as the program does when it opens it (with --reprendre, as after Oui to the question
// about another computer's lock), writes "tenu" on its output, and keeps the lock until its input
// closes; refused, it ends at once with 1.

#include "data/VerrouClasseur.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const bool reprise = argc == 3 && qstrcmp(argv[1], "--reprendre") == 0;
    if (argc != 2 && !reprise)
        return 2;
    VerrouClasseur verrou;
    const QString classeur = QFile::decodeName(argv[argc - 1]);
    if (!(reprise ? verrou.reprendre(classeur) : verrou.prendre(classeur)))
        return 1;
    std::puts("tenu");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
