#include "exchange/ReglagesEchange.h"

#include "platform/Reglages.h"

#include <QUrl>

#include <algorithm>

namespace {

const QString cleServeurWeb = QStringLiteral("federation/serveurWeb");
const QString cleServeurFtp = QStringLiteral("federation/serveurFtp");
const QString compteFtpParDefaut = QStringLiteral("kzw-pastorela");

int secondes(const QString& cle, int defaut) {
    bool ok = false;
    const int valeur = reglage(cle, QString::number(defaut)).trimmed().toInt(&ok);
    return ok && valeur > 0 ? valeur : defaut;
}

QString messageAdresse(const QString& debut) {
    return debut + QStringLiteral("\rIndiquez l'adresse du serveur web de la fédération (par exemple "
                                  "http://serveur:80) au réglage \"%1\" du fichier "
                                  "VORENini/VorenReglages.ini.\rAbandon")
                       .arg(cleServeurWeb);
}

QString messageServeurFtp(const QString& debut) {
    return debut + QStringLiteral("\rIndiquez le serveur FTP de la fédération (par exemple serveur:21) au "
                                  "réglage \"%1\" du fichier VORENini/VorenReglages.ini.\rAbandon")
                       .arg(cleServeurFtp);
}

} // namespace

std::optional<QString> adresseServeurWeb(QString* raison) {
    const QString texte = reglage(cleServeurWeb, QString()).trimmed();
    if (texte.isEmpty()) {
        *raison =
            messageAdresse(QStringLiteral("L'adresse du serveur web de la fédération n'est pas réglée."));
        return std::nullopt;
    }
    QString adresse = texte;
    while (adresse.endsWith(QLatin1Char('/')))
        adresse.chop(1);
    const QUrl url(adresse, QUrl::StrictMode);
    const bool http = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !http || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !url.userInfo().isEmpty()) {
        *raison = messageAdresse(
            QStringLiteral("L'adresse du serveur web de la fédération \"%1\" n'est pas valable.").arg(texte));
        return std::nullopt;
    }
    return adresse;
}

std::optional<ServeurFtp> serveurFtp(QString* raison) {
    const QString texte = reglage(cleServeurFtp, QString()).trimmed();
    if (texte.isEmpty()) {
        *raison = messageServeurFtp(QStringLiteral("Le serveur FTP de la fédération n'est pas réglé."));
        return std::nullopt;
    }
    QString adresse = texte;
    if (!adresse.startsWith(QLatin1String("ftp://"), Qt::CaseInsensitive))
        adresse.prepend(QLatin1String("ftp://"));
    while (adresse.endsWith(QLatin1Char('/')))
        adresse.chop(1);
    const QUrl url(adresse, QUrl::StrictMode);
    const int port = url.port(21);
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || url.hasQuery() ||
        url.hasFragment() || !url.userInfo().isEmpty() || port < 1) {
        *raison = messageServeurFtp(
            QStringLiteral("Le serveur FTP de la fédération \"%1\" n'est pas valable.").arg(texte));
        return std::nullopt;
    }
    return ServeurFtp{url.host(), port};
}

QString utilisateurFtp() {
    return reglage(QStringLiteral("federation/utilisateurFtp"), compteFtpParDefaut);
}

QString motDePasseFtp() {
    return reglage(QStringLiteral("federation/motDePasseFtp"), compteFtpParDefaut);
}

QString motDePasseService() {
    return reglage(QStringLiteral("federation/motDePasseService"), QStringLiteral("QoMuW7TRk3"));
}

QString identifiantApplication() {
    return reglage(QStringLiteral("federation/identifiantApplication"), QStringLiteral("KQ774"));
}

int delaiConnexionSecondes() {
    return secondes(QStringLiteral("reseau/delaiConnexion"), 15);
}

int delaiSilenceSecondes() {
    return secondes(QStringLiteral("reseau/delaiSilence"), 30);
}

int delaiTotalSecondes() {
    // An answer of the federation is a few kilobytes and the sheet's PDF a few hundred: two minutes
    // leave room for a slow line.
    return secondes(QStringLiteral("reseau/delaiTotal"), 120);
}

int DelaisEchange::reponse() const {
    return std::max(connexion, silence);
}

DelaisEchange delaisEchange() {
    return {delaiConnexionSecondes(), delaiSilenceSecondes(), delaiTotalSecondes()};
}

QString texteSecondes(int nombre) {
    return nombre > 1 ? QStringLiteral("%1 secondes").arg(nombre) : QStringLiteral("%1 seconde").arg(nombre);
}
