#include "platform/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The file dialog's kinds of entry ("Folder", "File", "%1 File", "Drive") are asked under a context
// that Qt's French translations do not have yet; the same words are translated under the file
// dialog's own context, which is asked instead.
class TraductionTypesFichiers : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contexte, const char* source, const char* desambiguisation,
                      int nombre) const override {
        if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0)
            return QString();
        const QString traduit = QCoreApplication::translate("QFileDialog", source, desambiguisation, nombre);
        return traduit == QLatin1String(source) ? QString() : traduit;
    }
};

} // namespace

bool installerTraductionsQt(QCoreApplication& application) {
    auto* traducteur = new QTranslator(&application);
    if (!traducteur->load(localeFrancaise(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducteur;
        return false;
    }
    QCoreApplication::installTranslator(new TraductionTypesFichiers(&application));
    return QCoreApplication::installTranslator(traducteur);
}

QLocale localeFrancaise() {
    return QLocale(QLocale::French, QLocale::France);
}
