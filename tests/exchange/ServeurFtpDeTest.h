#pragma once

#include "ServeurPythonDeTest.h"
#include "support/LireFichier.h"

#include <QFile>
#include <QJsonArray>
#include <QTcpServer>

// The stand-in for the federation's FTP server (serveur/ftp_federation.py, Debian's pyftpdlib),
// started on 127.0.0.1 and stopped with this object; a test program keeps one and calls oublier()
// before each test. While it runs, the program's FTP setting points at it.
class ServeurFtpDeTest : public ServeurPythonDeTest {
public:
    ServeurFtpDeTest() : ServeurPythonDeTest("ftp_federation.py", "the stand-in FTP server did not start") {
        pointerLeProgramme();
    }

    ~ServeurFtpDeTest() {
        qunsetenv("VOREN_FEDERATION_SERVEURFTP");
        qunsetenv("VOREN_RESEAU_DELAITOTAL");
    }

    // No file received, no fault; the setting points at this server again, with the default overall
    // deadline.
    void oublier() {
        commande({{"commande", "oublier"}});
        pointerLeProgramme();
    }
    // "login", "stor", "quota", "lent" or "coupure" (with the bytes a second or before the cut), "aucune".
    void panne(const QString& genre, int octets = 0) {
        commande({{"commande", "panne"}, {"panne", genre}, {"octets", octets}});
    }
    // Every STOR refused with that reply ("553 ...").
    void refuser(const QString& reponse) {
        commande({{"commande", "panne"}, {"panne", "refus"}, {"reponse", reponse}});
    }
    // {"dossier", "recus", "incomplets", "passif", "actif"} (see serveur/ftp_federation.py).
    QJsonObject recus() { return commande({{"commande", "recus"}}); }
    QByteArray fichierRecu(const QString& nom) {
        return lireFichier(recus().value(QStringLiteral("dossier")).toString() + QLatin1Char('/') + nom);
    }

    // Points the setting at a port of this machine where nothing listens.
    static quint16 pointerSurAucunServeur() {
        QTcpServer libre;
        libre.listen(QHostAddress::LocalHost);
        const quint16 port = libre.serverPort();
        libre.close();
        qputenv("VOREN_FEDERATION_SERVEURFTP", QByteArray("127.0.0.1:") + QByteArray::number(port));
        return port;
    }

    // Points the setting at a server of this machine that takes the connection and never greets
    // (the system takes it for the listening socket, which nothing reads), for as long as muet listens.
    static void pointerSurUnServeurMuet(QTcpServer& muet) {
        QVERIFY(muet.listen(QHostAddress::LocalHost));
        qputenv("VOREN_FEDERATION_SERVEURFTP",
                QByteArray("127.0.0.1:") + QByteArray::number(muet.serverPort()));
    }

private:
    void pointerLeProgramme() {
        qputenv("VOREN_FEDERATION_SERVEURFTP", QByteArray("127.0.0.1:") + QByteArray::number(port()));
        qunsetenv("VOREN_RESEAU_DELAITOTAL");
    }
};
