#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes an XML 1.0 document in ISO-8859-1, which Qt's stream writer cannot (it writes UTF-8 only).
// Element names are the program's own ASCII names; texts are escaped, and a character that
// ISO-8859-1 lacks ("€", "œ") becomes a character reference, so any reader gets the text back.
//
//   EcrivainXML xml;
//   xml.ouvrir("liste");
//   xml.element("NOTEPERSO", note);
//   xml.fermer();
//   const QByteArray octets = xml.document();
class EcrivainXML {
public:
    EcrivainXML();

    void ouvrir(const QString& nom);
    void fermer();
    // One element holding only a text (an empty element for an empty text).
    void element(const QString& nom, const QString& texte);
    // The document once every element is closed.
    QByteArray document() const { return m_octets; }

    // The text as ISO-8859-1 element content: markup characters and carriage returns (which
    // readers would fold into line feeds) as references, characters beyond ISO-8859-1 as numeric
    // references, and the characters XML 1.0 cannot carry at all as "?".
    static QByteArray contenu(const QString& texte);

private:
    void indenter();

    QByteArray m_octets;
    QStringList m_ouverts;
};
