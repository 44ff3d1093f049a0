#include "editor/principale/ServicesPrincipale.h"

#include "editor/controles/TSheetTabSet.h"
#include "editor/principale/TFprincipale.h"

ServicesPrincipale::ServicesPrincipale(TFprincipale& principale)
    : QObject(&principale), m_principale(principale) {
    installerServicesEditeur(this);
}

ServicesPrincipale::~ServicesPrincipale() {
    // Another window may have put its own in the meantime: only ours is taken back.
    if (&servicesEditeur() == this)
        installerServicesEditeur(nullptr);
}

int ServicesPrincipale::nombreOnglets() const {
    return m_principale.classeur->SheetTabs()->Count();
}

QString ServicesPrincipale::libelleOnglet(int index) const {
    if (index < 0 || index >= nombreOnglets())
        return QString();
    return m_principale.classeur->SheetTabs()->Items(index)->Caption();
}

void ServicesPrincipale::selectionnerOnglet(int index) {
    m_principale.classeur->SetTabIndex(index);
}
