#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The answers of the federation's web service: an XML document whose root holds one child element
// per item, each item holding its values as child elements named by the page.

struct ElementReponse {
    QString nom;
    QList<QPair<QString, QString>> valeurs; // in document order

    // The text of the first value of that name; empty when the item has none.
    QString valeur(const QString& nomValeur) const;
};

struct ReponseService {
    QString racine;
    QList<ElementReponse> elements;
};

// The items of an answer, decoded by decoderReponseFederation, or nothing with the French reason
// when they are not a well-formed XML document with a root element that the bounded reader accepts
// (data/LecteurXmlBorne.h).
std::optional<ReponseService> lireReponseService(const QByteArray& octets, QString* raison);
// The same from a text already decoded (its encoding declaration is then ignored).
std::optional<ReponseService> lireReponseServiceTexte(const QString& texte, QString* raison);

// The text of an answer of the federation's servers: Windows-1252 unless it says UTF-8.
QString decoderReponseFederation(const QByteArray& octets);
