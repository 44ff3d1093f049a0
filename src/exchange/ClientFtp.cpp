#include "exchange/ClientFtp.h"

#include "exchange/TransfertCurl.h"
#include "platform/Windows1252.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cerrno>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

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

class VeilleEnvoi;

struct Envoi {
    CURL* facile = nullptr;
    VeilleEnvoi* veille = nullptr;
    QFile* fichier = nullptr;
    SuiviEnvoiFtp* suivi = nullptr;
    qint64 total = 0;
    DelaisEchange delais = {};
    bool commence = false;
    bool lectureEchouee = false;
    QByteArray refus = {}; // the server's last refusal that nothing but its farewell followed
    Attente attente = Attente::Commande;
    int portDonnees = 0;                     // the port the server named for the data connection; 0 before
    curl_socket_t donnees = CURL_SOCKET_BAD; // the data connection, from its opening to the end of the file
    qint64 pris = 0;          // the bytes the server took: handed to the system, less what it still holds
    QElapsedTimer depuisPris; // since pris last grew
    bool enVidange = false;   // the file read whole, the library paused while the system still holds some
    bool vide = false;        // nothing more held: the library may go on to the final reply
    QString arret = {};       // why the upload's own watch ended it; empty otherwise
};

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
// not acknowledged by the server's system. 0 when it cannot say.
qint64 octetsRetenus(curl_socket_t socket) {
    int retenus = 0;
    if (socket == CURL_SOCKET_BAD || ioctl(socket, SIOCOUTQ, &retenus) != 0)
        return 0;
    return retenus;
}

// The server closed its side of the data connection, or the connection failed: nothing more of the
// file will leave, and the library will read what the server said.
bool connexionTerminee(curl_socket_t socket) {
    pollfd attente = {socket, POLLIN | POLLRDHUP, 0};
    return poll(&attente, 1, 0) > 0 && attente.revents != 0;
}

// Counts what the server took of the file, and ends the upload when that stayed the same for the
// silence time-out: the library hands the file to the system at once on a fast link to this
// machine, and the system carries it at the line's pace. Once the file is read whole, lets the
// library go on to the server's last reply only when the system holds nothing more of it, so that
// the reply's time-out never runs while the line still carries the file.
bool surveiller(Envoi& envoi) {
    if (envoi.attente != Attente::Donnees)
        return true;
    curl_off_t remis = 0;
    curl_easy_getinfo(envoi.facile, CURLINFO_SIZE_UPLOAD_T, &remis);
    const qint64 retenus = octetsRetenus(envoi.donnees);
    const qint64 pris = qint64(remis) - retenus;
    if (pris > envoi.pris || !envoi.depuisPris.isValid()) {
        envoi.pris = std::max(envoi.pris, pris);
        envoi.depuisPris.start();
    }
    if (envoi.enVidange && (retenus == 0 || connexionTerminee(envoi.donnees))) {
        envoi.enVidange = false;
        envoi.vide = true;
        curl_easy_pause(envoi.facile, CURLPAUSE_CONT);
        return true;
    }
    if (envoi.depuisPris.elapsed() < qint64(envoi.delais.silence) * 1000)
        return true;
    envoi.arret =
        QStringLiteral("le serveur n'a rien reçu pendant %1").arg(texteSecondes(envoi.delais.silence));
    return false;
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
    if (!envoi->vide && octetsRetenus(envoi->donnees) > 0) {
        envoi->enVidange = true;
        return CURL_READFUNC_PAUSE;
    }
    envoi->attente = Attente::ReponseFinale;
    envoi->donnees = CURL_SOCKET_BAD; // the library closes it now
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
    const QByteArray ligne = QByteArray(octets, qsizetype(taille * nombre)).trimmed();
    const auto chiffre = [&ligne](int i) { return ligne.at(i) >= '0' && ligne.at(i) <= '9'; };
    if (ligne.size() < 3 || !chiffre(0) || !chiffre(1) || !chiffre(2) ||
        (ligne.size() > 3 && ligne.at(3) != ' '))
        return taille * nombre;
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
    const bool stor = taille >= 5 && qstrnicmp(octets, "STOR ", 5) == 0;
    envoi->attente = stor ? Attente::ReponseStor : Attente::Commande;
    return 0;
}

// Each socket the library opens; the one opened once the passive reply came is the data connection.
int socketOuvert(void* contexte, curl_socket_t socket, curlsocktype genre) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (envoi && genre == CURLSOCKTYPE_IPCXN && envoi->attente == Attente::ConnexionDonnees)
        envoi->donnees = socket;
    return CURL_SOCKOPT_OK;
}

// A refusal of the server as it wrote it, in UTF-8 when it is, else in Windows-1252.
QString texteServeur(const QByteArray& ligne) {
    return ligne.isValidUtf8() ? QString::fromUtf8(ligne) : Windows1252::decoder(ligne);
}

// Watches the upload, then passes the count on to the window and lets it take its events and say
// whether to go on. Called from the transfer's loop and from the library's progress callback: the
// library waits for the server's last answer without returning, calling only that callback (about
// every second).
class VeilleEnvoi : public VeilleTransfert {
public:
    explicit VeilleEnvoi(Envoi& envoi) : m_envoi(envoi) { m_depuis.start(); }
    bool poursuivre() override {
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

int compter(void* contexte, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* envoi = static_cast<Envoi*>(contexte);
    return envoi && envoi->veille && !envoi->veille->poursuivre() ? 1 : 0;
}

// The failures that come before any file is asked for: the connection itself failed.
bool echecDeConnexion(CURLcode code, bool commence) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
        return true;
    case CURLE_OPERATION_TIMEDOUT:
        return !commence;
    default:
        return false;
    }
}

// A time-out after the login, named by what was awaited with the seconds that applied; the whole
// exchange's is the transport's to name.
QString raisonDelaiFtp(const Envoi& envoi, const QString& serveur) {
    const DelaisEchange& delais = envoi.delais;
    switch (envoi.attente) {
    case Attente::ConnexionDonnees:
        return QStringLiteral("le serveur %1 n'a pas répondu à la connexion de données sur le port %2 en %3")
            .arg(serveur)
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
QString raisonEtape(const Envoi& envoi, const TransfertCurl& transfert, const QString& serveur) {
    if (!envoi.arret.isEmpty())
        return envoi.arret;
    const CURLcode code = transfert.dernierCode();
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
        return raisonDelaiFtp(envoi, serveur);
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
    // No CURLOPT_FTPPORT: passive mode, the client opening the data connection.
    curl_easy_setopt(facile, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(facile, CURLOPT_READFUNCTION, lire);
    curl_easy_setopt(facile, CURLOPT_HEADERFUNCTION, reponseServeur);
    curl_easy_setopt(facile, CURLOPT_XFERINFOFUNCTION, compter);
    curl_easy_setopt(facile, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(facile, CURLOPT_SOCKOPTFUNCTION, socketOuvert);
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
    const std::optional<EchecReseau> echec =
        m_transfert->executer(veille, envoi.delais, TransfertCurl::Silence::Client);
    if (facile) {
        curl_easy_setopt(facile, CURLOPT_PASSWORD, "");
        curl_easy_setopt(facile, CURLOPT_READDATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_HEADERDATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_XFERINFODATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_SOCKOPTDATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_DEBUGDATA, nullptr);
    }
    secret.fill('\0');

    if (veille.interrompu())
        return {Issue::Annule, QString()};
    if (!echec)
        return {Issue::Envoye, QString()};
    const QString etape = raisonEtape(envoi, *m_transfert, serveur.hote);
    const QString raison = etape.isEmpty() ? echec->message : etape;
    if (envoi.arret.isEmpty() && echecDeConnexion(m_transfert->dernierCode(), envoi.commence))
        return {Issue::EchecConnexion,
                QStringLiteral("La connexion au serveur FTP de la fédération a échoué : ") + raison +
                    QStringLiteral(".")};
    if (envoi.lectureEchouee)
        return {Issue::EchecTransfert, QStringLiteral("le fichier local ne peut pas être lu")};
    return {Issue::EchecTransfert, raison, texteServeur(envoi.refus)};
}
