#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A small medium of its own for a test: a tmpfs of the size asked, mounted on a temporary folder
// and unmounted with everything on it when the test ends. It fills like a USB key, and can be put
// read-only. Mounting takes root (the test machines run the suite as root); where it is refused,
// monte() is false and raison() says why, for QSKIP.
//
//   SupportReduit cle(256 * 1024);
//   if (!cle.monte())
//       QSKIP(qPrintable(cle.raison()));
//   QVERIFY(cle.remplir(8 * 1024));
class SupportReduit {
public:
    explicit SupportReduit(qint64 taille) {
        if (!m_point.isValid()) {
            m_raison = QStringLiteral("no temporary folder to mount a medium on");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(taille) + ",mode=0755";
        m_monte =
            ::mount("tmpfs", point().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
        if (m_monte)
            m_montages = 1;
        else
            m_raison = QStringLiteral("a small tmpfs cannot be mounted here (%1): mounting takes root")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SupportReduit() {
        // Detached: a file a failed test left open does not keep it mounted.
        for (; m_montages > 0; --m_montages)
            ::umount2(point().constData(), MNT_DETACH);
    }
    SupportReduit(const SupportReduit&) = delete;
    SupportReduit& operator=(const SupportReduit&) = delete;

    bool monte() const { return m_monte; }
    QString raison() const { return m_raison; }
    QString chemin(const QString& nom = QString()) const { return m_point.filePath(nom); }

    // Bytes still free for a file.
    qint64 libre() const {
        struct statvfs etat {};
        if (::statvfs(point().constData(), &etat) != 0)
            return -1;
        return qint64(etat.f_bavail) * qint64(etat.f_frsize);
    }

    // Fills the medium with a file of its own until no more than reste bytes are free (0: full).
    bool remplir(qint64 reste) {
        const int fd = ::open(QFile::encodeName(chemin(QStringLiteral("remplissage"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray bloc(4096, 'r');
        while (libre() > reste) {
            const qint64 voulu = qMin<qint64>(bloc.size(), libre() - reste);
            if (::write(fd, bloc.constData(), size_t(voulu)) <= 0)
                break;
        }
        ::close(fd);
        return libre() <= reste;
    }

    // The medium read-only from now on, as a write-protected card: a read-only bind of it over
    // itself, so that files held open for writing (a workbook's lock) do not keep it writable.
    bool mettreEnLectureSeule() {
        if (::mount(point().constData(), point().constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        ++m_montages;
        return ::mount(nullptr, point().constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

    // The medium as a save may meet it, by name: "plein" (full), "presque plein" (8 KB left, so
    // that a larger write is cut short), "lecture seule", or "dossier retiré" (dossier removed).
    bool mettreDansEtat(const QString& etat, const QString& dossier) {
        if (etat == QLatin1String("plein"))
            return remplir(0);
        if (etat == QLatin1String("presque plein"))
            return remplir(8 * 1024);
        if (etat == QLatin1String("lecture seule"))
            return mettreEnLectureSeule();
        return QDir(dossier).removeRecursively();
    }

private:
    QByteArray point() const { return QFile::encodeName(m_point.path()); }

    QTemporaryDir m_point;
    bool m_monte = false;
    int m_montages = 0; // the tmpfs, and the read-only bind over it
    QString m_raison;
};
