#include "data/Uchaines.h"

#include "data/VerrouClasseur.h"
#include "platform/OctetsNomFichier.h"
#include "platform/RaisonSysteme.h"
#include "platform/Windows1252.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <utility>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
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

// The folder and the name of a path (the name empty after a final "/"), as bytes.
std::pair<QByteArray, QByteArray> dossierEtNom(const QByteArray& chemin) {
    const qsizetype barre = chemin.lastIndexOf('/');
    if (barre < 0)
        return {QByteArrayLiteral("."), chemin};
    return {barre == 0 ? QByteArrayLiteral("/") : chemin.left(barre), chemin.mid(barre + 1)};
}

// The files a path leads to as the system follows its links, the path first: each link's target
// is read from the folder the link really lies in, so that a ".." in it climbs from there and not
// from the path it was reached by (a linked folder on the way). Each is its folder's real path and
// its name, or the path as given or as its link says it where that folder is missing. Links that
// loop, or go deeper than the system follows them, end with a link.
QList<QByteArray> etapesDesLiens(const QByteArray& chemin) {
    QList<QByteArray> etapes;
    QByteArray actuel = chemin;
    for (int liens = 0; liens <= 40; ++liens) {
        const auto [dossier, nom] = dossierEtNom(actuel);
        char reel[PATH_MAX];
        if (!::realpath(dossier.constData(), reel)) {
            etapes << actuel;
            break;
        }
        const QByteArray dossierReel(reel);
        etapes << (dossierReel.endsWith('/') ? dossierReel : dossierReel + '/') + nom;
        char cible[PATH_MAX];
        const ssize_t taille = ::readlink(etapes.last().constData(), cible, sizeof cible);
        if (taille <= 0 || size_t(taille) >= sizeof cible)
            break;
        const QByteArray lue(cible, taille);
        actuel = lue.startsWith('/') ? lue : dossierReel + '/' + lue;
    }
    return etapes;
}

// Why a save does not replace what is at its path when that is no file: the program never
// makes a plain file of it, and opening a pipe would wait for a reader.
QString raisonFichierSpecial(mode_t mode) {
    if (S_ISFIFO(mode))
        return QStringLiteral("un tube nommé porte ce nom");
    if (S_ISSOCK(mode))
        return QStringLiteral("un point de connexion (socket) porte ce nom");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("un périphérique porte ce nom");
    return QStringLiteral("ce nom n'est pas celui d'un fichier ordinaire");
}

// False, with the reason, where what is at a path is no plain file: a folder, a pipe, a device or
// a socket.
bool estFichierOrdinaire(mode_t mode, EchecEcriture& echec) {
    if (S_ISREG(mode))
        return true;
    if (S_ISDIR(mode))
        echec.numero = EISDIR;
    else
        echec.propre = raisonFichierSpecial(mode);
    return false;
}

// A call cut short by a signal before it did anything is made again, as Qt made its opens again.
template <typename Appel> auto sansInterruption(Appel appel) {
    decltype(appel()) resultat;
    do
        resultat = appel();
    while (resultat < 0 && errno == EINTR);
    return resultat;
}

// The rename of a save is an entry of its folder: the folder is synced too, so that the new name
// survives a power cut and not only a killed program. File systems that cannot sync a folder
// (EINVAL) keep what they can. The error number of a failure is left in errno.
bool synchroniserDossier(const QString& chemin) {
    // Its folder as the system reaches it: no ".." taken away as text.
    const QByteArray nom = dossierEtNom(QFile::encodeName(chemin)).first;
    const int dossier =
        sansInterruption([&nom] { return ::open(nom.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (dossier < 0)
        return false;
    const bool synchronise = sansInterruption([dossier] { return ::fsync(dossier); }) == 0 || errno == EINVAL;
    const int numero = errno;
    ::close(dossier);
    errno = numero;
    return synchronise;
}

// Every byte written to the file (a short write taken up again, so that a full disk says so): 0,
// or the error number of the first failure.
int ecrireTout(int fd, QByteArrayView octets) {
    const char* reste = octets.data();
    qsizetype taille = octets.size();
    while (taille > 0) {
        const ssize_t ecrits = sansInterruption([&] { return ::write(fd, reste, size_t(taille)); });
        if (ecrits < 0)
            return errno;
        // A file system that takes nothing without saying why.
        if (ecrits == 0)
            return EIO;
        reste += ecrits;
        taille -= ecrits;
    }
    return 0;
}

// Hands the bytes to write, block by block, to ecrire; false when a block could not be had or
// written.
using Ecrire = std::function<bool(QByteArrayView)>;
using Remplir = std::function<bool(const Ecrire&)>;

// A new file written beside its target and put in its place only once whole and synced. It does
// what Qt's QSaveFile did, so that a failure keeps the system's error number, which QSaveFile loses
// (and a write cut short by a disk filling meanwhile left it no reason at all):
// - an existing target that is a folder, or that the system would not let be written, is refused
//   before anything is written, and so is one that is no plain file (a pipe, a device, a socket);
// - a link is written through: the file it finally names is replaced, the link stays (the file
//   the system reaches at the path, which Qt found by cleaning each link's ".." as text); a path
//   the system cannot follow (a loop, more links on the way than it takes) is refused with its
//   reason;
// - the temporary file is unnamed where the file system allows it (O_TMPFILE, put in place through
//   /proc: linked at the target's name when nothing is there, renamed over it otherwise), named
//   "<target>.<six letters>" otherwise, created new (never an existing file), the target's name
//   cut short where the whole would be too long for the file system (so that a file of the
//   longest name is written again as well as the first time);
// - it is readable by its owner alone until it gets the replaced file's permissions;
// - every byte is written (a short write is taken up again, so that a full disk says so), the
//   first failure ends the write, and the data are synced before the file is put in place;
// - an open, a write or a sync cut short by a signal is made again;
// - a temporary file not put in place is removed.
class EcritureAtomique {
public:
    explicit EcritureAtomique(EchecEcriture& echec) : m_echec(echec) {}
    ~EcritureAtomique() { abandonner(); }
    EcritureAtomique(const EcritureAtomique&) = delete;
    EcritureAtomique& operator=(const EcritureAtomique&) = delete;

    bool ouvrir(const QString& chemin) {
        const QByteArray demande = QFile::encodeName(chemin);
        struct stat existant {};
        // A path the system cannot follow (more links on the way than it takes) is not written
        // through the links as this copy reads them one by one.
        if (::stat(demande.constData(), &existant) != 0 && errno != ENOENT)
            return echouer(errno);
        m_cible = etapesDesLiens(demande).last();
        if (::lstat(m_cible.constData(), &existant) == 0 && S_ISLNK(existant.st_mode))
            return echouer(ELOOP);
        m_debutVoisin = debutNomVoisin(m_cible);
        const bool existe = ::stat(m_cible.constData(), &existant) == 0;
        // A pipe, a device or a socket is never replaced by a file, nor opened.
        if (existe && !estFichierOrdinaire(existant.st_mode, m_echec))
            return false;
        // From here on, whatever fails leaves it as it was.
        m_echec.precedent = existe;
        if (existe && ::access(m_cible.constData(), W_OK) != 0)
            return echouer(errno);
        const mode_t droits = existe ? 0600 : 0666;
        if (!ouvrirSansNom(droits) && (m_echec.numero != 0 || !ouvrirAvecNom(droits)))
            return false;
        if (existe)
            ::fchmod(m_fd, existant.st_mode & 07777);
        return true;
    }

    bool ecrire(QByteArrayView octets) {
        const int numero = ecrireTout(m_fd, octets);
        return numero == 0 || echouer(numero);
    }

    // The file synced and put in place; ecrit, when given, gets its identity as written.
    bool mettreEnPlace(std::optional<IdentiteFichier>* ecrit) {
        if (sansInterruption([this] { return ::fdatasync(m_fd); }) != 0 && errno != EINVAL)
            return echouer(errno);
        // Looked at through the descriptor: the file written, whose size and date its rename keeps.
        const std::optional<IdentiteFichier> identite = identiteDescripteur(m_fd);
        if (m_provisoire.isEmpty() ? !nommerSansNom() : !(fermer() && renommer()))
            return false;
        fermer();
        if (ecrit)
            *ecrit = identite;
        if (!synchroniserDossier(QFile::decodeName(m_cible))) {
            m_echec.numero = errno;
            m_echec.precedent = false;
            m_echec.dossierNonSynchronise = true;
            return false;
        }
        return true;
    }

private:
    bool echouer(int numero) {
        m_echec.numero = numero;
        return false;
    }

    // False with no error number where the file system has no unnamed files (a USB key's FAT)
    // or /proc is missing to name it afterwards: a named file is made instead. Any other refusal
    // is the folder's, which a named file would meet too.
    bool ouvrirSansNom(mode_t droits) {
        static const bool proc = ::access("/proc/self/fd", F_OK) == 0;
        if (!proc)
            return false;
        const QByteArray dossier = dossierEtNom(m_cible).first;
        m_fd = sansInterruption(
            [&] { return ::open(dossier.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, droits); });
        if (m_fd >= 0)
            return true;
        return errno == EOPNOTSUPP || errno == EISDIR ? false : echouer(errno);
    }

    static constexpr int k_lettresVoisin = 6;

    // The temporary file's name before its letters: the target's, cut where they would not fit in
    // a name of the folder's file system.
    static QByteArray debutNomVoisin(const QByteArray& cible) {
        const auto [dossier, nom] = dossierEtNom(cible);
        const qsizetype place = octetsNomMaximum(QFile::decodeName(dossier)) - 1 - k_lettresVoisin;
        if (nom.size() <= place)
            return cible;
        return cible.chopped(nom.size()) +
               QFile::encodeName(debutTenantEnOctets(QFile::decodeName(nom), place));
    }

    // Qt's names: six letters drawn from both cases.
    QByteArray nomVoisin() const {
        QByteArray nom = m_debutVoisin + '.';
        for (int i = 0; i < k_lettresVoisin; ++i) {
            const int lettre = int(QRandomGenerator::global()->bounded(52));
            nom += char(lettre < 26 ? 'A' + lettre : 'a' + lettre - 26);
        }
        return nom;
    }

    bool ouvrirAvecNom(mode_t droits) {
        for (int essai = 0; essai < 16; ++essai) {
            const QByteArray nom = nomVoisin();
            m_fd = sansInterruption(
                [&] { return ::open(nom.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, droits); });
            if (m_fd >= 0) {
                m_provisoire = nom;
                return true;
            }
            if (errno != EEXIST)
                return echouer(errno);
        }
        return echouer(EEXIST);
    }

    // An unnamed file takes the target's name at once where nothing is there (a name of the
    // longest kind gets no longer one); otherwise a name of its own beside it, then the target's
    // by the rename.
    bool nommerSansNom() {
        const QByteArray source = "/proc/self/fd/" + QByteArray::number(m_fd);
        const auto lier = [&source](const QByteArray& nom) {
            return ::linkat(AT_FDCWD, source.constData(), AT_FDCWD, nom.constData(), AT_SYMLINK_FOLLOW) == 0;
        };
        if (lier(m_cible))
            return true;
        if (errno != EEXIST)
            return echouer(errno);
        for (int essai = 0; essai < 16; ++essai) {
            const QByteArray nom = nomVoisin();
            if (lier(nom)) {
                m_provisoire = nom;
                return renommer();
            }
            if (errno != EEXIST)
                return echouer(errno);
        }
        return echouer(EEXIST);
    }

    bool renommer() {
        if (::rename(m_provisoire.constData(), m_cible.constData()) != 0)
            return echouer(errno);
        m_provisoire.clear();
        return true;
    }

    bool fermer() {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0 || errno == EINTR || echouer(errno);
    }

    void abandonner() {
        const int numero = errno;
        if (m_fd >= 0) {
            // Only the temporary file this writer made: not one somebody put at its name since.
            if (!m_provisoire.isEmpty() && memeFichier(m_fd, m_provisoire))
                ::unlink(m_provisoire.constData());
            ::close(std::exchange(m_fd, -1));
        }
        errno = numero;
    }

    EchecEcriture& m_echec;
    QByteArray m_cible;
    QByteArray m_debutVoisin; // the temporary file's name before its letters
    QByteArray m_provisoire;  // the temporary file's name once it has one
    int m_fd = -1;
};

// Every file written by the program goes through here: a temporary file beside the target,
// synced and renamed over it only when everything was written, then its folder synced. A
// read-only file is left alone, as the system's own copy and save do. On a USB key's FAT file
// system a save cut short (a pulled key, a power cut) leaves the temporary file named
// "<file>.<six letters>", which nothing tells from a copy the user made: never removed.
bool ecrireAtomiquement(const QString& chemin, const Remplir& remplir, EchecEcriture* echec,
                        std::optional<IdentiteFichier>* ecrit = nullptr) {
    EchecEcriture local;
    EchecEcriture& motif = echec ? *echec : local;
    motif = EchecEcriture();
    if (estLectureSeule(chemin)) {
        motif.precedent = true;
        motif.propre = QStringLiteral("le fichier est en lecture seule");
        return false;
    }
    EcritureAtomique fichier(motif);
    if (!fichier.ouvrir(chemin))
        return false;
    if (!remplir([&fichier](QByteArrayView octets) { return fichier.ecrire(octets); })) {
        if (motif.numero == 0)
            motif.propre = QStringLiteral("le contenu du fichier n'a pas pu être lu");
        return false;
    }
    return fichier.mettreEnPlace(ecrit);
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

// 0 when the system reaches a folder at chemin; else why not: ENOENT where nothing is there,
// EEXIST where something else is, or why the system cannot follow the path (ELOOP...).
int dossierAtteint(const QByteArray& chemin) {
    struct stat etat {};
    if (::stat(chemin.constData(), &etat) != 0)
        return errno;
    return S_ISDIR(etat.st_mode) ? 0 : EEXIST;
}

// Where the system puts a path: the real path of its longest part that is there, then the rest as
// written, which holds no link yet (a ".." in it climbs from the folder made before it).
QString cheminAtteint(const QString& chemin) {
    QString tete = QDir::isAbsolutePath(chemin) ? chemin : QDir::currentPath() + QLatin1Char('/') + chemin;
    QString reste;
    for (;;) {
        char reel[PATH_MAX];
        if (::realpath(QFile::encodeName(tete).constData(), reel))
            return QDir::cleanPath(QFile::decodeName(reel) + QLatin1Char('/') + reste);
        const qsizetype barre = tete.lastIndexOf(QLatin1Char('/'));
        if (barre <= 0)
            return QDir::cleanPath(tete + QLatin1Char('/') + reste);
        reste = tete.mid(barre + 1) + QLatin1Char('/') + reste;
        tete = tete.left(barre);
    }
}

// Whether the system puts chemin inside dossier, whatever links and ".." either goes through.
bool estDansDossier(const QString& chemin, const QString& dossier) {
    const QString dedans = cheminAtteint(chemin);
    const QString englobant = cheminAtteint(dossier);
    return dedans == englobant || dedans.startsWith(barreFinale(englobant));
}

bool copierContenuDossier(const QString& source, const QString& destination, EchecEcriture* echec) {
    if (!creerDossier(destination, echec))
        return false;
    const QFileInfoList entrees = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entree : entrees) {
        const QString cible = destination + QLatin1Char('/') + entree.fileName();
        // A linked folder may lead back up the tree: it is not followed. A workbook's lock belongs
        // to the copy of the program that holds it, not to a copy of its folder.
        if ((entree.isDir() && entree.isSymLink()) || VerrouClasseur::estFichierVerrou(entree.fileName()))
            continue;
        const bool copie = entree.isDir() ? copierContenuDossier(entree.filePath(), cible, echec)
                                          : copierFichier(entree.filePath(), cible, false, echec);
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
    retirerCaracteres(nom, u"'-;, ()");
    return sansCaracteresInterdits(nom);
}

QString sansCaracteresInterdits(const QString& texte) {
    QString nom = texte;
    nom.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || QStringView(u"\"*/:<>?\\|").contains(c);
    });
    return nom;
}

QString nomCopieFeuille(const QString& cheminClasseur, const QString& onglet, const QString& extension) {
    const QString classeur = sansExtension(QFileInfo(cheminClasseur).fileName());
    return nomTenant(sansCaracteresInterdits(classeur),
                     QLatin1Char('_') + sansCaracteresInterdits(sansPonctuation(sansAccents(onglet))) +
                         extension);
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

QString EchecEcriture::raison() const {
    return numero != 0 ? raisonSysteme(numero) : propre;
}

bool enregistrerFichierAtomique(const QString& chemin, const QByteArray& octets, EchecEcriture* echec,
                                std::optional<IdentiteFichier>* ecrit) {
    return ecrireAtomiquement(
        chemin, [&octets](const Ecrire& ecrire) { return ecrire(octets); }, echec, ecrit);
}

qsizetype octetsNomMaximum(const QString& dossier) {
    const long limite = ::pathconf(QFile::encodeName(dossier).constData(), _PC_NAME_MAX);
    return qMin<qsizetype>(NAME_MAX, limite > 0 ? limite : NAME_MAX);
}

QStringList fichiersParLesLiens(const QString& chemin) {
    QStringList fichiers;
    for (const QByteArray& etape : etapesDesLiens(QFile::encodeName(chemin)))
        fichiers << QFile::decodeName(etape);
    return fichiers;
}

bool creerDossier(const QString& chemin, EchecEcriture* echec) {
    // Level by level from the top, so that the level refused gives its own reason. A ".." climbs
    // from where the system has got to, the folder a link on the way leads to: it is never taken
    // away as text, which would make another folder than the one the path names.
    const QString absolu =
        QDir::isAbsolutePath(chemin) ? chemin : QDir::currentPath() + QLatin1Char('/') + chemin;
    qsizetype fin = 0;
    do {
        fin = absolu.indexOf(QLatin1Char('/'), fin + 1);
        const QByteArray niveau = QFile::encodeName(fin < 0 ? absolu : absolu.left(fin));
        int numero = dossierAtteint(niveau);
        if (numero == ENOENT) {
            numero = ::mkdir(niveau.constData(), 0777) == 0 ? 0 : errno;
            // Made meanwhile by another program: there all the same. A file in its place stays
            // refused (EEXIST).
            if (numero == EEXIST && dossierAtteint(niveau) == 0)
                numero = 0;
        }
        if (numero == 0)
            continue;
        if (echec)
            *echec = EchecEcriture{numero};
        return false;
    } while (fin >= 0);
    return true;
}

bool remplacerFichier(const QString& source, const QString& destination, EchecEcriture* echec) {
    const QByteArray cible = QFile::encodeName(destination);
    if (::rename(QFile::encodeName(source).constData(), cible.constData()) != 0) {
        if (echec)
            *echec = EchecEcriture{errno};
        return false;
    }
    if (!synchroniserDossier(destination) && echec)
        *echec = EchecEcriture{errno, QString(), false, true};
    return true;
}

bool placeNomme(const struct stat& vu, const QByteArray& chemin) {
    struct stat place {};
    return ::lstat(chemin.constData(), &place) == 0 && place.st_dev == vu.st_dev && place.st_ino == vu.st_ino;
}

bool memeFichier(int fd, const QByteArray& chemin) {
    struct stat ouvert {};
    return ::fstat(fd, &ouvert) == 0 && placeNomme(ouvert, chemin);
}

bool copierFichier(const QString& source, const QString& destination, bool echecSiExiste,
                   EchecEcriture* echec) {
    EchecEcriture local;
    EchecEcriture& motif = echec ? *echec : local;
    motif = EchecEcriture();
    const auto echouer = [&motif](int numero) {
        motif.numero = numero;
        return false;
    };
    // A plain file alone is copied: opening a pipe would wait for a writer.
    const QByteArray depart = QFile::encodeName(source);
    struct stat etat {};
    if (::stat(depart.constData(), &etat) != 0)
        return echouer(errno);
    if (!estFichierOrdinaire(etat.st_mode, motif))
        return false;
    if (!creerDossier(QFileInfo(destination).path(), &motif))
        return false;
    const int entree =
        sansInterruption([&depart] { return ::open(depart.constData(), O_RDONLY | O_CLOEXEC); });
    if (entree < 0)
        return echouer(errno);
    const auto fermerEntree = qScopeGuard([entree] { ::close(entree); });
    auto copier = [entree, &motif](const Ecrire& ecrire) {
        QByteArray bloc(1 << 16, Qt::Uninitialized);
        for (;;) {
            const ssize_t lus =
                sansInterruption([&] { return ::read(entree, bloc.data(), size_t(bloc.size())); });
            if (lus < 0) {
                motif.numero = errno;
                return false;
            }
            if (lus == 0)
                return true;
            if (!ecrire(QByteArrayView(bloc.constData(), lus)))
                return false;
        }
    };
    if (!echecSiExiste)
        return ecrireAtomiquement(destination, copier, &motif);
    // Created new, so that a file put there meanwhile is never replaced; what this call created and
    // could not finish goes.
    const QByteArray cible = QFile::encodeName(destination);
    const int sortie = sansInterruption(
        [&cible] { return ::open(cible.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
    if (sortie < 0)
        return echouer(errno);
    struct stat cree {};
    ::fstat(sortie, &cree);
    bool copie = copier([sortie, &echouer](QByteArrayView bloc) {
                     const int numero = ecrireTout(sortie, bloc);
                     return numero == 0 || echouer(numero);
                 }) &&
                 (sansInterruption([sortie] { return ::fsync(sortie); }) == 0 || echouer(errno));
    if (::close(sortie) != 0 && errno != EINTR && copie)
        copie = echouer(errno);
    if (copie && !synchroniserDossier(destination))
        copie = echouer(errno);
    // Only the copy this call made goes: not a file somebody put at its name since.
    if (!copie && placeNomme(cree, cible))
        ::unlink(cible.constData());
    return copie;
}

bool copierDossier(const QString& source, const QString& destination, EchecEcriture* echec) {
    EchecEcriture local;
    EchecEcriture& motif = echec ? *echec : local;
    motif = EchecEcriture();
    const QString depart = sansSeparateurFinal(source.trimmed());
    const QString arrivee = sansSeparateurFinal(destination.trimmed());
    const int numero = dossierAtteint(QFile::encodeName(depart));
    if (numero != 0) {
        motif.numero = numero == EEXIST ? ENOTDIR : numero;
        return false;
    }
    // A copy into the folder itself would never end.
    if (estDansDossier(arrivee, depart)) {
        motif.propre = QStringLiteral("la destination est dans le dossier copié");
        return false;
    }
    return copierContenuDossier(depart, arrivee, &motif);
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
