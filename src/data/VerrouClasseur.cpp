#include "data/VerrouClasseur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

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

std::unique_ptr<QLockFile> verrouDe(const QString& chemin) {
    auto verrou = std::make_unique<QLockFile>(VerrouClasseur::cheminVerrou(chemin));
    // A copy may keep a workbook open for a whole competition day: only a lock whose process is
    // gone is stale, never one that is merely old.
    verrou->setStaleLockTime(0);
    return verrou;
}

// The lines of a lock file up to the computer's identifier (the fourth), as Qt writes them.
QList<QByteArray> lignesVerrou(const QString& fichier) {
    QList<QByteArray> lignes;
    QFile lu(fichier);
    if (!lu.open(QIODevice::ReadOnly))
        return lignes;
    while (lignes.size() < 4 && !lu.atEnd())
        lignes << lu.readLine(1024).chopped(1);
    return lignes;
}

bool ecritAilleurs(const QString& fichier) {
    const QList<QByteArray> lignes = lignesVerrou(fichier);
    if (lignes.size() < 3)
        return false;
    const QByteArray notreIdentifiant = QSysInfo::machineUniqueId();
    if (lignes.size() > 3 && !lignes.at(3).isEmpty() && !notreIdentifiant.isEmpty())
        return lignes.at(3) != notreIdentifiant;
    const QString machine = QString::fromUtf8(lignes.at(2));
    return !machine.isEmpty() && machine != QSysInfo::machineHostName();
}

// Another computer's lock also says since when: the date its lock file was written.
QString detenteurDe(const QLockFile& verrou) {
    qint64 pid = 0;
    QString machine;
    QString programme;
    if (!verrou.getLockInfo(&pid, &machine, &programme))
        return QStringLiteral("ordinateur inconnu, processus inconnu");
    QString texte = QStringLiteral("ordinateur %1, processus %2 n° %3").arg(machine, programme).arg(pid);
    if (ecritAilleurs(verrou.fileName()))
        texte += QFileInfo(verrou.fileName())
                     .lastModified()
                     .toString(QStringLiteral("', depuis le 'dd/MM/yyyy' à 'HH'h'mm"));
    return texte;
}

// Tries the lock of chemin: the lock when taken, nullptr otherwise; pris tells a lock held by
// another copy (false) from a folder where none can be made (true, no lock).
std::unique_ptr<QLockFile> essayer(const QString& chemin, bool& pris, QString* detenteur) {
    std::unique_ptr<QLockFile> verrou = verrouDe(chemin);
    if (verrou->tryLock(0)) {
        pris = true;
        return verrou;
    }
    pris = verrou->error() != QLockFile::LockFailedError;
    if (!pris && detenteur)
        *detenteur = detenteurDe(*verrou);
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
    return ecritAilleurs(cheminVerrou(chemin));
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
