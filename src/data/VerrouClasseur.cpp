#include "data/VerrouClasseur.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Two paths name the same workbook whatever the links to it or to its folder (a save writes
// through a link to the file it names); the file itself may not exist yet (a new workbook).
QString cheminCanonique(const QString& chemin) {
    const QFileInfo fichier(chemin);
    const QString canonique = fichier.canonicalFilePath();
    if (!canonique.isEmpty())
        return canonique;
    const QString dossier = QFileInfo(fichier.absolutePath()).canonicalFilePath();
    return dossier.isEmpty() ? fichier.absoluteFilePath() : dossier + QLatin1Char('/') + fichier.fileName();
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

// True while chemin names the very file open as fd, not another one made there since.
bool memeFichier(int fd, const QByteArray& chemin) {
    struct stat ouvert {};
    struct stat place {};
    return ::fstat(fd, &ouvert) == 0 && ::lstat(chemin.constData(), &place) == 0 &&
           ouvert.st_dev == place.st_dev && ouvert.st_ino == place.st_ino;
}

enum class Verrouillage { Pris, Occupe, Impossible };

// A copy that looks at a lock file locks it for a moment: only one still locked a little later is
// held. Impossible on a file system without such locks.
Verrouillage verrouiller(int fd) {
    for (int essai = 0;; ++essai) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Verrouillage::Pris;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Verrouillage::Impossible;
        if (essai == 4)
            return Verrouillage::Occupe;
        QThread::msleep(10);
    }
}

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

// A lock file's lines up to the computer's identifier (the fourth), each whole, and the start of
// the next one when the file ends before its line break: cut short.
struct LignesVerrou {
    QList<QByteArray> entieres;
    QByteArray coupee;
};

LignesVerrou lignesVerrou(const QByteArray& contenu) {
    LignesVerrou lignes;
    qsizetype debut = 0;
    while (lignes.entieres.size() < 4) {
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

enum class Origine { Vide, Ici, Ailleurs, Inconnue };

// Where a lock was written. Its process number, program and computer name, whole, name a copy
// (cut short before them or damaged, it names none); the identifier, even cut short, tells that
// computer from another of the same name, as Qt does.
Origine origineDe(const QByteArray& contenu) {
    if (contenu.isEmpty())
        return Origine::Vide;
    const LignesVerrou lignes = lignesVerrou(contenu);
    bool nombre = false;
    if (lignes.entieres.size() < 3 || lignes.entieres.at(0).toLongLong(&nombre) <= 0 || !nombre)
        return Origine::Inconnue;
    const QByteArray notreIdentifiant = QSysInfo::machineUniqueId();
    const bool identifiantEntier = lignes.entieres.size() > 3;
    const QByteArray identifiant = identifiantEntier ? lignes.entieres.at(3) : lignes.coupee;
    if (!identifiant.isEmpty() && !notreIdentifiant.isEmpty()) {
        const bool le =
            identifiantEntier ? identifiant == notreIdentifiant : notreIdentifiant.startsWith(identifiant);
        return le ? Origine::Ici : Origine::Ailleurs;
    }
    const QByteArray machine = lignes.entieres.at(2);
    return machine.isEmpty() || machine == QSysInfo::machineHostName().toUtf8() ? Origine::Ici
                                                                                : Origine::Ailleurs;
}

// The copy a lock names; another computer's, or one that names no copy, also says since when: the
// date its lock file was written.
QString detenteurDe(const QByteArray& contenu, const QDateTime& date) {
    const Origine origine = origineDe(contenu);
    QString texte = QStringLiteral("ordinateur inconnu, processus inconnu");
    if (origine == Origine::Ici || origine == Origine::Ailleurs) {
        const QList<QByteArray> lignes = lignesVerrou(contenu).entieres;
        texte = QStringLiteral("ordinateur %1, processus %2 n° %3")
                    .arg(QString::fromUtf8(lignes.at(2)), QString::fromUtf8(lignes.at(1)))
                    .arg(lignes.at(0).toLongLong());
    }
    if (origine != Origine::Ici)
        texte += date.toString(QStringLiteral("', depuis le 'dd/MM/yyyy' à 'HH'h'mm"));
    return texte;
}

// Where a file system has no locks, a lock of this computer is held while its process runs.
bool processusVivant(const QByteArray& contenu) {
    const qint64 processus = lignesVerrou(contenu).entieres.value(0).toLongLong();
    return processus > 0 && (::kill(pid_t(processus), 0) == 0 || errno == EPERM);
}

// A look at the file in the lock's place: locked by this copy from then on, unless another holds
// it.
struct Constat {
    enum Etat { Absent, PasUnFichier, Illisible, Lu };
    Etat etat = Absent;
    Descripteur fichier;
    QByteArray contenu;
    QDateTime date;
    bool tenu = false;
};

Constat constater(const QByteArray& nom) {
    Constat constat;
    // Neither a link followed nor a pipe waited on.
    constat.fichier =
        Descripteur(::open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!constat.fichier.ouvert()) {
        constat.etat = errno == ENOENT  ? Constat::Absent
                       : errno == ELOOP ? Constat::PasUnFichier
                                        : Constat::Illisible;
        return constat;
    }
    const int fd = constat.fichier.fd();
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        constat.etat = S_ISREG(etat.st_mode) ? Constat::Illisible : Constat::PasUnFichier;
        return constat;
    }
    const Verrouillage verrouillage = verrouiller(fd);
    constat.contenu.resize(1024);
    const ssize_t lus = ::pread(fd, constat.contenu.data(), size_t(constat.contenu.size()), 0);
    constat.contenu.resize(qMax<ssize_t>(lus, 0));
    ::fstat(fd, &etat);
    constat.date =
        QDateTime::fromMSecsSinceEpoch(qint64(etat.st_mtim.tv_sec) * 1000 + etat.st_mtim.tv_nsec / 1000000);
    constat.tenu = verrouillage == Verrouillage::Occupe ||
                   (verrouillage == Verrouillage::Impossible && origineDe(constat.contenu) == Origine::Ici &&
                    processusVivant(constat.contenu));
    constat.etat = Constat::Lu;
    return constat;
}

// A folder where this copy can write nothing (a read-only medium): it cannot write the workbook
// there either, so it needs no lock, and leaves the one there as it is.
bool dossierEnLectureSeule(const QString& fichier) {
    return ::access(QFile::encodeName(QFileInfo(fichier).absolutePath()).constData(), W_OK) != 0 &&
           (errno == EROFS || errno == EACCES);
}

enum class Suppression { Faite, AReprendre, Impossible };

// Removes the lock file that constat has locked, if the lock's place still names it: a copy that
// locks a file after another has removed it and made its own lock there must not remove that one.
// Also serialised with the other copies' removals, with Qt's own ".rmlock" lock, as Qt removes a
// stale lock.
Suppression supprimer(const Constat& constat, const QString& fichier) {
    QLockFile serie(fichier + QStringLiteral(".rmlock"));
    if (!serie.tryLock(0))
        return serie.error() == QLockFile::LockFailedError ? Suppression::AReprendre
                                                           : Suppression::Impossible;
    const QByteArray nom = QFile::encodeName(fichier);
    if (!memeFichier(constat.fichier.fd(), nom))
        return Suppression::AReprendre;
    return ::unlink(nom.constData()) == 0 || errno == ENOENT ? Suppression::Faite : Suppression::Impossible;
}

enum class Creation { Faite, Existe, AReprendre, SansVerrou };

// Makes the lock file and locks it before writing it, as Qt does. A copy that found it empty for a
// while may have removed it before it was locked: the lock's place then names another file, and
// this one, already gone, is left.
Creation creer(const QByteArray& nom, Descripteur& fichier) {
    Descripteur cree(::open(nom.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!cree.ouvert())
        return errno == EEXIST ? Creation::Existe : Creation::SansVerrou;
    if (verrouiller(cree.fd()) == Verrouillage::Occupe || !memeFichier(cree.fd(), nom))
        return Creation::AReprendre;
    // One that cannot be written (a full disk) goes again, and the workbook opens without a lock
    // as where none can be made: it could not be saved there either.
    if (!toutEcrire(cree.fd(), contenuVerrou())) {
        ::unlink(nom.constData());
        return Creation::SansVerrou;
    }
    ::fdatasync(cree.fd());
    fichier = std::move(cree);
    return Creation::Faite;
}

// A live copy writes its lock file as soon as it has made it: one still empty this long after is
// no copy's (a power cut or a pulled key came between).
constexpr qint64 k_videAbandonneMs = 100;

enum class Issue { Pris, SansVerrou, Occupe, Question, PasUnFichier };

struct Essai {
    Issue issue;
    Descripteur fichier;
    QString detenteur;
};

// Takes the lock file of a workbook, taking over one that no copy of this computer holds: at once
// when it is empty or of this computer, when reprise also when it is another computer's or names
// no copy.
Essai essayer(const QString& fichier, bool reprise) {
    const QByteArray nom = QFile::encodeName(fichier);
    QString detenteur = QStringLiteral("ordinateur inconnu, processus inconnu");
    for (int essai = 0; essai < 20; ++essai) {
        if (pasUnFichier(fichier))
            return {Issue::PasUnFichier, {}, {}};
        Descripteur cree;
        const Creation creation = creer(nom, cree);
        if (creation == Creation::Faite)
            return {Issue::Pris, std::move(cree), {}};
        if (creation == Creation::SansVerrou)
            return {Issue::SansVerrou, {}, {}};
        if (creation == Creation::AReprendre)
            continue;
        Constat constat = constater(nom);
        if (constat.etat == Constat::Absent)
            continue;
        if (constat.etat == Constat::PasUnFichier)
            return {Issue::PasUnFichier, {}, {}};
        if (constat.etat == Constat::Illisible)
            return {Issue::Occupe, {}, detenteur};
        detenteur = detenteurDe(constat.contenu, constat.date);
        if (constat.tenu)
            return {Issue::Occupe, {}, detenteur};
        if (dossierEnLectureSeule(fichier))
            return {Issue::SansVerrou, {}, {}};
        const Origine origine = origineDe(constat.contenu);
        if (!reprise && (origine == Origine::Ailleurs || origine == Origine::Inconnue))
            return {Issue::Question, {}, detenteur};
        if (origine == Origine::Vide &&
            qAbs(constat.date.msecsTo(QDateTime::currentDateTime())) < k_videAbandonneMs) {
            // Let go while waiting: its copy may lock it meanwhile.
            constat.fichier.fermer();
            QThread::msleep(k_videAbandonneMs);
            continue;
        }
        const Suppression suppression = supprimer(constat, fichier);
        if (suppression == Suppression::Impossible)
            return {Issue::Occupe, {}, detenteur};
        if (suppression == Suppression::AReprendre)
            QThread::msleep(20);
    }
    return {Issue::Occupe, {}, detenteur};
}

} // namespace

class VerrouClasseur::Tenu {
public:
    Tenu(int fd, QByteArray nom) : m_fichier(fd), m_nom(std::move(nom)) {}
    // Removed while still locked, so that no other copy can have removed it and made its own
    // meanwhile; but not when the lock's place names another file all the same.
    ~Tenu() {
        if (memeFichier(m_fichier.fd(), m_nom))
            ::unlink(m_nom.constData());
    }
    Tenu(const Tenu&) = delete;
    Tenu& operator=(const Tenu&) = delete;

private:
    Descripteur m_fichier;
    QByteArray m_nom;
};

VerrouClasseur::VerrouClasseur() = default;
VerrouClasseur::~VerrouClasseur() = default;

QString VerrouClasseur::cheminVerrou(const QString& chemin) {
    const QFileInfo fichier(cheminCanonique(chemin));
    return fichier.absolutePath() + QStringLiteral("/.") + fichier.fileName() + QStringLiteral(".verrou");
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

bool VerrouClasseur::prendre(const QString& chemin, QString* detenteur) {
    return prendre(chemin, false, detenteur);
}

bool VerrouClasseur::reprendre(const QString& chemin, QString* detenteur) {
    return prendre(chemin, true, detenteur);
}

bool VerrouClasseur::prendre(const QString& chemin, bool reprise, QString* detenteur) {
    if (tient(chemin))
        return true;
    const QString fichier = cheminVerrou(chemin);
    Essai essai = essayer(fichier, reprise);
    if (essai.issue != Issue::Pris && essai.issue != Issue::SansVerrou) {
        if (detenteur && essai.issue != Issue::PasUnFichier)
            *detenteur = essai.detenteur;
        return false;
    }
    m_verrou = essai.fichier.ouvert()
                   ? std::make_unique<Tenu>(essai.fichier.lacher(), QFile::encodeName(fichier))
                   : nullptr;
    m_chemin = cheminCanonique(chemin);
    return true;
}

bool VerrouClasseur::tenuParAutreOrdinateur(const QString& chemin) {
    const QString fichier = cheminVerrou(chemin);
    if (pasUnFichier(fichier))
        return false;
    const Constat constat = constater(QFile::encodeName(fichier));
    const Origine origine = origineDe(constat.contenu);
    return constat.etat == Constat::Lu && !constat.tenu &&
           (origine == Origine::Ailleurs || origine == Origine::Inconnue);
}

bool VerrouClasseur::verrouPasUnFichier(const QString& chemin) {
    return pasUnFichier(cheminVerrou(chemin));
}

void VerrouClasseur::liberer() {
    m_verrou.reset();
    m_chemin.clear();
}

bool VerrouClasseur::libre(const QString& chemin, QString* detenteur) const {
    if (tient(chemin))
        return true;
    // Taken and let go at once: only asks whether another copy holds it.
    return VerrouClasseur().prendre(chemin, detenteur);
}
