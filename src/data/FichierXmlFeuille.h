#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The sheet XML file: the sheet shown in the main window written for other software
// ("VORENxml/<workbook>_<tab caption>.xml", XML 1.0 in ISO-8859-1, root "liste", one element per
// value), and such a file brought back as a new sheet of the open workbook.

// What the two commands use of the main window and of the scoreboard screen. The main window
// implements it over its tab strip `classeur`, its banner `Fvoren` and the summary window
// `Frecapitulation`, and passes itself from its menu handlers:
//
//   void TFprincipale::exportXML1Click() { exporterFeuilleXML(*this); }
//   void TFprincipale::ImporterunefeuilleauformatXML1Click() { importerFeuilleXML(*this); }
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

// The pieces of the commands.
// The export's file for the tab caption, in the folder given (the workbook's name without its
// extension, "_", the caption without accents and punctuation, ".xml").
QString cheminFeuilleXML(const QString& dossier, const QString& libelleOnglet);
// The document of the current sheet with the personal note; reads the current-sheet records and
// the sheet's cards, reserves, umpires and report, and changes nothing.
QByteArray documentFeuilleXML(const QString& note);
// Adds the sheet of a document to the workbook tables as sheet idFeuille, with its CDSonglets row
// after the others; answers the caption for its tab. A document that is not such a file, or holds
// an unknown format code, a set that is no score, a number that does not parse or lacks the
// format code is refused whole: nothing is written and erreur gets the reason in French.
std::optional<QString> ajouterFeuilleXML(const QByteArray& document, int idFeuille,
                                         QString* erreur = nullptr);
// The same from the file at chemin, which must be a regular file of at most 16 MB; on refusal,
// message holds what to tell the user.
std::optional<QString> ajouterFichierFeuilleXML(const QString& chemin, int idFeuille, QString& message);
