#pragma once

// The sheet XML commands of the main window's "Export / Import" menu: the sheet shown written to
// "VORENxml" for other software, and such a file brought back as a new sheet of the open
// workbook. The file itself is read and written by data/FichierXmlFeuille.h.

class ServicesPrincipale;

// The export command: the current sheet to its file in "VORENxml", named after the active tab,
// after asking for the personal note; every failure is said to the user.
void exporterFeuilleXML(ServicesPrincipale& principale);
// The import command: the banner and the scoreboard closed, a file the user picks becomes a new
// sheet with its tab, shown at once; a file that is refused is said to the user and adds nothing.
// The workbook file is not written.
void importerFeuilleXML(ServicesPrincipale& principale);
