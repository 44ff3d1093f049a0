#include "data/Uchaines.h"

#include "data/VerrouClasseur.h"
#include "platform/RaisonSysteme.h"
#include "platform/Windows1252.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool estChiffre(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool retirerCaracteres(QString& texte, QStringView caracteres) {
    const qsizetype avant = texte.size();
    texte.removeIf([caracteres](QChar c) { return caracteres.contains(c); });
    return texte.size() != avant;
}

// A part of a typed date: digits with blanks allowed before them only.
std::optional<int> partieDeDate(const QString& partie) {
    if (partie.isEmpty() || partie.back().isSpace() || !estNumerique(partie))
        return std::nullopt;
    return partie.trimmed().toInt();
}

std::optional<QDate> dateDuTexte(QString texte) {
    texte.replace(QLatin1Char('-'), QLatin1Char('/'));
    bool jourLu = false, moisLu = false, anneeLue = false;
    const int jour = niemeChamp(QStringLiteral("/"), texte, 0).toInt(&jourLu);
    const int mois = niemeChamp(QStringLiteral("/"), texte, 1).toInt(&moisLu);
    const int annee = texteApresDernier(QStringLiteral("/"), texte).toInt(&anneeLue);
    // The calendar of the dates typed in the program: years 1 to 9999.
    if (!jourLu || !moisLu || !anneeLue || annee < 1 || annee > 9999)
        return std::nullopt;
    const QDate date(annee, mois, jour);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The rename of a save is an entry of its folder: the folder is synced too, so that the new name
// survives a power cut and not only a killed program. File systems that cannot sync a folder
// (EINVAL) keep what they can.
bool synchroniserDossier(const QString& chemin) {
    const int dossier = ::open(QFile::encodeName(QFileInfo(chemin).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier < 0)
        return false;
    const bool synchronise = ::fsync(dossier) == 0 || errno == EINVAL;
    ::close(dossier);
    return synchronise;
}

// Every file written by the program goes through here: a temporary file beside the target,
// synced and renamed over it only when everything was written, then its folder synced. A
// read-only file is left alone, as the system's own copy and save do. Qt keeps the temporary file
// nameless where the file system allows it; on a USB key's FAT file system a save cut short leaves
// it named "<file>.<six letters>", which nothing tells from a copy the user made: never removed.
bool ecrireAtomiquement(const QString& chemin, const std::function<bool(QSaveFile&)>& remplir,
                        QString* erreur, std::optional<IdentiteFichier>* ecrit = nullptr) {
    // The system's reasons are said in French, as every message of the program.
    auto echec = [erreur](const QString& raison) {
        if (erreur)
            *erreur = raisonSystemeEnFrancais(raison);
        return false;
    };
    if (estLectureSeule(chemin))
        return echec(QStringLiteral("le fichier est en lecture seule"));
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return echec(fichier.errorString());
    // Flushed here: Qt's commit() does not see a write error of the last buffered bytes.
    if (!remplir(fichier) || !fichier.flush()) {
        const QString raison = fichier.errorString();
        fichier.cancelWriting();
        return echec(raison);
    }
    // Looked at now, through the temporary file's descriptor, which the commit closes: the file
    // written, unnamed or not, whose size and date its rename keeps.
    const std::optional<IdentiteFichier> identite = identiteDescripteur(fichier.handle());
    if (!fichier.commit())
        return echec(fichier.errorString());
    if (ecrit)
        *ecrit = identite;
    if (!synchroniserDossier(chemin))
        return echec(raisonDossierNonSynchronise());
    return true;
}

// A name read as Windows file searches read a mask: "*" any run of characters, "?" any one, every
// other character itself in either case (no "[...]").
bool nomSelonMotif(QStringView nom, QStringView motif) {
    qsizetype n = 0;
    qsizetype m = 0;
    qsizetype etoile = -1; // the last "*" seen, and where in the name its run ends for now
    qsizetype reprise = 0;
    while (n < nom.size()) {
        if (m < motif.size() && motif[m] == QLatin1Char('*')) {
            etoile = m++;
            reprise = n;
        } else if (m < motif.size() &&
                   (motif[m] == QLatin1Char('?') || motif[m].toCaseFolded() == nom[n].toCaseFolded())) {
            ++n;
            ++m;
        } else if (etoile >= 0) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < motif.size() && motif[m] == QLatin1Char('*'))
        ++m;
    return m == motif.size();
}

// A final ".*" matches names without a dot too ("*.*" is every entry).
bool nomSelonMasque(const QString& nom, const QString& masque) {
    return nomSelonMotif(nom, masque) ||
           (masque.endsWith(QLatin1String(".*")) && nomSelonMotif(nom, QStringView(masque).chopped(2)));
}

QString sansSeparateurFinal(QString chemin) {
    if (chemin.endsWith(QLatin1Char('/')))
        chemin.chop(1);
    return chemin;
}

bool estDansDossier(const QString& chemin, const QString& dossier) {
    const QString dedans = QFileInfo(chemin).absoluteFilePath();
    const QString englobant = QFileInfo(dossier).absoluteFilePath();
    return dedans == englobant || dedans.startsWith(barreFinale(englobant));
}

bool copierContenuDossier(const QString& source, const QString& destination) {
    if (!QDir().mkpath(destination))
        return false;
    const QFileInfoList entrees = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entree : entrees) {
        const QString cible = destination + QLatin1Char('/') + entree.fileName();
        // A linked folder may lead back up the tree: it is not followed. A workbook's lock belongs
        // to the copy of the program that holds it, not to a copy of its folder.
        if ((entree.isDir() && entree.isSymLink()) || VerrouClasseur::estFichierVerrou(entree.fileName()))
            continue;
        const bool copie = entree.isDir() ? copierContenuDossier(entree.filePath(), cible)
                                          : copierFichier(entree.filePath(), cible, false);
        if (!copie)
            return false;
    }
    return true;
}

} // namespace

QString texteAvant(const QString& separateur, const QString& texte) {
    const qsizetype position = separateur.isEmpty() ? -1 : texte.indexOf(separateur);
    return position < 0 ? QString() : texte.left(position);
}

QString texteApres(const QString& separateur, const QString& texte) {
    const qsizetype position = separateur.isEmpty() ? -1 : texte.indexOf(separateur);
    return position < 0 ? QString() : texte.mid(position + separateur.size());
}

QString texteApresNieme(const QString& separateur, const QString& texte, int n) {
    QString reste = texte;
    for (int i = 0; i < n; ++i)
        reste = texteApres(separateur, reste);
    return reste;
}

QString texteApresDernier(const QString& separateur, const QString& texte) {
    if (separateur.isEmpty() || !texte.contains(separateur))
        return QString();
    QString reste = texte;
    while (reste.contains(separateur))
        reste = texteApres(separateur, reste);
    return reste;
}

QString texteEntre(const QString& premier, const QString& second, const QString& texte) {
    return texteAvant(second, texteApres(premier, texte));
}

QString texteEntreApresNieme(const QString& premier, const QString& second, const QString& texte, int n) {
    return texteAvant(second, texteApresNieme(premier, texte, n));
}

QString niemeChamp(const QString& separateur, const QString& texte, int n) {
    if (separateur.isEmpty())
        return QString();
    return texteAvant(separateur, texteApresNieme(separateur, texte + separateur, qMax(n, 0)));
}

bool contientTexte(const QString& cherche, const QString& texte) {
    return !cherche.isEmpty() && texte.contains(cherche);
}

bool commencePar(const QString& texte, const QString& prefixe) {
    return texte.startsWith(prefixe);
}

bool finitPar(const QString& texte, const QString& suffixe) {
    return texte.endsWith(suffixe);
}

bool estNumerique(const QString& texte) {
    const QString nu = texte.trimmed();
    return std::all_of(nu.cbegin(), nu.cend(), estChiffre);
}

bool estDateValide(const QString& texte) {
    if (texte.trimmed().isEmpty() || texte.size() < 6)
        return false;
    if (texte.at(2) != QLatin1Char('/') || texte.at(5) != QLatin1Char('/'))
        return false;
    const std::optional<int> jour = partieDeDate(texte.mid(0, 2));
    const std::optional<int> mois = partieDeDate(texte.mid(3, 2));
    const std::optional<int> annee = partieDeDate(texte.mid(6, 4));
    return jour && mois && annee && *jour >= 1 && *jour <= 31 && *mois >= 1 && *mois <= 12 &&
           *annee >= 2013 && *annee <= 3000;
}

bool estLectureSeule(const QString& chemin) {
    const QFileInfo fichier(chemin);
    return fichier.exists() && !(fichier.permissions() & QFileDevice::WriteOwner);
}

bool retirerPrefixe(const QString& prefixe, QString& texte) {
    if (!texte.startsWith(prefixe))
        return false;
    texte.remove(0, prefixe.size());
    return true;
}

bool retirerSuffixe(const QString& suffixe, QString& texte) {
    if (!texte.endsWith(suffixe))
        return false;
    texte.chop(suffixe.size());
    return true;
}

QString barreFinale(const QString& dossier) {
    QString chemin = dossier;
    while (chemin.endsWith(QLatin1Char('/')))
        chemin.chop(1);
    // "/" alone (or "//") is the root: nothing to trim there.
    if (chemin.isEmpty())
        return dossier;
    return chemin + QLatin1Char('/');
}

QString sansExtension(const QString& nomOuChemin) {
    const qsizetype point = nomOuChemin.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder's name is no extension of the file.
    if (point < 0 || point == nomOuChemin.size() - 1 || point < nomOuChemin.lastIndexOf(QLatin1Char('/')))
        return nomOuChemin;
    return nomOuChemin.left(point);
}

QString sansEspaces(const QString& texte) {
    QString resultat = texte;
    resultat.remove(QLatin1Char(' '));
    return resultat;
}

QString sansPonctuation(const QString& texte) {
    QString resultat = texte;
    retirerCaracteres(resultat, u"'*/\\-.;:, ()_");
    return resultat;
}

QString sansAccents(const QString& texte) {
    static const struct {
        QStringView accentuees;
        char16_t base;
    } table[] = {
        {u"àâãä", u'a'}, {u"èéêë", u'e'}, {u"ìîï", u'i'},    {u"òóôö", u'o'}, {u"ùúûü", u'u'},
        {u"ÿ", u'y'},    {u"ç", u'c'},    {u"ÀÁÂÃÄÅ", u'A'}, {u"Ç", u'C'},    {u"ÈÉÊË", u'E'},
        {u"ÌÍÎÏ", u'I'}, {u"Ñ", u'N'},    {u"ÒÓÔÕÖ", u'O'},  {u"ÙÚÛÜ", u'U'}, {u"Ý", u'Y'},
    };
    QString resultat = texte;
    for (QChar& c : resultat) {
        for (const auto& ligne : table) {
            if (ligne.accentuees.contains(c)) {
                c = QChar(ligne.base);
                break;
            }
        }
    }
    return resultat;
}

QString nomFichierValide(const QString& texte) {
    QString nom = sansAccents(texte.trimmed().replace(QLatin1Char(' '), QLatin1Char('_')));
    retirerCaracteres(nom, u"'*/\\-;:, ()");
    return nom;
}

QString doublerApostrophes(const QString& texte) {
    return texte.trimmed().replace(QLatin1Char('\''), QLatin1String("''"));
}

QString memoAffiche(const QString& texteStocke) {
    QString texte = texteStocke;
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}

QString memoStocke(const QString& texteAffiche) {
    return memoAffiche(texteAffiche).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString encoderEntitesXML(const QString& texte) {
    QString resultat;
    resultat.reserve(texte.size());
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case u'"':
            resultat += QLatin1String("&quot;");
            break;
        case u'&':
            resultat += QLatin1String("&amp;");
            break;
        case u'<':
            resultat += QLatin1String("&lt;");
            break;
        case u'>':
            resultat += QLatin1String("&gt;");
            break;
        default:
            resultat += c;
        }
    }
    return resultat;
}

QString nomPropre(const QString& nom) {
    QString resultat;
    bool apresEspace = true;
    for (const QChar c : nom) {
        if (c == QLatin1Char(' ')) {
            if (!apresEspace)
                resultat += c;
            apresEspace = true;
            continue;
        }
        resultat += apresEspace ? majusculeAscii(c) : minusculeAscii(c);
        apresEspace = false;
    }
    return resultat;
}

QString nomAffiche(const QString& nom) {
    return Windows1252::majuscules(nom).replace(QStringLiteral("''"), QStringLiteral("'"));
}

QString initiales(const QString& nom) {
    const QString nu = nom.trimmed();
    if (nu.isEmpty())
        return QString();
    QString resultat(nu.front());
    for (qsizetype i = 0; i + 1 < nu.size(); ++i) {
        if (nu.at(i) == QLatin1Char(' ') || nu.at(i) == QLatin1Char('-'))
            resultat += majusculeAscii(nu.at(i + 1));
    }
    return resultat;
}

QChar majusculeAscii(QChar c) {
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c;
}

QChar minusculeAscii(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
}

int extraireNombre(const QString& texte, int n, int defaut) {
    if (n <= 0)
        return defaut;
    int rang = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (!estChiffre(texte.at(i)) || (i > 0 && estChiffre(texte.at(i - 1))))
            continue;
        if (++rang < n)
            continue;
        const bool negatif = i > 0 && texte.at(i - 1) == QLatin1Char('-');
        // Read in 64 bits and stop as soon as the run no longer fits 32.
        const qint64 limite = negatif ? 2147483648LL : 2147483647LL;
        qint64 valeur = 0;
        for (qsizetype j = i; j < texte.size() && estChiffre(texte.at(j)); ++j) {
            valeur = valeur * 10 + texte.at(j).digitValue();
            if (valeur > limite)
                return defaut;
        }
        return static_cast<int>(negatif ? -valeur : valeur);
    }
    return defaut;
}

std::optional<int> joursEntreDates(const QString& premiere, const QString& seconde) {
    const std::optional<int> jours = joursEcoules(premiere, seconde);
    if (!jours)
        return std::nullopt;
    return qAbs(*jours);
}

std::optional<int> joursEcoules(const QString& debut, const QString& fin) {
    const std::optional<QDate> premiere = dateDuTexte(debut);
    const std::optional<QDate> seconde = dateDuTexte(fin);
    if (!premiere || !seconde)
        return std::nullopt;
    return static_cast<int>(premiere->daysTo(*seconde));
}

QString raisonDossierNonSynchronise() {
    return QStringLiteral("le dossier du fichier n'a pas pu être synchronisé");
}

bool enregistrerFichierAtomique(const QString& chemin, const QByteArray& octets, QString* erreur,
                                std::optional<IdentiteFichier>* ecrit) {
    return ecrireAtomiquement(
        chemin, [&octets](QSaveFile& fichier) { return fichier.write(octets) == octets.size(); }, erreur,
        ecrit);
}

bool remplacerFichier(const QString& source, const QString& destination, QString* erreur) {
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) != 0) {
        if (erreur)
            *erreur = raisonSystemeEnFrancais(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!synchroniserDossier(destination) && erreur)
        *erreur = raisonDossierNonSynchronise();
    return true;
}

bool copierFichier(const QString& source, const QString& destination, bool echecSiExiste) {
    if (!QFileInfo(source).isFile())
        return false;
    if (!QDir().mkpath(QFileInfo(destination).absolutePath()))
        return false;
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly))
        return false;
    auto copier = [&entree](QFileDevice& sortie) {
        while (!entree.atEnd()) {
            const QByteArray bloc = entree.read(1 << 16);
            if (bloc.isEmpty() || sortie.write(bloc) != bloc.size())
                return false;
        }
        return true;
    };
    if (!echecSiExiste)
        return ecrireAtomiquement(destination, copier, nullptr);
    // Created new, so that a file put there meanwhile is never replaced; what this call created and
    // could not finish goes.
    QFile sortie(destination);
    if (!sortie.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool copie = copier(sortie) && sortie.flush() && ::fsync(sortie.handle()) == 0;
    sortie.close();
    if (copie && sortie.error() == QFileDevice::NoError && synchroniserDossier(destination))
        return true;
    QFile::remove(destination);
    return false;
}

bool copierDossier(const QString& source, const QString& destination) {
    const QString depart = sansSeparateurFinal(source.trimmed());
    const QString arrivee = sansSeparateurFinal(destination.trimmed());
    if (!QFileInfo(depart).isDir())
        return false;
    // A copy into the folder itself would never end.
    if (estDansDossier(arrivee, depart))
        return false;
    return copierContenuDossier(depart, arrivee);
}

QFileInfoList entreesSelonMasque(const QString& dossier, const QString& masque, QDir::Filters filtres) {
    if (masque.isEmpty())
        return {};
    // Qt's name filters build and compile a regular expression for every listing, which costs
    // more than listing a small folder (the start-up lists two): the mask is read here instead.
    QFileInfoList entrees =
        QDir(dossier).entryInfoList(filtres | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    const bool tousDossiers = filtres.testFlag(QDir::AllDirs);
    entrees.removeIf([&](const QFileInfo& entree) {
        return !(tousDossiers && entree.isDir()) && !nomSelonMasque(entree.fileName(), masque);
    });
    return entrees;
}

qint64 tailleFichier(const QString& chemin) {
    const QFileInfo cible(chemin);
    const QString nom = cible.fileName();
    if (!nom.contains(QLatin1Char('*')) && !nom.contains(QLatin1Char('?')))
        return cible.exists() ? cible.size() : -1;
    const QFileInfoList entrees =
        entreesSelonMasque(cible.path(), nom, QDir::AllEntries | QDir::Hidden | QDir::System);
    return entrees.isEmpty() ? -1 : entrees.first().size();
}
