#include "exchange/TransfertCurl.h"

#include <QElapsedTimer>
#include <QUrl>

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
int avantRequete(void* ouverte, char*, char*, int, int) {
    *static_cast<bool*>(ouverte) = true;
    return CURL_PREREQFUNC_OK;
}

// What is known of a failed transfer besides the library's code.
struct Fin {
    CURL* facile;
    DelaisEchange delais;
    bool delaiTotalAtteint;
    bool ouverte; // past the connection (see avantRequete)
};

long erreurSysteme(CURL* facile) {
    long erreur = 0;
    curl_easy_getinfo(facile, CURLINFO_OS_ERRNO, &erreur);
    return erreur;
}

// Which time-out ended the transfer, as the library says "timed out" for each alike: the
// connection's runs until the connection is opened (an FTP server that takes it and never
// greets included), then the silence's, and the whole exchange's throughout. The FTP client names
// itself what it awaited after its login.
QString raisonDelaiDepasse(const Fin& fin) {
    const QString serveur = adresseDemandee(fin.facile).host();
    if (fin.delaiTotalAtteint)
        return QStringLiteral("le serveur n'a pas achevé l'échange en %1")
            .arg(texteSecondes(fin.delais.total));
    if (fin.ouverte)
        return QStringLiteral("le serveur n'a rien envoyé pendant %1").arg(texteSecondes(fin.delais.silence));
    if (connexionAcceptee(fin.facile))
        return QStringLiteral("le serveur %1 n'a pas répondu à la connexion en %2")
            .arg(serveur, texteSecondes(fin.delais.connexion));
    // The name's lookup counts in the connection's time.
    return QStringLiteral("le serveur %1 n'a pas pu être joint en %2")
        .arg(serveur, texteSecondes(fin.delais.connexion));
}

// The usual failures in the user's words; the library's own sentence for the rare rest.
QString raisonEchec(const Fin& fin, CURLcode code, const char* phraseBibliotheque) {
    const QUrl adresse = adresseDemandee(fin.facile);
    const QString serveur = adresse.host();
    const QString port = QString::number(adresse.port(portParDefaut(adresse)));
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("le nom du serveur %1 est introuvable").arg(serveur);
    case CURLE_COULDNT_CONNECT:
        if (erreurSysteme(fin.facile) == ECONNREFUSED)
            return QStringLiteral("le serveur %1 refuse la connexion sur le port %2").arg(serveur, port);
        return QStringLiteral("le serveur %1 ne peut pas être joint sur le port %2").arg(serveur, port);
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
    curl_easy_setopt(m_facile, CURLOPT_PREREQFUNCTION, avantRequete);
    curl_easy_setopt(m_facile, CURLOPT_PREREQDATA, &m_connexionOuverte);
}

TransfertCurl::~TransfertCurl() {
    if (m_multi)
        curl_multi_cleanup(m_multi);
    if (m_facile)
        curl_easy_cleanup(m_facile);
}

std::optional<EchecReseau> TransfertCurl::executer(VeilleTransfert& veille, const DelaisEchange& delais,
                                                   Silence silence) {
    if (!m_facile || !m_multi)
        return echec(EchecReseau::Genre::Autre, "impossible d'initialiser le client réseau");
    m_erreur[0] = '\0';
    m_code = CURLE_OK;
    m_connexionOuverte = false;
    m_delaiTotalAtteint = false;
    curl_easy_setopt(m_facile, CURLOPT_CONNECTTIMEOUT_MS, long(delais.connexion) * 1000L);
    // An FTP server's replies, in place of the library's own minutes; and its connection to the
    // program in active mode, which the upload does not use.
    const bool parLeClient = silence == Silence::Client;
    curl_easy_setopt(m_facile, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                     long(parLeClient ? delais.total : delais.reponse()));
    curl_easy_setopt(m_facile, CURLOPT_ACCEPTTIMEOUT_MS, long(delais.connexion) * 1000L);
    // A server that has sent nothing for that long is given up, however long the whole transfer.
    curl_easy_setopt(m_facile, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_facile, CURLOPT_LOW_SPEED_TIME, parLeClient ? 0L : long(delais.silence));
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
    m_delaiTotalAtteint = duree.elapsed() >= qint64(delais.total) * 1000 - 50;
    if (resultat != CURLE_OK)
        return EchecReseau{
            EchecReseau::Genre::Transport,
            raisonEchec({m_facile, delais, m_delaiTotalAtteint, m_connexionOuverte}, resultat, m_erreur)};
    return std::nullopt;
}
