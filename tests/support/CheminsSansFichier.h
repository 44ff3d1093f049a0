#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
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

// Makes the path of that kind, or of one of two more: a socket ("socket"), and a device
// ("peripherique": a null device made there, as root may; for another user, who may not, a link
// to /dev/null, which that user may not replace either, whatever a faulty writer does); false when
// it could not.
inline bool creerCheminSansFichier(const QString& genre, const QString& chemin) {
    const QByteArray nom = QFile::encodeName(chemin);
    if (genre == QLatin1String("tube"))
        return ::mkfifo(nom.constData(), 0600) == 0;
    if (genre == QLatin1String("socket")) {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        if (size_t(nom.size()) >= sizeof adresse.sun_path)
            return false;
        std::memcpy(adresse.sun_path, nom.constData(), size_t(nom.size()));
        const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool liee =
            prise >= 0 && ::bind(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
        if (prise >= 0)
            ::close(prise);
        return liee;
    }
    if (genre == QLatin1String("peripherique"))
        return ::mknod(nom.constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0 ||
               (errno == EPERM && ::geteuid() != 0 && QFile::link(QStringLiteral("/dev/null"), chemin));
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
