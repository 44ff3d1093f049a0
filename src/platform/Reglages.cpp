#include "platform/Reglages.h"

#include "platform/FichierBorne.h"
#include "platform/Programme.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>

#include <optional>

// The file is read here from the bytes that the bounded reader took, not by QSettings, which would
// wait for ever on a pipe and read a file of any size; a file that cannot be read so gives the
// defaults. The parsing follows QSettings' INI format (the file may have been written with it):
// logical lines, sections, "%XX" in keys, quotes, "\" escapes, "," lists and the "@" forms of text.

namespace {

// A few lines; far beyond is no settings file.
constexpr qint64 k_tailleMaximum = 1024 * 1024;

bool estBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool estFinDeLigne(char c) {
    return c == '\n' || c == '\r';
}

// One logical line from pos: blank lines and ";" comment lines skipped, a line going on after a
// "\" or inside quotes, and ending at a ";" outside quotes. egal is its first "=" outside quotes.
struct LigneIni {
    qsizetype debut = 0;
    qsizetype fin = 0;
    qsizetype egal = -1;
};

bool lireLigne(QByteArrayView texte, qsizetype& pos, LigneIni& ligne) {
    const qsizetype n = texte.size();
    bool entreGuillemets = false;
    ligne.egal = -1;
    ligne.debut = pos;
    while (ligne.debut < n && estBlanc(texte[ligne.debut]))
        ++ligne.debut;
    qsizetype i = ligne.debut;
    while (i < n) {
        const char c = texte[i++];
        if (c == '=') {
            if (!entreGuillemets && ligne.egal < 0)
                ligne.egal = i - 1;
        } else if (estFinDeLigne(c)) {
            if (i == ligne.debut + 1)
                ++ligne.debut;
            else if (!entreGuillemets) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char suivant = texte[i++];
                if (i < n && estFinDeLigne(suivant) && estFinDeLigne(texte[i]) && texte[i] != suivant)
                    ++i;
            }
        } else if (c == '"') {
            entreGuillemets = !entreGuillemets;
        } else if (c == ';') {
            if (i == ligne.debut + 1) {
                while (i < n && !estFinDeLigne(texte[i]))
                    ++i;
                while (i < n && estBlanc(texte[i]))
                    ++i;
                ligne.debut = i;
            } else if (!entreGuillemets) {
                --i;
                break;
            }
        }
    }
    pos = i;
    ligne.fin = i;
    return ligne.fin > ligne.debut;
}

// A key or section name: "\" stands for "/", "%XX" and "%UXXXX" for the character of that code.
QString nomDecode(QStringView nom) {
    QString resultat;
    qsizetype i = 0;
    while (i < nom.size()) {
        const QChar c = nom[i];
        if (c == u'\\') {
            resultat += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < nom.size()) {
            const int chiffres = nom[i + 1] == u'U' ? 4 : 2;
            const qsizetype premier = i + 1 + (chiffres == 4 ? 1 : 0);
            bool ok = false;
            const ushort code =
                premier + chiffres <= nom.size() ? nom.sliced(premier, chiffres).toUShort(&ok, 16) : 0;
            if (ok) {
                resultat += QChar(code);
                i = premier + chiffres;
                continue;
            }
        }
        resultat += c;
        ++i;
    }
    return resultat;
}

// The section a "[...]" line opens, as the prefix of its keys; "General" is the top level.
QString prefixeSection(QStringView ligne) {
    const qsizetype crochet = ligne.indexOf(u']');
    const QString nom = (crochet < 0 ? ligne.sliced(1) : ligne.sliced(1, crochet - 1)).trimmed().toString();
    if (nom.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return QString();
    if (nom.compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0)
        return nom.sliced(1) + u'/';
    return nomDecode(nom) + u'/';
}

std::optional<char> caractereEchappe(char c) {
    static const char codes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                    {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                    {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    for (const auto& code : codes)
        if (c == code[0])
            return code[1];
    return std::nullopt;
}

int valeurChiffre(char c, int base) {
    const int chiffre = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
    return chiffre < base ? chiffre : -1;
}

// A value that is one text: "@@" stands for "@", and "@String(...)" and "@ByteArray(...)" hold
// their text.
QVariant texteVariant(const QString& texte) {
    if (texte.startsWith(u'@')) {
        if (texte.endsWith(u')')) {
            if (texte.startsWith(QLatin1String("@ByteArray(")))
                return QVariant(QStringView(texte).sliced(11).chopped(1).toLatin1());
            if (texte.startsWith(QLatin1String("@String(")))
                return QVariant(texte.sliced(8).chopped(1));
            if (texte == QLatin1String("@Invalid()"))
                return QVariant();
        }
        if (texte.startsWith(QLatin1String("@@")))
            return QVariant(texte.sliced(1));
    }
    return QVariant(texte);
}

QVariant listeVariant(const QStringList& elements) {
    QStringList textes = elements;
    for (QString& texte : textes) {
        if (!texte.startsWith(u'@'))
            continue;
        if (!texte.startsWith(QLatin1String("@@"))) {
            QVariantList variantes;
            for (const QString& element : elements)
                variantes.append(texteVariant(element));
            return variantes;
        }
        texte.remove(0, 1);
    }
    return textes;
}

// The value after "=": blanks around it dropped unless quoted, "\" escapes, and a "," outside
// quotes making it a list.
QVariant valeurDecodee(QByteArrayView valeur) {
    const qsizetype n = valeur.size();
    // One decoder for the whole value, as QSettings has it: a character cut by an escape or left
    // incomplete at the end reads as it does there.
    QStringDecoder depuisUtf8(QStringDecoder::Utf8);
    QString texte;
    QStringList elements;
    bool estListe = false;
    bool entreGuillemets = false;
    bool cite = false;
    bool finDansEchappement = false;
    qsizetype i = 0;
    qsizetype garde = 0; // trailing blanks are dropped down to here, no further
    const auto sauterBlancs = [&] {
        while (i < n && (valeur[i] == ' ' || valeur[i] == '\t'))
            ++i;
        garde = texte.size();
    };
    const auto couperBlancsFinaux = [&] {
        if (cite)
            return;
        while (texte.size() > garde && (texte.back() == u' ' || texte.back() == u'\t'))
            texte.chop(1);
    };
    sauterBlancs();
    while (i < n && !finDansEchappement) {
        const char c = valeur[i];
        if (c == '\\') {
            if (++i >= n) {
                finDansEchappement = true;
                break;
            }
            const char echappe = valeur[i++];
            const int base = echappe == 'x' ? 16 : valeurChiffre(echappe, 8) >= 0 ? 8 : 0;
            if (const std::optional<char> code = caractereEchappe(echappe)) {
                texte += QLatin1Char(*code);
            } else if (base == 16 && i >= n) {
                finDansEchappement = true;
            } else if (base != 0 && (base == 8 || valeurChiffre(valeur[i], 16) >= 0)) {
                char16_t code = base == 8 ? char16_t(valeurChiffre(echappe, 8)) : 0;
                for (; i < n && valeurChiffre(valeur[i], base) >= 0; ++i)
                    code = char16_t(code * base + valeurChiffre(valeur[i], base));
                texte += QChar(code);
                finDansEchappement = i >= n;
            } else if (estFinDeLigne(echappe) && i < n && estFinDeLigne(valeur[i]) && valeur[i] != echappe) {
                ++i;
            }
            garde = texte.size();
        } else if (c == '"') {
            ++i;
            cite = true;
            entreGuillemets = !entreGuillemets;
            if (!entreGuillemets)
                sauterBlancs();
        } else if (c == ',' && !entreGuillemets) {
            couperBlancsFinaux();
            estListe = true;
            elements.append(texte);
            texte.clear();
            cite = false;
            ++i;
            sauterBlancs();
        } else {
            qsizetype j = i + 1;
            while (j < n && valeur[j] != '\\' && valeur[j] != '"' && valeur[j] != ',')
                ++j;
            texte += depuisUtf8(valeur.sliced(i, j - i));
            i = j;
        }
    }
    if (!finDansEchappement)
        couperBlancsFinaux();
    if (!estListe)
        return texteVariant(texte);
    elements.append(texte);
    return listeVariant(elements);
}

// Every key of the file ("section/key") with its value; the last occurrence of a key wins.
QHash<QString, QVariant> valeursDuFichier(QByteArrayView octets) {
    if (octets.startsWith("\xef\xbb\xbf"))
        octets = octets.sliced(3);
    QHash<QString, QVariant> valeurs;
    QString section;
    qsizetype pos = 0;
    LigneIni ligne;
    while (lireLigne(octets, pos, ligne)) {
        const QByteArrayView contenu = octets.sliced(ligne.debut, ligne.fin - ligne.debut);
        if (contenu.front() == '[') {
            section = prefixeSection(QString::fromUtf8(contenu));
            continue;
        }
        if (ligne.egal < 0)
            continue;
        QByteArrayView cle = octets.sliced(ligne.debut, ligne.egal - ligne.debut);
        while (!cle.isEmpty() && (cle.back() == ' ' || cle.back() == '\t'))
            cle.chop(1);
        const QString nom = section + nomDecode(QString::fromUtf8(cle));
        if (!nom.isEmpty())
            valeurs.insert(nom, valeurDecodee(octets.sliced(ligne.egal + 1, ligne.fin - ligne.egal - 1)));
    }
    return valeurs;
}

QByteArray variableEnvironnement(const QString& cle) {
    QString nom = QStringLiteral("VOREN_") + cle.toUpper();
    nom.replace(QLatin1Char('/'), QLatin1Char('_'));
    return nom.toLatin1();
}

} // namespace

QString reglage(const QString& cle, const QString& defaut) {
    const QByteArray variable = variableEnvironnement(cle);
    if (qEnvironmentVariableIsSet(variable.constData()))
        return qEnvironmentVariable(variable.constData());
    const FichierLu fichier =
        lireFichierBorne(dossierProgramme() + QStringLiteral("VORENini/VorenReglages.ini"), k_tailleMaximum);
    if (fichier.etat != EtatLecture::Lu)
        return defaut;
    const QHash<QString, QVariant> valeurs = valeursDuFichier(fichier.octets);
    const auto valeur = valeurs.constFind(cle);
    return valeur == valeurs.cend() ? defaut : valeur->toString();
}
