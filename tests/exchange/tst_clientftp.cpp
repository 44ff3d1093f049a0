#include "ServeurFtpDeTest.h"
#include "ServeurFtpHostile.h"
#include "exchange/ClientFtp.h"
#include "exchange/ReglagesEchange.h"
#include <QTemporaryDir>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTcpServer>
#include <QTest>

#include <chrono>
#include <functional>

namespace {

using Issue = ResultatEnvoiFtp::Issue;

// Records what the client says and when (in milliseconds since the start), and the longest wait
// between two calls of poursuivre() (the window takes its events there); cancels once the count has
// passed `annulerApres`, after `annulerApresMs` milliseconds, or once `annulerSi` says so, recording
// when; calls `auDebut` when the data begins to flow.
class SuiviDeTest : public SuiviEnvoiFtp {
public:
    SuiviDeTest() { depuis.start(); }
    qint64 annulerApres = -1;
    qint64 annulerApresMs = -1;
    std::function<void()> auDebut;
    std::function<bool()> annulerSi;
    qint64 total = -1;
    QList<qint64> comptes;
    QList<qint64> instants; // of each count
    QElapsedTimer depuis;
    qint64 ecartMax = 0;
    qint64 annule = -1;       // when poursuivre() first said no
    qint64 confirmation = -1; // when the whole file was handed over
    qint64 rendu = -1;        // when deposer() returned

    bool poursuivre() override {
        const qint64 maintenant = depuis.elapsed();
        ecartMax = std::max(ecartMax, maintenant - m_dernierAppel);
        m_dernierAppel = maintenant;
        const bool suite = (annulerApresMs < 0 || maintenant <= annulerApresMs) &&
                           (annulerApres < 0 || comptes.isEmpty() || comptes.last() < annulerApres) &&
                           !(annulerSi && annulerSi());
        if (!suite && annule < 0)
            annule = maintenant;
        return suite;
    }
    void debut(qint64 t) override {
        total = t;
        if (auDebut)
            auDebut();
    }
    void progression(qint64 envoyes) override {
        comptes << envoyes;
        instants << depuis.elapsed();
    }
    void attenteConfirmation() override { confirmation = depuis.elapsed(); }

private:
    qint64 m_dernierAppel = 0;
};

QString fichierAleatoire(const QString& chemin, qsizetype taille) {
    QByteArray octets(taille, Qt::Uninitialized);
    QRandomGenerator generateur(28);
    for (char& c : octets)
        c = char(generateur.bounded(256));
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
    fichier.write(octets);
    return chemin;
}

// The upload by a client of its own, which ends with this call (its worker's farewell included);
// when deposer() returned is recorded in the follow.
ResultatEnvoiFtp deposer(const QString& chemin, SuiviDeTest& suivi) {
    QString raison;
    const std::optional<ServeurFtp> serveur = serveurFtp(&raison);
    if (!serveur)
        return {Issue::EchecConnexion, raison};
    ClientFtp client;
    const ResultatEnvoiFtp resultat =
        client.deposer(*serveur, utilisateurFtp(), motDePasseFtp(), chemin, suivi);
    suivi.rendu = suivi.depuis.elapsed();
    return resultat;
}

// The system's monotonic clock in milliseconds, the one the stand-in's times are read on.
qint64 horlogeSysteme() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

class TestClientFtp : public QObject {
    Q_OBJECT

    std::unique_ptr<ServeurFtpDeTest> m_serveur;
    QTemporaryDir m_dossier;

private Q_SLOTS:
    void initTestCase() { m_serveur = std::make_unique<ServeurFtpDeTest>(); }
    void cleanupTestCase() { m_serveur.reset(); }
    void init() { m_serveur->oublier(); }

    void reglages_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("hote");
        QTest::addColumn<int>("port");
        QTest::newRow("host alone") << " ftp.exemple.fr "
                                    << "ftp.exemple.fr" << 21;
        QTest::newRow("host and port") << "10.0.0.5:2121"
                                       << "10.0.0.5" << 2121;
        QTest::newRow("with the scheme") << "ftp://ftp.exemple.fr:21/"
                                         << "ftp.exemple.fr" << 21;
        QTest::newRow("not set") << ""
                                 << "" << 0;
        QTest::newRow("a path") << "ftp.exemple.fr/dossier"
                                << "" << 0;
        QTest::newRow("an account") << "ftp://moi:secret@ftp.exemple.fr"
                                    << "" << 0;
    }
    void reglages() {
        QFETCH(QString, texte);
        QFETCH(QString, hote);
        QFETCH(int, port);
        qputenv("VOREN_FEDERATION_SERVEURFTP", texte.toUtf8());
        QString raison;
        const std::optional<ServeurFtp> serveur = serveurFtp(&raison);
        QCOMPARE(serveur ? serveur->hote : QString(), hote);
        QCOMPARE(serveur ? serveur->port : 0, port);
        if (!serveur)
            QVERIFY2(raison.contains(QStringLiteral("\"federation/serveurFtp\"")), qPrintable(raison));
        QCOMPARE(utilisateurFtp(), QStringLiteral("kzw-pastorela"));
        QCOMPARE(motDePasseFtp(), QStringLiteral("kzw-pastorela"));
    }

    // Passive mode, the file under its own name, byte for byte, the counts growing to the size.
    void envoi() {
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), 300000);
        SuiviDeTest suivi;
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        QCOMPARE(resultat.issue, Issue::Envoye);
        const QJsonObject recus = m_serveur->recus();
        QCOMPARE(recus.value("recus").toArray(), QJsonArray{"815_CTRL.pdf"});
        QVERIFY(recus.value("passif").toBool());
        QVERIFY(!recus.value("actif").toBool());
        QFile local(chemin);
        QVERIFY(local.open(QIODevice::ReadOnly));
        QCOMPARE(m_serveur->fichierRecu("815_CTRL.pdf"), local.readAll());
        QCOMPARE(suivi.total, 300000);
        QVERIFY(std::is_sorted(suivi.comptes.begin(), suivi.comptes.end()));
    }

    // Each fault: its outcome and message, no file kept by the server.
    void pannes_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("commence");
        QTest::addColumn<QString>("refus"); // the server's reply as the result gives it
        QTest::newRow("login refused")
            << "login" << int(Issue::EchecConnexion)
            << "La connexion au serveur FTP de la fédération a échoué : nom d'utilisateur ou mot de "
               "passe refusé."
            << false << "";
        QTest::newRow("no server")
            << "absent" << int(Issue::EchecConnexion)
            << "La connexion au serveur FTP de la fédération a échoué : le serveur 127.0.0.1 refuse la "
               "connexion sur le port %1."
            << false << "";
        QTest::newRow("STOR refused")
            << "stor" << int(Issue::EchecTransfert) << "" << false << QStringLiteral("553 Stockage refusé.");
        QTest::newRow("over the quota")
            << "quota" << int(Issue::EchecTransfert) << "" << false << QStringLiteral("552 quota dépassé");
        QTest::newRow("closed mid-transfer") << "coupure" << int(Issue::EchecTransfert) << "" << true << "";
    }
    void pannes() {
        QFETCH(QString, panne);
        QFETCH(int, issue);
        QFETCH(QString, message);
        QFETCH(bool, commence);
        QFETCH(QString, refus);
        if (panne == QLatin1String("absent"))
            message = message.arg(ServeurFtpDeTest::pointerSurAucunServeur());
        else
            m_serveur->panne(panne, 50000);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), 2000000);
        SuiviDeTest suivi;
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        QCOMPARE(int(resultat.issue), issue);
        if (!message.isEmpty())
            QCOMPARE(resultat.message, message);
        QVERIFY(!resultat.message.contains(QStringLiteral("kzw-pastorela")));
        QCOMPARE(suivi.total >= 0, commence);
        QCOMPARE(resultat.refusServeur, refus);
        // A cut upload leaves no file; the server records it once it closed the connections, which
        // the client may have seen first.
        if (commence)
            QTRY_COMPARE(m_serveur->recus().value("incomplets").toArray().size(), 1);
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray());
        m_serveur->oublier();
    }

    // A cancel during a slow transfer ends it at once; the server keeps no file.
    void annulation() {
        m_serveur->panne(QStringLiteral("lent"), 32768);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), 20000000);
        SuiviDeTest suivi;
        suivi.annulerApres = 1;
        QElapsedTimer chrono;
        chrono.start();
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        QCOMPARE(resultat.issue, Issue::Annule);
        QVERIFY2(chrono.elapsed() < 20000, qPrintable(QString::number(chrono.elapsed())));
        // Whatever part reached the server is not the whole file.
        QTRY_COMPARE(m_serveur->recus().value("incomplets").toArray().size(), 1);
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray());
    }

    // A server that takes the connection and never greets is given up at the connection's
    // time-out, which the message names, whichever of the two time-outs is the shorter.
    void serveurMuet_data() {
        QTest::addColumn<QByteArray>("connexion");
        QTest::addColumn<QByteArray>("silence");
        QTest::addColumn<QString>("delai");
        QTest::newRow("connection time-out the shorter") << QByteArray("1") << QByteArray("3") << "1 seconde";
        QTest::newRow("silence time-out the shorter") << QByteArray("2") << QByteArray("1") << "2 secondes";
    }
    void serveurMuet() {
        QFETCH(QByteArray, connexion);
        QFETCH(QByteArray, silence);
        QFETCH(QString, delai);
        qputenv("VOREN_RESEAU_DELAICONNEXION", connexion);
        qputenv("VOREN_RESEAU_DELAISILENCE", silence);
        const auto remettre = qScopeGuard([] {
            qunsetenv("VOREN_RESEAU_DELAICONNEXION");
            qunsetenv("VOREN_RESEAU_DELAISILENCE");
        });
        QTcpServer muet;
        ServeurFtpDeTest::pointerSurUnServeurMuet(muet);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), 2000);
        SuiviDeTest suivi;
        suivi.annulerApresMs = 30000; // beyond any time-out the test sets
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        QCOMPARE(resultat.issue, Issue::EchecConnexion);
        QCOMPARE(resultat.message,
                 QStringLiteral("La connexion au serveur FTP de la fédération a échoué : le "
                                "serveur 127.0.0.1 n'a pas répondu à la connexion en %1.")
                     .arg(delai));
        QVERIFY2(suivi.depuis.elapsed() < 10000, qPrintable(QString::number(suivi.depuis.elapsed())));
        QCOMPARE(suivi.total, -1);
    }

    // Every time-out comes from the settings, and the message names the one that ended the upload
    // with its seconds: the data connection's is the connection's, a command's reply's is the longer
    // of the connection's and the silence's, the reply to the whole file is awaited as long as the
    // whole exchange's allows, and that one bounds them all.
    void delaisNommes_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("connexion");
        QTest::addColumn<int>("silence");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QString>("message"); // %1: the data port
        QTest::addColumn<int>("secondes");    // when the upload ends
        const QString connexion = QStringLiteral("La connexion au serveur FTP de la fédération a échoué : ");
        QTest::newRow("data connection never answered")
            << "donnees_sourdes" << 2 << 3 << 30 << int(Issue::EchecConnexion)
            << connexion +
                   "le serveur 127.0.0.1 n'a pas répondu à la connexion de données sur le port %1 en 2 "
                   "secondes."
            << 2;
        QTest::newRow("data port refused")
            << "donnees_refusees" << 2 << 3 << 30 << int(Issue::EchecConnexion)
            << connexion + "le serveur 127.0.0.1 refuse la connexion de données sur le port %1." << 0;
        // Its reply awaited, not the data connection the server took; the connection worked: a
        // failed transfer.
        QTest::newRow("STOR never answered")
            << "sans_reponse_stor" << 1 << 3 << 30 << int(Issue::EchecTransfert)
            << "le serveur n'a pas répondu à la demande d'envoi du fichier en 3 secondes" << 3;
        QTest::newRow("no final reply, awaited past the reply's time-out")
            << "sans_reponse_finale" << 1 << 1 << 4 << int(Issue::EchecTransfert)
            << "le serveur n'a pas achevé l'échange en 4 secondes" << 4;
        QTest::newRow("no final reply past the whole exchange's time-out")
            << "sans_reponse_finale" << 1 << 10 << 2 << int(Issue::EchecTransfert)
            << "le serveur n'a pas achevé l'échange en 2 secondes" << 2;
        // Far above the library's own two minutes for a reply; past the login, a failed transfer.
        QTest::newRow("silent once connected")
            << "muet_apres_connexion" << 1 << 2 << 300 << int(Issue::EchecTransfert)
            << "le serveur n'a pas répondu en 2 secondes" << 2;
    }
    void delaisNommes() {
        QFETCH(QString, panne);
        QFETCH(int, connexion);
        QFETCH(int, silence);
        QFETCH(int, total);
        QFETCH(int, issue);
        QFETCH(QString, message);
        QFETCH(int, secondes);
        ServeurFtpHostile hostile;
        hostile.pointerLeProgramme(panne);
        const DelaisDeTest delais(connexion, silence, total);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), 200000);
        SuiviDeTest suivi;
        suivi.annulerApresMs = 30000; // beyond any time-out the test sets
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        const qint64 duree = suivi.depuis.elapsed();
        QCOMPARE(int(resultat.issue), issue);
        QCOMPARE(resultat.message,
                 message.contains(QLatin1String("%1")) ? message.arg(hostile.portDonnees()) : message);
        QCOMPARE(resultat.refusServeur, QString());
        QVERIFY2(duree >= secondes * 1000 - 100 && duree < secondes * 1000 + 3000,
                 qPrintable(QString::number(duree)));
    }

    // On a slow line the upload goes on as long as the line moves the file, whatever the silence and
    // reply time-outs: the count follows what the line carried (the system holds little of the file
    // at a time), the reply to the file is awaited past the reply's time-out while the line carries
    // its end, and a server that stops reading is named by the silence within about a second of its
    // time-out. The time an upload ends is measured from its start, or from the moment the stand-in
    // read its last byte (or stopped reading), on the system's clock.
    void ligneLente_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("debit");  // the bytes the stand-in reads a second; 0: as they come
        QTest::addColumn<int>("octets"); // where it stops reading; -1: never
        QTest::addColumn<int>("tampon"); // its receive buffer; -1: a few kilobytes
        QTest::addColumn<int>("taille"); // of the file
        QTest::addColumn<int>("connexion");
        QTest::addColumn<int>("silence");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>(
            "depuisLecture");                   // measured from the stand-in's last read, else from the start
        QTest::addColumn<int>("millisecondes"); // when the upload ends, at the earliest
        QTest::newRow("a slow reader takes the whole file")
            << "aucune" << 100000 << -1 << -1 << 300000 << 1 << 1 << 30 << int(Issue::Envoye) << "" << false
            << 2500;
        QTest::newRow("a line of 4 KB/s takes the whole file")
            << "aucune" << 4000 << -1 << -1 << 60000 << 1 << 5 << 60 << int(Issue::Envoye) << "" << false
            << 14000;
        QTest::newRow("a reader at 8 KB/s, ended by the whole exchange's time-out")
            << "aucune" << 8000 << -1 << -1 << 300000 << 1 << 3 << 4 << int(Issue::EchecTransfert)
            << "le serveur n'a pas achevé l'échange en 4 secondes" << false << 4000;
        QTest::newRow("a slow reader that never confirms")
            << "sans_reponse_finale" << 150000 << -1 << -1 << 300000 << 1 << 1 << 5
            << int(Issue::EchecTransfert) << "le serveur n'a pas achevé l'échange en 5 secondes" << false
            << 5000;
        QTest::newRow("a reader that stops")
            << "arret_lecture" << 0 << 100000 << -1 << 300000 << 1 << 2 << 30 << int(Issue::EchecTransfert)
            << "le serveur n'a rien reçu pendant 2 secondes" << true << 2000;
        QTest::newRow("a slow reader that stops")
            << "arret_lecture" << 50000 << 100000 << -1 << 300000 << 1 << 2 << 30
            << int(Issue::EchecTransfert) << "le serveur n'a rien reçu pendant 2 secondes" << true << 2000;
    }
    void ligneLente() {
        QFETCH(QString, panne);
        QFETCH(int, debit);
        QFETCH(int, octets);
        QFETCH(int, tampon);
        QFETCH(int, taille);
        QFETCH(int, connexion);
        QFETCH(int, silence);
        QFETCH(int, total);
        QFETCH(int, issue);
        QFETCH(QString, message);
        QFETCH(bool, depuisLecture);
        QFETCH(int, millisecondes);
        ServeurFtpHostile hostile;
        hostile.pointerLeProgramme(panne, debit, octets, {{"tampon", tampon}});
        const DelaisDeTest delais(connexion, silence, total);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), taille);
        SuiviDeTest suivi;
        suivi.annulerApresMs = 90000; // beyond any time-out the test sets
        const qint64 debut = horlogeSysteme();
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        const qint64 fin = debut + suivi.rendu;
        QCOMPARE(resultat.message, message);
        QCOMPARE(int(resultat.issue), issue);
        const QJsonObject recu = hostile.recu();
        const qint64 depuis =
            depuisLecture ? qint64(recu.value(QStringLiteral("fin_lecture")).toDouble()) : debut;
        const QString duree = QStringLiteral("%1 ms").arg(fin - depuis);
        if (issue == int(Issue::Envoye)) {
            QCOMPARE(recu.value(QStringLiteral("octets")).toInt(), taille);
            QVERIFY2(fin - depuis >= millisecondes, qPrintable(duree));
            // The count follows what the line carried: never more ahead of it than the little the
            // systems hold; the window heard when the whole file was handed over.
            QVERIFY(std::is_sorted(suivi.comptes.begin(), suivi.comptes.end()));
            QVERIFY2(QSet<qint64>(suivi.comptes.begin(), suivi.comptes.end()).size() >= 5,
                     qPrintable(QString::number(suivi.comptes.size())));
            for (qsizetype i = 0; i < suivi.comptes.size(); ++i)
                QVERIFY2(suivi.comptes.at(i) <= debit * suivi.instants.at(i) / 1000 + 49152,
                         qPrintable(QStringLiteral("%1 bytes at %2 ms")
                                        .arg(suivi.comptes.at(i))
                                        .arg(suivi.instants.at(i))));
            QVERIFY(suivi.confirmation >= 0);
            return;
        }
        QVERIFY(depuis > 0);
        QVERIFY2(fin - depuis >= millisecondes - 300 && fin - depuis < millisecondes + 1000,
                 qPrintable(duree));
    }

    // Sent on the server's own word and count: its reply to the file, then its size of the stored
    // file where it can say it. A server that resets the data connection once it read the whole
    // file and its end (sparing its ports) has the file; one that kept 8 KB while its system took the
    // rest, or a relay that took the whole file and passed only part on, says so by its count; a
    // server without SIZE is taken at its word. A cut while the file is handed over ends the upload
    // at once, a refusal is shown in the server's words wherever the library read them (a reply
    // that came in one piece with the "150" included), and every verdict comes within seconds,
    // far before the reply time-out.
    void verdict_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("octets");
        QTest::addColumn<QJsonObject>("autres");
        QTest::addColumn<int>("taille");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QString>("message"); // empty for a failure: the library's, not compared
        QTest::addColumn<QString>("refus");
        QTest::addColumn<bool>("refusSiLu"); // the refusal shown only when the library read it
        const QString coupure =
            QStringLiteral("le serveur a coupé la connexion de données avant la fin du fichier");
        const QString quota = QStringLiteral("552 Quota dépassé.");
        const int envoye = int(Issue::Envoye);
        const int echec = int(Issue::EchecTransfert);
        const QJsonObject garde{{"tampon", 1048576}, {"pause", 0.5}};
        QJsonObject gardeRefus = garde;
        gardeRefus.insert("reponse", quota);
        QTest::newRow("the whole file and its end read, then a reset and 226")
            << "reinitialisation" << -1 << QJsonObject() << 60000 << envoye << ""
            << "" << false;
        QTest::newRow("the whole file and its end read, 226, then a reset")
            << "reinitialisation" << -1 << QJsonObject{{"reponse_avant", true}} << 60000 << envoye << ""
            << "" << false;
        QTest::newRow("8 KB kept, the rest in the server's system, a reset, then 226")
            << "reinitialisation" << 8192 << garde << 60000 << echec
            << QStringLiteral("le serveur n'a reçu que 8\u202F192 octets sur 60\u202F000") << "" << false;
        QTest::newRow("8 KB kept, the rest in the server's system, a reset, then a refusal")
            << "reinitialisation" << 8192 << gardeRefus << 60000 << echec << "" << quota << false;
        QTest::newRow("a relay that took the whole file, passed 22 KB on and died")
            << "relais" << 22528 << QJsonObject() << 60000 << echec
            << QStringLiteral("le serveur n'a reçu que 22\u202F528 octets sur 60\u202F000") << "" << false;
        QTest::newRow("a reset 8 KB into 4 MB, then 226")
            << "reinitialisation" << 8192 << QJsonObject() << 4000000 << echec << coupure << "" << false;
        QTest::newRow("a reset 8 KB into 4 MB, then a refusal")
            << "reinitialisation" << 8192 << QJsonObject{{"reponse", quota}} << 4000000 << echec << coupure
            << quota << true;
        QTest::newRow("552 in one piece with the 150, then a reset 8 KB into 4 MB")
            << "reinitialisation" << 8192 << QJsonObject{{"avec_150", true}, {"reponse", quota}} << 4000000
            << echec << coupure << quota << true;
        QTest::newRow("552 in one piece with the 150, the file read")
            << "aucune" << -1 << QJsonObject{{"avec_150", true}, {"reponse", quota}} << 300000 << echec << ""
            << quota << false;
        QTest::newRow("226 in one piece with the 150")
            << "aucune" << -1 << QJsonObject{{"avec_150", true}} << 300000 << envoye << ""
            << "" << false;
        QTest::newRow("226 in one piece with the 150, to a slow reader")
            << "aucune" << -1 << QJsonObject{{"avec_150", true}, {"debit", 100000}} << 300000 << envoye << ""
            << "" << false;
        QTest::newRow("226 in several lines")
            << "aucune" << -1 << QJsonObject{{"reponse", "226-Fichier reçu.\r\n226-Merci.\r\n226 Fin."}}
            << 300000 << envoye << ""
            << "" << false;
        QTest::newRow("a server without SIZE")
            << "aucune" << -1 << QJsonObject{{"taille", "502 Commande non prise en charge."}} << 300000
            << envoye << ""
            << "" << false;
        QTest::newRow("a server that moved the file away")
            << "aucune" << -1 << QJsonObject{{"taille", "550 Fichier introuvable."}} << 300000 << envoye << ""
            << "" << false;
        QTest::newRow("a half-closing reader")
            << "demi_fermeture" << -1 << QJsonObject{{"debit", 100000}} << 300000 << envoye << ""
            << "" << false;
    }
    void verdict() {
        QFETCH(QString, panne);
        QFETCH(int, octets);
        QFETCH(QJsonObject, autres);
        QFETCH(int, taille);
        QFETCH(int, issue);
        QFETCH(QString, message);
        QFETCH(QString, refus);
        QFETCH(bool, refusSiLu);
        ServeurFtpHostile hostile;
        hostile.pointerLeProgramme(panne, autres.value(QStringLiteral("debit")).toInt(), octets, autres);
        const DelaisDeTest delais(20, 20, 60);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), taille);
        SuiviDeTest suivi;
        suivi.annulerApresMs = 60000; // beyond any time-out the test sets
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        QVERIFY2(suivi.rendu < 5000, qPrintable(QStringLiteral("%1 ms").arg(suivi.rendu)));
        if (issue == int(Issue::Envoye) || !message.isEmpty())
            QCOMPARE(resultat.message, message);
        QCOMPARE(int(resultat.issue), issue);
        if (!refusSiLu || !resultat.refusServeur.isEmpty())
            QCOMPARE(resultat.refusServeur, refus);
        if (!resultat.refusServeur.isEmpty())
            QCOMPARE(resultat.explication(), QStringLiteral("Le serveur a répondu : ") + refus);
        if (issue == int(Issue::Envoye)) {
            QCOMPARE(hostile.recu().value(QStringLiteral("octets")).toInt(), taille);
            QCOMPARE(hostile.recu().value(QStringLiteral("fin")).toString(), QStringLiteral("normale"));
        }
    }

    // An upload that does not end sent resets its data connection, so that the server never sees a
    // normal end of a part of the file: a cancel, each time-out and a file that changed while sent,
    // to a reader slower than the line (the system has taken far more than the server read).
    void finSansEnvoi_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("octets");   // where the stand-in stops reading, for 4 seconds
        QTest::addColumn<int>("total");    // the whole exchange's time-out
        QTest::addColumn<int>("taille");   // of the file
        QTest::addColumn<int>("tronquee"); // the size the file takes as its data begins; -1: kept
        QTest::addColumn<int>("issue");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "aucune" << -1 << 60 << 1000000 << -1 << int(Issue::Annule) << "";
        QTest::newRow("the whole exchange's time-out")
            << "aucune" << -1 << 2 << 1000000 << -1 << int(Issue::EchecTransfert)
            << "le serveur n'a pas achevé l'échange en 2 secondes";
        QTest::newRow("the silence") << "arret_lecture" << 100000 << 60 << 1000000 << -1
                                     << int(Issue::EchecTransfert)
                                     << "le serveur n'a rien reçu pendant 2 secondes";
        QTest::newRow("a file that changed")
            << "aucune" << -1 << 60 << 3000000 << 2097152 << int(Issue::EchecTransfert)
            << "le fichier local ne peut pas être lu";
    }
    void finSansEnvoi() {
        QFETCH(QString, panne);
        QFETCH(int, octets);
        QFETCH(int, total);
        QFETCH(int, taille);
        QFETCH(int, tronquee);
        QFETCH(int, issue);
        QFETCH(QString, message);
        ServeurFtpHostile hostile;
        hostile.pointerLeProgramme(panne, 100000, octets, {{"reprise", 4}});
        const DelaisDeTest delais(2, 2, total);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), taille);
        SuiviDeTest suivi;
        suivi.annulerApresMs = issue == int(Issue::Annule) ? 1500 : 60000;
        if (tronquee >= 0)
            suivi.auDebut = [&] { QVERIFY(QFile::resize(chemin, tronquee)); };
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        QCOMPARE(int(resultat.issue), issue);
        QCOMPARE(resultat.message, message);
        QTRY_VERIFY_WITH_TIMEOUT(!hostile.recu().value(QStringLiteral("fin")).toString().isEmpty(), 15000);
        const QJsonObject recu = hostile.recu();
        QCOMPARE(recu.value(QStringLiteral("fin")).toString(), QStringLiteral("reinitialisee"));
        const int lus = recu.value(QStringLiteral("lus")).toInt();
        QVERIFY2(lus < (tronquee >= 0 ? tronquee : taille), qPrintable(QString::number(lus)));
    }

    // "  abandon" ends the upload within a quarter second in every stage: the window takes its
    // events at least that often throughout, and deposer() returns as soon as it says so, the
    // worker ending by itself within two seconds (where the library waits without returning, it
    // looks back once a second, then says its farewell). Each stage is held by a server that stops there,
    // the cancel coming 1.5 seconds after the start, far before any time-out.
    void annulationRapide_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("debit");
        QTest::addColumn<int>("taille");
        QTest::newRow("the greeting") << "muet" << 0 << 2000;
        QTest::newRow("a command's reply") << "muet_apres_connexion" << 0 << 2000;
        QTest::newRow("the data connection") << "donnees_sourdes" << 0 << 2000;
        QTest::newRow("the reply to STOR") << "sans_reponse_stor" << 0 << 2000;
        QTest::newRow("the data") << "aucune" << 8000 << 20000000;
        QTest::newRow("the data the system holds") << "aucune" << 8000 << 300000;
        QTest::newRow("the final reply") << "sans_reponse_finale" << 0 << 2000;
    }
    void annulationRapide() {
        QFETCH(QString, panne);
        QFETCH(int, debit);
        QFETCH(int, taille);
        std::optional<ServeurFtpHostile> hostile;
        QTcpServer muet;
        if (panne == QLatin1String("muet"))
            ServeurFtpDeTest::pointerSurUnServeurMuet(muet);
        else
            hostile.emplace().pointerLeProgramme(panne, debit);
        const DelaisDeTest delais(20, 20, 60);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), taille);
        SuiviDeTest suivi;
        suivi.annulerApresMs = 1500;
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        const qint64 fin = suivi.depuis.elapsed();
        QCOMPARE(resultat.issue, Issue::Annule);
        QVERIFY2(suivi.ecartMax <= 250, qPrintable(QStringLiteral("%1 ms").arg(suivi.ecartMax)));
        QVERIFY2(suivi.rendu - suivi.annule <= 250,
                 qPrintable(QStringLiteral("%1 ms").arg(suivi.rendu - suivi.annule)));
        QVERIFY2(fin - suivi.annule <= 2500, qPrintable(QStringLiteral("%1 ms").arg(fin - suivi.annule)));
    }

    // Once the server confirmed the file and its size, the upload is sent: deposer() returns then,
    // before the library's farewell (QUIT), "  abandon" pressed after changes nothing, and a server
    // that never answers the QUIT holds the worker a second at most, not the reply's time-out.
    void adieu_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<bool>("annuler"); // once the server has the QUIT
        QTest::newRow("a silent QUIT") << "quit_muet" << false;
        QTest::newRow("abandon pressed once the server has the QUIT, which it never answers")
            << "quit_muet" << true;
        QTest::newRow("abandon pressed once the server has the QUIT, which it answers") << "aucune" << true;
    }
    void adieu() {
        QFETCH(QString, panne);
        QFETCH(bool, annuler);
        ServeurFtpHostile hostile;
        hostile.pointerLeProgramme(panne);
        const DelaisDeTest delais(20, 20, 60);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), 200000);
        SuiviDeTest suivi;
        if (annuler)
            suivi.annulerSi = [&hostile] { return hostile.recu().value(QStringLiteral("quit")).toBool(); };
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        const qint64 fin = suivi.depuis.elapsed();
        QCOMPARE(resultat.issue, Issue::Envoye);
        QCOMPARE(resultat.message, QString());
        QTRY_VERIFY(hostile.recu().value(QStringLiteral("quit")).toBool());
        QCOMPARE(hostile.recu().value(QStringLiteral("octets")).toInt(), 200000);
        QVERIFY2(suivi.rendu < 1000, qPrintable(QStringLiteral("%1 ms").arg(suivi.rendu)));
        QVERIFY2(fin < 3000, qPrintable(QStringLiteral("%1 ms").arg(fin)));
    }

    // A transfer still running at the overall deadline ends there as a failed transfer, however
    // steadily the bytes flow; the server keeps no file.
    void delaiTotal() {
        qputenv("VOREN_RESEAU_DELAITOTAL", "2");
        m_serveur->panne(QStringLiteral("lent"), 32768);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), 20000000);
        SuiviDeTest suivi;
        suivi.annulerApresMs = 30000; // beyond any deadline the test sets
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        QCOMPARE(resultat.issue, Issue::EchecTransfert);
        QCOMPARE(resultat.message, QStringLiteral("le serveur n'a pas achevé l'échange en 2 secondes"));
        QVERIFY2(suivi.depuis.elapsed() < 15000, qPrintable(QString::number(suivi.depuis.elapsed())));
        QVERIFY(!suivi.comptes.isEmpty());
        QTRY_COMPARE(m_serveur->recus().value("incomplets").toArray().size(), 1);
        QCOMPARE(m_serveur->recus().value("recus").toArray(), QJsonArray());
    }
};

QTEST_MAIN(TestClientFtp)
#include "tst_clientftp.moc"
