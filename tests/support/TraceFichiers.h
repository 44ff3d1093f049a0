#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The calls that put a saved file in place and sync it, as this process makes them while the
// trace runs: strace attached to the test itself, descriptors shown with their paths. It shows
// what a power cut would find on the disk, which no read-back of the file can.
//
//   TraceFichiers trace;
//   QVERIFY2(trace.demarrer(), qPrintable(trace.erreur()));
//   enregistrerFichierAtomique(chemin, octets);
//   QVERIFY(dossierSynchroniseApres(trace.arreter(), chemin));
class TraceFichiers {
public:
    ~TraceFichiers() { arreter(); }

    bool demarrer() {
        return lancer({"-y", "-e", "trace=rename,renameat,renameat2,link,linkat,fsync,fdatasync"});
    }

    // Instead of tracing, makes the calls named (strace's names, "," between them) fail with EIO
    // until the trace stops: a disk that refuses a rename or cannot sync a folder, which a test run
    // as root cannot get from file permissions. With a path, only the calls on that path fail (a
    // file descriptor's path counts, a rename's destination does not); from the call numbered
    // depuis on (1 for the first), the earlier ones left to succeed.
    bool demarrerEnPanne(const QString& appels, const QString& chemin = QString(), int depuis = 1) {
        QString panne = "inject=" + appels + ":error=EIO";
        if (depuis > 1)
            panne += QStringLiteral(":when=%1+").arg(depuis);
        QStringList arguments{"-e", "trace=" + appels, "-e", panne};
        if (!chemin.isEmpty())
            arguments << "-P" << chemin;
        return lancer(arguments);
    }

    // Instead of tracing, cuts the first call named on that path short with EINTR, as a signal
    // arriving meanwhile would; the calls after it are made.
    bool demarrerInterrompu(const QString& appels, const QString& chemin) {
        return lancer(
            {"-e", "trace=" + appels, "-e", "inject=" + appels + ":error=EINTR:when=1", "-P", chemin});
    }

    // Instead of tracing, holds each of the calls named (strace's names) on that path for so many
    // microseconds before it is made, until the trace stops: time for another program to act
    // between two steps of this one.
    bool demarrerRalenti(const QString& appels, const QString& chemin, int microsecondes) {
        return lancer({"-e", "trace=" + appels, "-e",
                       "inject=" + appels + ":delay_enter=" + QString::number(microsecondes), "-P", chemin});
    }

    QString erreur() const { return m_erreur; }

    // Stops the trace (strace lets the process go) and gives the calls in their order.
    QStringList arreter() {
        if (m_strace.state() == QProcess::NotRunning)
            return {};
        m_strace.terminate();
        m_strace.waitForFinished(10000);
        QFile appels(m_dossier.filePath("appels"));
        if (!appels.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(appels.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    bool lancer(QStringList arguments) {
        arguments << "-o" << m_dossier.filePath("appels") << "-p"
                  << QString::number(QCoreApplication::applicationPid());
        m_strace.setProgram(QStringLiteral("strace"));
        m_strace.setArguments(arguments);
        m_strace.setReadChannel(QProcess::StandardError);
        m_strace.start();
        if (!m_strace.waitForStarted(10000)) {
            m_erreur = QStringLiteral("strace does not start (is it installed?)");
            return false;
        }
        // strace says on its error output when it holds the process.
        QByteArray dit;
        while (!dit.contains("attached") && m_strace.waitForReadyRead(10000))
            dit += m_strace.readAll();
        if (!dit.contains("attached")) {
            m_erreur = QStringLiteral("strace cannot attach to the test: ") + QString::fromLocal8Bit(dit);
            return false;
        }
        return true;
    }

    QTemporaryDir m_dossier;
    QProcess m_strace;
    QString m_erreur;
};

// A path as strace writes it: bytes outside ASCII in octal, quotes and backslashes escaped.
inline QString commeStrace(const QString& chemin) {
    QString ecrit;
    for (const char c : chemin.toUtf8()) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet >= 0x80)
            ecrit += QStringLiteral("\\%1").arg(octet, 3, 8, QLatin1Char('0'));
        else if (c == '"' || c == '\\')
            ecrit += QStringLiteral("\\") + QLatin1Char(c);
        else
            ecrit += QLatin1Char(c);
    }
    return ecrit;
}

// True when the last call that gave the file its name (a link or a rename onto it) succeeded and
// a sync of its folder came after it.
inline bool dossierSynchroniseApres(const QStringList& appels, const QString& fichier) {
    const QFileInfo info(fichier);
    const QString nom = QLatin1Char('"') + commeStrace(info.canonicalFilePath()) + QStringLiteral("\"");
    const QString dossier = QLatin1Char('<') + commeStrace(info.canonicalPath()) + QStringLiteral(">)");
    qsizetype miseEnPlace = -1;
    for (qsizetype i = 0; i < appels.size(); ++i)
        if ((appels[i].contains(QLatin1String("rename")) || appels[i].contains(QLatin1String("link"))) &&
            appels[i].contains(nom) && appels[i].endsWith(QLatin1String("= 0")))
            miseEnPlace = i;
    if (miseEnPlace < 0)
        return false;
    for (qsizetype i = miseEnPlace + 1; i < appels.size(); ++i)
        if (appels[i].contains(QLatin1String("sync(")) && appels[i].contains(dossier) &&
            appels[i].endsWith(QLatin1String("= 0")))
            return true;
    return false;
}
