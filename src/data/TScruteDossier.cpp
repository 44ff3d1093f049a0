#include "data/TScruteDossier.h"

#include "data/Uchaines.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The folder's path once its trailing "/" is cut: empty for the root itself.
QString dossierAListe(const QString& dossier) {
    return dossier.isEmpty() ? QStringLiteral("/") : dossier;
}

// A long walk must not freeze the windows: pending events are handled between two entries.
void laisserVivreLesFenetres() {
    QCoreApplication::processEvents();
}

} // namespace

TScruteDossier::TScruteDossier(QObject* proprietaire) : QObject(proprietaire), Dossier(QDir::rootPath()) {}

void TScruteDossier::Execute() {
    Q_EMIT OnExecute();
    parcourir(Dossier, 0);
    Q_EMIT OnFinExecute();
}

void TScruteDossier::parcourir(QString dossier, int niveau) {
    if (MaxPenetration >= 0 && niveau > MaxPenetration)
        return;
    if (dossier.endsWith(QLatin1Char('/')))
        dossier.chop(1);
    listerFichiers(dossier);
    const QFileInfoList sousDossiers =
        QDir(dossierAListe(dossier))
            .entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sousDossier : sousDossiers) {
        const QString chemin = dossier + QLatin1Char('/') + sousDossier.fileName();
        Q_EMIT OnDossier(chemin);
        // A linked folder may lead back up the tree: it is announced, not entered.
        if (SousDossier && !sousDossier.isSymLink())
            parcourir(chemin, niveau + 1);
        laisserVivreLesFenetres();
    }
}

void TScruteDossier::listerFichiers(const QString& dossier) {
    const QStringList masques = Filtre.split(QLatin1Char(';'));
    for (const QString& masque : masques) {
        const QFileInfoList entrees = entreesSelonMasque(
            dossierAListe(dossier), masque, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System);
        for (const QFileInfo& entree : entrees) {
            laisserVivreLesFenetres();
            if (!entree.isDir())
                Q_EMIT OnFichier(dossier + QLatin1Char('/') + entree.fileName());
        }
    }
}
