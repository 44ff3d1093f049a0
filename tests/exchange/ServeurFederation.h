#pragma once

#include "ServeurPythonDeTest.h"

#include <QJsonArray>

// The stand-in for the federation's web server (serveur/federation.py), started on 127.0.0.1 and
// stopped with this object (Python starts slowly: a test program keeps one and calls oublier()
// before each test). While it runs, the program's web-server setting points at it and the stall
// time-out is short. Its fixtures live in serveur/fixtures; the test reads what the server
// received with journal().
class ServeurFederation : public ServeurPythonDeTest {
public:
    static constexpr const char* routeInitialisation = "/mobile/pxml/xml_initialisation.php";

    ServeurFederation() : ServeurPythonDeTest("federation.py", "the stand-in server did not start") {
        pointerLeProgramme();
    }

    ~ServeurFederation() {
        qunsetenv("VOREN_FEDERATION_SERVEURWEB");
        qunsetenv("VOREN_RESEAU_DELAISILENCE");
        qunsetenv("VOREN_RESEAU_DELAITOTAL");
    }

    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    // A fresh start: no request recorded, no fixture chosen, no fault, no serie or cookie known; the
    // program's settings point at this server again, with the default overall deadline.
    void oublier() {
        commande({{"commande", "oublier"}});
        pointerLeProgramme();
    }

    // Answers the route from serveur/fixtures/<fichier>.
    void fixture(const QString& route, const QString& fichier) {
        commande({{"commande", "fixture"}, {"route", route}, {"fichier", fichier}});
    }
    // A fault of the route: "statut" (with {"statut", 500}), "non_xml", "tronquee", "fermee",
    // "attente" (with {"secondes", 3}), "sans_fin", "goutte" (a byte every 0.2 s, for {"secondes", s}
    // or for ever), "corps" (answers {"corps", text}, its characters as bytes), "aucune".
    void panne(const QString& route, const QString& genre, const QJsonObject& reglages = {}) {
        QJsonObject ordre = reglages;
        ordre.insert(QStringLiteral("commande"), QStringLiteral("panne"));
        ordre.insert(QStringLiteral("route"), route);
        ordre.insert(QStringLiteral("panne"), genre);
        commande(ordre);
    }
    // The licence page answers every club with that many generated licensees of club 08950012 (as
    // serveur/federation.py writes them); the answer's size in bytes.
    qint64 licenciesGeneres(int nombre) {
        return commande({{"commande", "licencies"}, {"nombre", nombre}})
            .value(QStringLiteral("octets"))
            .toInteger();
    }
    // A port of 127.0.0.1 that never takes a connection: the client's attempt goes unanswered.
    int portSourd() { return commande({{"commande", "sourd"}}).value(QStringLiteral("port")).toInt(); }
    // Every request received since the start, in order (see serveur/federation.py).
    QJsonArray journal() {
        return commande({{"commande", "journal"}}).value(QStringLiteral("journal")).toArray();
    }

    // The value of a header ("User-Agent") or of a query key of a recorded request.
    static QString entete(const QJsonObject& requete, const QString& nom) {
        return paire(requete, "entetes", nom);
    }
    static QString parametre(const QJsonObject& requete, const QString& nom) {
        return paire(requete, "parametres", nom);
    }

private:
    void pointerLeProgramme() {
        qputenv("VOREN_FEDERATION_SERVEURWEB", adresse().toUtf8());
        qputenv("VOREN_RESEAU_DELAISILENCE", "1");
        qunsetenv("VOREN_RESEAU_DELAITOTAL");
    }

    static QString paire(const QJsonObject& requete, const char* liste, const QString& nom) {
        for (const QJsonValue& p : requete.value(QLatin1String(liste)).toArray()) {
            if (p.toArray().at(0).toString().compare(nom, Qt::CaseInsensitive) == 0)
                return p.toArray().at(1).toString();
        }
        return QString();
    }
};
