#include "platform/Windows1252.h"

#include <QHash>

namespace {

// 0x80..0x9F; 0 where Windows-1252 leaves the byte undefined (decoded as the C1 control itself).
constexpr char16_t k_plage80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int octetPour(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (k_plage80[i] == c)
            return 0x80 + i;
        if (k_plage80[i] == 0 && c == 0x80 + i)
            return c;
    }
    return -1;
}

bool estMarque(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Latin letters whose stroke or bar no Unicode decomposition takes away.
QString lettreBarree(char32_t c) {
    static const QHash<char32_t, QString> barrees{
        {U'Ł', QStringLiteral("L")}, {U'ł', QStringLiteral("l")}, {U'Đ', QStringLiteral("D")},
        {U'đ', QStringLiteral("d")}, {U'Ħ', QStringLiteral("H")}, {U'ħ', QStringLiteral("h")},
        {U'Ŧ', QStringLiteral("T")}, {U'ŧ', QStringLiteral("t")}, {U'ı', QStringLiteral("i")},
        {U'ȷ', QStringLiteral("j")}, {U'Ƶ', QStringLiteral("Z")}, {U'ƶ', QStringLiteral("z")}};
    return barrees.value(c);
}

// The base letters of a letter outside the code page, accents and other marks taken away; empty
// when they are not letters the code page holds.
QString lettreDeBase(char32_t c) {
    if (!QChar::isLetter(c))
        return {};
    QString base = lettreBarree(c);
    if (base.isEmpty())
        for (const char32_t d : QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4())
            if (!estMarque(d))
                base += QString::fromUcs4(&d, 1);
    for (const QChar l : std::as_const(base))
        if (!l.isLetter() || octetPour(l.unicode()) < 0)
            return {};
    return base;
}

} // namespace

namespace Windows1252 {

QString decoder(const QByteArray& octets) {
    QString texte;
    texte.resize(octets.size());
    QChar* sortie = texte.data();
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const auto o = static_cast<unsigned char>(octets[i]);
        char16_t c = o;
        if (o >= 0x80 && o < 0xA0 && k_plage80[o - 0x80] != 0)
            c = k_plage80[o - 0x80];
        sortie[i] = QChar(c);
    }
    return texte;
}

QByteArray encoder(const QString& texte) {
    QByteArray octets;
    octets.resize(texte.size());
    char* sortie = octets.data();
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const int o = octetPour(texte[i].unicode());
        sortie[i] = static_cast<char>(o < 0 ? '?' : o);
    }
    return octets;
}

bool representable(const QString& texte) {
    for (const QChar c : texte)
        if (octetPour(c.unicode()) < 0)
            return false;
    return true;
}

TexteSaisi texteSaisi(const QString& texte) {
    TexteSaisi saisi;
    saisi.texte.reserve(texte.size());
    for (const char32_t c : texte.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        if (representable(caractere)) {
            saisi.texte += caractere;
            continue;
        }
        const QString base = lettreDeBase(c);
        if (base.isEmpty() && saisi.refuse.isEmpty())
            saisi.refuse = caractere;
        saisi.texte += base.isEmpty() ? caractere : base;
    }
    return saisi;
}

TexteSaisi texteImporte(const QString& texte) {
    TexteSaisi importe = texteSaisi(texte);
    if (importe.refuse.isEmpty())
        return importe;
    QString garde;
    for (const char32_t c : importe.texte.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        if (representable(caractere))
            garde += caractere;
    }
    importe.texte = garde;
    return importe;
}

QString messageCaractereRefuse(const QString& caractere) {
    const QList<uint> points = caractere.toUcs4();
    const QString code = QStringLiteral("%1").arg(points.value(0), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("Le caractère « %1 » (U+%2) ne peut pas être enregistré dans le classeur.\r"
                          "Il n'est pas pris en compte.")
        .arg(caractere, code);
}

QString majuscules(const QString& texte) {
    QString resultat;
    resultat.reserve(texte.size());
    for (const char32_t c : texte.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        const QString majuscule = caractere.toUpper();
        resultat += representable(majuscule) || !representable(caractere) ? majuscule : caractere;
    }
    return resultat;
}

} // namespace Windows1252
