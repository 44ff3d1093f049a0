#include "exchange/ServiceWeb.h"

#include "exchange/ClientHttp.h"
#include "exchange/IdentificationVexo.h"
#include "exchange/ReglagesEchange.h"
#include "exchange/ReponseService.h"
#include "exchange/md5.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "platform/Reseau.h"

#include <QMessageAuthenticationCode>

namespace {

QString g_serie;
bool g_connexionAdmise = false;

// "http://server/mobile/pxml/<page>.php?serie=...&tm=...&tmc=...&id=...", or nothing after the
// message that names the missing setting.
std::optional<QString> adresseSignee(const QString& page, const QString& serie) {
    QString raison;
    const std::optional<QString> serveur = adresseServeurWeb(&raison);
    if (!serveur) {
        avertir(raison);
        return std::nullopt;
    }
    const typeSignature signature = signatureRequete(maintenant(), motDePasseService());
    return *serveur + QStringLiteral("/mobile/pxml/") + page + QStringLiteral(".php?serie=") + serie +
           QStringLiteral("&tm=") + signature.tm + QStringLiteral("&tmc=") + signature.tmc +
           QStringLiteral("&id=") + identifiantApplication();
}

} // namespace

QString hmacService(const QString& texte, const QString& motDePasse) {
    const QByteArray cle = Md5DigestToHex(Md5OfText(motDePasse)).toLower().toLatin1();
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(texte.toLatin1(), cle, QCryptographicHash::Sha1).toHex());
}

typeSignature signatureRequete(const QDateTime& instant, const QString& motDePasse) {
    const QString tm = instant.toLocalTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    return {tm, hmacService(tm, motDePasse)};
}

QString genererSerie(int n) {
    QString serie;
    while (serie.size() < n)
        serie += QChar(u'A' + hasard(26));
    return serie;
}

QString serieSession() {
    return g_serie;
}

void oublierSessionWeb() {
    oublierIdentificationVexo();
    g_serie.clear();
    g_connexionAdmise = false;
}

bool testerConnexionInternet() {
    if (g_connexionAdmise)
        return true;
    g_connexionAdmise =
        connexionReseauPresente() ||
        dialogues().message(
            TypeMessage::Avertissement,
            QStringLiteral("Il semblerait que vous ne soyez pas connecté au réseau Internet.\r"
                           "ATTENTION : ceci n'est pas certain\rVoulez-vous continuer?"),
            Boutons::OuiNon) != Reponse::Non;
    return g_connexionAdmise;
}

bool requeteInitialisation() {
    g_serie = genererSerie(15);
    const std::optional<QString> adresse = adresseSignee(QStringLiteral("xml_initialisation"), g_serie);
    const QByteArray reponse = adresse ? corpsOuEchec(clientHttp().get(*adresse)) : QByteArray();
    if (verdictInitialisation(reponse) == QStringLiteral("1"))
        return true;
    g_serie.clear();
    return false;
}

QByteArray requeteServeur(const QString& service, const QString& extra) {
    const std::optional<QString> adresse = adresseSignee(service, g_serie);
    if (!adresse)
        return QByteArray();
    return corpsOuEchec(clientHttp().get(*adresse + extra));
}

std::optional<QString> verdictInitialisation(const QByteArray& reponse) {
    QString raison;
    const std::optional<ReponseService> lue = lireReponseService(reponse, &raison);
    if (!lue || lue->elements.isEmpty())
        return std::nullopt;
    return lue->elements.last().valeur(QStringLiteral("appli"));
}
