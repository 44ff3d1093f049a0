#include "platform/Programme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString g_dossierFixe;

QString avecSeparateur(QString dossier) {
    dossier = QDir::fromNativeSeparators(dossier);
    if (!dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    return dossier;
}

} // namespace

QString dossierProgramme() {
    if (!g_dossierFixe.isEmpty())
        return avecSeparateur(g_dossierFixe);
    const QString environnement = qEnvironmentVariable("VOREN_HOME");
    if (!environnement.isEmpty())
        return avecSeparateur(environnement);
    const QString dossierExecutable = QCoreApplication::applicationDirPath();
    if (!dossierExecutable.isEmpty() && QFileInfo(dossierExecutable).isWritable())
        return avecSeparateur(dossierExecutable);
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(donnees);
    return avecSeparateur(donnees);
}

void fixerDossierProgramme(const QString& dossier) {
    g_dossierFixe = dossier;
}

int versionMajeure() {
    return VOREN_VERSION_MAJOR;
}
int versionMineure() {
    return VOREN_VERSION_MINOR;
}
int versionRelease() {
    return VOREN_VERSION_PATCH;
}

QString siteProduit() {
    return QStringLiteral("http://www.voren.fr");
}

QString versionProgramme() {
    return QStringLiteral("%1.%2").arg(versionMajeure()).arg(versionMineure());
}

QString versionLogicielComplete() {
    return QStringLiteral("%1.%2.%3").arg(versionMajeure()).arg(versionMineure()).arg(versionRelease());
}
