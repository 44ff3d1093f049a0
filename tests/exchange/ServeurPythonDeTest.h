#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

// A stand-in server of tests/exchange/serveur, run by Debian's Python on 127.0.0.1 and stopped with
// this object: it answers each order written on its input (one JSON line) with one JSON line, and
// its first line gives its port.
class ServeurPythonDeTest {
public:
    ServeurPythonDeTest(const ServeurPythonDeTest&) = delete;
    ServeurPythonDeTest& operator=(const ServeurPythonDeTest&) = delete;

    // The server's answer to an order; an answer naming an error fails the test.
    QJsonObject commande(const QJsonObject& ordre) {
        m_processus.write(QJsonDocument(ordre).toJson(QJsonDocument::Compact) + '\n');
        const QJsonObject reponse = lireReponse();
        if (reponse.contains(QStringLiteral("erreur")))
            QTest::qFail(qPrintable(reponse.value(QStringLiteral("erreur")).toString()), __FILE__, __LINE__);
        return reponse;
    }

protected:
    // script: the server's file in tests/exchange/serveur; echec: the failure said when it gives no port.
    ServeurPythonDeTest(const char* script, const char* echec) {
        m_processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_processus.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(VOREN_SOURCE_DIR "/tests/exchange/serveur/") + QLatin1String(script)});
        m_port = lireReponse().value(QStringLiteral("port")).toInt();
        if (m_port == 0)
            QTest::qFail(echec, __FILE__, __LINE__);
    }

    ~ServeurPythonDeTest() {
        m_processus.closeWriteChannel();
        if (!m_processus.waitForFinished(5000))
            m_processus.kill();
        m_processus.waitForFinished(5000);
    }

    int port() const { return m_port; }

private:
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
