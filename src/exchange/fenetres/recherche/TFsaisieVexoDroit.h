#pragma once

#include <QDialog>

class QListWidget;
class QShowEvent;

// The same caption as the surname search: every licensee of the clubs searched, one item "surname
// TAB first name TAB licence number" each; a double click picks one, which is what the window
// answers (and is left in licenceChoisie, for the windows that take it from there).
class TFsaisieVexoDroit : public QDialog {
    Q_OBJECT

public:
    explicit TFsaisieVexoDroit(QWidget* parent = nullptr);

    // Shows the window modally over the clubs given ("club" or "club / joint club", also handed
    // over in clubsRecherche); the licence number picked, empty when none.
    QString choisirLicence(const QString& clubs);
    // The clubs listed.
    const QString& clubs() const { return m_clubs; }
    // Picks that licence number and closes the window.
    void choisir(const QString& licence);

    QListWidget* liste;

    void FormShow();
    void listeDblClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_clubs;
    QString m_licence;
};
