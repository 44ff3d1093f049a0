#pragma once

#include <QString>

// What the other windows ask of the main window: its tab strip, the sheet it shows, the workbook
// save, the command states, and the banner and the scoreboard beside it. The main window is the
// one implementation; each window gets it by reference when it is made, and the tests give theirs.
class ServicesPrincipale {
public:
    virtual ~ServicesPrincipale() = default;

    // ---- The workbook's tabs, in tab order from 0.
    virtual int nombreOnglets() const = 0;
    virtual QString libelleOnglet(int index) const = 0;
    // The active tab; -1 when there is none.
    virtual int ongletActif() const = 0;
    // Selects a tab as a click on it does: afterwards the current-sheet records hold its sheet.
    virtual void selectionnerOnglet(int index) = 0;
    // Appends a tab with that caption and selects it, which shows its sheet: the new sheet's
    // CDSonglets row has the new tab's index as its PLACE.
    virtual void ajouterOngletFeuille(const QString& libelle) = 0;

    // ---- The sheet shown.
    // Reloads the sheet of the active tab, refreshes the command states and the caption, and
    // draws its front page in the layout of its format.
    virtual void afficherFeuilleActive() = 0;
    // Front page of a standard-format sheet; back page of the current sheet.
    virtual void dessinerRecto() = 0;
    virtual void dessinerVerso() = 0;
    // Whether the preview shows the current sheet's front page, where its games' rows are drawn:
    // the score boxes open only there.
    virtual bool rectoAffiche() const = 0;
    // The scoreboard, when it shows, follows the workbook; the sheet shown stays the one that was.
    virtual void rafraichirEcranSecondaire() = 0;
    // Writes the workbook unless its file holds it already; without a file yet, the match block
    // names it first. False when it is abandoned or the write fails.
    virtual bool sauverClasseur() = 0;
    // Shows, hides, enables and disables the commands from the open workbook and the sheet's state.
    virtual void majEtatCommandes() = 0;

    // ---- The windows beside the main window: closed when they show.
    virtual void fermerBandeau() = 0;
    virtual void fermerRecapitulation() = 0;

    // ---- The umpire-plan window, modal; when it returns fichesParties holds player 1, player 2
    // and umpire of every game of the current sheet's format, and the sheet's PAP the type they
    // were built with. Until the program has that window: the plan stored with the sheet, or,
    // when the sheet has none yet, the plan of the first type built in memory.
    virtual void afficherPlanArbitrage();
};
