#include "platform/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// A text of Qt's dialogs, asked under its context.
struct TexteQt {
    const char* contexte;
    const char* source;
    const char* reponse;
};

// Texts that Qt reworded after its French catalogue was made: the catalogue's French of the
// former wording is given.
constexpr TexteQt k_textesReformules[] = {
    {"QPrintSettingsOutput", "Double Sided Printing", "Duplex Printing"},
    {"QPrintSettingsOutput", "Off", "None"},
    {"QPrintSettingsOutput", "Long side binding", "Long side"},
    {"QPrintSettingsOutput", "Short side binding", "Short side"},
};

// Texts that came after the catalogue: the print dialog's properties window, its conflicts, its
// page list.
constexpr TexteQt k_textesAbsents[] = {
    {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
    {"QPrintPropertiesWidget", "Advanced", "Avancé"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Certaines options sont incompatibles entre elles : corrigez-les."},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Options de la page incompatibles"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "Des options de la page sont incompatibles entre elles. Voulez-vous les corriger ?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Options avancées incompatibles"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "Des options avancées sont incompatibles entre elles. Voulez-vous les corriger ?"},
    {"QPrintDialog", "Duplex Settings Conflicts", "Options recto-verso incompatibles"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Les options recto-verso sont incompatibles entre elles. Voulez-vous les corriger ?"},
    {"QPrintDialog", "Invalid Pages Definition", "Pages mal définies"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
     "ranges and make sure ranges do not intersect with each other.",
     "%1 ne suit pas la forme attendue : séparez les pages et les intervalles par « , », donnez un "
     "intervalle par « - » et veillez à ce que deux intervalles ne se chevauchent pas."},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Des pages ou des intervalles séparés par des virgules ; un intervalle est fait de deux numéros "
     "séparés par un trait d'union. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
};

const TexteQt* chercher(const auto& textes, const char* contexte, const char* source) {
    for (const TexteQt& t : textes)
        if (qstrcmp(contexte, t.contexte) == 0 && qstrcmp(source, t.source) == 0)
            return &t;
    return nullptr;
}

// The catalogue's French of a text under a context; empty where it has none.
QString francaisDuCatalogue(const char* contexte, const char* source, const char* desambiguisation,
                            int nombre) {
    const QString traduit = QCoreApplication::translate(contexte, source, desambiguisation, nombre);
    return traduit == QLatin1String(source) ? QString() : traduit;
}

// What Qt's catalogue leaves in English: the file dialog's kinds of entry ("Folder", "File",
// "%1 File", "Drive") are asked under a context that the catalogue does not have yet, while the
// same words are translated under the file dialog's own context, which is asked instead; the
// texts above. Asked after Qt's catalogue.
class TraductionsAbsentes : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contexte, const char* source, const char* desambiguisation,
                      int nombre) const override {
        if (qstrcmp(contexte, "QAbstractFileIconProvider") == 0)
            return francaisDuCatalogue("QFileDialog", source, desambiguisation, nombre);
        if (const TexteQt* t = chercher(k_textesReformules, contexte, source))
            return francaisDuCatalogue(contexte, t->reponse, desambiguisation, nombre);
        if (const TexteQt* t = chercher(k_textesAbsents, contexte, source))
            return QString::fromUtf8(t->reponse);
        return QString();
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
    QCoreApplication::installTranslator(new TraductionsAbsentes(&application));
    return QCoreApplication::installTranslator(traducteur);
}

QLocale localeFrancaise() {
    return QLocale(QLocale::French, QLocale::France);
}
