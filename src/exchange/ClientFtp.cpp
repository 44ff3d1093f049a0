#include "exchange/ClientFtp.h"

#include "exchange/TransfertCurl.h"
#include "platform/Windows1252.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the upload waits for, as its client reads it from the commands the library sends and the
// replies the server gives, so that a failure names what failed.
enum class Attente {
    Commande,         // a reply to a command (the login's included)
    ConnexionDonnees, // the data connection to the port the passive reply named
    ReponseStor,      // the reply to the request to put the file
    Donnees,          // the server reading the file
    ReponseFinale,    // the server's reply once it took every byte
};

} // namespace

struct ClientFtp::Envoi {
    CURL* facile = nullptr;
    VeilleTransfert* veille = nullptr;
    QFile* fichier = nullptr;
    SuiviEnvoiFtp* suivi = nullptr;
    qint64 total = 0;
    DelaisEchange delais = {};
    QString serveur = {};
    bool commence = false;
    bool lectureEchouee = false;
    QByteArray refus = {}; // the server's last refusal that nothing but its farewell followed
    Attente attente = Attente::Commande;
    int portDonnees = 0;                      // the port the server named for the data connection; 0 before
    curl_socket_t controle = CURL_SOCKET_BAD; // the control connection, once opened
    curl_socket_t donnees = CURL_SOCKET_BAD;  // the data connection, from its opening to its close
    bool donneesFermees = false;              // the library closed it: the upload ended there
    curl_socket_t controleGarde = CURL_SOCKET_BAD; // the control connection, kept from the library's close
    qint64 octetsReponses = 0;                     // the bytes of the server's reply lines the library gave
    qint64 pris = 0;           // the bytes the server took: handed to the system, less what it still holds
    QElapsedTimer depuisPris;  // since pris last grew
    bool enFin = false;        // the file read whole, the library paused until the upload's end is known
    bool finEnvoyee = false;   // the system holds nothing more: the end of the file went to the server
    bool finAcquittee = false; // the server's system acknowledged every byte and the end of the file
    bool coupee = false;       // the data connection reset or failed before that
    QElapsedTimer depuisFin;   // since the end went out, or the data connection was cut at the file's end
    bool libere = false;       // the upload's end known and the reply there: the library reads it
    bool reponseLue = false;   // the library read the server's reply to the file: the outcome is known
    bool adieu = false;        // QUIT sent once the outcome was known
    QString arret = {};        // why the upload's own watch ended it; empty otherwise
};

namespace {

using Envoi = ClientFtp::Envoi;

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

// The port at the far end of a connected socket; 0 when it has none.
int portDistant(curl_socket_t socket) {
    sockaddr_storage adresse = {};
    socklen_t longueur = sizeof adresse;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&adresse), &longueur) != 0)
        return 0;
    if (adresse.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&adresse)->sin_port);
    if (adresse.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&adresse)->sin6_port);
    return 0;
}

// The bytes the system still holds for the server on that connection: not sent yet, or sent and
// not acknowledged by the server's system (the end of the file's mark counting one). 0 when it
// cannot say.
qint64 octetsRetenus(curl_socket_t socket) {
    int retenus = 0;
    if (socket == CURL_SOCKET_BAD || ioctl(socket, SIOCOUTQ, &retenus) != 0)
        return 0;
    return retenus;
}

// The server's system acknowledged every byte sent on that connection and the end of the file:
// the system holds nothing of it, the end's mark counted. A reset leaves that count where the last
// acknowledgement left it, so that it tells an end acknowledged before the reset from one the
// reset came before.
bool toutAcquitte(curl_socket_t socket) {
    int retenus = 0;
    return socket != CURL_SOCKET_BAD && ioctl(socket, SIOCOUTQ, &retenus) == 0 && retenus == 0;
}

// The data connection was reset or failed: the system then drops what it held, so that it holds
// nothing as after a drain. The error a reset leaves on the socket tells it (read once: a failed
// send of the library takes it first), and so does a connection closed before the end of the file
// went out, which only a reset or a failure closes.
bool connexionCoupee(curl_socket_t socket, bool finEnvoyee) {
    if (socket == CURL_SOCKET_BAD)
        return false;
    int erreur = 0;
    socklen_t longueur = sizeof erreur;
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &erreur, &longueur) == 0 && erreur != 0)
        return true;
    tcp_info etat = {};
    longueur = sizeof etat;
    return !finEnvoyee && getsockopt(socket, IPPROTO_TCP, TCP_INFO, &etat, &longueur) == 0 &&
           etat.tcpi_state == TCP_CLOSE;
}

// The system's record of a connection goes on past the part its header declares: the count of
// the bytes received follows the rates and the bytes acknowledged, as the kernel lays it out (it
// writes what it has and says how much).
struct EtatTcpComplet {
    tcp_info etat;
    std::uint64_t rythme;
    std::uint64_t rythmeMaximal;
    std::uint64_t octetsAcquittes;
    std::uint64_t octetsRecus;
};
static_assert(sizeof(tcp_info) == 104 && offsetof(EtatTcpComplet, octetsRecus) == 128);

// The bytes of the control connection that the library read and holds without having given them
// as reply lines: those the system received, less those still waiting in it, less the lines given.
// A reply that came in one piece with the one before (a "226" with the "150") is held so; the
// connection's end counts one. 0 when the system cannot say.
qint64 octetsTenus(curl_socket_t controle, qint64 lignesDonnees) {
    EtatTcpComplet etat = {};
    socklen_t longueur = sizeof etat;
    int enAttente = 0;
    if (getsockopt(controle, IPPROTO_TCP, TCP_INFO, &etat, &longueur) != 0 || longueur < sizeof etat ||
        ioctl(controle, SIOCINQ, &enAttente) != 0)
        return 0;
    return qint64(etat.octetsRecus) - enAttente - lignesDonnees;
}

// What waits on the control connection, looked at without taking it: the last line of a whole
// reply ("226 ..." after any "226-..." lines); an empty line when the connection ended or failed,
// or holds more than a reply is long, no reply to wait for there; nothing while no reply is whole.
std::optional<QByteArray> reponseEnAttente(curl_socket_t controle) {
    char octets[4096];
    const ssize_t lus = recv(controle, octets, sizeof octets, MSG_PEEK | MSG_DONTWAIT);
    if (lus < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return std::nullopt;
    if (lus <= 0 || size_t(lus) == sizeof octets)
        return QByteArray();
    const QByteArray recu = QByteArray::fromRawData(octets, qsizetype(lus));
    for (qsizetype debut = 0, fin = 0; (fin = recu.indexOf('\n', debut)) >= 0; debut = fin + 1) {
        const QByteArrayView ligne(recu.constData() + debut, fin - debut);
        if (ligne.size() >= 4 && std::isdigit(uchar(ligne[0])) && std::isdigit(uchar(ligne[1])) &&
            std::isdigit(uchar(ligne[2])) && ligne[3] == ' ')
            return ligne.toByteArray().trimmed();
    }
    return std::nullopt;
}

// The server's reply is there: the library holds it (it came with the one before), it waits whole
// on the control connection, or the server closed the connection; the library reads it then
// without waiting.
bool reponseArrivee(const Envoi& envoi) {
    const curl_socket_t controle = envoi.controle;
    return controle == CURL_SOCKET_BAD || octetsTenus(controle, envoi.octetsReponses) > 0 ||
           reponseEnAttente(controle).has_value();
}

// A cut in the middle of the file ends the transfer at once and the library gives up the control
// connection; the upload keeps it (see socketFerme) and awaits there the reply that follows the
// cut, the window taking its events, so that a refusal ("552 ...") is what the user reads. Its last
// line when it is a refusal; nothing when the server confirmed, said nothing within the reply's
// time-out or closed the connection, or when the user ended the wait (annule).
QByteArray refusApresCoupure(curl_socket_t controle, const DelaisEchange& delais, SuiviEnvoiFtp& suivi,
                             bool& annule) {
    QElapsedTimer depuis;
    depuis.start();
    while (depuis.elapsed() < qint64(delais.reponse()) * 1000) {
        pollfd attente = {controle, POLLIN, 0};
        poll(&attente, 1, 50);
        if (const std::optional<QByteArray> ligne = reponseEnAttente(controle))
            return ligne->startsWith('4') || ligne->startsWith('5') ? *ligne : QByteArray();
        if (!suivi.poursuivre()) {
            annule = true;
            break;
        }
    }
    return QByteArray();
}

QString raisonDelaiFtp(const Envoi& envoi);

QString raisonCoupure() {
    return QStringLiteral("le serveur a coupé la connexion de données avant la fin du fichier");
}

// Counts what the server took: the bytes handed to the system less those it still holds.
void compterPris(Envoi& envoi, qint64 retenus) {
    curl_off_t remis = 0;
    curl_easy_getinfo(envoi.facile, CURLINFO_SIZE_UPLOAD_T, &remis);
    const qint64 pris = qint64(remis) - retenus;
    if (pris > envoi.pris || !envoi.depuisPris.isValid()) {
        envoi.pris = std::max(envoi.pris, pris);
        envoi.depuisPris.start();
    }
}

// The server's reply is awaited from the end of the file, or from a cut of the data connection.
void attendreLaReponse(Envoi& envoi) {
    envoi.attente = Attente::ReponseFinale;
    if (!envoi.depuisFin.isValid())
        envoi.depuisFin.start();
}

// The file read whole and the system holding nothing more of it: its end goes to the server (the
// sending side shut, a normal end of file). A connection the shutdown finds closed was cut.
void envoyerFin(Envoi& envoi) {
    envoi.finEnvoyee = shutdown(envoi.donnees, SHUT_WR) == 0;
    envoi.coupee = !envoi.finEnvoyee;
    attendreLaReponse(envoi);
}

// The server's reply is awaited here, the window taking its events, where the library would wait
// for it without returning; the library reads it once it is there and the upload's end is known:
// the server's system acknowledged the whole file and its end, or the connection was cut before,
// and the reply is then a refusal to show or a confirmation that does not count.
bool attendreReponse(Envoi& envoi) {
    if ((envoi.finAcquittee || envoi.coupee) && reponseArrivee(envoi)) {
        envoi.libere = true;
        envoi.enFin = false;
        curl_easy_pause(envoi.facile, CURLPAUSE_CONT);
        return true;
    }
    if (envoi.depuisFin.elapsed() < qint64(envoi.delais.reponse()) * 1000)
        return true;
    envoi.arret = envoi.coupee ? raisonCoupure() : raisonDelaiFtp(envoi);
    return false;
}

// Follows the data connection: counts what the server took of the file, and ends the upload when
// that stayed the same for the silence time-out (the library hands the file to the system at once
// on a fast link to this machine, and the system carries it at the line's pace). Once the file is
// read whole, its end is sent when the system holds nothing more of it, so that the reply's
// time-out never runs while the line still carries the file: a server that closed only its own
// sending side still reads, and the upload goes on. A reset before the server's system
// acknowledged the whole file and its end is a cut, whatever the server says after: it ends the
// upload at once while the library still has part of the file, and otherwise the server's reply
// is awaited for its refusal; once that acknowledgement is recorded, a reset (a server sparing its
// ports) takes nothing back.
bool surveiller(Envoi& envoi) {
    if (envoi.libere || envoi.donneesFermees || (envoi.attente != Attente::Donnees && !envoi.enFin))
        return true;
    const bool coupure =
        !envoi.finAcquittee && !envoi.coupee && connexionCoupee(envoi.donnees, envoi.finEnvoyee);
    // Looked at after the reset's check, which the acknowledgement may have come just before.
    if (envoi.finEnvoyee && !envoi.finAcquittee)
        envoi.finAcquittee = toutAcquitte(envoi.donnees);
    if (coupure && !envoi.finAcquittee) {
        envoi.coupee = true;
        attendreLaReponse(envoi);
    }
    if (envoi.coupee && !envoi.enFin) {
        envoi.arret = raisonCoupure();
        return false;
    }
    if (!envoi.finEnvoyee && !envoi.coupee) {
        const qint64 retenus = octetsRetenus(envoi.donnees);
        compterPris(envoi, retenus);
        if (!envoi.enFin || retenus > 0) {
            if (envoi.depuisPris.elapsed() < qint64(envoi.delais.silence) * 1000)
                return true;
            envoi.arret = QStringLiteral("le serveur n'a rien reçu pendant %1")
                              .arg(texteSecondes(envoi.delais.silence));
            return false;
        }
        envoyerFin(envoi);
    }
    return attendreReponse(envoi);
}

size_t lire(char* octets, size_t taille, size_t nombre, void* contexte) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (!envoi->commence) {
        envoi->commence = true;
        envoi->attente = Attente::Donnees;
        // The socket the library opened after the passive reply, when it is the one of that port.
        if (envoi->donnees != CURL_SOCKET_BAD && portDistant(envoi->donnees) != envoi->portDonnees)
            envoi->donnees = CURL_SOCKET_BAD;
        envoi->suivi->debut(envoi->total);
    }
    const qint64 lus = envoi->fichier->read(octets, qint64(taille * nombre));
    // A file that changed size since it was opened is not sent as it is.
    if (lus < 0 || (lus == 0 && envoi->fichier->pos() != envoi->total)) {
        envoi->lectureEchouee = true;
        return CURL_READFUNC_ABORT;
    }
    if (lus > 0)
        return size_t(lus);
    // Paused until the upload's watch knows how the data connection ended.
    if (!envoi->libere && envoi->donnees != CURL_SOCKET_BAD) {
        envoi->enFin = true;
        return CURL_READFUNC_PAUSE;
    }
    envoi->libere = true;
    envoi->attente = Attente::ReponseFinale;
    return 0;
}

// The library gives each line of the server's replies here. The last refusal (a code 4xx or 5xx)
// is kept until another reply than the farewell to the closing QUIT follows it: a refusal that the
// library got over (EPSV refused, PASV then taken) is not the cause of a failure. "552 quota
// dépassé" ends a reply, where "552-..." goes before the last line of a reply of several.
size_t reponseServeur(char* octets, size_t taille, size_t nombre, void* contexte) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (!envoi)
        return taille * nombre;
    envoi->octetsReponses += qint64(taille * nombre);
    const QByteArray ligne = QByteArray(octets, qsizetype(taille * nombre)).trimmed();
    const auto chiffre = [&ligne](int i) { return ligne.at(i) >= '0' && ligne.at(i) <= '9'; };
    if (ligne.size() < 3 || !chiffre(0) || !chiffre(1) || !chiffre(2) ||
        (ligne.size() > 3 && ligne.at(3) != ' '))
        return taille * nombre;
    // The reply to the file, which the library reads once let go: the outcome is known.
    if (envoi->libere)
        envoi->reponseLue = true;
    if (ligne.startsWith('4') || ligne.startsWith('5'))
        envoi->refus = ligne;
    else if (!ligne.startsWith("221"))
        envoi->refus.clear();
    if (ligne.startsWith("227") || ligne.startsWith("229")) {
        envoi->portDonnees = portPassif(ligne);
        envoi->attente = Attente::ConnexionDonnees;
    }
    return taille * nombre;
}

// The library shows here each command it sends (and its own remarks, passed over). Only the
// command's name is read: the login's line carries the password.
int commandeEnvoyee(CURL*, curl_infotype genre, char* octets, size_t taille, void* contexte) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (!envoi || genre != CURLINFO_HEADER_OUT)
        return 0;
    if (envoi->reponseLue) {
        envoi->adieu = taille >= 4 && qstrnicmp(octets, "QUIT", 4) == 0;
        return 0;
    }
    const bool stor = taille >= 5 && qstrnicmp(octets, "STOR ", 5) == 0;
    envoi->attente = stor ? Attente::ReponseStor : Attente::Commande;
    return 0;
}

// Each socket the library opens; the one opened once the passive reply came is the data connection,
// the one before it the control connection.
int socketOuvert(void* contexte, curl_socket_t socket, curlsocktype genre) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (!envoi || genre != CURLSOCKTYPE_IPCXN)
        return CURL_SOCKOPT_OK;
    if (envoi->attente == Attente::ConnexionDonnees)
        envoi->donnees = socket;
    else
        envoi->controle = socket;
    return CURL_SOCKOPT_OK;
}

// Each socket the library closes, the upload under way reached through the client (see
// ClientFtp::m_enCours). The data connection of an upload whose whole file and end the server's
// system did not acknowledge is reset (SO_LINGER with no time): the system drops what it still
// holds, where a normal close would send it all and then a normal end, so that the server kept
// part of the file as a whole one.
int socketFerme(void* contexte, curl_socket_t socket) {
    Envoi* envoi = *static_cast<Envoi* const*>(contexte);
    if (envoi && socket == envoi->donnees) {
        if (!envoi->finAcquittee) {
            const linger sansDelai = {1, 0};
            setsockopt(socket, SOL_SOCKET, SO_LINGER, &sansDelai, sizeof sansDelai);
        }
        envoi->donnees = CURL_SOCKET_BAD;
        envoi->donneesFermees = true;
    }
    // Another socket closed at its number would be taken for the control connection. Given up
    // while the file was under way, it is kept for the reply that follows a cut (closed by
    // deposer()).
    if (envoi && socket == envoi->controle) {
        envoi->controle = CURL_SOCKET_BAD;
        if (envoi->commence && !envoi->libere && envoi->controleGarde == CURL_SOCKET_BAD) {
            envoi->controleGarde = socket;
            return 0;
        }
    }
    return close(socket);
}

// A refusal of the server as it wrote it, in UTF-8 when it is, else in Windows-1252.
QString texteServeur(const QByteArray& ligne) {
    return ligne.isValidUtf8() ? QString::fromUtf8(ligne) : Windows1252::decoder(ligne);
}

// Watches the upload, then passes the count on to the window and lets it take its events and say
// whether to go on. Called from the transfer's loop (every 50 ms), and from the library's progress
// callback where the library waits without returning and calls only that one about every second:
// for the server's last reply, which the upload lets it read only once it is there (see
// attendreReponse), and for the reply to the closing QUIT. Once the library has read the server's
// reply to the file, the outcome is known and the window is no longer asked: nothing pressed
// after changes it.
class VeilleEnvoi : public VeilleTransfert {
public:
    explicit VeilleEnvoi(Envoi& envoi) : m_envoi(envoi) { m_depuis.start(); }
    bool poursuivre() override {
        if (m_envoi.reponseLue)
            return true;
        if (m_interrompu || !m_envoi.arret.isEmpty() || !surveiller(m_envoi))
            return false;
        if (m_depuis.elapsed() < intervalleMs)
            return true;
        m_depuis.restart();
        if (m_envoi.commence && m_envoi.pris != m_dernier) {
            m_dernier = m_envoi.pris;
            m_envoi.suivi->progression(m_dernier);
        }
        m_interrompu = !m_envoi.suivi->poursuivre();
        return !m_interrompu;
    }
    // The user ended the upload.
    bool interrompu() const { return m_interrompu; }

private:
    static constexpr qint64 intervalleMs = 40;
    Envoi& m_envoi;
    QElapsedTimer m_depuis;
    qint64 m_dernier = 0;
    bool m_interrompu = false;
};

// The library's progress callback. Its farewell (QUIT, once the outcome is known) is not waited
// for past this first look: the library would wait for its answer the reply's whole time-out,
// and a server that never answers would hold the window so long for nothing.
int compter(void* contexte, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (envoi && envoi->adieu)
        return 1;
    return envoi && envoi->veille && !envoi->veille->poursuivre() ? 1 : 0;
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

// A time-out after the login, named by what was awaited with the seconds that applied; the whole
// exchange's is the transport's to name.
QString raisonDelaiFtp(const Envoi& envoi) {
    const DelaisEchange& delais = envoi.delais;
    switch (envoi.attente) {
    case Attente::ConnexionDonnees:
        return QStringLiteral("le serveur %1 n'a pas répondu à la connexion de données sur le port %2 en %3")
            .arg(envoi.serveur)
            .arg(envoi.portDonnees)
            .arg(texteSecondes(delais.connexion));
    case Attente::ReponseStor:
        return QStringLiteral("le serveur n'a pas répondu à la demande d'envoi du fichier en %1")
            .arg(texteSecondes(delais.reponse()));
    case Attente::Donnees:
        return QStringLiteral("le serveur n'a rien reçu pendant %1").arg(texteSecondes(delais.silence));
    case Attente::ReponseFinale:
        return QStringLiteral("le serveur n'a pas confirmé la réception du fichier en %1")
            .arg(texteSecondes(delais.reponse()));
    case Attente::Commande:
        break;
    }
    return QStringLiteral("le serveur n'a pas répondu en %1").arg(texteSecondes(delais.reponse()));
}

// The reason of a failure that the upload's stage tells better than the transport: its own watch's,
// a time-out after the login, the data connection's port where the library names the control
// connection's; empty when the transport's reason stands.
QString raisonEtape(const Envoi& envoi, const TransfertCurl& transfert) {
    if (!envoi.arret.isEmpty())
        return envoi.arret;
    const CURLcode code = transfert.dernierCode();
    const QString& serveur = envoi.serveur;
    if (code == CURLE_COULDNT_CONNECT && envoi.attente == Attente::ConnexionDonnees) {
        long erreur = 0;
        curl_easy_getinfo(envoi.facile, CURLINFO_OS_ERRNO, &erreur);
        return (erreur == ECONNREFUSED
                    ? QStringLiteral("le serveur %1 refuse la connexion de données sur le port %2")
                    : QStringLiteral("le serveur %1 ne peut pas être joint sur le port de données %2"))
            .arg(serveur)
            .arg(envoi.portDonnees);
    }
    if (code == CURLE_OPERATION_TIMEDOUT && !transfert.delaiTotalAtteint() && transfert.connexionOuverte())
        return raisonDelaiFtp(envoi);
    return QString();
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
    // Kept by each connection for its whole life: the member, not an upload's own frame.
    curl_easy_setopt(facile, CURLOPT_CLOSESOCKETDATA, &m_enCours);
    // The commands sent, to know what the server is asked for; nothing is written anywhere.
    curl_easy_setopt(facile, CURLOPT_DEBUGFUNCTION, commandeEnvoyee);
    curl_easy_setopt(facile, CURLOPT_VERBOSE, 1L);
}

ClientFtp::~ClientFtp() = default;

ResultatEnvoiFtp ClientFtp::deposer(const ServeurFtp& serveur, const QString& utilisateur,
                                    const QString& motDePasse, const QString& cheminLocal,
                                    SuiviEnvoiFtp& suivi) {
    using Issue = ResultatEnvoiFtp::Issue;
    QFile fichier(cheminLocal);
    if (!fichier.open(QIODevice::ReadOnly))
        return {Issue::EchecTransfert, QStringLiteral("le fichier local ne peut pas être lu")};
    CURL* facile = m_transfert->facile();
    Envoi envoi;
    envoi.facile = facile;
    envoi.fichier = &fichier;
    envoi.suivi = &suivi;
    envoi.total = fichier.size();
    envoi.delais = delaisEchange();
    envoi.serveur = serveur.hote;

    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(serveur.hote);
    url.setPort(serveur.port);
    url.setPath(QLatin1Char('/') + QFileInfo(cheminLocal).fileName());
    const QByteArray adresse = url.toEncoded();
    // Given apart from the address, so that no message of the library can carry them.
    const QByteArray nom = utilisateur.toUtf8();
    QByteArray secret = motDePasse.toUtf8();
    if (facile) {
        curl_easy_setopt(facile, CURLOPT_URL, adresse.constData());
        curl_easy_setopt(facile, CURLOPT_USERNAME, nom.constData());
        curl_easy_setopt(facile, CURLOPT_PASSWORD, secret.constData());
        curl_easy_setopt(facile, CURLOPT_READDATA, &envoi);
        curl_easy_setopt(facile, CURLOPT_HEADERDATA, &envoi);
        curl_easy_setopt(facile, CURLOPT_XFERINFODATA, &envoi);
        curl_easy_setopt(facile, CURLOPT_SOCKOPTDATA, &envoi);
        curl_easy_setopt(facile, CURLOPT_DEBUGDATA, &envoi);
        // No size given: the library would end the upload once it handed that many bytes to the
        // system, without the read's end where the upload waits for the system to have sent them.
        curl_easy_setopt(facile, CURLOPT_INFILESIZE_LARGE, curl_off_t(-1));
    }
    VeilleEnvoi veille(envoi);
    envoi.veille = &veille;
    m_enCours = &envoi;
    const std::optional<EchecReseau> echec =
        m_transfert->executer(veille, envoi.delais, TransfertCurl::Silence::Client);
    m_enCours = nullptr;
    if (facile) {
        curl_easy_setopt(facile, CURLOPT_PASSWORD, "");
        curl_easy_setopt(facile, CURLOPT_READDATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_HEADERDATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_XFERINFODATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_SOCKOPTDATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_DEBUGDATA, nullptr);
    }
    secret.fill('\0');
    const auto fermerControle = qScopeGuard([&envoi] {
        if (envoi.controleGarde != CURL_SOCKET_BAD)
            close(envoi.controleGarde);
    });

    if (veille.interrompu())
        return {Issue::Annule, QString()};
    // Cut before the server's system had the whole file: a failure whatever the server answered,
    // with its words when it refused. The reply was awaited already when the cut came at the
    // file's end; in its middle, it is awaited now.
    const bool coupee =
        envoi.coupee || (m_transfert->dernierCode() == CURLE_SEND_ERROR && envoi.attente == Attente::Donnees);
    if (coupee) {
        if (!envoi.enFin && !envoi.libere && envoi.controleGarde != CURL_SOCKET_BAD) {
            bool annule = false;
            envoi.refus = refusApresCoupure(envoi.controleGarde, envoi.delais, suivi, annule);
            if (annule)
                return {Issue::Annule, QString()};
        }
        return {Issue::EchecTransfert, raisonCoupure(), texteServeur(envoi.refus)};
    }
    if (!echec)
        return {Issue::Envoye, QString()};
    const QString etape = raisonEtape(envoi, *m_transfert);
    const QString raison = etape.isEmpty() ? echec->message : etape;
    if (envoi.arret.isEmpty() && echecDeConnexion(envoi, *m_transfert))
        return {Issue::EchecConnexion,
                QStringLiteral("La connexion au serveur FTP de la fédération a échoué : ") + raison +
                    QStringLiteral(".")};
    if (envoi.lectureEchouee)
        return {Issue::EchecTransfert, QStringLiteral("le fichier local ne peut pas être lu")};
    return {Issue::EchecTransfert, raison, texteServeur(envoi.refus)};
}
