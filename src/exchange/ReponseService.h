#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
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

// The items of an answer, or nothing with the French reason when they are not a well-formed XML
// document with a root element that the bounded reader accepts (data/LecteurXmlBorne.h) within the
// bounds of its kind.
// The answers of the federation's servers are decoded by what their XML declaration names, except
// that ISO-8859-1 and Windows-1252 (any of their names) are read as Windows-1252, which the pages
// send whatever they declare (curly apostrophes, "Œ"), and UTF-16 or UTF-32 without a byte order
// in the byte order their first bytes show (a byte-order mark, or the zeros around "<"); without a
// declaration, as their byte-order mark says, else as UTF-8 when they are valid UTF-8, else as
// Windows-1252. An encoding Qt does not know, or bytes that are not in the encoding read, refuse
// the answer: its names would be stored mangled.
std::optional<ReponseService> lireReponseService(const QByteArray& octets, QString* raison,
                                                 const BornesReponse& bornes = k_bornesService);
// The same, each item handed to `item` as soon as its values are read rather than kept, so that a
// large answer is never held whole: the root's name, or nothing with the French reason (some items
// may have been handed before the fault was met).
std::optional<QString> parcourirReponseService(const QByteArray& octets, QString* raison,
                                               const BornesReponse& bornes,
                                               const std::function<void(ElementReponse& item)>& item);

// The text of an answer that holds no markup at all (a bare word such as "erreur4"), decoded as
// above; nothing for an answer with markup or that cannot be decoded.
std::optional<QString> texteSansBalise(const QByteArray& octets);
