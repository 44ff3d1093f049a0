#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <thread>

// Waits, on a thread of its own, until the file at chemin is another one than when it was made (a
// save has renamed its new file into place), then renames the file remplacant over it, as another
// program would right after that rename. Held long enough by a slowed call (TraceFichiers), it acts
// between two steps of the save.
class RemplacementApresRenommage {
public:
    RemplacementApresRenommage(const QString& chemin, const QString& remplacant)
        : m_cible(QFile::encodeName(chemin)), m_remplacant(QFile::encodeName(remplacant)) {
        struct stat avant {};
        const bool existait = ::stat(m_cible.constData(), &avant) == 0;
        m_fil = std::thread([this, existait, avant] {
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (std::chrono::steady_clock::now() < limite) {
                struct stat maintenant {};
                if (::stat(m_cible.constData(), &maintenant) == 0 &&
                    (!existait || maintenant.st_ino != avant.st_ino)) {
                    m_fait = std::rename(m_remplacant.constData(), m_cible.constData()) == 0;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    RemplacementApresRenommage(const RemplacementApresRenommage&) = delete;
    RemplacementApresRenommage& operator=(const RemplacementApresRenommage&) = delete;
    ~RemplacementApresRenommage() { fait(); }

    // True once the file was replaced.
    bool fait() {
        if (m_fil.joinable())
            m_fil.join();
        return m_fait;
    }

private:
    QByteArray m_cible;
    QByteArray m_remplacant;
    bool m_fait = false;
    std::thread m_fil;
};
