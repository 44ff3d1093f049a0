#include "platform/Reglages.h"

#include "platform/Programme.h"

#include <QSettings>

namespace {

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
    const QSettings fichier(dossierProgramme() + QStringLiteral("VORENini/VorenReglages.ini"),
                            QSettings::IniFormat);
    return fichier.value(cle, defaut).toString();
}
