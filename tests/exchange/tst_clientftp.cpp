#include "ServeurFtpDeTest.h"
#include "ServeurPythonDeTest.h"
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

// Records what the client says, and the longest wait between two calls of poursuivre() (the
// window takes its events there); cancels once the count has passed `annulerApres`, after
// `annulerApresMs` milliseconds, or once `annulerSi` says so, recording when; calls `auDebut` when
// the data begins to flow.
class SuiviDeTest : public SuiviEnvoiFtp {
public:
    SuiviDeTest() { depuis.start(); }
    qint64 annulerApres = -1;
    qint64 annulerApresMs = -1;
    std::function<void()> auDebut;
    std::function<bool()> annulerSi;
    qint64 total = -1;
    QList<qint64> comptes;
    QElapsedTimer depuis;
    qint64 ecartMax = 0;
    qint64 annule = -1; // when poursuivre() first said no, in milliseconds since the start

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
    void progression(qint64 envoyes) override { comptes << envoyes; }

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

ResultatEnvoiFtp deposer(const QString& chemin, SuiviEnvoiFtp& suivi) {
    QString raison;
    const std::optional<ServeurFtp> serveur = serveurFtp(&raison);
    if (!serveur)
        return {Issue::EchecConnexion, raison};
    ClientFtp client;
    return client.deposer(*serveur, utilisateurFtp(), motDePasseFtp(), chemin, suivi);
}

// The hostile stand-in (serveur/ftp_hostile.py): a few lines of FTP that misbehave as told.
class ServeurFtpHostile : public ServeurPythonDeTest {
public:
    ServeurFtpHostile() : ServeurPythonDeTest("ftp_hostile.py", "the hostile FTP stand-in did not start") {}
    // debit: the bytes it reads a second (0: as they come); octets: where "arret_lecture" and
    // "reinitialisation" stop; the others (see serveur/ftp_hostile.py) given as they are.
    void pointerLeProgramme(const QString& panne, int debit = 0, int octets = -1, QJsonObject autres = {}) {
        autres.insert(QStringLiteral("commande"), QStringLiteral("panne"));
        autres.insert(QStringLiteral("panne"), panne);
        autres.insert(QStringLiteral("debit"), debit);
        autres.insert(QStringLiteral("octets"), octets);
        commande(autres);
        qputenv("VOREN_FEDERATION_SERVEURFTP", QByteArray("127.0.0.1:") + QByteArray::number(port()));
    }
    // {"octets", "port", "fin_lecture", "lus", "fin"} (see serveur/ftp_hostile.py).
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
    // with its seconds: the data connection's is the connection's, a reply's is the longer of the
    // connection's and the silence's (the library has one for every reply, the greeting included),
    // and the whole exchange's bounds them all.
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
        QTest::newRow("no final reply")
            << "sans_reponse_finale" << 1 << 2 << 30 << int(Issue::EchecTransfert)
            << "le serveur n'a pas confirmé la réception du fichier en 2 secondes" << 2;
        QTest::newRow("no final reply, the connection's time-out the longer")
            << "sans_reponse_finale" << 3 << 1 << 30 << int(Issue::EchecTransfert)
            << "le serveur n'a pas confirmé la réception du fichier en 3 secondes" << 3;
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

    // On a slow line the library hands the file to the system long before the server has read it: the
    // upload goes on while the server reads, the reply's time-out runs only once the server has
    // taken every byte, and a server that stops reading is named by the silence within about a
    // second of its time-out. The time an upload ends is measured from its start, or from the
    // moment the stand-in read its last byte (or stopped reading), on the system's clock.
    void ligneLente_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("debit");  // the bytes the stand-in reads a second; 0: as they come
        QTest::addColumn<int>("octets"); // where it stops reading; -1: never
        QTest::addColumn<int>("connexion");
        QTest::addColumn<int>("silence");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("issue");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>(
            "depuisLecture");                   // measured from the stand-in's last read, else from the start
        QTest::addColumn<int>("millisecondes"); // when the upload ends, at the earliest
        QTest::newRow("a slow reader takes the whole file")
            << "aucune" << 100000 << -1 << 1 << 1 << 30 << int(Issue::Envoye) << "" << false << 2500;
        QTest::newRow("a reader at 8 KB/s, ended by the whole exchange's time-out")
            << "aucune" << 8000 << -1 << 1 << 2 << 3 << int(Issue::EchecTransfert)
            << "le serveur n'a pas achevé l'échange en 3 secondes" << false << 3000;
        QTest::newRow("a slow reader that never confirms")
            << "sans_reponse_finale" << 150000 << -1 << 1 << 1 << 30 << int(Issue::EchecTransfert)
            << "le serveur n'a pas confirmé la réception du fichier en 1 seconde" << true << 1000;
        QTest::newRow("a reader that stops")
            << "arret_lecture" << 0 << 100000 << 1 << 2 << 30 << int(Issue::EchecTransfert)
            << "le serveur n'a rien reçu pendant 2 secondes" << true << 2000;
        QTest::newRow("a slow reader that stops")
            << "arret_lecture" << 50000 << 100000 << 1 << 2 << 30 << int(Issue::EchecTransfert)
            << "le serveur n'a rien reçu pendant 2 secondes" << true << 2000;
    }
    void ligneLente() {
        QFETCH(QString, panne);
        QFETCH(int, debit);
        QFETCH(int, octets);
        QFETCH(int, connexion);
        QFETCH(int, silence);
        QFETCH(int, total);
        QFETCH(int, issue);
        QFETCH(QString, message);
        QFETCH(bool, depuisLecture);
        QFETCH(int, millisecondes);
        ServeurFtpHostile hostile;
        hostile.pointerLeProgramme(panne, debit, octets);
        const DelaisDeTest delais(connexion, silence, total);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), 300000);
        SuiviDeTest suivi;
        suivi.annulerApresMs = 60000; // beyond any time-out the test sets
        const qint64 debut = horlogeSysteme();
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        const qint64 fin = horlogeSysteme();
        QCOMPARE(int(resultat.issue), issue);
        QCOMPARE(resultat.message, message);
        const QJsonObject recu = hostile.recu();
        const qint64 depuis =
            depuisLecture ? qint64(recu.value(QStringLiteral("fin_lecture")).toDouble()) : debut;
        const QString duree = QStringLiteral("%1 ms").arg(fin - depuis);
        if (issue == int(Issue::Envoye)) {
            QCOMPARE(recu.value(QStringLiteral("octets")).toInt(), 300000);
            QVERIFY2(fin - depuis >= millisecondes, qPrintable(duree));
            // The count follows what the server took, not what the system was handed.
            QVERIFY2(QSet<qint64>(suivi.comptes.begin(), suivi.comptes.end()).size() >= 5,
                     qPrintable(QString::number(suivi.comptes.size())));
            QVERIFY(std::is_sorted(suivi.comptes.begin(), suivi.comptes.end()));
            return;
        }
        QVERIFY(depuis > 0);
        QVERIFY2(fin - depuis >= millisecondes - 300 && fin - depuis < millisecondes + 1000,
                 qPrintable(duree));
    }

    // Sent means the server took the whole file: a data connection reset before the server's system
    // acknowledged the whole file and its end is a failure whatever the server answers after,
    // whether that system held few bytes or the whole file when it was reset, and the server's
    // refusal is shown when it gives one; a reset once it acknowledged them (a server sparing its
    // ports), before or after its confirmation, takes nothing back. A reply that comes in one piece
    // with the "150" counts once the file is taken. A server that shuts only its own sending side
    // still reads, and the upload goes on until the system holds nothing, longer than the reply's
    // time-out.
    void finDesDonnees_data() {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("debit");
        QTest::addColumn<int>("octets");
        QTest::addColumn<int>("tampon"); // the stand-in's receive buffer; 0: the system's; -1: its own
        QTest::addColumn<int>("taille");
        QTest::addColumn<QString>("reponse");   // the stand-in's final reply; empty: its own
        QTest::addColumn<bool>("reponseAvant"); // the reply before the reset
        QTest::addColumn<int>("issue");
        QTest::addColumn<QString>("message"); // empty for a failure: the library's, not compared
        QTest::addColumn<QString>("refus");
        const QString coupure =
            QStringLiteral("le serveur a coupé la connexion de données avant la fin du fichier");
        const QString quota = QStringLiteral("552 Quota dépassé.");
        const int envoye = int(Issue::Envoye);
        const int echec = int(Issue::EchecTransfert);
        QTest::newRow("reset after 8 KB, then 226")
            << "reinitialisation" << 0 << 8192 << 4096 << 60000 << "" << false << echec << coupure << "";
        QTest::newRow("reset after 8 KB, the whole file in the server's system, then 226")
            << "reinitialisation" << 0 << 8192 << 0 << 60000 << "" << false << echec << coupure << "";
        QTest::newRow("reset after 8 KB of a file larger than the systems hold, then 226")
            << "reinitialisation" << 0 << 8192 << 4096 << 20000000 << "" << false << echec << coupure << "";
        QTest::newRow("reset after 8 KB, then a refusal")
            << "reinitialisation" << 0 << 8192 << 0 << 60000 << quota << false << echec << coupure << quota;
        QTest::newRow("reset after 8 KB of a file larger than the systems hold, then a refusal")
            << "reinitialisation" << 0 << 8192 << 4096 << 20000000 << quota << false << echec << coupure
            << quota;
        QTest::newRow("the whole file and its end taken, then a reset and 226")
            << "reinitialisation" << 0 << -1 << -1 << 300000 << "" << false << envoye << ""
            << "";
        QTest::newRow("the whole file and its end taken, 226, then a reset")
            << "reinitialisation" << 0 << -1 << -1 << 300000 << "" << true << envoye << ""
            << "";
        QTest::newRow("226 in one piece with the 150")
            << "reponse_avec_150" << 0 << -1 << -1 << 300000 << "" << false << envoye << ""
            << "";
        QTest::newRow("226 in one piece with the 150, to a slow reader")
            << "reponse_avec_150" << 100000 << -1 << -1 << 300000 << "" << false << envoye << ""
            << "";
        QTest::newRow("552 in one piece with the 150")
            << "reponse_avec_150" << 0 << -1 << -1 << 300000 << quota << false << echec << "" << quota;
        QTest::newRow("a half-closing reader")
            << "demi_fermeture" << 100000 << -1 << -1 << 300000 << "" << false << envoye << ""
            << "";
    }
    void finDesDonnees() {
        QFETCH(QString, panne);
        QFETCH(int, debit);
        QFETCH(int, octets);
        QFETCH(int, tampon);
        QFETCH(int, taille);
        QFETCH(QString, reponse);
        QFETCH(bool, reponseAvant);
        QFETCH(int, issue);
        QFETCH(QString, message);
        QFETCH(QString, refus);
        ServeurFtpHostile hostile;
        QJsonObject autres{{"tampon", tampon}, {"reponse_avant", reponseAvant}};
        if (!reponse.isEmpty())
            autres.insert(QStringLiteral("reponse"), reponse);
        hostile.pointerLeProgramme(panne, debit, octets, autres);
        const DelaisDeTest delais(1, 1, 30);
        const QString chemin = fichierAleatoire(m_dossier.filePath("815_CTRL.pdf"), taille);
        SuiviDeTest suivi;
        suivi.annulerApresMs = 30000; // beyond any time-out the test sets
        const ResultatEnvoiFtp resultat = deposer(chemin, suivi);
        if (issue == int(Issue::Envoye) || !message.isEmpty())
            QCOMPARE(resultat.message, message);
        QCOMPARE(int(resultat.issue), issue);
        QCOMPARE(resultat.refusServeur, refus);
        if (!refus.isEmpty())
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
    // events at least that often throughout, and the upload ends as soon as it says so. Each
    // stage is held by a server that stops there, the cancel coming 1.5 seconds after the start,
    // far before any time-out.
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
        QVERIFY2(fin - suivi.annule <= 250, qPrintable(QStringLiteral("%1 ms").arg(fin - suivi.annule)));
    }

    // Once the server confirmed the file, the upload is sent: "  abandon" pressed while the library
    // says its farewell (QUIT) changes nothing, and a server that never answers it holds the
    // upload a second at most, not the reply's time-out.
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
        QCOMPARE(resultat.issue, Issue::Envoye);
        QCOMPARE(resultat.message, QString());
        QVERIFY(hostile.recu().value(QStringLiteral("quit")).toBool());
        QCOMPARE(hostile.recu().value(QStringLiteral("octets")).toInt(), 200000);
        QVERIFY2(suivi.depuis.elapsed() < 5000, qPrintable(QString::number(suivi.depuis.elapsed())));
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
