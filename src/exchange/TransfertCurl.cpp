#include "exchange/TransfertCurl.h"

#include "exchange/ReglagesEchange.h"

#include <QElapsedTimer>

namespace {

constexpr int intervalleVeilleMs = 50;

EchecReseau echec(EchecReseau::Genre genre, const char* message) {
    return {genre, QString::fromUtf8(message).trimmed()};
}

} // namespace

TransfertCurl::TransfertCurl() : m_facile(curl_easy_init()), m_multi(curl_multi_init()) {
    if (!m_facile)
        return;
    curl_easy_setopt(m_facile, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_facile, CURLOPT_ERRORBUFFER, m_erreur);
}

TransfertCurl::~TransfertCurl() {
    if (m_multi)
        curl_multi_cleanup(m_multi);
    if (m_facile)
        curl_easy_cleanup(m_facile);
}

std::optional<EchecReseau> TransfertCurl::executer(VeilleTransfert& veille) {
    if (!m_facile || !m_multi)
        return echec(EchecReseau::Genre::Autre, "impossible d'initialiser le client réseau");
    m_erreur[0] = '\0';
    m_code = CURLE_OK;
    curl_easy_setopt(m_facile, CURLOPT_CONNECTTIMEOUT_MS, long(delaiConnexionSecondes()) * 1000L);
    // A server that has sent nothing for that long is given up, however long the whole transfer.
    curl_easy_setopt(m_facile, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_facile, CURLOPT_LOW_SPEED_TIME, long(delaiSilenceSecondes()));
    // And a server that trickles its answer is given up all the same.
    const int delaiTotal = delaiTotalSecondes();
    curl_easy_setopt(m_facile, CURLOPT_TIMEOUT_MS, long(delaiTotal) * 1000L);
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
    // The library says "timed out" for the connection, the silence and the whole alike.
    if (resultat == CURLE_OPERATION_TIMEDOUT && duree.elapsed() >= qint64(delaiTotal) * 1000 - 50)
        return EchecReseau{
            EchecReseau::Genre::Transport,
            QStringLiteral("le serveur n'a pas achevé l'échange en %1 secondes").arg(delaiTotal)};
    if (resultat != CURLE_OK)
        return echec(EchecReseau::Genre::Transport, m_erreur[0] ? m_erreur : curl_easy_strerror(resultat));
    return std::nullopt;
}
