#pragma once

#include <QDialog>

class QListWidget;
class QShowEvent;

// The same caption as the surname search: every licensee of the clubs of clubsRecherche, one item
// "surname TAB first name TAB licence number" each; a double click picks one into licenceChoisie.
class TFsaisieVexoDroit : public QDialog {
    Q_OBJECT

public:
    explicit TFsaisieVexoDroit(QWidget* parent = nullptr);

    QListWidget* liste;

    void FormShow();
    void listeDblClick();

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the window modally over parent for the clubs given; the licence number picked, empty when
// none.
QString choisirLicencieDansListe(QWidget* parent, const QString& clubs);

// A licensee of one club picked for a window of its own (a referee, an umpire): in the club's whole
// list, or by name. The clubs the line-ups search (clubsRecherche) are kept as they were. The
// licence number picked, empty when none.
QString choisirLicencieDuClub(QWidget* parent, const QString& club, bool dansListe);
