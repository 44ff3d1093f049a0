#include "exchange/ClientFtp.h"

#include "exchange/TransfertCurl.h"
#include "platform/TraductionsQt.h"
#include "platform/Windows1252.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the upload waits for, as its client reads it from the commands the library sends and the
// replies the server gives, so that a failure names what failed.
enum class Attente {
    Commande,         // a reply to a command (the login's included)
    ConnexionDonnees, // the data connection to the port the passive reply named
    ReponseStor,      // the reply to the request to put the file
    Donnees,          // the file being handed over
    ReponseFinale,    // the server's reply to the whole file
    Taille,           // the server's size of the stored file
};

// The system's send buffer of the data connection: small, so that what the library has handed over
// follows what the line carried, a slow line moving it steadily.
constexpr int tamponEnvoi = 16 * 1024;

} // namespace

struct ClientFtp::Envoi {
    // Set before the transfer starts, the worker's to read after.
    QFile fichier;
    qint64 total = 0;
    DelaisEchange delais = {};
    QString serveur = {};
    curl_slist* apres = nullptr; // the command run after the file: its size on the server
    const TransfertCurl* transfert = nullptr;

    // The worker's own.
    Attente attente = Attente::Commande;
    QElapsedTimer depuisCommande; // since the command whose reply is awaited; invalid when none is
    int portDonnees = 0;          // the port the server named for the data connection; 0 before
    curl_socket_t donnees = CURL_SOCKET_BAD;
    bool lectureEchouee = false;
    int reponseFichier = 0;    // the code of the server's reply to the file; 0 before
    QByteArray refus = {};     // the server's last refusal that nothing but its farewell followed
    bool adieu = false;        // QUIT sent: the outcome is known
    QString arret = {};        // why the upload's own watch ended it; empty otherwise
    qint64 dernierCompte = -1; // the bytes handed over at the last look, and since when
    QElapsedTimer depuisCompte;

    // Shared with the window thread.
    std::atomic<bool> annule{false}; // nothing more is awaited of the upload
    std::atomic<bool> commence{false};
    std::atomic<qint64> envoyes{0}; // the bytes handed to the system
    std::mutex verrou;
    std::condition_variable rendu;
    std::optional<ResultatEnvoiFtp> verdict; // under verrou; set once

    ~Envoi() { curl_slist_free_all(apres); }
};

namespace {

using Envoi = ClientFtp::Envoi;
using Issue = ResultatEnvoiFtp::Issue;

// The data port of a passive reply: "227 ... (h1,h2,h3,h4,p1,p2)" or "229 ... (|||port|)"; 0 when
// the reply holds none.
int portPassif(const QByteArray& ligne) {
    static const QRegularExpression pasv(QStringLiteral(R"(\d+,\d+,\d+,\d+,(\d+),(\d+))"));
    static const QRegularExpression epsv(QStringLiteral(R"(\((.)\1\1(\d+)\1\))"));
    const QString texte = QString::fromLatin1(ligne);
    if (ligne.startsWith("227")) {
        const QRegularExpressionMatch m = pasv.match(texte);
        return m.hasMatch() ? m.captured(1).toInt() * 256 + m.captured(2).toInt() : 0;
    }
    const QRegularExpressionMatch m = epsv.match(texte);
    return ligne.startsWith("229") && m.hasMatch() ? m.captured(2).toInt() : 0;
}

// A refusal of the server as it wrote it, in UTF-8 when it is, else in Windows-1252.
QString texteServeur(const QByteArray& ligne) {
    return ligne.isValidUtf8() ? QString::fromUtf8(ligne) : Windows1252::decoder(ligne);
}

QString raisonCoupure() {
    return QStringLiteral("le serveur a coupé la connexion de données avant la fin du fichier");
}

// The outcome, given to the window thread; the first one given stands.
void rendre(Envoi& envoi, const ResultatEnvoiFtp& resultat) {
    const std::lock_guard<std::mutex> verrou(envoi.verrou);
    if (!envoi.verdict)
        envoi.verdict = resultat;
    envoi.rendu.notify_all();
}

// The server confirmed the file; its reply to SIZE ("213 60000") says how many bytes it stored.
// A server that does not know SIZE or no longer holds the file there (502, 550) is taken at its word.
ResultatEnvoiFtp confirme(const Envoi& envoi, const QByteArray& reponseTaille) {
    bool lu = false;
    const qint64 taille = reponseTaille.startsWith("213 ") ? reponseTaille.mid(4).toLongLong(&lu) : 0;
    if (!lu || taille == envoi.total)
        return {Issue::Envoye, QString()};
    const QLocale francais = localeFrancaise();
    return {Issue::EchecTransfert,
            (taille < envoi.total ? QStringLiteral("le serveur n'a reçu que %1 octets sur %2")
                                  : QStringLiteral("le serveur a enregistré %1 octets pour un fichier de %2"))
                .arg(francais.toString(taille), francais.toString(envoi.total))};
}

// The reason of a reply not given within the reply time-out.
QString raisonReponse(const Envoi& envoi) {
    const QString secondes = texteSecondes(envoi.delais.reponse());
    if (envoi.attente == Attente::ReponseStor)
        return QStringLiteral("le serveur n'a pas répondu à la demande d'envoi du fichier en %1")
            .arg(secondes);
    return QStringLiteral("le serveur n'a pas répondu en %1").arg(secondes);
}

// Watches the upload from the worker: ends it when the window gave it up, when a reply to a command
// did not come within the reply time-out once connected (the library bounds it only by the whole
// exchange's), or when nothing of the file moved for the silence time-out. Once the whole file is
// handed over, its reply is awaited as long as the whole exchange's time-out allows: the line may
// still be carrying the end of the file.
bool surveiller(Envoi& envoi) {
    if (envoi.annule || !envoi.arret.isEmpty())
        return false;
    if (envoi.depuisCommande.isValid() && envoi.transfert->connexionOuverte() &&
        envoi.depuisCommande.elapsed() >= qint64(envoi.delais.reponse()) * 1000) {
        envoi.arret = raisonReponse(envoi);
        return false;
    }
    if (envoi.attente != Attente::Donnees)
        return true;
    const qint64 envoyes = envoi.envoyes;
    if (envoyes >= envoi.total) {
        envoi.attente = Attente::ReponseFinale;
        return true;
    }
    if (envoyes != envoi.dernierCompte) {
        envoi.dernierCompte = envoyes;
        envoi.depuisCompte.start();
    } else if (envoi.depuisCompte.elapsed() >= qint64(envoi.delais.silence) * 1000) {
        envoi.arret =
            QStringLiteral("le serveur n'a rien reçu pendant %1").arg(texteSecondes(envoi.delais.silence));
        return false;
    }
    return true;
}

// The transfer's watch, called every 50 ms where the library returns.
class VeilleEnvoi : public VeilleTransfert {
public:
    explicit VeilleEnvoi(Envoi& envoi) : m_envoi(envoi) {}
    bool poursuivre() override { return surveiller(m_envoi); }

private:
    Envoi& m_envoi;
};

// The library's progress callback, the one it calls (about every second) where it waits without
// returning. Its farewell (QUIT, once the outcome is known) is not awaited past this first look: a
// server that never answers it would hold the worker for the whole exchange's time-out.
int compter(void* contexte, curl_off_t, curl_off_t, curl_off_t, curl_off_t envoyes) {
    auto* envoi = static_cast<Envoi*>(contexte);
    envoi->envoyes = qint64(envoyes);
    return envoi->adieu || !surveiller(*envoi) ? 1 : 0;
}

size_t lire(char* octets, size_t taille, size_t nombre, void* contexte) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (!envoi->commence) {
        envoi->commence = true;
        envoi->attente = Attente::Donnees;
        envoi->depuisCommande.invalidate();
    }
    const qint64 lus = envoi->fichier.read(octets, qint64(taille * nombre));
    // A file that changed size since it was opened is not sent as it is.
    if (lus < 0 || envoi->fichier.size() != envoi->total ||
        (lus == 0 && envoi->fichier.pos() != envoi->total)) {
        envoi->lectureEchouee = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(lus);
}

// The library gives each line of the server's replies here; the last line of a reply ("226 ..."
// after any "226-...") is read. The reply to the file is kept, and once it confirmed the file the
// reply to SIZE gives the outcome. The last refusal (a code 4xx or 5xx) is kept until another reply
// than the farewell to the closing QUIT follows it: a refusal that the library got over (EPSV
// refused, PASV then taken) is not the cause of a failure.
size_t reponseServeur(char* octets, size_t taille, size_t nombre, void* contexte) {
    auto* envoi = static_cast<Envoi*>(contexte);
    const size_t longueur = taille * nombre;
    const QByteArray ligne = QByteArray(octets, qsizetype(longueur)).trimmed();
    const auto chiffre = [&ligne](int i) { return ligne.at(i) >= '0' && ligne.at(i) <= '9'; };
    if (ligne.size() < 3 || !chiffre(0) || !chiffre(1) || !chiffre(2) ||
        (ligne.size() > 3 && ligne.at(3) != ' '))
        return longueur;
    envoi->depuisCommande.invalidate();
    const char genre = ligne.at(0);
    switch (envoi->attente) {
    case Attente::Taille:
        rendre(*envoi, confirme(*envoi, ligne));
        return longueur;
    case Attente::ReponseStor:
    case Attente::Donnees:
    case Attente::ReponseFinale:
        if (genre != '1')
            envoi->reponseFichier = ligne.left(3).toInt();
        if (genre == '2' && !envoi->apres)
            rendre(*envoi, {Issue::Envoye, QString()});
        break;
    case Attente::Commande:
    case Attente::ConnexionDonnees:
        break;
    }
    if (genre == '4' || genre == '5')
        envoi->refus = ligne;
    else if (!ligne.startsWith("221"))
        envoi->refus.clear();
    if (ligne.startsWith("227") || ligne.startsWith("229")) {
        envoi->portDonnees = portPassif(ligne);
        envoi->attente = Attente::ConnexionDonnees;
    }
    return longueur;
}

// The library shows here each command it sends (and its own remarks, passed over). Only the
// command's name is read: the login's line carries the password.
int commandeEnvoyee(CURL*, curl_infotype genre, char* octets, size_t taille, void* contexte) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (genre != CURLINFO_HEADER_OUT)
        return 0;
    const auto commande = [&](QByteArrayView nom) {
        return taille >= size_t(nom.size()) && qstrnicmp(octets, nom.data(), size_t(nom.size())) == 0;
    };
    if (commande("QUIT")) {
        envoi->adieu = true;
        return 0;
    }
    envoi->attente = commande("STOR ")   ? Attente::ReponseStor
                     : commande("SIZE ") ? Attente::Taille
                                         : Attente::Commande;
    envoi->depuisCommande.start();
    return 0;
}

// Each socket the library opens; the one opened once the passive reply came is the data connection.
int socketOuvert(void* contexte, curl_socket_t socket, curlsocktype genre) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (genre == CURLSOCKTYPE_IPCXN && envoi->attente == Attente::ConnexionDonnees) {
        envoi->donnees = socket;
        setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &tamponEnvoi, sizeof tamponEnvoi);
    }
    return CURL_SOCKOPT_OK;
}

// Each socket the library closes, the upload reached through the client (see ClientFtp::m_envoi).
// The data connection of an upload that did not hand the whole file over (cancelled, a time-out, a
// file changed while sent) is reset (SO_LINGER with no time): the system drops what it still
// holds, where a normal close would send it and then a normal end, so that the server would keep
// part of the file as a whole one.
int socketFerme(void* contexte, curl_socket_t socket) {
    Envoi* envoi = static_cast<const std::unique_ptr<Envoi>*>(contexte)->get();
    if (envoi && socket == envoi->donnees) {
        envoi->donnees = CURL_SOCKET_BAD;
        if (envoi->envoyes < envoi->total || envoi->annule || !envoi->arret.isEmpty() ||
            envoi->lectureEchouee) {
            const linger sansDelai = {1, 0};
            setsockopt(socket, SOL_SOCKET, SO_LINGER, &sansDelai, sizeof sansDelai);
        }
    }
    return close(socket);
}

// The failures of a connection: the server's, its login, or the data connection's; a time-out
// once the login was done and while no data connection was awaited is the transfer's.
bool echecDeConnexion(const Envoi& envoi, const TransfertCurl& transfert) {
    switch (transfert.dernierCode()) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
        return true;
    case CURLE_OPERATION_TIMEDOUT:
        return !transfert.connexionOuverte() || envoi.attente == Attente::ConnexionDonnees;
    default:
        return false;
    }
}

// The reason of a failure that the upload's stage tells better than the transport: its own watch's,
// the data connection's port where the library names the control connection's; empty when the
// transport's reason stands.
QString raisonEtape(const Envoi& envoi, const TransfertCurl& transfert) {
    if (!envoi.arret.isEmpty())
        return envoi.arret;
    const CURLcode code = transfert.dernierCode();
    if (envoi.attente != Attente::ConnexionDonnees)
        return QString();
    if (code == CURLE_COULDNT_CONNECT) {
        long erreur = 0;
        curl_easy_getinfo(transfert.facile(), CURLINFO_OS_ERRNO, &erreur);
        return (erreur == ECONNREFUSED
                    ? QStringLiteral("le serveur %1 refuse la connexion de données sur le port %2")
                    : QStringLiteral("le serveur %1 ne peut pas être joint sur le port de données %2"))
            .arg(envoi.serveur)
            .arg(envoi.portDonnees);
    }
    if (code == CURLE_OPERATION_TIMEDOUT && !transfert.delaiTotalAtteint())
        return QStringLiteral("le serveur %1 n'a pas répondu à la connexion de données sur le port %2 en %3")
            .arg(envoi.serveur)
            .arg(envoi.portDonnees)
            .arg(texteSecondes(envoi.delais.connexion));
    return QString();
}

// The outcome once the library is done with the upload, unless the server's count gave it before.
ResultatEnvoiFtp issue(const Envoi& envoi, const TransfertCurl& transfert,
                       const std::optional<EchecReseau>& echec) {
    // The server confirmed the file: its word stands where its count could not be had.
    if ((envoi.reponseFichier >= 200 && envoi.reponseFichier < 300) || !echec)
        return {Issue::Envoye, QString()};
    if (envoi.annule)
        return {Issue::Annule, QString()};
    if (envoi.lectureEchouee)
        return {Issue::EchecTransfert, QStringLiteral("le fichier local ne peut pas être lu")};
    const CURLcode code = transfert.dernierCode();
    if ((code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR) && envoi.attente == Attente::Donnees)
        return {Issue::EchecTransfert, raisonCoupure(), texteServeur(envoi.refus)};
    const QString etape = raisonEtape(envoi, transfert);
    const QString raison = etape.isEmpty() ? echec->message : etape;
    if (envoi.arret.isEmpty() && echecDeConnexion(envoi, transfert))
        return {Issue::EchecConnexion,
                QStringLiteral("La connexion au serveur FTP de la fédération a échoué : ") + raison +
                    QStringLiteral(".")};
    return {Issue::EchecTransfert, raison, texteServeur(envoi.refus)};
}

// The worker: runs the transfer to its end (the farewell included), then gives the outcome unless
// it was given before.
void executerEnvoi(Envoi& envoi, TransfertCurl& transfert) {
    VeilleEnvoi veille(envoi);
    const std::optional<EchecReseau> echec =
        transfert.executer(veille, envoi.delais, TransfertCurl::Silence::Client);
    curl_easy_setopt(transfert.facile(), CURLOPT_PASSWORD, "");
    rendre(envoi, issue(envoi, transfert, echec));
}

// Follows the worker on the window thread: passes the count on to the window and lets it take its
// events about every 50 ms, until the outcome is known or the window gives the upload up.
ResultatEnvoiFtp suivre(Envoi& envoi, SuiviEnvoiFtp& suivi) {
    bool debutDit = false;
    bool attenteDite = false;
    qint64 dernierCompte = -1;
    for (;;) {
        std::optional<ResultatEnvoiFtp> verdict;
        {
            std::unique_lock<std::mutex> verrou(envoi.verrou);
            envoi.rendu.wait_for(verrou, std::chrono::milliseconds(50),
                                 [&envoi] { return envoi.verdict.has_value(); });
            verdict = envoi.verdict;
        }
        if (envoi.commence) {
            if (!debutDit) {
                debutDit = true;
                suivi.debut(envoi.total);
            }
            const qint64 envoyes = envoi.envoyes;
            if (envoyes != dernierCompte) {
                dernierCompte = envoyes;
                suivi.progression(envoyes);
            }
            if (!verdict && !attenteDite && envoyes >= envoi.total) {
                attenteDite = true;
                suivi.attenteConfirmation();
            }
        }
        if (verdict)
            return *verdict;
        if (!suivi.poursuivre()) {
            envoi.annule = true;
            const std::lock_guard<std::mutex> verrou(envoi.verrou);
            return envoi.verdict.value_or(ResultatEnvoiFtp{Issue::Annule, QString()});
        }
    }
}

} // namespace

QString ResultatEnvoiFtp::explication() const {
    if (!refusServeur.isEmpty())
        return QStringLiteral("Le serveur a répondu : %1").arg(refusServeur);
    if (message.isEmpty())
        return QString();
    return message.front().toUpper() + message.mid(1) + QLatin1Char('.');
}

ClientFtp::ClientFtp() : m_transfert(std::make_unique<TransfertCurl>()) {
    CURL* facile = m_transfert->facile();
    if (!facile)
        return;
    curl_easy_setopt(facile, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(facile, CURLOPT_UPLOAD, 1L);
    // No CURLOPT_FTPPORT: passive mode, the client opening the data connection. Each upload on a
    // connection of its own, closed at its end.
    curl_easy_setopt(facile, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(facile, CURLOPT_READFUNCTION, lire);
    curl_easy_setopt(facile, CURLOPT_HEADERFUNCTION, reponseServeur);
    curl_easy_setopt(facile, CURLOPT_XFERINFOFUNCTION, compter);
    curl_easy_setopt(facile, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(facile, CURLOPT_SOCKOPTFUNCTION, socketOuvert);
    curl_easy_setopt(facile, CURLOPT_CLOSESOCKETFUNCTION, socketFerme);
    // Kept by each connection for its whole life: the member, not an upload.
    curl_easy_setopt(facile, CURLOPT_CLOSESOCKETDATA, &m_envoi);
    // The commands sent, to know what the server is asked for; nothing is written anywhere.
    curl_easy_setopt(facile, CURLOPT_DEBUGFUNCTION, commandeEnvoyee);
    curl_easy_setopt(facile, CURLOPT_VERBOSE, 1L);
    // Read to the file's end, so that a file that grew while sent is not sent cut.
    curl_easy_setopt(facile, CURLOPT_INFILESIZE_LARGE, curl_off_t(-1));
}

ClientFtp::~ClientFtp() {
    terminer();
}

void ClientFtp::terminer() {
    if (!m_fil.joinable())
        return;
    m_envoi->annule = true;
    m_fil.join();
}

ResultatEnvoiFtp ClientFtp::deposer(const ServeurFtp& serveur, const QString& utilisateur,
                                    const QString& motDePasse, const QString& cheminLocal,
                                    SuiviEnvoiFtp& suivi) {
    terminer();
    auto envoi = std::make_unique<Envoi>();
    envoi->fichier.setFileName(cheminLocal);
    if (!envoi->fichier.open(QIODevice::ReadOnly))
        return {Issue::EchecTransfert, QStringLiteral("le fichier local ne peut pas être lu")};
    envoi->total = envoi->fichier.size();
    envoi->delais = delaisEchange();
    envoi->serveur = serveur.hote;
    envoi->transfert = m_transfert.get();
    const QString nom = QFileInfo(cheminLocal).fileName();
    // Its size on the server, asked after the file on the same connection; "*": a server that does
    // not know SIZE fails no upload. A name that would break the command is not asked about.
    if (!nom.contains(QRegularExpression(QStringLiteral("[\\x00-\\x1f]"))))
        envoi->apres = curl_slist_append(nullptr, QByteArray("*SIZE " + nom.toUtf8()).constData());

    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(serveur.hote);
    url.setPort(serveur.port);
    url.setPath(QLatin1Char('/') + nom);
    CURL* facile = m_transfert->facile();
    if (facile) {
        curl_easy_setopt(facile, CURLOPT_URL, url.toEncoded().constData());
        // Given apart from the address, so that no message of the library can carry them.
        curl_easy_setopt(facile, CURLOPT_USERNAME, utilisateur.toUtf8().constData());
        QByteArray secret = motDePasse.toUtf8();
        curl_easy_setopt(facile, CURLOPT_PASSWORD, secret.constData());
        secret.fill('\0');
        curl_easy_setopt(facile, CURLOPT_POSTQUOTE, envoi->apres);
        curl_easy_setopt(facile, CURLOPT_READDATA, envoi.get());
        curl_easy_setopt(facile, CURLOPT_HEADERDATA, envoi.get());
        curl_easy_setopt(facile, CURLOPT_XFERINFODATA, envoi.get());
        curl_easy_setopt(facile, CURLOPT_SOCKOPTDATA, envoi.get());
        curl_easy_setopt(facile, CURLOPT_DEBUGDATA, envoi.get());
    }
    m_envoi = std::move(envoi);
    m_fil = std::thread(executerEnvoi, std::ref(*m_envoi), std::ref(*m_transfert));
    return suivre(*m_envoi, suivi);
}
