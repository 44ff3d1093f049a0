#pragma once

#include "exchange/fenetres/recherche/ChoixLicence.h"

#include <QList>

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

    // From an item's left edge: where each of the three columns starts, then where the last ends.
    const QList<int>& bordsColonnes() const { return m_bords; }

private:
    // Each column from its tab stop, or wider to show its longest text whole; the window as wide
    // as its columns, within the screen.
    void ajusterColonnes();

    QList<int> m_bords;
};
