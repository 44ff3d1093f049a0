#include "exchange/ReponseService.h"

#include <QXmlStreamReader>

namespace {

bool allerALaRacine(QXmlStreamReader& lecteur) {
    while (!lecteur.atEnd()) {
        if (lecteur.readNext() == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

ElementReponse lireElement(QXmlStreamReader& lecteur) {
    ElementReponse element;
    element.nom = lecteur.name().toString();
    while (lecteur.readNextStartElement()) {
        const QString nom = lecteur.name().toString();
        element.valeurs.append({nom, lecteur.readElementText(QXmlStreamReader::IncludeChildElements)});
    }
    return element;
}

} // namespace

QString ElementReponse::valeur(const QString& nomValeur) const {
    for (const auto& [nom, texte] : valeurs) {
        if (nom == nomValeur)
            return texte;
    }
    return QString();
}

std::optional<ReponseService> lireReponseService(const QByteArray& octets, QString* raison) {
    QXmlStreamReader lecteur(octets);
    ReponseService reponse;
    if (allerALaRacine(lecteur)) {
        reponse.racine = lecteur.name().toString();
        while (lecteur.readNextStartElement())
            reponse.elements.append(lireElement(lecteur));
        // The whole document must be well formed, what follows the root included.
        while (!lecteur.atEnd())
            lecteur.readNext();
    }
    if (lecteur.hasError()) {
        *raison = QStringLiteral("La réponse du serveur n'est pas un document XML valable (ligne %1 : %2).")
                      .arg(lecteur.lineNumber())
                      .arg(lecteur.errorString());
        return std::nullopt;
    }
    if (reponse.racine.isEmpty()) {
        *raison = QStringLiteral("La réponse du serveur est vide ou n'a pas d'élément racine.");
        return std::nullopt;
    }
    return reponse;
}
