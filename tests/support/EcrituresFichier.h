#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

// The times a file of a folder is written from now on: each arrival under its name, whether it is
// written in place, created or renamed over by an atomic save.
class EcrituresFichier {
public:
    explicit EcrituresFichier(const QString& chemin)
        : m_nom(QFileInfo(chemin).fileName().toLocal8Bit()), m_fd(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(chemin).absolutePath()).constData(),
                          IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE);
    }
    ~EcrituresFichier() { ::close(m_fd); }
    EcrituresFichier(const EcrituresFichier&) = delete;
    EcrituresFichier& operator=(const EcrituresFichier&) = delete;

    int nombre() {
        alignas(inotify_event) char tampon[8192];
        ssize_t lus;
        while ((lus = read(m_fd, tampon, sizeof tampon)) > 0)
            for (ssize_t i = 0; i < lus;) {
                const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
                if (e->len > 0 && QByteArray(e->name) == m_nom && (e->mask & (IN_MOVED_TO | IN_CLOSE_WRITE)))
                    ++m_ecritures;
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        return m_ecritures;
    }

private:
    QByteArray m_nom;
    int m_fd;
    int m_ecritures = 0;
};
