#pragma once

class QCoreApplication;
class QLocale;

// Qt's own texts in French: the buttons of message boxes ("Oui", "Non", "Annuler"), the file,
// colour and font dialogs, the context menus of fields. The translations are those installed with
// Qt; without them Qt speaks English and nothing else changes. Answers whether they were loaded.
bool installerTraductionsQt(QCoreApplication& application);

// The language of dates shown to the user (the calendar's months and days). Numbers written to
// files keep the C locale, which stays the default.
QLocale localeFrancaise();
