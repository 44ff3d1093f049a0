#include "exchange/TransfertCurl.h"

#include "exchange/ReglagesEchange.h"

#include <QElapsedTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>

namespace {

constexpr int intervalleVeilleMs = 50;

EchecReseau echec(EchecReseau::Genre genre, const char* message) {
    return {genre, QString::fromUtf8(message).trimmed()};
}

QUrl adresseDemandee(CURL* facile) {
    char* adresse = nullptr;
    curl_easy_getinfo(facile, CURLINFO_EFFECTIVE_URL, &adresse);
    return adresse ? QUrl(QString::fromUtf8(adresse)) : QUrl();
}

int portParDefaut(const QUrl& adresse) {
    if (adresse.scheme() == QLatin1String("https"))
        return 443;
    if (adresse.scheme() == QLatin1String("ftp"))
        return 21;
    return 80;
}

// The server took the connection (TCP), whatever came of it after.
bool connexionAcceptee(CURL* facile) {
    curl_off_t connexion = 0;
    curl_easy_getinfo(facile, CURLINFO_CONNECT_TIME_T, &connexion);
    return connexion > 0;
}

// Called by the library once the connection is opened for a request (the secure handshake, and for
// FTP the greeting and the login, done) or an earlier one is reused: the connection time-out no
// longer runs from there on.
int connexionOuverte(void* ouverte, char*, char*, int, int) {
    *static_cast<bool*>(ouverte) = true;
    return CURL_PREREQFUNC_OK;
}

QString secondes(int nombre) {
    return nombre > 1 ? QStringLiteral("%1 secondes").arg(nombre) : QStringLiteral("%1 seconde").arg(nombre);
}

struct Delais {
    int connexion = 0;
    int silence = 0;
    int total = 0;
    // The library has one time-out for every reply of an FTP server, its greeting included: the
    // greeting is the connection's to wait for, a later reply the silence's, whichever the longer.
    int reponse() const { return std::max(connexion, silence); }
};

// What is known of a failed transfer besides the library's code.
struct Fin {
    CURL* facile;
    Delais delais;
    bool delaiTotalAtteint;
    bool ouverte; // past the connection (see connexionOuverte)
    const EtapeFtp* etape;
};

long erreurSysteme(CURL* facile) {
    long erreur = 0;
    curl_easy_getinfo(facile, CURLINFO_OS_ERRNO, &erreur);
    return erreur;
}

// Every byte of an upload has left: the server's last reply is what was awaited.
bool envoiComplet(CURL* facile) {
    curl_off_t attendu = -1;
    curl_off_t envoyes = 0;
    curl_easy_getinfo(facile, CURLINFO_CONTENT_LENGTH_UPLOAD_T, &attendu);
    curl_easy_getinfo(facile, CURLINFO_SIZE_UPLOAD_T, &envoyes);
    return attendu >= 0 && envoyes >= attendu;
}

// The data connection that an FTP server named was asked for and not taken yet.
bool connexionDonnees(const Fin& fin) {
    return fin.ouverte && fin.etape && fin.etape->portDonnees > 0 && !fin.etape->donneesOuvertes;
}

// An FTP upload's time-out once its connection is made: the data connection's (the connection's
// time-out), the file's stall (the silence's), a reply's to a command or to the whole file.
QString raisonDelaiFtp(const Fin& fin, const QString& serveur) {
    const EtapeFtp& etape = *fin.etape;
    // Only the connection's time-out runs while the library opens the data connection (the whole
    // exchange's is named before); the system's error does not always say it.
    if (connexionDonnees(fin))
        return QStringLiteral("le serveur %1 n'a pas répondu à la connexion de données sur le port %2 en %3")
            .arg(serveur)
            .arg(etape.portDonnees)
            .arg(secondes(fin.delais.connexion));
    if (etape.donneesOuvertes && envoiComplet(fin.facile))
        return QStringLiteral("le serveur n'a pas confirmé la réception du fichier en %1")
            .arg(secondes(fin.delais.reponse()));
    if (etape.donneesOuvertes)
        return QStringLiteral("le serveur n'a rien reçu pendant %1").arg(secondes(fin.delais.silence));
    return QStringLiteral("le serveur n'a pas répondu en %1").arg(secondes(fin.delais.reponse()));
}

// Which time-out ended the transfer, as the library says "timed out" for each alike: the
// connection's runs until the connection is opened (an FTP server that takes it and never
// greets included), then the others, and the whole exchange's throughout.
QString raisonDelaiDepasse(const Fin& fin) {
    const QString serveur = adresseDemandee(fin.facile).host();
    if (fin.delaiTotalAtteint)
        return QStringLiteral("le serveur n'a pas achevé l'échange en %1").arg(secondes(fin.delais.total));
    if (fin.ouverte && fin.etape)
        return raisonDelaiFtp(fin, serveur);
    if (fin.ouverte)
        return QStringLiteral("le serveur n'a rien envoyé pendant %1").arg(secondes(fin.delais.silence));
    if (connexionAcceptee(fin.facile))
        return QStringLiteral("le serveur %1 n'a pas répondu à la connexion en %2")
            .arg(serveur, secondes(fin.delais.connexion));
    // The name's lookup counts in the connection's time.
    return QStringLiteral("le serveur %1 n'a pas pu être joint en %2")
        .arg(serveur, secondes(fin.delais.connexion));
}

// The usual failures in the user's words; the library's own sentence for the rare rest.
QString raisonEchec(const Fin& fin, CURLcode code, const char* phraseBibliotheque) {
    const QUrl adresse = adresseDemandee(fin.facile);
    const QString serveur = adresse.host();
    const QString port = QString::number(adresse.port(portParDefaut(adresse)));
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("le nom du serveur %1 est introuvable").arg(serveur);
    case CURLE_COULDNT_CONNECT: {
        const bool refus = erreurSysteme(fin.facile) == ECONNREFUSED;
        // The library names the control connection's port whichever it could not reach.
        if (connexionDonnees(fin))
            return (refus ? QStringLiteral("le serveur %1 refuse la connexion de données sur le port %2")
                          : QStringLiteral("le serveur %1 ne peut pas être joint sur le port de données %2"))
                .arg(serveur)
                .arg(fin.etape->portDonnees);
        if (refus)
            return QStringLiteral("le serveur %1 refuse la connexion sur le port %2").arg(serveur, port);
        return QStringLiteral("le serveur %1 ne peut pas être joint sur le port %2").arg(serveur, port);
    }
    case CURLE_OPERATION_TIMEDOUT:
        return raisonDelaiDepasse(fin);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("la connexion sécurisée avec le serveur %1 a échoué : son certificat n'est pas "
                              "reconnu")
            .arg(serveur);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("la connexion sécurisée avec le serveur %1 a échoué").arg(serveur);
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("nom d'utilisateur ou mot de passe refusé");
    case CURLE_FTP_WEIRD_SERVER_REPLY:
        return QStringLiteral("le serveur ne répond pas comme un serveur FTP");
    case CURLE_GOT_NOTHING:
        return QStringLiteral("le serveur a fermé la connexion sans répondre");
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("la réponse du serveur a été coupée avant sa fin");
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QStringLiteral("la connexion avec le serveur a été coupée");
    default:
        return QString::fromUtf8(phraseBibliotheque[0] ? phraseBibliotheque : curl_easy_strerror(code))
            .trimmed();
    }
}

} // namespace

TransfertCurl::TransfertCurl() : m_facile(curl_easy_init()), m_multi(curl_multi_init()) {
    if (!m_facile)
        return;
    curl_easy_setopt(m_facile, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_facile, CURLOPT_ERRORBUFFER, m_erreur);
    curl_easy_setopt(m_facile, CURLOPT_PREREQFUNCTION, connexionOuverte);
    curl_easy_setopt(m_facile, CURLOPT_PREREQDATA, &m_connexionOuverte);
}

TransfertCurl::~TransfertCurl() {
    if (m_multi)
        curl_multi_cleanup(m_multi);
    if (m_facile)
        curl_easy_cleanup(m_facile);
}

std::optional<EchecReseau> TransfertCurl::executer(VeilleTransfert& veille, const EtapeFtp* etape) {
    if (!m_facile || !m_multi)
        return echec(EchecReseau::Genre::Autre, "impossible d'initialiser le client réseau");
    m_erreur[0] = '\0';
    m_code = CURLE_OK;
    m_connexionOuverte = false;
    const Delais delais{delaiConnexionSecondes(), delaiSilenceSecondes(), delaiTotalSecondes()};
    curl_easy_setopt(m_facile, CURLOPT_CONNECTTIMEOUT_MS, long(delais.connexion) * 1000L);
    // An FTP server's replies, in place of the library's own minutes; and its connection to the
    // program in active mode, which the upload does not use.
    curl_easy_setopt(m_facile, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(delais.reponse()));
    curl_easy_setopt(m_facile, CURLOPT_ACCEPTTIMEOUT_MS, long(delais.connexion) * 1000L);
    // A server that has sent nothing for that long is given up, however long the whole transfer.
    curl_easy_setopt(m_facile, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_facile, CURLOPT_LOW_SPEED_TIME, long(delais.silence));
    // And a server that trickles its answer is given up all the same.
    curl_easy_setopt(m_facile, CURLOPT_TIMEOUT_MS, long(delais.total) * 1000L);
    QElapsedTimer duree;
    duree.start();

    if (curl_multi_add_handle(m_multi, m_facile) != CURLM_OK)
        return echec(EchecReseau::Genre::Autre, "impossible de lancer la requête");
    int actifs = 0;
    bool interrompu = false;
    CURLMcode etat = CURLM_OK;
    for (;;) {
        etat = curl_multi_perform(m_multi, &actifs);
        if (etat != CURLM_OK || actifs == 0)
            break;
        etat = curl_multi_poll(m_multi, nullptr, 0, intervalleVeilleMs, nullptr);
        if (etat != CURLM_OK)
            break;
        if (!veille.poursuivre()) {
            interrompu = true;
            break;
        }
    }
    CURLcode resultat = CURLE_OK;
    bool termine = false;
    int restants = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &restants)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_facile) {
            resultat = message->data.result;
            termine = true;
        }
    }
    curl_multi_remove_handle(m_multi, m_facile);
    m_code = resultat;

    if (interrompu)
        return EchecReseau{EchecReseau::Genre::Annule, QString()};
    if (etat != CURLM_OK)
        return echec(EchecReseau::Genre::Autre, curl_multi_strerror(etat));
    if (!termine)
        return echec(EchecReseau::Genre::Autre, "requête inachevée");
    if (resultat != CURLE_OK)
        return EchecReseau{EchecReseau::Genre::Transport,
                           raisonEchec({m_facile, delais, duree.elapsed() >= qint64(delais.total) * 1000 - 50,
                                        m_connexionOuverte, etape},
                                       resultat, m_erreur)};
    return std::nullopt;
}
