#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTest>

// The stand-in for the federation's FTP server (serveur/ftp_federation.py, Debian's pyftpdlib),
// started on 127.0.0.1 and stopped with this object; a test program keeps one and calls oublier()
// before each test. While it runs, the program's FTP setting points at it.
class ServeurFtpDeTest {
public:
    ServeurFtpDeTest() {
        m_processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_processus.start(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral(VOREN_SOURCE_DIR "/tests/exchange/serveur/ftp_federation.py")});
        m_port = lireReponse().value(QStringLiteral("port")).toInt();
        if (m_port == 0)
            QTest::qFail("the stand-in FTP server did not start", __FILE__, __LINE__);
        pointerLeProgramme();
    }

    ~ServeurFtpDeTest() {
        qunsetenv("VOREN_FEDERATION_SERVEURFTP");
        m_processus.closeWriteChannel();
        if (!m_processus.waitForFinished(5000))
            m_processus.kill();
        m_processus.waitForFinished(5000);
    }

    // No file received, no fault; the setting points at this server again.
    void oublier() {
        commande({{"commande", "oublier"}});
        pointerLeProgramme();
    }
    // "login", "stor", "lent" or "coupure" (with the bytes a second or before the cut), "aucune".
    void panne(const QString& genre, int octets = 0) {
        commande({{"commande", "panne"}, {"panne", genre}, {"octets", octets}});
    }
    // {"dossier", "recus", "incomplets", "passif", "actif"} (see serveur/ftp_federation.py).
    QJsonObject recus() { return commande({{"commande", "recus"}}); }
    QByteArray fichierRecu(const QString& nom) {
        QFile fichier(recus().value(QStringLiteral("dossier")).toString() + QLatin1Char('/') + nom);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    // Points the setting at a port of this machine where nothing listens.
    static void pointerSurAucunServeur() {
        QTcpServer libre;
        libre.listen(QHostAddress::LocalHost);
        const quint16 port = libre.serverPort();
        libre.close();
        qputenv("VOREN_FEDERATION_SERVEURFTP", QByteArray("127.0.0.1:") + QByteArray::number(port));
    }

private:
    void pointerLeProgramme() {
        qputenv("VOREN_FEDERATION_SERVEURFTP", QByteArray("127.0.0.1:") + QByteArray::number(m_port));
    }

    QJsonObject commande(const QJsonObject& ordre) {
        m_processus.write(QJsonDocument(ordre).toJson(QJsonDocument::Compact) + '\n');
        const QJsonObject reponse = lireReponse();
        if (reponse.contains(QStringLiteral("erreur")))
            QTest::qFail(qPrintable(reponse.value(QStringLiteral("erreur")).toString()), __FILE__, __LINE__);
        return reponse;
    }

    // A loaded machine running the whole suite at once can take many seconds to start Python.
    QJsonObject lireReponse() {
        while (!m_processus.canReadLine()) {
            if (!m_processus.waitForReadyRead(90000))
                return {};
        }
        return QJsonDocument::fromJson(m_processus.readLine()).object();
    }

    QProcess m_processus;
    int m_port = 0;
};
