#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

#include <functional>
#include <optional>

// The one reader of XML that comes from outside the program (a sheet file, a server's answer), so
// that no small document can cost much: a document type is refused, since its entities could expand
// a few bytes without end; without one, only the predefined and character references are known;
// elements nest at most k_profondeurMaximale deep, where a sheet needs five levels and an answer
// four; the elements are counted, each kind of document saying how many it may hold; and the text
// read is bounded. Past any of these, the reading stops at once with its reason.
class LecteurXmlBorne {
public:
    static constexpr int k_profondeurMaximale = 32;
    static constexpr qint64 k_texteParDefaut = 16 * 1024 * 1024;

    // The text of the next piece of a document's bytes, in turn from the first to the last; nothing
    // when the piece is not in the decoder's encoding. A character cut between two pieces is given
    // with the second (as QStringDecoder does).
    using Decodeur = std::function<std::optional<QString>(QByteArrayView morceau)>;

    // The bytes follow their encoding declaration.
    LecteurXmlBorne(const QByteArray& octets, qint64 elementsMaximum, qint64 texteMaximum = k_texteParDefaut);
    // The bytes decoded by decodeur whatever they declare, a piece at a time: a large document is
    // never held whole as text. Bytes it refuses stop the reading with raisonDecodage.
    LecteurXmlBorne(const QByteArray& octets, Decodeur decodeur, const QString& raisonDecodage,
                    qint64 elementsMaximum, qint64 texteMaximum = k_texteParDefaut);

    // The next token, as QXmlStreamReader gives it; Invalid once the document is refused.
    QXmlStreamReader::TokenType suivant();
    bool fini() const { return m_lecteur.atEnd(); }
    // The name of the element just started or ended, and the text of a Characters token.
    QStringView nom() const { return m_lecteur.name(); }
    QStringView texte() const { return m_lecteur.text(); }
    // The number of elements open around the current token, the one just started included.
    int profondeur() const { return m_profondeur; }
    // Why the document was refused, in French without a capital (it ends a sentence of the
    // caller's); empty while it is not.
    QString raison() const;
    // The document was refused for holding more elements or text than its kind may: too large
    // rather than malformed.
    bool tropGrand() const { return m_tropGrand; }

private:
    void refuser(const QString& raison);
    void refuserTropGrand(const QString& raison);
    bool alimenter();

    QXmlStreamReader m_lecteur;
    // Given to the reader by pieces when there is a decoder.
    QByteArray m_octets;
    qsizetype m_octetsDonnes = 0;
    Decodeur m_decodeur;
    QString m_raisonDecodage;
    QChar m_moitie; // the first half of a surrogate pair whose second half is in the next piece
    qint64 m_elementsMaximum;
    qint64 m_texteMaximum;
    qint64 m_elementsLus = 0;
    qint64 m_texteLu = 0;
    int m_profondeur = 0;
    bool m_tropGrand = false;
};
