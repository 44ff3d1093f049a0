// Not a test: a second running copy of the program as far as a workbook's lock goes, for the tests
// that need another process to hold one. It takes the lock of the workbook named by its argument as
// the program does when it opens it, writes "tenu" on its output, and keeps the lock until its
// input closes.

#include "data/VerrouClasseur.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    VerrouClasseur verrou;
    if (!verrou.prendre(QFile::decodeName(argv[1])))
        return 1;
    std::puts("tenu");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
