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

// How much an answer of one kind of page may hold. Past either figure it is refused as too large
// while it is read, before its items take much memory.
struct BornesReponse {
    qint64 elements;  // every element: the root, the items, their values and anything deeper
    qsizetype items;  // children of the root
    const char* quoi; // what an item is, for the message
};
// The web service's pages list a championship's events, pools or matches, or give one club or
// match: a few hundred items of a dozen values at most.
inline constexpr BornesReponse k_bornesService = {100000, 10000, "entrées"};

// The items of an answer, decoded by decoderReponseFederation, or nothing with the French reason
// when they are not a well-formed XML document with a root element that the bounded reader accepts
// (data/LecteurXmlBorne.h) within the bounds of its kind.
std::optional<ReponseService> lireReponseService(const QByteArray& octets, QString* raison,
                                                 const BornesReponse& bornes = k_bornesService);
// The same from a text already decoded (its encoding declaration is then ignored).
std::optional<ReponseService> lireReponseServiceTexte(const QString& texte, QString* raison,
                                                      const BornesReponse& bornes = k_bornesService);

// The text of an answer of the federation's servers: Windows-1252 unless it says UTF-8. Nothing,
// with the French reason, when it says UTF-8 and is not: its names would be stored mangled.
std::optional<QString> decoderReponseFederation(const QByteArray& octets, QString* raison);
