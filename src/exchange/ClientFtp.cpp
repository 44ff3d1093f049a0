#include "exchange/ClientFtp.h"

#include "exchange/TransfertCurl.h"
#include "platform/Windows1252.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

class VeilleEnvoi;

struct Envoi {
    VeilleEnvoi* veille = nullptr;
    QFile* fichier = nullptr;
    SuiviEnvoiFtp* suivi = nullptr;
    qint64 total = 0;
    bool commence = false;
    bool lectureEchouee = false;
    curl_off_t envoyes = 0;
    QByteArray refus = {}; // the server's last refusal that nothing but its farewell followed
    EtapeFtp etape = {};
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

size_t lire(char* octets, size_t taille, size_t nombre, void* contexte) {
    auto* envoi = static_cast<Envoi*>(contexte);
    if (!envoi->commence) {
        envoi->commence = true;
        envoi->suivi->debut(envoi->total);
    }
    const qint64 lus = envoi->fichier->read(octets, qint64(taille * nombre));
    if (lus < 0) {
        envoi->lectureEchouee = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(lus);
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
    if (ligne.startsWith("227") || ligne.startsWith("229"))
        envoi->etape = {portPassif(ligne), false};
    else if (ligne.startsWith("150") || ligne.startsWith("125"))
        envoi->etape.donneesOuvertes = true;
    return taille * nombre;
}

// A refusal of the server as it wrote it, in UTF-8 when it is, else in Windows-1252.
QString texteServeur(const QByteArray& ligne) {
    return ligne.isValidUtf8() ? QString::fromUtf8(ligne) : Windows1252::decoder(ligne);
}

// Passes the count on to the window, then lets it take its events and say whether to go on. Called
// from the transfer's loop and from the library's progress callback: the library waits for the
// server's last answer without returning, calling only that callback (about every second).
class VeilleEnvoi : public VeilleTransfert {
public:
    explicit VeilleEnvoi(Envoi& envoi) : m_envoi(envoi) { m_depuis.start(); }
    bool poursuivre() override {
        if (m_interrompu)
            return false;
        if (m_depuis.elapsed() < intervalleMs)
            return true;
        m_depuis.restart();
        if (m_envoi.commence && m_envoi.envoyes != m_dernier) {
            m_dernier = m_envoi.envoyes;
            m_envoi.suivi->progression(qint64(m_dernier));
        }
        m_interrompu = !m_envoi.suivi->poursuivre();
        return !m_interrompu;
    }
    bool interrompu() const { return m_interrompu; }

private:
    static constexpr qint64 intervalleMs = 40;
    Envoi& m_envoi;
    QElapsedTimer m_depuis;
    curl_off_t m_dernier = 0;
    bool m_interrompu = false;
};

int compter(void* contexte, curl_off_t, curl_off_t, curl_off_t, curl_off_t envoyes) {
    auto* envoi = static_cast<Envoi*>(contexte);
    envoi->envoyes = envoyes;
    return envoi->veille && !envoi->veille->poursuivre() ? 1 : 0;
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
}

ClientFtp::~ClientFtp() = default;

ResultatEnvoiFtp ClientFtp::deposer(const ServeurFtp& serveur, const QString& utilisateur,
                                    const QString& motDePasse, const QString& cheminLocal,
                                    SuiviEnvoiFtp& suivi) {
    using Issue = ResultatEnvoiFtp::Issue;
    QFile fichier(cheminLocal);
    if (!fichier.open(QIODevice::ReadOnly))
        return {Issue::EchecTransfert, QStringLiteral("le fichier local ne peut pas être lu")};
    Envoi envoi{nullptr, &fichier, &suivi, fichier.size()};

    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(serveur.hote);
    url.setPort(serveur.port);
    url.setPath(QLatin1Char('/') + QFileInfo(cheminLocal).fileName());
    const QByteArray adresse = url.toEncoded();
    // Given apart from the address, so that no message of the library can carry them.
    const QByteArray nom = utilisateur.toUtf8();
    QByteArray secret = motDePasse.toUtf8();
    CURL* facile = m_transfert->facile();
    if (facile) {
        curl_easy_setopt(facile, CURLOPT_URL, adresse.constData());
        curl_easy_setopt(facile, CURLOPT_USERNAME, nom.constData());
        curl_easy_setopt(facile, CURLOPT_PASSWORD, secret.constData());
        curl_easy_setopt(facile, CURLOPT_READDATA, &envoi);
        curl_easy_setopt(facile, CURLOPT_HEADERDATA, &envoi);
        curl_easy_setopt(facile, CURLOPT_XFERINFODATA, &envoi);
        curl_easy_setopt(facile, CURLOPT_INFILESIZE_LARGE, curl_off_t(envoi.total));
    }
    VeilleEnvoi veille(envoi);
    envoi.veille = &veille;
    const std::optional<EchecReseau> echec = m_transfert->executer(veille, &envoi.etape);
    if (facile) {
        curl_easy_setopt(facile, CURLOPT_PASSWORD, "");
        curl_easy_setopt(facile, CURLOPT_READDATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_HEADERDATA, nullptr);
        curl_easy_setopt(facile, CURLOPT_XFERINFODATA, nullptr);
    }
    secret.fill('\0');

    if (veille.interrompu())
        return {Issue::Annule, QString()};
    if (!echec)
        return {Issue::Envoye, QString()};
    if (echecDeConnexion(m_transfert->dernierCode(), envoi.commence))
        return {Issue::EchecConnexion,
                QStringLiteral("La connexion au serveur FTP de la fédération a échoué : ") + echec->message +
                    QStringLiteral(".")};
    if (envoi.lectureEchouee)
        return {Issue::EchecTransfert, QStringLiteral("le fichier local ne peut pas être lu")};
    return {Issue::EchecTransfert, echec->message, texteServeur(envoi.refus)};
}
