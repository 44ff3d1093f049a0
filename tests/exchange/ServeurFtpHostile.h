#pragma once

#include "ServeurPythonDeTest.h"

// The hostile stand-in FTP server (serveur/ftp_hostile.py): a few lines of FTP that misbehave as
// told, started on 127.0.0.1 and stopped with this object.
class ServeurFtpHostile : public ServeurPythonDeTest {
public:
    ServeurFtpHostile() : ServeurPythonDeTest("ftp_hostile.py", "the hostile FTP stand-in did not start") {}
    // Points the program's FTP setting at this server, with that fault. debit: the bytes it reads a
    // second (0: as they come); octets: where "arret_lecture" and "reinitialisation" stop, what
    // "relais" passes on; the others (see serveur/ftp_hostile.py) given as they are.
    void pointerLeProgramme(const QString& panne, int debit = 0, int octets = -1, QJsonObject autres = {}) {
        autres.insert(QStringLiteral("commande"), QStringLiteral("panne"));
        autres.insert(QStringLiteral("panne"), panne);
        autres.insert(QStringLiteral("debit"), debit);
        autres.insert(QStringLiteral("octets"), octets);
        commande(autres);
        qputenv("VOREN_FEDERATION_SERVEURFTP", QByteArray("127.0.0.1:") + QByteArray::number(port()));
    }
    // {"octets", "port", "fin_lecture", "lus", "fin", "quit"} (see serveur/ftp_hostile.py).
    QJsonObject recu() { return commande({{"commande", "recu"}}); }
    // The port of the last passive reply.
    int portDonnees() { return recu().value(QStringLiteral("port")).toInt(); }
};

// The three time-outs of the settings, in seconds, back to their defaults at the end of the scope.
class DelaisDeTest {
public:
    DelaisDeTest(int connexion, int silence, int total) {
        qputenv("VOREN_RESEAU_DELAICONNEXION", QByteArray::number(connexion));
        qputenv("VOREN_RESEAU_DELAISILENCE", QByteArray::number(silence));
        qputenv("VOREN_RESEAU_DELAITOTAL", QByteArray::number(total));
    }
    ~DelaisDeTest() {
        qunsetenv("VOREN_RESEAU_DELAICONNEXION");
        qunsetenv("VOREN_RESEAU_DELAISILENCE");
        qunsetenv("VOREN_RESEAU_DELAITOTAL");
    }
    DelaisDeTest(const DelaisDeTest&) = delete;
    DelaisDeTest& operator=(const DelaisDeTest&) = delete;
};
