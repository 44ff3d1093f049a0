#include "data/VerrouClasseur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <filesystem>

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

std::unique_ptr<QLockFile> verrouDe(const QString& chemin) {
    auto verrou = std::make_unique<QLockFile>(VerrouClasseur::cheminVerrou(chemin));
    // A copy may keep a workbook open for a whole competition day: only a lock whose process is
    // gone is stale, never one that is merely old.
    verrou->setStaleLockTime(0);
    return verrou;
}

// The lines of a lock file up to the computer's identifier (the fourth), as Qt writes them, each
// with its line break: a last line without one was cut short. Only a file is read (a pipe would
// wait for a writer).
QList<QByteArray> lignesVerrou(const QString& fichier) {
    QList<QByteArray> lignes;
    QFile lu(fichier);
    if (pasUnFichier(fichier) || !lu.open(QIODevice::ReadOnly))
        return lignes;
    while (lignes.size() < 4) {
        QByteArray ligne = lu.readLine(1024);
        if (!ligne.endsWith('\n'))
            break;
        ligne.chop(1);
        lignes << ligne;
    }
    return lignes;
}

// A lock that names a process and its computer: the process number, the program and the computer,
// whole. Cut short by a power cut or a pulled key, or damaged, it names no copy.
bool lisible(const QList<QByteArray>& lignes) {
    bool nombre = false;
    return lignes.size() >= 3 && lignes.at(0).toLongLong(&nombre) > 0 && nombre;
}

bool ecritAilleurs(const QList<QByteArray>& lignes) {
    if (!lisible(lignes))
        return false;
    const QByteArray notreIdentifiant = QSysInfo::machineUniqueId();
    if (lignes.size() > 3 && !lignes.at(3).isEmpty() && !notreIdentifiant.isEmpty())
        return lignes.at(3) != notreIdentifiant;
    const QString machine = QString::fromUtf8(lignes.at(2));
    return !machine.isEmpty() && machine != QSysInfo::machineHostName();
}

// Another computer's lock, or one that names no copy, also says since when: the date its lock file
// was written.
QString detenteurDe(const QString& fichier) {
    const QList<QByteArray> lignes = lignesVerrou(fichier);
    QString texte = QStringLiteral("ordinateur inconnu, processus inconnu");
    if (lisible(lignes))
        texte = QStringLiteral("ordinateur %1, processus %2 n° %3")
                    .arg(QString::fromUtf8(lignes.at(2)), QString::fromUtf8(lignes.at(1)))
                    .arg(lignes.at(0).toLongLong());
    if (!lisible(lignes) || ecritAilleurs(lignes))
        texte += QFileInfo(fichier).lastModified().toString(
            QStringLiteral("', depuis le 'dd/MM/yyyy' à 'HH'h'mm"));
    return texte;
}

// A lock file left empty: its copy died, or its medium went, between making it and writing it. A
// live copy writes its lock as soon as it has made it, so one still empty a moment later is no
// copy's.
bool videAbandonne(const QString& fichier) {
    const auto vide = [&fichier] {
        const QFileInfo lu(fichier);
        return !pasUnFichier(fichier) && lu.exists() && lu.size() == 0;
    };
    if (!vide())
        return false;
    QThread::msleep(100);
    return vide();
}

// Tries the lock of chemin: the lock when taken, nullptr otherwise; pris tells a lock held by
// another copy (false) from a folder where none can be made (true, no lock).
std::unique_ptr<QLockFile> essayer(const QString& chemin, bool& pris, QString* detenteur) {
    std::unique_ptr<QLockFile> verrou = verrouDe(chemin);
    // Not a lock of the program's (a folder): neither taken nor removed.
    if (pasUnFichier(verrou->fileName())) {
        pris = false;
        return nullptr;
    }
    bool verrouille = verrou->tryLock(0);
    // Removed only when no live copy of this computer holds it (Qt locks the file itself too).
    if (!verrouille && verrou->error() == QLockFile::LockFailedError && videAbandonne(verrou->fileName()) &&
        verrou->removeStaleLockFile())
        verrouille = verrou->tryLock(0);
    if (verrouille) {
        pris = true;
        return verrou;
    }
    pris = verrou->error() != QLockFile::LockFailedError;
    if (!pris && detenteur)
        *detenteur = detenteurDe(verrou->fileName());
    return nullptr;
}

} // namespace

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
    if (tient(chemin))
        return true;
    bool pris = false;
    std::unique_ptr<QLockFile> verrou = essayer(chemin, pris, detenteur);
    if (!pris)
        return false;
    m_verrou = std::move(verrou);
    m_chemin = cheminCanonique(chemin);
    return true;
}

bool VerrouClasseur::reprendre(const QString& chemin, QString* detenteur) {
    if (!tient(chemin) && tenuParAutreOrdinateur(chemin))
        verrouDe(chemin)->removeStaleLockFile();
    return prendre(chemin, detenteur);
}

bool VerrouClasseur::tenuParAutreOrdinateur(const QString& chemin) {
    const QString fichier = cheminVerrou(chemin);
    if (pasUnFichier(fichier) || !QFileInfo::exists(fichier) || QFileInfo(fichier).size() == 0)
        return false;
    const QList<QByteArray> lignes = lignesVerrou(fichier);
    return !lisible(lignes) || ecritAilleurs(lignes);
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
    bool pris = false;
    // Taken and let go at once: only asks whether another copy holds it.
    essayer(chemin, pris, detenteur);
    return pris;
}
