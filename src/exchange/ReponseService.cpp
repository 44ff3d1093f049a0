#include "exchange/ReponseService.h"

#include "platform/Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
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

namespace {

std::optional<ReponseService> lire(QXmlStreamReader& lecteur, QString* raison) {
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

} // namespace

std::optional<ReponseService> lireReponseService(const QByteArray& octets, QString* raison) {
    QXmlStreamReader lecteur(octets);
    return lire(lecteur, raison);
}

std::optional<ReponseService> lireReponseServiceTexte(const QString& texte, QString* raison) {
    QXmlStreamReader lecteur(texte);
    return lire(lecteur, raison);
}

QString decoderReponseFederation(const QByteArray& octets) {
    // The pages declare ISO-8859-1 or nothing and send Windows-1252 (curly apostrophes, "Œ"); only
    // an answer that says UTF-8, or that has no declaration and is valid UTF-8, is read as such.
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']*)["'])"));
    const QString entete = QString::fromLatin1(octets.left(200));
    const QRegularExpressionMatch trouve = declaration.match(entete);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    if (trouve.hasMatch()) {
        if (trouve.captured(1).compare(QStringLiteral("utf-8"), Qt::CaseInsensitive) == 0)
            return utf8.decode(octets);
        return Windows1252::decoder(octets);
    }
    const QString texte = utf8.decode(octets);
    return utf8.hasError() ? Windows1252::decoder(octets) : texte;
}
