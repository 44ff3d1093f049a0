#pragma once

#include "exchange/fenetres/recherche/ChoixLicence.h"

class QListWidget;

// The same caption as the surname search: every licensee of the clubs searched, one item "surname
// TAB first name TAB licence number" each; a double click picks one, which is what the window
// answers (and is left in licenceChoisie, for the windows that take it from there).
class TFsaisieVexoDroit : public ChoixLicence {
    Q_OBJECT

public:
    explicit TFsaisieVexoDroit(QWidget* parent = nullptr);

    QListWidget* liste;

    void FormShow() override;
    void listeDblClick();
};
