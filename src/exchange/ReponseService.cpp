#include "exchange/ReponseService.h"

#include "data/LecteurXmlBorne.h"
#include "platform/Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QSysInfo>

#include <memory>

QString ElementReponse::valeur(const QString& nomValeur) const {
    for (const auto& [nom, texte] : valeurs) {
        if (nom == nomValeur)
            return texte;
    }
    return QString();
}

namespace {

const QString k_nonValable = QStringLiteral("La réponse du serveur n'est pas un document XML valable : %1.");

// The names of ISO-8859-1 and of Windows-1252, in lower case without their punctuation.
bool nommeWindows1252(const QString& nom) {
    QString lettres;
    for (const QChar c : nom)
        if (c.isLetterOrNumber())
            lettres += c.toLower();
    static const QStringList noms = {
        QStringLiteral("iso88591"),      QStringLiteral("iso885911987"), QStringLiteral("isoir100"),
        QStringLiteral("latin1"),        QStringLiteral("l1"),           QStringLiteral("ibm819"),
        QStringLiteral("cp819"),         QStringLiteral("csisolatin1"),  QStringLiteral("windows1252"),
        QStringLiteral("cswindows1252"), QStringLiteral("cp1252"),       QStringLiteral("xcp1252")};
    return noms.contains(lettres);
}

LecteurXmlBorne::Decodeur decodeurWindows1252() {
    return [](QByteArrayView morceau) -> std::optional<QString> {
        return Windows1252::decoder(QByteArray::fromRawData(morceau.data(), morceau.size()));
    };
}

// Qt 6.4's decoders of UTF-16 and UTF-32 let through what is no character (a lone surrogate, a code
// point above U+10FFFF, a surrogate's code point in UTF-32) without an error: their code units are
// checked here, a piece at a time as they are decoded.
class UnitesLarges {
public:
    // total: the bytes of the whole document, so that the last piece is known.
    UnitesLarges(QStringConverter::Encoding encodage, qsizetype total) : m_restants(total) {
        using Conv = QStringConverter;
        const bool machineGrandBoutiste = QSysInfo::ByteOrder == QSysInfo::BigEndian;
        switch (encodage) {
        case Conv::Utf16:
        case Conv::Utf32:
            // Without a byte-order mark, the decoder takes the machine's order.
            m_taille = encodage == Conv::Utf16 ? 2 : 4;
            m_grandBoutiste = machineGrandBoutiste;
            m_ordreParMarque = true;
            break;
        case Conv::Utf16LE:
        case Conv::Utf16BE:
            m_taille = 2;
            m_grandBoutiste = encodage == Conv::Utf16BE;
            break;
        case Conv::Utf32LE:
        case Conv::Utf32BE:
            m_taille = 4;
            m_grandBoutiste = encodage == Conv::Utf32BE;
            break;
        default:
            break;
        }
    }

    // False once a code unit that makes no character is met, or the document ends inside one or
    // before the second half of a surrogate pair.
    bool valables(QByteArrayView morceau) {
        if (m_taille == 0)
            return true;
        m_restants -= morceau.size();
        for (const char octet : morceau) {
            m_unite.append(octet);
            if (m_unite.size() < m_taille)
                continue;
            if (m_premiere && m_ordreParMarque && premiereEstUneMarque())
                m_grandBoutiste = m_unite.startsWith('\0') || m_unite.startsWith('\xfe');
            m_premiere = false;
            if (!uniteValable(valeur()))
                return false;
            m_unite.clear();
        }
        return m_restants > 0 || (m_unite.isEmpty() && !m_attendSecondeMoitie);
    }

private:
    bool premiereEstUneMarque() const {
        if (m_taille == 2)
            return m_unite == "\xff\xfe" || m_unite == "\xfe\xff";
        return m_unite == QByteArray("\xff\xfe\0\0", 4) || m_unite == QByteArray("\0\0\xfe\xff", 4);
    }

    char32_t valeur() const {
        char32_t v = 0;
        for (int i = 0; i < m_taille; ++i) {
            const int k = m_grandBoutiste ? i : m_taille - 1 - i;
            v = (v << 8) | uchar(m_unite.at(k));
        }
        return v;
    }

    bool uniteValable(char32_t v) {
        const bool haute = v >= 0xD800 && v <= 0xDBFF;
        const bool basse = v >= 0xDC00 && v <= 0xDFFF;
        if (m_taille == 4)
            return v <= 0x10FFFF && !haute && !basse;
        if (m_attendSecondeMoitie) {
            m_attendSecondeMoitie = false;
            return basse;
        }
        m_attendSecondeMoitie = haute;
        return !basse;
    }

    int m_taille = 0; // bytes of a code unit; 0 for the other encodings, not checked here
    bool m_grandBoutiste = false;
    bool m_ordreParMarque = false; // a byte-order mark first names the order
    bool m_premiere = true;
    qsizetype m_restants;
    QByteArray m_unite;
    bool m_attendSecondeMoitie = false;
};

// Qt's decoder, kept from one piece to the next so that a character cut between two is whole. Made
// in place and never moved: a moved decoder of Qt 6.4 that uses ICU no longer reports errors.
LecteurXmlBorne::Decodeur decodeurQt(const std::shared_ptr<QStringDecoder>& decodeur,
                                     std::optional<QStringConverter::Encoding> encodage, qsizetype total) {
    auto unites = std::make_shared<UnitesLarges>(encodage.value_or(QStringConverter::Utf8), total);
    return [decodeur, unites](QByteArrayView morceau) -> std::optional<QString> {
        if (!unites->valables(morceau))
            return std::nullopt;
        QString texte = decodeur->decode(morceau);
        if (decodeur->hasError())
            return std::nullopt;
        return texte;
    };
}

// "UTF-16" and "UTF-32" name no byte order, and Qt's decoder without a byte-order mark takes the
// machine's: the order the first bytes show is the answer's.
std::optional<QStringConverter::Encoding> ordreMontre(const QString& nom,
                                                      std::optional<QStringConverter::Encoding> marque) {
    using Conv = QStringConverter;
    const std::optional<Conv::Encoding> declare = Conv::encodingForName(nom.toLatin1().constData());
    if (!declare || !marque)
        return std::nullopt;
    if (*declare == Conv::Utf16 && (*marque == Conv::Utf16LE || *marque == Conv::Utf16BE))
        return marque;
    if (*declare == Conv::Utf32 && (*marque == Conv::Utf32LE || *marque == Conv::Utf32BE))
        return marque;
    return std::nullopt;
}

// How the answer's bytes become its text (see lireReponseService); nothing, with the French reason,
// for an encoding Qt does not know. *refus says why the decoder refuses bytes.
std::optional<LecteurXmlBorne::Decodeur> decodeurReponse(const QByteArray& octets, QString* raison,
                                                         QString* refus) {
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']*)["'])"));
    // The declaration is read in the encoding the first bytes show (a byte-order mark, or the
    // zeros of UTF-16 and UTF-32 around "<"), else as ASCII.
    const QByteArray debut = octets.left(400);
    const std::optional<QStringConverter::Encoding> marque = QStringConverter::encodingForData(debut, u'<');
    const QString entete = marque ? QStringDecoder(*marque).decode(debut) : QString::fromLatin1(debut);
    const QRegularExpressionMatch trouve = declaration.match(entete);
    if (!trouve.hasMatch()) {
        if (marque) {
            *refus = QStringLiteral("le texte n'est pas valable en %1")
                         .arg(QString::fromLatin1(QStringConverter::nameForEncoding(*marque)));
            return decodeurQt(std::make_shared<QStringDecoder>(*marque), marque, octets.size());
        }
        *refus = QString();
        if (octets.isValidUtf8())
            return decodeurQt(std::make_shared<QStringDecoder>(QStringDecoder::Utf8), std::nullopt,
                              octets.size());
        return decodeurWindows1252();
    }
    const QString nom = trouve.captured(1);
    if (nommeWindows1252(nom))
        return decodeurWindows1252();
    const std::optional<QStringConverter::Encoding> ordre = ordreMontre(nom, marque);
    const std::optional<QStringConverter::Encoding> encodage =
        ordre ? ordre : QStringConverter::encodingForName(nom.toLatin1().constData());
    const auto decodeur = ordre ? std::make_shared<QStringDecoder>(*ordre)
                                : std::make_shared<QStringDecoder>(nom.toLatin1().constData());
    if (!decodeur->isValid()) {
        *raison =
            k_nonValable.arg(QStringLiteral("l'encodage \"%1\" qu'elle déclare n'est pas connu").arg(nom));
        return std::nullopt;
    }
    *refus = QStringLiteral("le texte n'est pas valable en %1").arg(nom);
    return decodeurQt(decodeur, encodage, octets.size());
}

} // namespace

std::optional<ReponseService> lireReponseService(const QByteArray& octets, QString* raison,
                                                 const BornesReponse& bornes) {
    ReponseService reponse;
    std::optional<QString> racine =
        parcourirReponseService(octets, raison, bornes, [&reponse](ElementReponse& item) {
            reponse.elements.append(std::move(item));
        });
    if (!racine)
        return std::nullopt;
    reponse.racine = std::move(*racine);
    return reponse;
}

std::optional<QString> parcourirReponseService(const QByteArray& octets, QString* raison,
                                               const BornesReponse& bornes,
                                               const std::function<void(ElementReponse& item)>& item) {
    QString refus;
    std::optional<LecteurXmlBorne::Decodeur> decodeur = decodeurReponse(octets, raison, &refus);
    if (!decodeur)
        return std::nullopt;
    // The root, its items, their values; the text of a value is all the text inside it, that of
    // nested elements included, and text elsewhere is not read.
    enum { racine = 1, niveauItem = 2, valeur = 3 };
    QString nomRacine;
    ElementReponse courant;
    qsizetype items = 0;
    LecteurXmlBorne lecteur(octets, std::move(*decodeur), refus, bornes.elements);
    while (!lecteur.fini()) {
        switch (lecteur.suivant()) {
        case QXmlStreamReader::StartElement:
            if (lecteur.profondeur() == racine) {
                nomRacine = lecteur.nom().toString();
            } else if (lecteur.profondeur() == niveauItem) {
                if (items == bornes.items) {
                    *raison = QStringLiteral("La réponse du serveur est trop grande : plus de %1 %2.")
                                  .arg(bornes.items)
                                  .arg(QString::fromUtf8(bornes.quoi));
                    return std::nullopt;
                }
                ++items;
                courant = {lecteur.nom().toString(), {}};
            } else if (lecteur.profondeur() == valeur) {
                courant.valeurs.append({lecteur.nom().toString(), QString()});
            }
            break;
        case QXmlStreamReader::Characters:
            if (lecteur.profondeur() >= valeur)
                courant.valeurs.last().second += lecteur.texte();
            break;
        case QXmlStreamReader::EndElement:
            if (lecteur.profondeur() == niveauItem)
                item(courant);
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
    if (nomRacine.isEmpty()) {
        *raison = QStringLiteral("La réponse du serveur est vide ou n'a pas d'élément racine.");
        return std::nullopt;
    }
    return nomRacine;
}

std::optional<QString> texteSansBalise(const QByteArray& octets) {
    if (octets.contains('<'))
        return std::nullopt;
    QString raison;
    QString refus;
    const std::optional<LecteurXmlBorne::Decodeur> decodeur = decodeurReponse(octets, &raison, &refus);
    return decodeur ? (*decodeur)(octets) : std::nullopt;
}
