#pragma once

#include <QString>

// Where the program keeps its folders ("VORENini", "VORENclasseur", ...): VOREN_HOME when set,
// otherwise the executable's folder when it can be written, otherwise the user's application-data
// folder. Always ends with "/".
QString dossierProgramme();
// Tests point the program at a folder of their own; an empty text restores the rule above.
void fixerDossierProgramme(const QString& dossier);

// Version of the program file: major.minor for the workbook's version record ("3.5"), the full
// major.minor.release for the main window's caption ("3.5.0").
// The product's web site, opened from the banner and named by the help message.
QString siteProduit();

QString versionProgramme();
QString versionLogicielComplete();
int versionMajeure();
int versionMineure();
int versionRelease();
