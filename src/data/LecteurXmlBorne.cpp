#include "data/LecteurXmlBorne.h"

namespace {

// The bytes decoded and given to the reader at a time: small beside an answer of tens of megabytes,
// large beside the reader's own buffer.
constexpr qsizetype k_morceau = 64 * 1024;

} // namespace

LecteurXmlBorne::LecteurXmlBorne(const QByteArray& octets, qint64 elementsMaximum, qint64 texteMaximum)
    : m_lecteur(octets), m_elementsMaximum(elementsMaximum), m_texteMaximum(texteMaximum) {}

LecteurXmlBorne::LecteurXmlBorne(const QByteArray& octets, Decodeur decodeur, const QString& raisonDecodage,
                                 qint64 elementsMaximum, qint64 texteMaximum)
    : m_octets(octets), m_decodeur(std::move(decodeur)), m_raisonDecodage(raisonDecodage),
      m_elementsMaximum(elementsMaximum), m_texteMaximum(texteMaximum) {
    alimenter();
}

// Gives the reader the text of the next piece; false when every byte was given or the decoder
// refused them.
bool LecteurXmlBorne::alimenter() {
    if (!m_decodeur || m_octetsDonnes == m_octets.size())
        return false;
    const qsizetype taille = qMin(k_morceau, m_octets.size() - m_octetsDonnes);
    std::optional<QString> texte = m_decodeur(QByteArrayView(m_octets).sliced(m_octetsDonnes, taille));
    m_octetsDonnes += taille;
    if (!texte) {
        refuser(m_raisonDecodage);
        return false;
    }
    // The reader takes each piece as UTF-8: a surrogate pair is never cut between two.
    if (!m_moitie.isNull())
        texte->prepend(m_moitie);
    m_moitie = QChar();
    if (m_octetsDonnes < m_octets.size() && !texte->isEmpty() && texte->back().isHighSurrogate()) {
        m_moitie = texte->back();
        texte->chop(1);
    }
    m_lecteur.addData(*texte);
    return true;
}

QXmlStreamReader::TokenType LecteurXmlBorne::suivant() {
    if (m_lecteur.atEnd())
        return QXmlStreamReader::Invalid;
    // An element ended at the previous token closes only now, so that profondeur() still counts it
    // while its end is read.
    if (m_lecteur.tokenType() == QXmlStreamReader::EndElement)
        --m_profondeur;
    // The end of a piece is no end of the document while bytes remain.
    while (m_lecteur.readNext() == QXmlStreamReader::Invalid &&
           m_lecteur.error() == QXmlStreamReader::PrematureEndOfDocumentError && alimenter()) {
    }
    // Past its root, the document ends where the reader's text does: it gets all the rest at once,
    // which a document holding only its root leaves small.
    if (m_lecteur.tokenType() == QXmlStreamReader::EndElement && m_profondeur == 1)
        while (alimenter()) {
        }
    switch (m_lecteur.tokenType()) {
    case QXmlStreamReader::DTD:
        // Reported once the whole declaration is read, before any of its entities is used.
        refuser(QStringLiteral("définition de type de document non admise"));
        break;
    case QXmlStreamReader::EntityReference:
        refuser(QStringLiteral("l'entité %1 n'est pas définie").arg(m_lecteur.name()));
        break;
    case QXmlStreamReader::StartElement:
        if (++m_profondeur > k_profondeurMaximale)
            refuser(QStringLiteral("les éléments sont imbriqués trop profondément"));
        else if (++m_elementsLus > m_elementsMaximum)
            refuserTropGrand(
                QStringLiteral("le document contient trop d'éléments (plus de %1)").arg(m_elementsMaximum));
        break;
    case QXmlStreamReader::Characters:
        m_texteLu += m_lecteur.text().size();
        if (m_texteLu > m_texteMaximum)
            refuserTropGrand(QStringLiteral("le document contient trop de texte"));
        break;
    default:
        break;
    }
    return m_lecteur.tokenType();
}

void LecteurXmlBorne::refuser(const QString& raison) {
    m_lecteur.raiseError(raison);
}

void LecteurXmlBorne::refuserTropGrand(const QString& raison) {
    m_tropGrand = true;
    refuser(raison);
}

QString LecteurXmlBorne::raison() const {
    switch (m_lecteur.error()) {
    case QXmlStreamReader::NoError:
        return QString();
    case QXmlStreamReader::CustomError:
        return m_lecteur.errorString();
    default:
        return QStringLiteral("le texte n'est pas du XML bien formé (ligne %1, colonne %2)")
            .arg(m_lecteur.lineNumber())
            .arg(m_lecteur.columnNumber());
    }
}
