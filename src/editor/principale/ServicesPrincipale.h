#pragma once

#include "sheets/ServicesEditeur.h"

#include <QObject>

class TFprincipale;

// The main window's answer to the print and expense windows: its tab strip. A child of the window,
// installed as it is made and taken back with it; the umpire plan stays the stored one.
class ServicesPrincipale : public QObject, public ServicesEditeur {
public:
    explicit ServicesPrincipale(TFprincipale& principale);
    ~ServicesPrincipale() override;

    int nombreOnglets() const override;
    QString libelleOnglet(int index) const override;
    // As a click on the tab: the window's tab change shows that tab's sheet.
    void selectionnerOnglet(int index) override;

private:
    TFprincipale& m_principale;
};
