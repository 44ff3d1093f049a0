#pragma once

#include <QString>

// What the print window and the expense window ask of the main window: its umpire-plan window and
// its tab strip. The main window installs its own at start-up; until then the umpire plan is the
// sheet's stored one and there is no tab.
class ServicesEditeur {
public:
    virtual ~ServicesEditeur() = default;
    // Shows the umpire-plan window modally; when it returns fichesParties holds player 1, player 2
    // and umpire of every game of the current sheet's format, and the sheet's PAP the type they
    // were built with. Without that window: the plan stored with the sheet, or, when the sheet has
    // none yet, the plan of the first type built in memory.
    virtual void afficherPlanArbitrage();
    // The workbook's tabs, in tab order from 0.
    virtual int nombreOnglets() const { return 0; }
    virtual QString libelleOnglet(int index) const;
    // Selects a tab: afterwards the current-sheet records hold that tab's sheet.
    virtual void selectionnerOnglet(int index);
};

ServicesEditeur& servicesEditeur();
// Installs the main window's services (tests install theirs); nullptr puts the defaults back.
// Answers the previous one.
ServicesEditeur* installerServicesEditeur(ServicesEditeur* services);
