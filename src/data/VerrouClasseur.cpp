#include "data/VerrouClasseur.h"

#include "data/Uchaines.h"
#include "platform/OctetsNomFichier.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Where the file system opens another spelling of a name (a USB key's, through a driver that
// ignores the case of names or takes their short forms), the name under which the folder lists
// the file that nom opens: the same file on disk, else the one listed name that differs from nom
// only by case. A name the folder lists is its own (two names of one file, a hard link, stay
// two), and so is one of no file yet.
QString nomDansLeDossier(const QString& dossier, const QString& nom) {
    const QByteArray octets = QFile::encodeName(nom);
    const std::unique_ptr<DIR, int (*)(DIR*)> liste(::opendir(QFile::encodeName(dossier).constData()),
                                                    ::closedir);
    struct stat fichier {};
    if (!liste || ::fstatat(::dirfd(liste.get()), octets.constData(), &fichier, 0) != 0)
        return nom;
    std::vector<QByteArray> listes;
    while (const dirent* entree = ::readdir(liste.get())) {
        const QByteArray listee(entree->d_name);
        if (listee == octets)
            return nom;
        if (listee != "." && listee != "..")
            listes.push_back(listee);
    }
    for (const QByteArray& listee : listes) {
        struct stat autre {};
        if (::fstatat(::dirfd(liste.get()), listee.constData(), &autre, 0) == 0 &&
            autre.st_dev == fichier.st_dev && autre.st_ino == fichier.st_ino)
            return QFile::decodeName(listee);
    }
    QStringList memeCasse;
    for (const QByteArray& listee : listes)
        if (QFile::decodeName(listee).compare(nom, Qt::CaseInsensitive) == 0)
            memeCasse << QFile::decodeName(listee);
    return memeCasse.size() == 1 ? memeCasse.first() : nom;
}

// Two paths name the same workbook whatever the links to it or to its folder and whatever
// spelling of its name the folder's file system takes: the file a save writes there, found as the
// save finds it, so that the lock lies beside that file before it exists (a new workbook, a link
// to a file not there yet) as after.
QString cheminCanonique(const QString& chemin) {
    const QString canonique = QFileInfo(fichiersParLesLiens(chemin).last()).absoluteFilePath();
    const qsizetype barre = canonique.lastIndexOf(QLatin1Char('/'));
    const QString dossier = barre <= 0 ? QStringLiteral("/") : canonique.left(barre);
    return canonique.left(barre + 1) + nomDansLeDossier(dossier, canonique.mid(barre + 1));
}

// The name of the lock of the workbook named nom in that folder: ".<nom>.verrou" where it fits in
// a name of the folder's file system, as the save's temporary name is made to. A longer one keeps
// what fits of the workbook's name and a digest of the whole, so that two long names that start
// alike get two locks.
QString nomVerrou(const QString& dossier, const QString& nom) {
    const QString entier = QLatin1Char('.') + nom + QStringLiteral(".verrou");
    const qsizetype place = octetsNomMaximum(dossier);
    if (QFile::encodeName(entier).size() <= place)
        return entier;
    const QString empreinte =
        QLatin1Char('~') +
        QString::fromLatin1(
            QCryptographicHash::hash(QFile::encodeName(nom), QCryptographicHash::Sha256).toHex().left(32)) +
        QStringLiteral(".verrou");
    return QLatin1Char('.') + debutTenantEnOctets(nom, place - 1 - empreinte.size()) + empreinte;
}

// The same file on disk: also two spellings that no link explains, as on a USB key's file system,
// which ignores the case of names.
bool memeFichierSurDisque(const QString& a, const QString& b) {
    std::error_code erreur;
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString(),
                                       erreur) &&
           !erreur;
}

// A link, or something there that is no plain file: no lock of the program's.
bool pasUnFichier(const QString& fichier) {
    const QFileInfo lu(fichier);
    return lu.isSymLink() || (lu.exists() && !lu.isFile());
}

// An open file, closed with its owner.
class Descripteur {
public:
    Descripteur() = default;
    explicit Descripteur(int fd) : m_fd(fd) {}
    Descripteur(Descripteur&& autre) noexcept : m_fd(autre.lacher()) {}
    Descripteur& operator=(Descripteur&& autre) noexcept {
        fermer();
        m_fd = autre.lacher();
        return *this;
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    ~Descripteur() { fermer(); }

    int fd() const { return m_fd; }
    bool ouvert() const { return m_fd >= 0; }
    int lacher() { return std::exchange(m_fd, -1); }
    void fermer() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

bool memeIdentite(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Verrouillage { Pris, Occupe, Impossible };

// A lock (flock) on a lock file, taken at once or not at all; Impossible on a file system without
// such locks (a network share without its lock service).
Verrouillage verrouiller(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return Verrouillage::Occupe;
        if (errno != EINTR)
            return Verrouillage::Impossible;
    }
    return Verrouillage::Pris;
}

// Opens nom, again when a signal interrupted the call.
int ouvrir(const QByteArray& nom, int options, mode_t mode = 0) {
    int fd = -1;
    do
        fd = ::open(nom.constData(), options, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Why this copy could not open or read a file for want of its own means, not because of the file:
// no descriptor left to it or to the system, no memory. Empty for any other error. What it could not
// read it cannot judge either: such a lock is neither removed nor asked about.
QString raisonManque(int erreur) {
    switch (erreur) {
    case EMFILE:
        return QStringLiteral("ce logiciel a déjà ouvert autant de fichiers que le système le lui permet");
    case ENFILE:
        return QStringLiteral("l'ordinateur a déjà ouvert autant de fichiers qu'il le peut");
    case ENOMEM:
        return QStringLiteral("la mémoire de l'ordinateur est épuisée");
    default:
        return QString();
    }
}

// The longest wait for another copy's look at a lock or removal of it (see the class's comment).
constexpr qint64 k_attenteRegardMs = 2000;

// What this copy writes in its lock file, as Qt writes its own: process number, program, computer
// name and identifier, boot identifier, one a line.
QByteArray contenuVerrou() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

bool toutEcrire(int fd, const QByteArray& octets) {
    qsizetype ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = ::write(fd, octets.constData() + ecrits, size_t(octets.size() - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ecrits += n;
    }
    return true;
}

// A lock file's lines up to the boot identifier (the fifth), each whole, and the start of the next
// one when the file ends before its line break: cut short.
struct LignesVerrou {
    QList<QByteArray> entieres;
    QByteArray coupee;
};

LignesVerrou lignesVerrou(const QByteArray& contenu) {
    LignesVerrou lignes;
    qsizetype debut = 0;
    while (lignes.entieres.size() < 5) {
        const qsizetype fin = contenu.indexOf('\n', debut);
        if (fin < 0) {
            lignes.coupee = contenu.mid(debut);
            break;
        }
        lignes.entieres << contenu.mid(debut, fin - debut);
        debut = fin + 1;
    }
    return lignes;
}

QByteArray lireProc(qint64 processus, const char* entree) {
    QFile fichier(QStringLiteral("/proc/%1/").arg(processus) + QLatin1String(entree));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// The names under which a process of this computer runs its program: its executable file's, which
// follows that file when it is renamed and cannot be read for another user's process, and the
// start of the name it was started under, which the system keeps for every process (comm).
struct Programme {
    QByteArray fichier;
    QByteArray lance;
};

constexpr qsizetype k_longueurLance = 15;

Programme programmeDe(qint64 processus) {
    Programme programme;
    char cible[4096];
    const QByteArray lien = "/proc/" + QByteArray::number(processus) + "/exe";
    const ssize_t n = ::readlink(lien.constData(), cible, sizeof cible - 1);
    if (n > 0) {
        QByteArray chemin(cible, n);
        if (chemin.endsWith(" (deleted)"))
            chemin.chop(10);
        programme.fichier = chemin.mid(chemin.lastIndexOf('/') + 1);
    }
    programme.lance = lireProc(processus, "comm");
    if (programme.lance.endsWith('\n'))
        programme.lance.chop(1);
    return programme;
}

// A process that has ended and that its parent has not reaped yet (a zombie) keeps its number but
// nothing else: its files are closed, its locks gone.
bool termine(qint64 processus) {
    // "1234 (voren) Z ...": the state after the program's name, which may hold ")".
    const QByteArray etat = lireProc(processus, "stat");
    const QByteArray lettre = etat.mid(etat.lastIndexOf(')') + 2, 1);
    return lettre == "Z" || lettre == "X";
}

// A process of this computer that runs the program named: alive, and its program that one under
// the name of its file or the one it was started under, as Qt judges a lock (a dead copy's process
// number may have been given to another program since; a copy's program file may have been
// renamed since it started). Where the system shows no program, an alive process is taken for that
// copy.
bool copieVivante(qint64 processus, const QByteArray& programme) {
    if (processus <= 0 || (::kill(pid_t(processus), 0) != 0 && errno != EPERM) || termine(processus))
        return false;
    const Programme lance = programmeDe(processus);
    if (lance.fichier.isEmpty() && lance.lance.isEmpty())
        return true;
    return lance.fichier == programme ||
           (!lance.lance.isEmpty() && lance.lance == programme.left(k_longueurLance));
}

// True when this process has the file seen as vu open elsewhere than in the look regard: one of its
// holders keeps it. Where that cannot be seen, it is taken to.
bool ouvertIci(const struct stat& vu, int regard) {
    const std::unique_ptr<DIR, int (*)(DIR*)> liste(::opendir("/proc/self/fd"), ::closedir);
    if (!liste)
        return true;
    while (const dirent* entree = ::readdir(liste.get())) {
        bool nombre = false;
        const int fd = QByteArray(entree->d_name).toInt(&nombre);
        struct stat ouvert {};
        if (nombre && fd != regard && fd != ::dirfd(liste.get()) && ::fstat(fd, &ouvert) == 0 &&
            memeIdentite(ouvert, vu))
            return true;
    }
    return false;
}

// Who wrote a lock: nobody yet (empty), a copy of this computer since its last start that still
// runs, this very copy where none of its holders keeps it (a copy of its lock put back), a copy
// that has ended (of this computer, its process gone or running another program, or of an earlier
// start of this computer), a copy of another computer, or no copy (cut short before its process,
// program and computer's name were whole, or damaged).
enum class Auteur { Vide, Vivant, Soi, Mort, Ailleurs, Inconnu };

// Computers are told apart as Qt does: by their identifier when the lock has one, else by their
// names; an identifier cut short (one or two characters may match by chance) only with the name.
Auteur auteurDe(const QByteArray& contenu, const struct stat& vu, int regard) {
    if (contenu.isEmpty())
        return Auteur::Vide;
    const LignesVerrou lignes = lignesVerrou(contenu);
    bool nombre = false;
    const qint64 processus = lignes.entieres.value(0).toLongLong(&nombre);
    if (lignes.entieres.size() < 3 || processus <= 0 || !nombre)
        return Auteur::Inconnu;
    const QByteArray notreIdentifiant = QSysInfo::machineUniqueId();
    const bool identifiantEntier = lignes.entieres.size() > 3;
    const QByteArray identifiant = identifiantEntier ? lignes.entieres.at(3) : lignes.coupee;
    const QByteArray machine = lignes.entieres.at(2);
    const bool memeNom = machine == QSysInfo::machineHostName().toUtf8();
    bool ici = false;
    if (!identifiant.isEmpty() && !notreIdentifiant.isEmpty())
        ici = identifiantEntier ? identifiant == notreIdentifiant
                                : memeNom && notreIdentifiant.startsWith(identifiant);
    else
        ici = machine.isEmpty() || memeNom;
    if (!ici)
        return Auteur::Ailleurs;
    const QByteArray demarrage = lignes.entieres.value(4);
    const QByteArray notreDemarrage = QSysInfo::bootUniqueId();
    if (!demarrage.isEmpty() && !notreDemarrage.isEmpty() && demarrage != notreDemarrage)
        return Auteur::Mort;
    if (processus == QCoreApplication::applicationPid())
        return ouvertIci(vu, regard)         ? Auteur::Vivant
               : demarrage == notreDemarrage ? Auteur::Soi
                                             : Auteur::Mort;
    return copieVivante(processus, lignes.entieres.at(1)) ? Auteur::Vivant : Auteur::Mort;
}

QString inconnu() {
    return QStringLiteral("ordinateur inconnu, processus inconnu");
}

QString depuis(const QDateTime& date) {
    return date.toString(QStringLiteral("', depuis le 'dd/MM/yyyy' à 'HH'h'mm"));
}

// The copy a lock names; another computer's, or one that names no copy, also says since when: the
// date its lock file was written.
QString detenteurDe(const QByteArray& contenu, Auteur auteur, const QDateTime& date) {
    if (auteur == Auteur::Vide || auteur == Auteur::Inconnu)
        return inconnu() + depuis(date);
    const QList<QByteArray> lignes = lignesVerrou(contenu).entieres;
    const QString texte = QStringLiteral("ordinateur %1, processus %2 n° %3")
                              .arg(QString::fromUtf8(lignes.at(2)), QString::fromUtf8(lignes.at(1)))
                              .arg(lignes.at(0).toLongLong());
    return auteur == Auteur::Ailleurs ? texte + depuis(date) : texte;
}

// The process of this computer that keeps a file locked, as the system lists its locks
// (/proc/locks): 0 when none does, or none that can be seen from here; manque says why this copy
// could not read that list for want of its own means (raisonManque).
struct Verrouillant {
    qint64 processus = 0;
    QString manque;
};

Verrouillant processusVerrouillant(const struct stat& vu) {
    const int fd = ouvrir("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {0, raisonManque(errno)};
    QFile verrous;
    if (!verrous.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    const QByteArray fichier = QString::asprintf("%02x:%02x:%llu", major(vu.st_dev), minor(vu.st_dev),
                                                 static_cast<unsigned long long>(vu.st_ino))
                                   .toLatin1();
    for (const QByteArray& ligne : verrous.readAll().split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiting lock's line has "->".
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        if (champs.size() > 5 && champs.at(1) != "->" && champs.at(5) == fichier &&
            champs.at(4).toLongLong() > 0)
            return {champs.at(4).toLongLong(), {}};
    }
    return {};
}

QString detenteurProcessus(qint64 processus) {
    const Programme programme = programmeDe(processus);
    const QByteArray nom = programme.fichier.isEmpty() ? programme.lance : programme.fichier;
    return QStringLiteral("ordinateur %1, processus %2 n° %3")
        .arg(QSysInfo::machineHostName(), nom.isEmpty() ? QStringLiteral("inconnu") : QString::fromUtf8(nom))
        .arg(processus);
}

QString raisonVide() {
    return QStringLiteral(
        "son fichier de verrou est vide ou incomplet, et ce support ne permet pas de savoir si "
        "l'exemplaire qui l'a fait est encore ouvert");
}

QString raisonIllisible() {
    return QStringLiteral("son fichier de verrou ne peut pas être lu");
}

QString raisonNonSupprimable() {
    return QStringLiteral(
        "l'exemplaire qui l'avait ouvert est fermé, mais son fichier de verrou ne peut pas "
        "être supprimé ; le classeur sera ouvert sans verrou, et un autre exemplaire pourra "
        "l'ouvrir aussi");
}

QString raisonInstable() {
    return QStringLiteral("son fichier de verrou change sans cesse");
}

// Another copy at work on the lock (travail: "examine", "supprime") for longer than that takes.
QString raisonEnCours(const char* travail, const QString& copie) {
    return QStringLiteral("un autre exemplaire (%1) %2 son fichier de verrou depuis plus de 2 secondes "
                          "sans avoir fini (support lent, ou exemplaire arrêté)")
        .arg(copie, QLatin1String(travail));
}

// A look at the file in the lock's place, locked by this copy from then on where locks work and
// no other copy holds it. A look that meets another waits for it; one that meets a holder does
// not. Manque: a file there that this copy could not open or read for want of its own means
// (manque says which). Remplace: the file opened is no longer in the lock's place (removed, or
// replaced by another copy's lock, between its opening and its lock): to be looked at again.
struct Constat {
    enum Etat { Absent, PasUnFichier, Illisible, Manque, Lu, Remplace };
    Etat etat = Absent;
    QString manque;
    Descripteur fichier;
    struct stat identite {};
    QByteArray contenu;
    QDateTime date;
    Verrouillage verrouillage = Verrouillage::Impossible;
    Auteur auteur = Auteur::Inconnu;
};

QDateTime dateDe(const struct stat& etat) {
    return QDateTime::fromMSecsSinceEpoch(qint64(etat.st_mtim.tv_sec) * 1000 +
                                          etat.st_mtim.tv_nsec / 1000000);
}

// False when this copy could not read it for want of its own means (the look is then Manque).
bool lire(Constat& constat) {
    constat.contenu.resize(1024);
    const ssize_t lus =
        ::pread(constat.fichier.fd(), constat.contenu.data(), size_t(constat.contenu.size()), 0);
    if (lus < 0 && !(constat.manque = raisonManque(errno)).isEmpty()) {
        constat.etat = Constat::Manque;
        return false;
    }
    constat.contenu.resize(qMax<ssize_t>(lus, 0));
    ::fstat(constat.fichier.fd(), &constat.identite);
    constat.date = dateDe(constat.identite);
    constat.auteur = auteurDe(constat.contenu, constat.identite, constat.fichier.fd());
    return true;
}

Constat constater(const QByteArray& nom) {
    Constat constat;
    // Neither a link followed nor a pipe waited on.
    constat.fichier = Descripteur(ouvrir(nom, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!constat.fichier.ouvert()) {
        const int erreur = errno;
        constat.manque = raisonManque(erreur);
        if (erreur == ENOENT)
            constat.etat = Constat::Absent;
        else if (erreur == ELOOP)
            constat.etat = Constat::PasUnFichier;
        else if (::lstat(nom.constData(), &constat.identite) == 0)
            constat.etat = constat.manque.isEmpty() ? Constat::Illisible : Constat::Manque;
        else
            // Short of its means, this copy cannot tell that none is there unless the system says so.
            constat.etat = constat.manque.isEmpty() || errno == ENOENT ? Constat::Absent : Constat::Manque;
        constat.date = dateDe(constat.identite);
        return constat;
    }
    const int fd = constat.fichier.fd();
    if (::fstat(fd, &constat.identite) != 0 || !S_ISREG(constat.identite.st_mode)) {
        constat.etat = S_ISREG(constat.identite.st_mode) ? Constat::Illisible : Constat::PasUnFichier;
        return constat;
    }
    constat.etat = Constat::Lu;
    QElapsedTimer attente;
    attente.start();
    for (;;) {
        constat.verrouillage = verrouiller(fd);
        // Only what is still in the lock's place once locked may be trusted or taken over: a file
        // its holder let go of, or that another copy removed, before this lock is nobody's lock.
        if (constat.verrouillage == Verrouillage::Pris && !memeFichier(fd, nom)) {
            constat.etat = Constat::Remplace;
            return constat;
        }
        if (!lire(constat))
            return constat;
        if (constat.verrouillage != Verrouillage::Occupe || constat.auteur == Auteur::Vivant ||
            attente.elapsed() >= k_attenteRegardMs)
            return constat;
        // Removed by the copy that looks at it meanwhile: look again at what is there now.
        if (!memeFichier(fd, nom)) {
            constat.etat = Constat::Remplace;
            return constat;
        }
        QThread::msleep(10);
    }
}

// A folder where this copy can write nothing (a read-only medium): it cannot write the workbook
// there either, so it needs no lock, and leaves the one there as it is.
bool dossierEnLectureSeule(const QString& fichier) {
    return ::access(QFile::encodeName(QFileInfo(fichier).absolutePath()).constData(), W_OK) != 0 &&
           (errno == EROFS || errno == EACCES);
}

enum class Suppression { Faite, AReprendre, Impossible, EnCours, Manque };

// Removes the file seen as vu at the lock's place, if that place still names it.
Suppression supprimerSiMeme(const struct stat& vu, const QByteArray& nom) {
    if (!placeNomme(vu, nom))
        return Suppression::AReprendre;
    return ::unlink(nom.constData()) == 0 || errno == ENOENT ? Suppression::Faite : Suppression::Impossible;
}

// The hidden file that serialises the removals of the lock file fichier where no lock can be seen
// on it: short, so that it can be made beside a workbook of the longest name.
QString cheminSerie(const QString& fichier) {
    const QFileInfo verrou(fichier);
    const QByteArray empreinte =
        QCryptographicHash::hash(QFile::encodeName(verrou.fileName()), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return verrou.absolutePath() + QStringLiteral("/.") + QString::fromLatin1(empreinte) +
           QStringLiteral(".retrait.verrou");
}

// A serialising file that names no live copy and stays as it is this long was left by a copy that
// ended in a removal, or cut short.
constexpr qint64 k_serieAbandonneeMs = 200;

// Without flock, two copies that find the same dead copy's lock must not both remove it: the second
// could remove the lock the first made in its place. They take turns with a file of their own,
// made whole or not at all (O_EXCL), and removed once the lock is. One that cannot be made (a full
// medium) or that is no file leaves the removal unserialised; one left by a copy that ended is
// removed. A live copy's removal that does not end is gone past only on the user's word (reprise);
// else EnCours, travail naming that copy. One there that this copy cannot read for want of its own
// means may be a live copy's: Manque, travail saying which means.
Suppression supprimerSansFlock(const struct stat& vu, const QByteArray& nom, const QString& fichier,
                               bool reprise, QString& travail) {
    const QByteArray serie = QFile::encodeName(cheminSerie(fichier));
    QElapsedTimer attente;
    attente.start();
    std::optional<struct stat> abandon;
    QElapsedTimer depuisAbandon;
    travail.clear();
    while (attente.elapsed() < k_attenteRegardMs) {
        Descripteur prise(ouvrir(serie, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (prise.ouvert()) {
            toutEcrire(prise.fd(), contenuVerrou());
            const Suppression suppression = supprimerSiMeme(vu, nom);
            if (memeFichier(prise.fd(), serie))
                ::unlink(serie.constData());
            return suppression;
        }
        if (errno != EEXIST)
            return supprimerSiMeme(vu, nom);
        const Constat autre = constater(serie);
        if (autre.etat == Constat::Absent || autre.etat == Constat::Remplace)
            continue;
        if (autre.etat == Constat::Manque) {
            travail = autre.manque;
            return Suppression::Manque;
        }
        if (autre.etat != Constat::Lu)
            return supprimerSiMeme(vu, nom);
        travail =
            autre.auteur == Auteur::Vivant ? detenteurDe(autre.contenu, autre.auteur, autre.date) : QString();
        if (travail.isEmpty()) {
            if (!abandon || !memeIdentite(*abandon, autre.identite) ||
                abandon->st_size != autre.identite.st_size) {
                abandon = autre.identite;
                depuisAbandon.start();
            } else if (depuisAbandon.elapsed() >= k_serieAbandonneeMs) {
                supprimerSiMeme(autre.identite, serie);
                continue;
            }
        }
        QThread::msleep(10);
    }
    return travail.isEmpty() || reprise ? supprimerSiMeme(vu, nom) : Suppression::EnCours;
}

// Removes the lock file constat saw, if the lock's place still names it: a copy that looks at a
// file after another has removed it and made its own lock there must not remove that one. Where
// flock works, this copy holds it locked, as any copy that removes it does, which serialises the
// removals.
Suppression supprimer(const Constat& constat, const QString& fichier, bool reprise, QString& travail) {
    const QByteArray nom = QFile::encodeName(fichier);
    if (constat.etat == Constat::Lu && constat.verrouillage == Verrouillage::Impossible)
        return supprimerSansFlock(constat.identite, nom, fichier, reprise, travail);
    return supprimerSiMeme(constat.identite, nom);
}

// Made and written (Faite); another file there (Existe); this one gone meanwhile (AReprendre);
// not written, and removed (SansVerrou); not made, for any other reason than a file there (Echec);
// made, but kept locked by another copy's look for longer than a look takes (Regardee): left, and
// that look said in regard.
enum class Creation { Faite, Existe, AReprendre, SansVerrou, Echec, Regardee };

// What a copy asks about when another copy's look keeps the lock it has just made locked.
struct Regard {
    QString detenteur;
    QString raison;
};

// Makes the lock file, readable by every user whatever the umask (another user's copy must see
// who holds it), and locks it before writing it, as Qt does. A copy that found it empty or dead
// may have removed it before it was locked, or while it was written: the lock's place then names
// another file, and this one, already gone, is left. Only a look locks a file its maker has not
// locked yet: one that keeps it locked is stopped or slowed and holds nothing, and this copy asks,
// naming that copy. The file it made stays as it is, empty: only the copy that keeps it locked may
// remove it (that look, once let go, takes it over as an empty lock); removed by this copy, which
// cannot lock it, it could be the lock that look has made in its place meanwhile.
Creation creer(const QByteArray& nom, Descripteur& fichier, Regard& regard) {
    Descripteur cree(ouvrir(nom, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!cree.ouvert())
        return errno == EEXIST ? Creation::Existe : Creation::Echec;
    ::fchmod(cree.fd(), 0644);
    QElapsedTimer attente;
    attente.start();
    // Another copy may be looking at it.
    Verrouillage verrouillage = verrouiller(cree.fd());
    while (verrouillage == Verrouillage::Occupe && attente.elapsed() < k_attenteRegardMs) {
        QThread::msleep(10);
        verrouillage = verrouiller(cree.fd());
    }
    if (!memeFichier(cree.fd(), nom))
        return Creation::AReprendre;
    if (verrouillage == Verrouillage::Occupe) {
        struct stat fait {};
        ::fstat(cree.fd(), &fait);
        const qint64 examinant = processusVerrouillant(fait).processus;
        regard = {inconnu() + depuis(dateDe(fait)),
                  raisonEnCours("examine", examinant > 0 ? detenteurProcessus(examinant) : inconnu())};
        return Creation::Regardee;
    }
    // One that cannot be written (a full disk) goes again, and the workbook opens without a lock
    // as where none can be made: it could not be saved there either.
    if (!toutEcrire(cree.fd(), contenuVerrou())) {
        if (memeFichier(cree.fd(), nom))
            ::unlink(nom.constData());
        return Creation::SansVerrou;
    }
    ::fdatasync(cree.fd());
    if (!memeFichier(cree.fd(), nom))
        return Creation::AReprendre;
    fichier = std::move(cree);
    return Creation::Faite;
}

// Where flock works, a live copy locks its lock file before writing it: one found empty and not
// locked is left this long to the copy that may have just made it, then taken over.
constexpr qint64 k_videAbandonneMs = 100;

enum class Issue { Pris, SansVerrou, Occupe, Question, PasUnFichier, Manque };

struct Essai {
    Issue issue;
    Descripteur fichier;
    QString detenteur;
    QString raison;
    struct stat vu {};
};

// What a look tells of the lock it saw: held by a live copy (and which), or to be asked about
// (and why), or no live copy's; or nothing, for want of this copy's means (manque says which).
// examinant names the copy that keeps it locked where that copy is no holder (a look).
struct Jugement {
    bool tenu = false;
    bool douteux = false;
    QString detenteur;
    QString raison;
    QString manque;
    QString examinant;
};

// A lock still locked once the look has waited: its maker writing it (empty or cut short), or
// another computer's copy through a share where no process of this computer locks it; else another
// copy looking at it, stopped or slowed, which holds nothing. Which process locks it is read from
// the system's list, without which such a lock cannot be judged.
Jugement juger(const Constat& constat) {
    Jugement jugement;
    if (constat.etat == Constat::Manque) {
        jugement.manque = constat.manque;
        return jugement;
    }
    if (constat.etat == Constat::Illisible) {
        const Verrouillant verrouillant = processusVerrouillant(constat.identite);
        jugement.manque = verrouillant.manque;
        if (!jugement.manque.isEmpty())
            return jugement;
        const qint64 processus = verrouillant.processus;
        jugement.tenu = processus > 0;
        jugement.douteux = !jugement.tenu;
        jugement.detenteur = jugement.tenu ? detenteurProcessus(processus) : inconnu() + depuis(constat.date);
        jugement.raison = raisonIllisible();
        return jugement;
    }
    const Auteur auteur = constat.auteur;
    const bool sansFlock = constat.verrouillage == Verrouillage::Impossible;
    const bool verrouille = constat.verrouillage == Verrouillage::Occupe && auteur != Auteur::Vivant;
    const bool inacheve = auteur == Auteur::Vide || auteur == Auteur::Inconnu;
    const Verrouillant verrouillant = verrouille ? processusVerrouillant(constat.identite) : Verrouillant();
    const qint64 processus = verrouillant.processus;
    jugement.manque = verrouillant.manque;
    if (!jugement.manque.isEmpty())
        return jugement;
    jugement.detenteur = detenteurDe(constat.contenu, auteur, constat.date);
    jugement.tenu = auteur == Auteur::Vivant ||
                    (verrouille && (inacheve || (auteur == Auteur::Ailleurs && processus == 0)));
    if (jugement.tenu) {
        if (verrouille && processus > 0)
            jugement.detenteur = detenteurProcessus(processus);
        return jugement;
    }
    jugement.douteux = verrouille || auteur == Auteur::Ailleurs || auteur == Auteur::Inconnu ||
                       (auteur == Auteur::Vide && sansFlock);
    if (verrouille) {
        jugement.examinant = processus > 0 ? detenteurProcessus(processus) : inconnu();
        jugement.raison = raisonEnCours("examine", jugement.examinant);
    } else if (sansFlock && inacheve)
        jugement.raison = raisonVide();
    return jugement;
}

// Takes the lock file of a workbook, taking over one that no live copy holds: at once when it is a
// dead copy's or this copy's own, or empty where flock works; when reprise also one that is asked
// about. Where it cannot be made, the one in its place is judged all the same.
Essai essayer(const QString& fichier, bool reprise) {
    const QByteArray nom = QFile::encodeName(fichier);
    std::optional<struct stat> videVu;
    for (int essai = 0; essai < 20; ++essai) {
        if (pasUnFichier(fichier))
            return {Issue::PasUnFichier, {}, {}, {}, {}};
        Descripteur cree;
        Regard regard;
        const Creation creation = creer(nom, cree, regard);
        if (creation == Creation::Faite)
            return {Issue::Pris, std::move(cree), {}, {}, {}};
        if (creation == Creation::SansVerrou)
            return {Issue::SansVerrou, {}, {}, {}, {}};
        if (creation == Creation::Regardee && !reprise)
            return {Issue::Question, {}, regard.detenteur, regard.raison, {}};
        if (creation == Creation::AReprendre || creation == Creation::Regardee)
            continue;
        Constat constat = constater(nom);
        if (constat.etat == Constat::Remplace)
            continue;
        // None stands where none can be made (a full medium, no descriptor left): no lock.
        if (constat.etat == Constat::Absent && creation == Creation::Echec)
            return {Issue::SansVerrou, {}, {}, {}, {}};
        if (constat.etat == Constat::Absent)
            continue;
        if (constat.etat == Constat::PasUnFichier)
            return {Issue::PasUnFichier, {}, {}, {}, {}};
        const Jugement jugement = juger(constat);
        // What this copy could not judge it leaves as it is, whatever the user says.
        if (!jugement.manque.isEmpty())
            return {Issue::Manque, {}, {}, jugement.manque, constat.identite};
        if (jugement.tenu)
            return {Issue::Occupe, {}, jugement.detenteur, {}, constat.identite};
        if (dossierEnLectureSeule(fichier))
            return {Issue::SansVerrou, {}, {}, {}, constat.identite};
        if (jugement.douteux && !reprise)
            return {Issue::Question, {}, jugement.detenteur, jugement.raison, constat.identite};
        // Only the copy that keeps it locked may remove it, and that look, let go, takes it over
        // where no live copy holds it: on the user's word neither is it removed from here, nor the
        // workbook opened past it.
        if (constat.verrouillage == Verrouillage::Occupe)
            return {Issue::Occupe, {}, jugement.examinant, {}, constat.identite};
        if (!jugement.douteux && constat.auteur == Auteur::Vide &&
            !(videVu && memeIdentite(*videVu, constat.identite))) {
            // Let go while waiting: its copy may lock it meanwhile.
            videVu = constat.identite;
            constat.fichier.fermer();
            QThread::msleep(k_videAbandonneMs);
            continue;
        }
        QString travail;
        const Suppression suppression = supprimer(constat, fichier, reprise, travail);
        if (suppression == Suppression::Manque)
            return {Issue::Manque, {}, {}, travail, constat.identite};
        if (suppression == Suppression::EnCours)
            return {Issue::Question,
                    {},
                    jugement.detenteur,
                    raisonEnCours("supprime", travail),
                    constat.identite};
        if (suppression == Suppression::Impossible) {
            if (reprise)
                return {Issue::SansVerrou, {}, {}, {}, constat.identite};
            return {Issue::Question, {}, jugement.detenteur, raisonNonSupprimable(), constat.identite};
        }
        if (suppression == Suppression::AReprendre)
            QThread::msleep(20);
    }
    if (reprise)
        return {Issue::SansVerrou, {}, {}, {}, {}};
    return {Issue::Question, {}, inconnu(), raisonInstable(), {}};
}

} // namespace

class VerrouClasseur::Tenu {
public:
    Tenu(int fd, QByteArray nom) : m_fichier(fd), m_nom(std::move(nom)) {}
    // Removed while still locked, so that no other copy can have removed it and made its own
    // meanwhile. A copy of it put back in its place (a USB key plugged in again) is this copy's
    // own and goes too; another copy's, which took it over meanwhile, stays.
    ~Tenu() {
        if (enPlace()) {
            ::unlink(m_nom.constData());
            return;
        }
        const Constat constat = constater(m_nom);
        QString travail;
        if (constat.etat == Constat::Lu && constat.auteur == Auteur::Soi &&
            constat.verrouillage != Verrouillage::Occupe)
            supprimer(constat, QFile::decodeName(m_nom), false, travail);
    }
    Tenu(const Tenu&) = delete;
    Tenu& operator=(const Tenu&) = delete;

    // Still the file in the lock's place: not replaced since (a USB key plugged in again, another
    // copy that took over a lock file left empty there).
    bool enPlace() const { return memeFichier(m_fichier.fd(), m_nom); }

private:
    Descripteur m_fichier;
    QByteArray m_nom;
};

VerrouClasseur::VerrouClasseur() = default;
VerrouClasseur::~VerrouClasseur() = default;

QString VerrouClasseur::cheminVerrou(const QString& chemin) {
    const QFileInfo fichier(cheminCanonique(chemin));
    return fichier.absolutePath() + QLatin1Char('/') + nomVerrou(fichier.absolutePath(), fichier.fileName());
}

QString VerrouClasseur::cheminRetrait(const QString& chemin) {
    return cheminSerie(cheminVerrou(chemin));
}

bool VerrouClasseur::estFichierVerrou(const QString& nom) {
    return nom.startsWith(QLatin1Char('.')) && nom.endsWith(QStringLiteral(".verrou"));
}

bool VerrouClasseur::memeClasseur(const QString& a, const QString& b) {
    return cheminCanonique(a) == cheminCanonique(b) || memeFichierSurDisque(a, b);
}

bool VerrouClasseur::tient(const QString& chemin) const {
    return !m_chemin.isEmpty() && memeClasseur(m_chemin, chemin);
}

bool VerrouClasseur::prendre(const QString& chemin, Refus* refus) {
    return prendre(chemin, false, refus);
}

namespace {

// For the callers that only name the copy a refusal names: pris, as it is.
bool nommer(bool pris, const VerrouClasseur::Refus& refus, QString* detenteur) {
    if (!pris && detenteur && refus.genre != VerrouClasseur::Refus::PasUnFichier)
        *detenteur = refus.detenteur;
    return pris;
}

} // namespace

bool VerrouClasseur::prendre(const QString& chemin, QString* detenteur) {
    Refus refus;
    return nommer(prendre(chemin, false, &refus), refus, detenteur);
}

bool VerrouClasseur::reprendre(const QString& chemin, Refus* refus) {
    return prendre(chemin, true, refus);
}

bool VerrouClasseur::prendre(const QString& chemin, bool reprise, Refus* refus) {
    const bool dejaOuvert = tient(chemin);
    // Before each save, the lock it holds is checked to be still the one in its place.
    if (dejaOuvert && m_verrou && m_verrou->enPlace())
        return true;
    const QString fichier = cheminVerrou(chemin);
    Essai essai = essayer(fichier, reprise);
    // The lock file the user already let this workbook open past.
    if (dejaOuvert && essai.issue == Issue::Question && essai.vu.st_ino == m_accepteInode &&
        essai.vu.st_dev == m_accepteDispositif && m_accepteInode != 0)
        essai.issue = Issue::SansVerrou;
    if (essai.issue != Issue::Pris && essai.issue != Issue::SansVerrou) {
        if (refus)
            *refus = {essai.issue == Issue::Occupe     ? Refus::Occupe
                      : essai.issue == Issue::Question ? Refus::Question
                      : essai.issue == Issue::Manque   ? Refus::Manque
                                                       : Refus::PasUnFichier,
                      essai.detenteur, essai.raison};
        return false;
    }
    if (essai.fichier.ouvert() || reprise || !dejaOuvert) {
        const bool accepte = !essai.fichier.ouvert() && reprise;
        m_accepteDispositif = accepte ? essai.vu.st_dev : 0;
        m_accepteInode = accepte ? essai.vu.st_ino : 0;
    }
    m_verrou = essai.fichier.ouvert()
                   ? std::make_unique<Tenu>(essai.fichier.lacher(), QFile::encodeName(fichier))
                   : nullptr;
    m_chemin = cheminCanonique(chemin);
    return true;
}

bool VerrouClasseur::verrouPasUnFichier(const QString& chemin) {
    return pasUnFichier(cheminVerrou(chemin));
}

void VerrouClasseur::liberer() {
    m_verrou.reset();
    m_chemin.clear();
    m_accepteDispositif = 0;
    m_accepteInode = 0;
}

bool VerrouClasseur::libre(const QString& chemin, Refus* refus) const {
    if (tient(chemin))
        return true;
    // Taken and let go at once: only asks whether another copy holds it.
    return VerrouClasseur().prendre(chemin, refus);
}

bool VerrouClasseur::libre(const QString& chemin, QString* detenteur) const {
    Refus refus;
    return nommer(libre(chemin, &refus), refus, detenteur);
}
