#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Answers made to cost far more than their size, each with the start of the reason the bounded XML
// reader gives for it.
struct DocumentHostile {
    const char* nom;
    QByteArray document;
    QString raison;
};

inline QList<DocumentHostile> documentsHostiles() {
    const QByteArray debut = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
    const auto licence = [](const QByteArray& nom) {
        return "<liste><licence><idlicence>1</idlicence><nom>" + nom + "</nom></licence></liste>";
    };
    const QString dtd = QStringLiteral("définition de type de document non admise");
    return {
        // 64 KB that would expand to some 80 million characters.
        {"internal entity x 20000",
         debut + "<!DOCTYPE liste [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>\n" +
             licence(QByteArray("&e;").repeated(20000)),
         dtd},
        {"parameter entity",
         debut + "<!DOCTYPE liste [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]>\n" + licence("&e;"), dtd},
        {"external entity",
         debut + "<!DOCTYPE liste [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n" + licence("&e;"), dtd},
        {"undeclared entity", debut + licence("&e;"), QStringLiteral("le texte n'est pas du XML bien formé")},
        {"nesting 100000 deep",
         debut + licence(QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000)),
         QStringLiteral("les éléments sont imbriqués trop profondément")},
        // Read as it says, its names would be stored mangled.
        {"declared UTF-8, sent as Latin-1",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + licence("Jean-\xc9lie Chlo\xe9"),
         QStringLiteral("le texte n'est pas valable en UTF-8")},
    };
}
