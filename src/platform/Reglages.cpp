#include "platform/Reglages.h"

#include "platform/Dialogues.h"
#include "platform/FichierBorne.h"
#include "platform/Programme.h"

#include <QHash>
#include <QSettings>

#include <optional>

// QSettings would wait for ever on a pipe and read a file of any size: the bounded reader checks the
// file first, and QSettings reads it only when it is a regular file of at most 1 MiB. The values are
// kept for the run; the program never writes the file, so it is read again only when its identity
// (identiteFichier) changed (a person may edit it while the program runs).

namespace {

// A few lines; far beyond is no settings file.
constexpr qint64 k_tailleMaximum = 1024 * 1024;

QString cheminReglages() {
    return dossierProgramme() + QStringLiteral("VORENini/VorenReglages.ini");
}

// What tells one version of the file from another without reading it; when it cannot be looked at,
// only why.
struct Empreinte {
    int erreur = 0;
    std::optional<IdentiteFichier> identite;
    bool operator==(const Empreinte& autre) const {
        return erreur == autre.erreur && identite == autre.identite;
    }
};

Empreinte empreinte(const QString& chemin) {
    Empreinte e;
    e.identite = identiteFichier(chemin, &e.erreur);
    return e;
}

struct ReglagesLus {
    QString chemin;
    Empreinte empreinte;
    EtatLecture etat = EtatLecture::Absent;
    QHash<QString, QString> valeurs;
};

// Every key of the file with its value, as QSettings reads it; nothing when it cannot read it.
std::optional<QHash<QString, QString>> valeursDuFichier(const QString& chemin) {
    const QSettings fichier(chemin, QSettings::IniFormat);
    if (fichier.status() == QSettings::AccessError)
        return std::nullopt;
    QHash<QString, QString> valeurs;
    for (const QString& cle : fichier.allKeys())
        valeurs.insert(cle, fichier.value(cle).toString());
    return valeurs;
}

const ReglagesLus& reglagesLus() {
    static ReglagesLus lus;
    const QString chemin = cheminReglages();
    const Empreinte actuelle = empreinte(chemin);
    if (chemin == lus.chemin && actuelle == lus.empreinte)
        return lus;
    lus = ReglagesLus{chemin, actuelle, EtatLecture::Absent, {}};
    // The bounded reader looks at the file first, without blocking on a pipe or reading a huge file;
    // QSettings then reads what it found to be a small regular file.
    lus.etat = lireFichierBorne(chemin, k_tailleMaximum).etat;
    if (lus.etat == EtatLecture::Lu) {
        if (std::optional<QHash<QString, QString>> valeurs = valeursDuFichier(chemin))
            lus.valeurs = std::move(*valeurs);
        else
            lus.etat = EtatLecture::Illisible;
    }
    return lus;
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
    return reglagesLus().valeurs.value(cle, defaut);
}

void avertirReglagesNonLus() {
    const ReglagesLus& lus = reglagesLus();
    if (lus.etat == EtatLecture::Lu || lus.etat == EtatLecture::Absent)
        return;
    const QString raison = lus.etat == EtatLecture::TropGrand
                               ? QStringLiteral("il dépasse 1 Mo (1 048 576 octets)")
                               : raisonLecture(lus.etat);
    avertir(QStringLiteral("Le fichier de réglages\r%1\rn'a pas été lu : %2.\r"
                           "Chaque réglage garde sa valeur par défaut.")
                .arg(lus.chemin, raison));
}
