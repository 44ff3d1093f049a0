#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// The file systems a medium of a test may have: a tmpfs, an ext4 disk (an image on a loop device)
// or a USB key's FAT (an image mounted by fusefat, as the desktop mounts a key without the kernel's
// own driver).
enum class SystemeFichiers { Tmpfs, Ext4, Fat };

// A small medium of its own for a test: a file system of the size asked (a tmpfs unless told),
// mounted on a temporary folder and unmounted with everything on it when the test ends. It fills
// like a USB key, and can be put read-only. Mounting takes root (the test machines run the suite as
// root); where it is refused, monte() is false and raison() says why, for QSKIP. horsDePortee()
// tells a machine that cannot (no root, no loop device or FUSE in its kernel) from a fault of the
// test's own (a tool missing that scripts/setup installs).
//
//   SupportReduit cle(256 * 1024);
//   if (!cle.monte())
//       QSKIP(qPrintable(cle.raison()));
//   QVERIFY(cle.remplir(8 * 1024));
class SupportReduit {
public:
    explicit SupportReduit(qint64 taille, SystemeFichiers systeme = SystemeFichiers::Tmpfs) {
        if (!m_point.isValid() || !m_image.isValid()) {
            m_raison = QStringLiteral("no temporary folder to mount a medium on");
            return;
        }
        if (::geteuid() != 0) {
            m_horsDePortee = true;
            m_raison = QStringLiteral("a medium of its own cannot be mounted here: mounting takes root");
            return;
        }
        switch (systeme) {
        case SystemeFichiers::Tmpfs:
            monterTmpfs(taille);
            break;
        case SystemeFichiers::Ext4:
            monterImage(taille, QStringLiteral("/dev/loop-control"), QStringLiteral("mkfs.ext4"),
                        {QStringLiteral("-q"), QStringLiteral("-F")}, QStringLiteral("mount"),
                        {QStringLiteral("-o"), QStringLiteral("loop")});
            break;
        // Clusters of 32 KB, as on a key of a few GB: fusefat does not always grow a folder whose
        // names were renamed, and a cluster holds the folder of a test.
        case SystemeFichiers::Fat:
            monterImage(taille, QStringLiteral("/dev/fuse"), QStringLiteral("mkfs.fat"),
                        {QStringLiteral("-s"), QStringLiteral("64")}, QStringLiteral("fusefat"),
                        {QStringLiteral("-o"), QStringLiteral("rw+")});
            break;
        }
    }
    ~SupportReduit() {
        // Detached: a file a failed test left open does not keep it mounted.
        for (; m_montages > 0; --m_montages)
            ::umount2(point().constData(), MNT_DETACH);
    }
    SupportReduit(const SupportReduit&) = delete;
    SupportReduit& operator=(const SupportReduit&) = delete;

    bool monte() const { return m_monte; }
    bool horsDePortee() const { return m_horsDePortee; }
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

    void monterTmpfs(qint64 taille) {
        const QByteArray options = "size=" + QByteArray::number(taille) + ",mode=0755";
        m_monte =
            ::mount("tmpfs", point().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
        if (m_monte)
            m_montages = 1;
        else
            m_raison = QStringLiteral("a small tmpfs cannot be mounted here (%1)")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }

    // An image of the size asked, made by its tool, then mounted by the other on the point; the
    // device the kernel needs for it (loop, FUSE) missing, the machine cannot.
    void monterImage(qint64 taille, const QString& peripherique, const QString& format,
                     QStringList optionsFormat, const QString& montage, QStringList optionsMontage) {
        if (!QFile::exists(peripherique)) {
            m_horsDePortee = true;
            m_raison = QStringLiteral("this machine's kernel offers no %1").arg(peripherique);
            return;
        }
        const QString image = m_image.filePath(QStringLiteral("image"));
        QFile fichier(image);
        if (!fichier.open(QIODevice::WriteOnly) || !fichier.resize(taille)) {
            m_raison = QStringLiteral("the image of the medium cannot be made");
            return;
        }
        fichier.close();
        const auto lancer = [this](const QString& programme, const QStringList& arguments) {
            QProcess outil;
            outil.setProcessChannelMode(QProcess::MergedChannels);
            outil.start(programme, arguments);
            if (outil.waitForFinished(60000) && outil.exitStatus() == QProcess::NormalExit &&
                outil.exitCode() == 0)
                return true;
            m_raison = QStringLiteral("%1 failed (scripts/setup installs it): %2")
                           .arg(programme, QString::fromLocal8Bit(outil.readAll()) + outil.errorString());
            return false;
        };
        if (!lancer(format, optionsFormat << image) ||
            !lancer(montage, optionsMontage << image << QFile::decodeName(point())))
            return;
        m_monte = true;
        m_montages = 1;
    }

    QTemporaryDir m_point;
    QTemporaryDir m_image; // where the image of an ext4 or FAT medium lies
    bool m_monte = false;
    bool m_horsDePortee = false;
    int m_montages = 0; // the tmpfs, and the read-only bind over it
    QString m_raison;
};
