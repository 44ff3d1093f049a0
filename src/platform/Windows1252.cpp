#include "platform/Windows1252.h"

#include <QHash>
#include <QSet>

#include <optional>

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

// Characters that show nothing: format characters (zero-width spaces and joiners, byte-order
// mark, direction marks), variation selectors and the grapheme joiner.
bool estInvisible(char32_t c) {
    return QChar::category(c) == QChar::Other_Format || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || c == 0x034F;
}

// A space, dash or minus sign outside the code page as the code page's own; empty for any other
// character.
QString signeDuCodePage(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
        // The narrow no-break space French puts before ! ? ; : and the figure space do not break.
        return c == 0x202F || c == 0x2007 ? QStringLiteral("\u00A0") : QStringLiteral(" ");
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return QStringLiteral(" ");
    case QChar::Punctuation_Dash:
        return c == 0x2015 || c == 0x2E3A || c == 0x2E3B || c == 0xFE31 || c == 0xFE58 ? QStringLiteral("—")
                                                                                       : QStringLiteral("-");
    default:
        return c == 0x2212 || c == 0x207B || c == 0x208B ? QStringLiteral("-") : QString();
    }
}

// What a character outside the code page becomes: nothing for an invisible one, or for a mark that
// the code page cannot put on the letter before it (which a letter with that accent made in one
// character would lose too); nullopt when it is refused.
std::optional<QString> remplacant(char32_t c, bool apresLettre) {
    if (estInvisible(c) || (apresLettre && estMarque(c)))
        return QString();
    if (QString signe = signeDuCodePage(c); !signe.isEmpty())
        return signe;
    if (QString base = lettreDeBase(c); !base.isEmpty())
        return base;
    return std::nullopt;
}

// A refused character as the warning names it: its glyph when it has one (a mark on a dotted
// circle), then its code point.
QString nomCaractere(char32_t c) {
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    const QString caractere = QString::fromUcs4(&c, 1);
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return code;
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return QStringLiteral("« \u25CC%1 » (%2)").arg(caractere, code);
    default:
        return QStringLiteral("« %1 » (%2)").arg(caractere, code);
    }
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
    QSet<char32_t> refuses;
    bool apresLettre = false;
    for (const char32_t c : texte.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (c <= 0xFFFF && octetPour(char16_t(c)) >= 0)
            saisi.texte += QChar(char16_t(c));
        else if (const std::optional<QString> garde = remplacant(c, apresLettre))
            saisi.texte += *garde;
        else if (!refuses.contains(c)) {
            refuses.insert(c);
            saisi.refuse += QString::fromUcs4(&c, 1);
        }
        apresLettre = QChar::isLetter(c) || (apresLettre && estMarque(c));
    }
    return saisi;
}

QString messageCaractereRefuse(const QString& refuse) {
    // A paste in another alphabet would otherwise name a whole page of letters.
    constexpr qsizetype k_nommes = 10;
    const QList<uint> points = refuse.toUcs4();
    if (points.isEmpty())
        return QString();
    QStringList noms;
    for (qsizetype i = 0; i < qMin(points.size(), k_nommes); ++i)
        noms.append(nomCaractere(points[i]));
    if (points.size() == 1)
        return QStringLiteral("Le caractère %1 ne peut pas être enregistré dans le classeur.\r"
                              "Il n'est pas pris en compte.")
            .arg(noms.first());
    const QString dernier = points.size() > k_nommes
                                ? QStringLiteral("%1 autres").arg(points.size() - k_nommes)
                                : noms.takeLast();
    return QStringLiteral("Les caractères %1 et %2 ne peuvent pas être enregistrés dans le classeur.\r"
                          "Ils ne sont pas pris en compte.")
        .arg(noms.join(QStringLiteral(", ")), dernier);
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
