#pragma once

class QCoreApplication;
class QLocale;

// Qt's own texts in French: the buttons of message boxes ("Oui", "Non", "Annuler"), the file,
// colour, font and print dialogs, the context menus of fields. The translations are those
// installed with Qt, and ours for the few texts they lack; without Qt's, Qt speaks English and
// nothing else changes. Answers whether they were loaded.
bool installerTraductionsQt(QCoreApplication& application);

// The program's language, its default locale from the start of the run: the names of file types
// in the file dialogs (the MIME database's, which follow the default locale), the calendar's
// months and days. The numbers of files are written and read with QLocale::c() where they are.
QLocale localeFrancaise();
