#include "ServeurFederation.h"
#include "exchange/ClientHttp.h"
#include "exchange/ServiceWeb.h"
#include "platform/Horloge.h"
#include "platform/Reseau.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"
#include "support/LireFichier.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

namespace {

const QString routeInitialisation = QString::fromLatin1(ServeurFederation::routeInitialisation);
const QDateTime instantFixe(QDate(2024, 3, 15), QTime(9, 30, 5, 123), Qt::LocalTime);

QByteArray fixtureServeur(const QString& nom) {
    return lireFichier(QStringLiteral(VOREN_SOURCE_DIR "/tests/exchange/serveur/fixtures/") + nom);
}

// What every request of the client carries.
void verifierEntetes(const QJsonObject& requete) {
    QCOMPARE(ServeurFederation::entete(requete, QStringLiteral("User-Agent")),
             QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    QCOMPARE(ServeurFederation::entete(requete, QStringLiteral("Accept")), QStringLiteral("text/html, */*"));
    QCOMPARE(ServeurFederation::entete(requete, QStringLiteral("Content-Type")),
             QStringLiteral("application/x-www-form-urlencoded"));
}

} // namespace

class TestServiceWeb : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFederation> m_serveur;
    DossierProgrammeTemporaire* m_dossier = nullptr;

private Q_SLOTS:
    void initTestCase() { m_serveur = std::make_unique<ServeurFederation>(); }
    void cleanupTestCase() { m_serveur.reset(); }

    void init() {
        m_serveur->oublier();
        m_dossier = new DossierProgrammeTemporaire;
        oublierSessionWeb();
        fixerHorloge([] { return instantFixe; });
    }

    void cleanup() {
        fixerHorloge({});
        fixerSondeReseau({});
        delete m_dossier;
    }

    void initialisationSignedAndAccepted() {
        ServeurFederation& serveur = *m_serveur;
        DialoguesScriptes script;
        QVERIFY(requeteInitialisation());
        const QString serie = serieSession();
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]{15}$")).match(serie).hasMatch());

        const QJsonArray journal = serveur.journal();
        QCOMPARE(journal.size(), 1);
        const QJsonObject requete = journal.at(0).toObject();
        QCOMPARE(requete.value("methode").toString(), QStringLiteral("GET"));
        QCOMPARE(requete.value("chemin").toString(), routeInitialisation);
        const typeSignature signature = signatureRequete(instantFixe, QStringLiteral("QoMuW7TRk3"));
        QCOMPARE(signature.tm, QStringLiteral("20240315093005123"));
        QCOMPARE(requete.value("requete").toString(),
                 QStringLiteral("serie=%1&tm=%2&tmc=%3&id=KQ774").arg(serie, signature.tm, signature.tmc));
        QCOMPARE(requete.value("signature").toString(), QStringLiteral("ok"));
        verifierEntetes(requete);
    }

    void initialisationVerdicts_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("acceptee");
        QTest::newRow("1") << "initialisation_acceptee.xml" << true;
        QTest::newRow("1, 1, 0: the last child decides") << "initialisation_1_1_0.xml" << false;
        QTest::newRow("0, 0, 1: the last child decides") << "initialisation_0_0_1.xml" << true;
        QTest::newRow("no child") << "initialisation_sans_enfant.xml" << false;
        QTest::newRow("no appli") << "initialisation_sans_appli.xml" << false;
        QTest::newRow("refused") << "initialisation_refusee.xml" << false;
    }

    void initialisationVerdicts() {
        QFETCH(QString, fixture);
        QFETCH(bool, acceptee);
        ServeurFederation& serveur = *m_serveur;
        serveur.fixture(routeInitialisation, fixture);
        DialoguesScriptes script; // no box: the caller says why it stops
        QCOMPARE(requeteInitialisation(), acceptee);
        QCOMPARE(serieSession().size(), acceptee ? 15 : 0);
    }

    // A failed request shows exactly one box, with the transport's own message, and the serie is
    // cleared; an answer that is not XML shows none.
    void initialisationFailures_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<QJsonObject>("reglages");
        QTest::addColumn<QString>("boite");
        QTest::newRow("HTTP 500") << "statut" << QJsonObject{{"statut", 500}}
                                  << "^Erreur Indy : 500 Internal Server Error$";
        QTest::newRow("HTTP 403") << "statut" << QJsonObject{{"statut", 403}}
                                  << "^Erreur Indy : 403 Forbidden$";
        QTest::newRow("truncated body") << "tronquee" << QJsonObject{}
                                        << "^Erreur Indy : la réponse du serveur a été coupée avant sa fin$";
        QTest::newRow("closed at once")
            << "fermee" << QJsonObject{} << "^Erreur Indy : le serveur a fermé la connexion sans répondre$";
        // Silent far past the client's one-second limit: libcurl averages the speed over several
        // seconds, the request's own bytes included, so it gives up some five seconds in (seven on a
        // loaded machine), but well before the server would answer ("renonceAvant", in seconds, is
        // the test's bound: half the server's silence).
        QTest::newRow("stall past the time-out")
            << "attente" << QJsonObject{{"secondes", 30}, {"renonceAvant", 15}}
            << "^Erreur Indy : le serveur n'a rien envoyé pendant 1 seconde$";
        QTest::newRow("answer without end")
            << "sans_fin" << QJsonObject{} << "^Autre type d'erreur : la réponse du serveur dépasse 64 Mo$";
        QTest::newRow("not XML") << "non_xml" << QJsonObject{} << "";
    }

    void initialisationFailures() {
        QFETCH(QString, panne);
        QFETCH(QJsonObject, reglages);
        QFETCH(QString, boite);
        ServeurFederation& serveur = *m_serveur;
        serveur.panne(routeInitialisation, panne, reglages);
        DialoguesScriptes script;
        QElapsedTimer duree;
        duree.start();
        QVERIFY(!requeteInitialisation());
        if (reglages.contains("renonceAvant"))
            QVERIFY2(duree.elapsed() < reglages.value("renonceAvant").toInt() * 1000,
                     qPrintable(QString::number(duree.elapsed())));
        QCOMPARE(serieSession(), QString());
        const QStringList vus = script.messagesVus();
        script.reinitialiser();
        if (boite.isEmpty()) {
            QCOMPARE(vus, QStringList());
        } else {
            QCOMPARE(vus.size(), 1);
            QVERIFY2(QRegularExpression(boite).match(vus.at(0)).hasMatch(), qPrintable(vus.at(0)));
        }
    }

    // A server out of reach is said in French, with the prefix of a transport failure, in one box.
    // Every case is a real failure on this machine: a closed port, a name that cannot resolve, a
    // port that never answers the connection, plain HTTP where a secure connection is asked.
    void serverOutOfReach_data() {
        QTest::addColumn<QString>("port");    // "closed", "deaf", "mute" or "stand-in": whose port %1 is
        QTest::addColumn<QString>("adresse"); // the server setting
        QTest::addColumn<QString>("boite");
        QTest::newRow("refused") << "closed"
                                 << "http://127.0.0.1:%1"
                                 << "^Erreur Indy : le serveur 127\\.0\\.0\\.1 refuse la connexion sur le "
                                    "port \\d+$";
        QTest::newRow("unknown name")
            << ""
            << "http://serveur-federation.invalid"
            << "^Erreur Indy : le nom du serveur serveur-federation\\.invalid est introuvable$";
        QTest::newRow("no answer to the connection")
            << "deaf"
            << "http://127.0.0.1:%1"
            << "^Erreur Indy : le serveur 127\\.0\\.0\\.1 n'a pas pu être joint en 1 seconde$";
        // The connection taken, the secure handshake never answered: still the connection's time-out.
        QTest::newRow("secure handshake unanswered")
            << "mute"
            << "https://127.0.0.1:%1"
            << "^Erreur Indy : le serveur 127\\.0\\.0\\.1 n'a pas pu être joint en 1 seconde$";
        QTest::newRow("secure connection")
            << "stand-in"
            << "https://127.0.0.1:%1"
            << "^Erreur Indy : la connexion sécurisée avec le serveur 127\\.0\\.0\\.1 a échoué$";
    }

    void serverOutOfReach() {
        QFETCH(QString, port);
        QFETCH(QString, adresse);
        QFETCH(QString, boite);
        QTcpServer muet;
        if (port == QLatin1String("closed")) {
            ServeurFederation arrete;
            adresse = adresse.arg(QUrl(arrete.adresse()).port());
        } else if (port == QLatin1String("deaf")) {
            adresse = adresse.arg(m_serveur->portSourd());
        } else if (port == QLatin1String("mute")) {
            // Taken by the system for the listening socket, which nothing reads.
            QVERIFY(muet.listen(QHostAddress::LocalHost));
            adresse = adresse.arg(muet.serverPort());
        } else if (port == QLatin1String("stand-in")) {
            adresse = adresse.arg(QUrl(m_serveur->adresse()).port());
        }
        qputenv("VOREN_FEDERATION_SERVEURWEB", adresse.toUtf8());
        // The connection's time-out runs until the secure handshake is done: against the live
        // stand-in, whose refusal of the handshake comes at once, a loaded machine must not turn
        // it into a time-out.
        qputenv("VOREN_RESEAU_DELAICONNEXION", port == QLatin1String("stand-in") ? "5" : "1");
        const auto remettre = qScopeGuard([] { qunsetenv("VOREN_RESEAU_DELAICONNEXION"); });
        DialoguesScriptes script;
        QElapsedTimer duree;
        duree.start();
        QVERIFY(!requeteInitialisation());
        QVERIFY2(duree.elapsed() < 6000, qPrintable(QString::number(duree.elapsed())));
        const QStringList vus = script.messagesVus();
        script.reinitialiser();
        QCOMPARE(vus.size(), 1);
        QVERIFY2(QRegularExpression(boite).match(vus.at(0)).hasMatch(), qPrintable(vus.at(0)));
        QCOMPARE(serieSession(), QString());
    }

    // The address setting is checked before anything is sent.
    void addressSetting_data() {
        QTest::addColumn<QString>("reglage");
        QTest::addColumn<QString>("debut");
        QTest::newRow("not set") << ""
                                 << "L'adresse du serveur web de la fédération n'est pas réglée.";
        QTest::newRow("not HTTP")
            << "ftp://serveur"
            << "L'adresse du serveur web de la fédération \"ftp://serveur\" n'est pas valable.";
        QTest::newRow("with a path")
            << "http://serveur/mobile"
            << "L'adresse du serveur web de la fédération \"http://serveur/mobile\" n'est pas valable.";
        QTest::newRow("no host")
            << "http://"
            << "L'adresse du serveur web de la fédération \"http://\" n'est pas valable.";
    }

    void addressSetting() {
        QFETCH(QString, reglage);
        QFETCH(QString, debut);
        ServeurFederation& serveur = *m_serveur;
        qputenv("VOREN_FEDERATION_SERVEURWEB", reglage.toUtf8());
        DialoguesScriptes script;
        script.attendreMessage(debut +
                               QStringLiteral("\rIndiquez l'adresse du serveur web de la fédération (par "
                                              "exemple http://serveur:80) au réglage "
                                              "\"federation/serveurWeb\" du fichier "
                                              "VORENini/VorenReglages.ini.\rAbandon"));
        QVERIFY(!requeteInitialisation());
        QCOMPARE(serieSession(), QString());
        QCOMPARE(serveur.journal().size(), 0);
    }

    // The address may end with "/" and carry a port; it is the settings file's when no variable is set.
    void addressFromSettingsFile() {
        ServeurFederation& serveur = *m_serveur;
        qunsetenv("VOREN_FEDERATION_SERVEURWEB");
        QDir().mkpath(m_dossier->chemin(QStringLiteral("VORENini")));
        QFile ini(m_dossier->chemin(QStringLiteral("VORENini/VorenReglages.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[federation]\nserveurWeb=" + serveur.adresse().toUtf8() + "/\n");
        ini.close();
        DialoguesScriptes script;
        QVERIFY(requeteInitialisation());
        QCOMPARE(serveur.journal().at(0).toObject().value("chemin").toString(), routeInitialisation);
    }

    // The server's session cookie comes back with the next request.
    void cookieKept() {
        ServeurFederation& serveur = *m_serveur;
        DialoguesScriptes script;
        QVERIFY(requeteInitialisation());
        QVERIFY(requeteInitialisation());
        const QJsonArray journal = serveur.journal();
        const QString donne = journal.at(0).toObject().value("cookie_donne").toString();
        QVERIFY(!donne.isEmpty());
        QCOMPARE(journal.at(1).toObject().value("cookies").toObject().value("VORENSESSION").toString(),
                 donne);
    }

    void signedRequest() {
        ServeurFederation& serveur = *m_serveur;
        serveur.fixture(QStringLiteral("/mobile/pxml/xml_organisme.php"),
                        QStringLiteral("liste_organismes.xml"));
        DialoguesScriptes script;
        QVERIFY(requeteInitialisation());
        fixerHorloge([] { return instantFixe.addMSecs(1); });
        QCOMPARE(requeteServeur(QStringLiteral("xml_organisme"), QStringLiteral("&type=L&organisme=12")),
                 fixtureServeur(QStringLiteral("liste_organismes.xml")));

        const QJsonObject requete = serveur.journal().at(1).toObject();
        const typeSignature signature =
            signatureRequete(instantFixe.addMSecs(1), QStringLiteral("QoMuW7TRk3"));
        QCOMPARE(requete.value("requete").toString(),
                 QStringLiteral("serie=%1&tm=%2&tmc=%3&id=KQ774&type=L&organisme=12")
                     .arg(serieSession(), signature.tm, signature.tmc));
        QCOMPARE(requete.value("signature").toString(), QStringLiteral("ok"));
        verifierEntetes(requete);
    }

    void signedRequestFailureShowsOneBox() {
        DialoguesScriptes script;
        QVERIFY(requeteInitialisation());
        script.attendreMessage(QStringLiteral("Erreur Indy : 404 Not Found"));
        QCOMPARE(requeteServeur(QStringLiteral("xml_inconnu"), QString()), QByteArray());
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

    // Form fields go out form-url-encoded from their Windows-1252 bytes, in order.
    void postEncodesFields() {
        ServeurFederation& serveur = *m_serveur;
        const ReponseHttp reponse =
            clientHttp().post(serveur.adresse() + QStringLiteral("/formulaire/sans_route.php"),
                              {{QStringLiteral("nom"), QStringLiteral("Pé & co=+")},
                               {QStringLiteral("rmode"), QStringLiteral("XML")}});
        QVERIFY(reponse.echec);
        QCOMPARE(reponse.echec->message, QStringLiteral("404 Not Found"));

        const QJsonObject requete = serveur.journal().at(0).toObject();
        QCOMPARE(requete.value("methode").toString(), QStringLiteral("POST"));
        QCOMPARE(requete.value("corps").toString(), QStringLiteral("nom=P%E9+%26+co%3D%2B&rmode=XML"));
        QCOMPARE(requete.value("champs").toArray(),
                 (QJsonArray{QJsonArray{"nom", QStringLiteral("Pé & co=+")}, QJsonArray{"rmode", "XML"}}));
        verifierEntetes(requete);
    }

    // The windows keep repainting while a request waits for its answer.
    void eventsRunDuringRequest() {
        ServeurFederation& serveur = *m_serveur;
        serveur.panne(routeInitialisation, QStringLiteral("attente"), {{"secondes", 0.5}});
        bool minuterie = false;
        QTimer::singleShot(100, [&] { minuterie = true; });
        DialoguesScriptes script;
        QVERIFY(requeteInitialisation());
        QVERIFY(minuterie);
    }

    void connectionQuestion() {
        const QString question =
            QStringLiteral("Il semblerait que vous ne soyez pas connecté au réseau Internet.\r"
                           "ATTENTION : ceci n'est pas certain\rVoulez-vous continuer?");
        fixerSondeReseau([] { return false; });
        DialoguesScriptes script;
        script.attendreMessage(question, Reponse::Non);
        QVERIFY(!testerConnexionInternet());
        script.attendreMessage(question, Reponse::Non);
        QVERIFY(!testerConnexionInternet()); // a No asks again next time
        script.attendreMessage(question, Reponse::Oui);
        QVERIFY(testerConnexionInternet());
        QVERIFY(testerConnexionInternet()); // a Yes holds for the run
        oublierSessionWeb();
        script.attendreMessage(question, Reponse::Oui);
        QVERIFY(testerConnexionInternet());
    }

    void connectionFoundIsRemembered() {
        bool connecte = true;
        int sondages = 0;
        fixerSondeReseau([&] {
            ++sondages;
            return connecte;
        });
        DialoguesScriptes script;
        QVERIFY(testerConnexionInternet());
        connecte = false;
        QVERIFY(testerConnexionInternet());
        QCOMPARE(sondages, 1);
    }
};

QTEST_GUILESS_MAIN(TestServiceWeb)
#include "tst_serviceweb.moc"
