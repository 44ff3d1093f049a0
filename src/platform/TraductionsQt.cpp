#include "platform/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installerTraductionsQt(QCoreApplication& application) {
    auto* traducteur = new QTranslator(&application);
    if (!traducteur->load(localeFrancaise(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}

QLocale localeFrancaise() {
    return QLocale(QLocale::French, QLocale::France);
}
