#include "exchange/ReponseService.h"

#include "data/LecteurXmlBorne.h"
#include "platform/Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

QString ElementReponse::valeur(const QString& nomValeur) const {
    for (const auto& [nom, texte] : valeurs) {
        if (nom == nomValeur)
            return texte;
    }
    return QString();
}

namespace {

const QString k_nonValable = QStringLiteral("La réponse du serveur n'est pas un document XML valable : %1.");

} // namespace

std::optional<ReponseService> lireReponseService(const QByteArray& octets, QString* raison,
                                                 const BornesReponse& bornes) {
    const std::optional<QString> texte = decoderReponseFederation(octets, raison);
    if (!texte)
        return std::nullopt;
    return lireReponseServiceTexte(*texte, raison, bornes);
}

std::optional<ReponseService> lireReponseServiceTexte(const QString& texte, QString* raison,
                                                      const BornesReponse& bornes) {
    // The root, its items, their values; the text of a value is all the text inside it, that of
    // nested elements included, and text elsewhere is not read.
    enum { racine = 1, item = 2, valeur = 3 };
    ReponseService reponse;
    LecteurXmlBorne lecteur(texte, bornes.elements);
    while (!lecteur.fini()) {
        switch (lecteur.suivant()) {
        case QXmlStreamReader::StartElement:
            if (lecteur.profondeur() == racine) {
                reponse.racine = lecteur.nom().toString();
            } else if (lecteur.profondeur() == item) {
                if (reponse.elements.size() == bornes.items) {
                    *raison = QStringLiteral("La réponse du serveur est trop grande : plus de %1 %2.")
                                  .arg(bornes.items)
                                  .arg(QString::fromUtf8(bornes.quoi));
                    return std::nullopt;
                }
                reponse.elements.append({lecteur.nom().toString(), {}});
            } else if (lecteur.profondeur() == valeur) {
                reponse.elements.last().valeurs.append({lecteur.nom().toString(), QString()});
            }
            break;
        case QXmlStreamReader::Characters:
            if (lecteur.profondeur() >= valeur)
                reponse.elements.last().valeurs.last().second += lecteur.texte();
            break;
        default:
            break;
        }
    }
    if (lecteur.tropGrand()) {
        *raison = QStringLiteral("La réponse du serveur est trop grande : %1.").arg(lecteur.raison());
        return std::nullopt;
    }
    if (!lecteur.raison().isEmpty()) {
        *raison = k_nonValable.arg(lecteur.raison());
        return std::nullopt;
    }
    if (reponse.racine.isEmpty()) {
        *raison = QStringLiteral("La réponse du serveur est vide ou n'a pas d'élément racine.");
        return std::nullopt;
    }
    return reponse;
}

std::optional<QString> decoderReponseFederation(const QByteArray& octets, QString* raison) {
    // The pages declare ISO-8859-1 or nothing and send Windows-1252 (curly apostrophes, "Œ"); only
    // an answer that says UTF-8, or that has no declaration and is valid UTF-8, is read as such.
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']*)["'])"));
    const QString entete = QString::fromLatin1(octets.left(200));
    const QRegularExpressionMatch trouve = declaration.match(entete);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    if (trouve.hasMatch()) {
        if (trouve.captured(1).compare(QStringLiteral("utf-8"), Qt::CaseInsensitive) != 0)
            return Windows1252::decoder(octets);
        // Decoded here, the bytes never reach the XML reader, which would have refused them.
        const QString texte = utf8.decode(octets);
        if (utf8.hasError()) {
            *raison = k_nonValable.arg(QStringLiteral("le texte n'est pas de l'UTF-8 valable"));
            return std::nullopt;
        }
        return texte;
    }
    const QString texte = utf8.decode(octets);
    return utf8.hasError() ? Windows1252::decoder(octets) : texte;
}
