#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

// The stand-in for the federation's web server (serveur/federation.py), started on 127.0.0.1 and
// stopped with this object (Python starts slowly: a test program keeps one and calls oublier()
// before each test). While it runs, the program's web-server setting points at it and the stall
// time-out is short. Its fixtures live in serveur/fixtures; the test reads what the server
// received with journal().
class ServeurFederation {
public:
    static constexpr const char* routeInitialisation = "/mobile/pxml/xml_initialisation.php";

    ServeurFederation() {
        m_processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_processus.start(QStringLiteral("python3"),
                          {QStringLiteral(VOREN_SOURCE_DIR "/tests/exchange/serveur/federation.py")});
        m_port = lireReponse().value(QStringLiteral("port")).toInt();
        if (m_port == 0)
            QTest::qFail("the stand-in server did not start", __FILE__, __LINE__);
        pointerLeProgramme();
    }

    ~ServeurFederation() {
        qunsetenv("VOREN_FEDERATION_SERVEURWEB");
        qunsetenv("VOREN_RESEAU_DELAISILENCE");
        m_processus.closeWriteChannel();
        if (!m_processus.waitForFinished(5000))
            m_processus.kill();
        m_processus.waitForFinished(5000);
    }

    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    // A fresh start: no request recorded, no fixture chosen, no fault, no serie or cookie known; the
    // program's settings point at this server again.
    void oublier() {
        commande({{"commande", "oublier"}});
        pointerLeProgramme();
    }

    // Answers the route from serveur/fixtures/<fichier>.
    void fixture(const QString& route, const QString& fichier) {
        commande({{"commande", "fixture"}, {"route", route}, {"fichier", fichier}});
    }
    // A fault of the route: "statut" (with {"statut", 500}), "non_xml", "tronquee", "fermee",
    // "attente" (with {"secondes", 3}), "sans_fin", "aucune".
    void panne(const QString& route, const QString& genre, const QJsonObject& reglages = {}) {
        QJsonObject ordre = reglages;
        ordre.insert(QStringLiteral("commande"), QStringLiteral("panne"));
        ordre.insert(QStringLiteral("route"), route);
        ordre.insert(QStringLiteral("panne"), genre);
        commande(ordre);
    }
    // Every request received since the start, in order (see serveur/federation.py).
    QJsonArray journal() {
        return commande({{"commande", "journal"}}).value(QStringLiteral("journal")).toArray();
    }

    QJsonObject commande(const QJsonObject& ordre) {
        m_processus.write(QJsonDocument(ordre).toJson(QJsonDocument::Compact) + '\n');
        const QJsonObject reponse = lireReponse();
        if (reponse.contains(QStringLiteral("erreur")))
            QTest::qFail(qPrintable(reponse.value(QStringLiteral("erreur")).toString()), __FILE__, __LINE__);
        return reponse;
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
    }

    static QString paire(const QJsonObject& requete, const char* liste, const QString& nom) {
        for (const QJsonValue& p : requete.value(QLatin1String(liste)).toArray()) {
            if (p.toArray().at(0).toString().compare(nom, Qt::CaseInsensitive) == 0)
                return p.toArray().at(1).toString();
        }
        return QString();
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
