#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringEncoder>

// Answers made to cost far more than their size, or to slip what is no character past a decoder,
// each with the start of the reason the bounded XML reader gives for it.
struct DocumentHostile {
    const char* nom;
    QByteArray document;
    QString raison;
};

// A licence page in a wide encoding (after its byte-order mark when marque, with its declaration
// when declare) whose club name holds, after "Œuvre d'", the code unit given as its bytes.
inline QByteArray licenceLarge(QStringEncoder::Encoding encodage, bool marque, const char* declare,
                               const QByteArray& unite) {
    QString avant =
        QStringLiteral("<liste><licence><idlicence>1</idlicence><nom>MARTIN</nom><nomclub>Œuvre d'");
    if (declare)
        avant.prepend(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(QLatin1String(declare)));
    QStringEncoder debut(encodage, marque ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    QStringEncoder fin(encodage);
    return debut.encode(avant) + unite + fin.encode(QStringLiteral("Ala</nomclub></licence></liste>"));
}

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
        // Qt's own decoders let these through: "?" would be stored in the club's name.
        {"UTF-16 lone high surrogate", licenceLarge(QStringEncoder::Utf16LE, true, nullptr, "\x3d\xd8"),
         QStringLiteral("le texte n'est pas valable en UTF-16LE")},
        {"UTF-16 lone low surrogate",
         licenceLarge(QStringEncoder::Utf16BE, false, "UTF-16BE", QByteArray("\xde\x00", 2)),
         QStringLiteral("le texte n'est pas valable en UTF-16BE")},
        {"UTF-16 high surrogate twice",
         licenceLarge(QStringEncoder::Utf16BE, true, "UTF-16", "\xd8\x3d\xd8\x3d"),
         QStringLiteral("le texte n'est pas valable en UTF-16")},
        {"UTF-32 above U+10FFFF",
         licenceLarge(QStringEncoder::Utf32BE, false, "UTF-32", QByteArray("\x00\x11\x00\x00", 4)),
         QStringLiteral("le texte n'est pas valable en UTF-32")},
        {"UTF-32 surrogate code point",
         licenceLarge(QStringEncoder::Utf32LE, true, nullptr, QByteArray("\x3d\xd8\x00\x00", 4)),
         QStringLiteral("le texte n'est pas valable en UTF-32LE")},
    };
}
