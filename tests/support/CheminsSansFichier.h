#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Paths that name no regular file, as a reader of outside files may be given them: a pipe that
// nobody writes to (reading it would wait for ever), a link to /dev/zero (reading it would never
// end), a folder and a link that leads back to itself. A reader refuses them at once.

// The rows of a test over the four kinds, in a column "genre".
inline void lignesCheminsSansFichier() {
    QTest::addColumn<QString>("genre");
    QTest::newRow("pipe without writer") << QStringLiteral("tube");
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero");
    QTest::newRow("folder") << QStringLiteral("dossier");
    QTest::newRow("link loop") << QStringLiteral("boucle");
}

// Makes the path of that kind; false when it could not.
inline bool creerCheminSansFichier(const QString& genre, const QString& chemin) {
    if (genre == QLatin1String("tube"))
        return ::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
    if (genre == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), chemin);
    if (genre == QLatin1String("boucle"))
        return QFile::link(chemin, chemin);
    return QDir().mkpath(chemin);
}

// A reader that would block or read without end is stopped by the alarm, so that the test fails
// within seconds instead of hanging.
class GardeBlocage {
public:
    GardeBlocage() { ::alarm(30); }
    ~GardeBlocage() { ::alarm(0); }
    GardeBlocage(const GardeBlocage&) = delete;
    GardeBlocage& operator=(const GardeBlocage&) = delete;
};
