#pragma once

// The sheet XML commands of the main window's "Export / Import" menu: the sheet shown written to
// "VORENxml" for other software, and such a file brought back as a new sheet of the open
// workbook. The file itself is read and written by data/FichierXmlFeuille.h.

#include <QString>

// What the two commands use of the main window and of the scoreboard screen.
class FenetresFeuilleXML {
public:
    virtual ~FenetresFeuilleXML() = default;
    // The caption of the tab at the strip's TabIndex.
    virtual QString libelleOngletActif() = 0;
    // Closes the banner window when it is showing.
    virtual void fermerBanniere() = 0;
    // Closes the scoreboard summary window when it is visible.
    virtual void fermerRecapitulation() = 0;
    // Appends a tab with that caption to the strip and selects the last tab, whose change shows
    // the sheet with afficherFeuilleActive: the new sheet's CDSonglets row has the new tab's index
    // as its PLACE.
    virtual void ajouterOngletFeuille(const QString& libelle) = 0;
};

// The export command: the current sheet to its file in "VORENxml", after asking for the personal
// note; every failure is said to the user.
void exporterFeuilleXML(FenetresFeuilleXML& fenetres);
// The import command: a file the user picks becomes a new sheet with its tab, shown at once; a
// file that is refused is said to the user and adds nothing. The workbook file is not written.
void importerFeuilleXML(FenetresFeuilleXML& fenetres);
