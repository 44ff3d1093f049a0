#include "exchange/ClientHttp.h"

#include "exchange/ReglagesEchange.h"
#include "exchange/TransfertCurl.h"
#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// No answer the federation sends comes near this; a server that streams without end is cut here.
constexpr qsizetype tailleMaximaleReponse = 64 * 1024 * 1024;

const char* const agentUtilisateur = "Mozilla/3.0 (compatible; Indy Library)";

struct Reception {
    CURL* facile = nullptr;
    QByteArray corps;
    QByteArray ligneStatut;
    bool tropGrande = false;
};

size_t recevoirCorps(char* octets, size_t taille, size_t nombre, void* contexte) {
    auto* reception = static_cast<Reception*>(contexte);
    const size_t longueur = taille * nombre;
    if (reception->corps.size() + qsizetype(longueur) > tailleMaximaleReponse) {
        reception->tropGrande = true;
        return 0;
    }
    // The whole length the server announces, taken at once: a large answer growing piece by piece
    // would be copied, for a moment twice its size.
    curl_off_t annoncee = -1;
    if (reception->corps.capacity() == 0 &&
        curl_easy_getinfo(reception->facile, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &annoncee) == CURLE_OK &&
        annoncee > 0 && annoncee <= tailleMaximaleReponse)
        reception->corps.reserve(qsizetype(annoncee));
    reception->corps.append(octets, qsizetype(longueur));
    return longueur;
}

size_t recevoirEntete(char* octets, size_t taille, size_t nombre, void* contexte) {
    auto* reception = static_cast<Reception*>(contexte);
    const QByteArray ligne(octets, qsizetype(taille * nombre));
    if (ligne.startsWith("HTTP/"))
        reception->ligneStatut = ligne.trimmed();
    return taille * nombre;
}

// "500 Internal Server Error": the status and its reason, without the protocol.
QString statutEtRaison(const QByteArray& ligneStatut, long code) {
    const qsizetype espace = ligneStatut.indexOf(' ');
    const QByteArray suite = espace < 0 ? QByteArray() : ligneStatut.mid(espace + 1).trimmed();
    return suite.isEmpty() ? QString::number(code) : QString::fromLatin1(suite);
}

QByteArray encoderPartie(const QString& texte) {
    QByteArray encode = Windows1252::encoder(texte).toPercentEncoding(" ");
    encode.replace(' ', '+');
    return encode;
}

class VeilleSansFenetre : public VeilleTransfert {
public:
    bool poursuivre() override {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    }
};

} // namespace

ClientHttp::ClientHttp() : m_transfert(std::make_unique<TransfertCurl>()) {
    CURL* facile = m_transfert->facile();
    if (!facile)
        return;
    curl_easy_setopt(facile, CURLOPT_USERAGENT, agentUtilisateur);
    curl_easy_setopt(facile, CURLOPT_COOKIEFILE, ""); // cookies kept in memory for the run
    curl_easy_setopt(facile, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(facile, CURLOPT_WRITEFUNCTION, recevoirCorps);
    curl_easy_setopt(facile, CURLOPT_HEADERFUNCTION, recevoirEntete);
}

ClientHttp::~ClientHttp() = default;

void ClientHttp::installerAttente(std::function<std::unique_ptr<VeilleTransfert>()> fabrique) {
    m_fabriqueAttente = std::move(fabrique);
}

ReponseHttp ClientHttp::get(const QString& adresse) {
    return envoyer(adresse, nullptr);
}

ReponseHttp ClientHttp::post(const QString& adresse, const QList<QPair<QString, QString>>& champs) {
    const QByteArray formulaire = encoderFormulaire(champs);
    return envoyer(adresse, &formulaire);
}

ReponseHttp ClientHttp::envoyer(const QString& adresse, const QByteArray* formulaire) {
    CURL* facile = m_transfert->facile();
    Reception reception;
    reception.facile = facile;
    const QByteArray url = QUrl(adresse, QUrl::TolerantMode).toEncoded();
    curl_slist* entetes = nullptr;
    entetes = curl_slist_append(entetes, "Accept: text/html, */*");
    entetes = curl_slist_append(entetes, "Content-Type: application/x-www-form-urlencoded");
    entetes = curl_slist_append(entetes, "Expect:");
    if (facile) {
        curl_easy_setopt(facile, CURLOPT_URL, url.constData());
        curl_easy_setopt(facile, CURLOPT_HTTPHEADER, entetes);
        curl_easy_setopt(facile, CURLOPT_WRITEDATA, &reception);
        curl_easy_setopt(facile, CURLOPT_HEADERDATA, &reception);
        // A post goes out once for each call: on a kept-alive connection that the server closes
        // without an answer, the library would send it again on a new one, and the server, which may
        // have read and recorded the first, would get it twice. On a connection of its own nothing is
        // sent again; its lost answer is said as any other.
        curl_easy_setopt(facile, CURLOPT_FRESH_CONNECT, formulaire ? 1L : 0L);
        if (formulaire) {
            curl_easy_setopt(facile, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(formulaire->size()));
            curl_easy_setopt(facile, CURLOPT_POSTFIELDS, formulaire->constData());
        } else {
            curl_easy_setopt(facile, CURLOPT_HTTPGET, 1L);
        }
    }
    ReponseHttp reponse;
    const std::unique_ptr<VeilleTransfert> attente =
        m_fabriqueAttente ? m_fabriqueAttente() : std::make_unique<VeilleSansFenetre>();
    reponse.echec = m_transfert->executer(*attente, delaisEchange());
    if (facile) {
        long requete = 0;
        curl_off_t envoyes = 0;
        curl_easy_getinfo(facile, CURLINFO_REQUEST_SIZE, &requete);
        curl_easy_getinfo(facile, CURLINFO_SIZE_UPLOAD_T, &envoyes);
        reponse.requeteEnvoyee = requete > 0 && (!formulaire || envoyes >= formulaire->size());
        curl_easy_getinfo(facile, CURLINFO_RESPONSE_CODE, &reponse.statut);
        curl_easy_setopt(facile, CURLOPT_HTTPHEADER, nullptr);
        curl_easy_setopt(facile, CURLOPT_POSTFIELDS, nullptr);
    }
    curl_slist_free_all(entetes);

    if (reception.tropGrande) {
        reponse.echec = EchecReseau{
            EchecReseau::Genre::Autre,
            QStringLiteral("la réponse du serveur dépasse %1 Mo").arg(tailleMaximaleReponse / (1024 * 1024))};
        return reponse;
    }
    if (reponse.echec)
        return reponse;
    const long code = reponse.statut;
    if (code < 200 || code > 299) {
        reponse.echec =
            EchecReseau{EchecReseau::Genre::Transport, statutEtRaison(reception.ligneStatut, code)};
        return reponse;
    }
    reponse.corps = std::move(reception.corps);
    return reponse;
}

ClientHttp& clientHttp() {
    static ClientHttp client;
    return client;
}

QByteArray corpsOuEchec(const ReponseHttp& reponse) {
    if (reponse.echec) {
        signalerEchec(*reponse.echec);
        return QByteArray();
    }
    return reponse.corps;
}

QByteArray encoderFormulaire(const QList<QPair<QString, QString>>& champs) {
    QByteArray corps;
    for (const auto& [cle, valeur] : champs) {
        if (!corps.isEmpty())
            corps += '&';
        corps += encoderPartie(cle) + '=' + encoderPartie(valeur);
    }
    return corps;
}
