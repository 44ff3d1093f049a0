#pragma once

#include <QDialog>

class QShowEvent;

// What the two licensee searches share: shown modally over the clubs searched ("club" or "club /
// joint club", also handed over in clubsRecherche), they answer the licence number picked (also
// left in licenceChoisie, for the windows that take it from there).
class ChoixLicence : public QDialog {
    Q_OBJECT

public:
    // The licence number picked, empty when none.
    QString choisirLicence(const QString& clubs);
    // The clubs of the search under way.
    const QString& clubs() const { return m_clubs; }
    // Picks that licence number and closes the window.
    void choisir(const QString& licence);

    // Fills the window for the clubs searched, each time it is shown.
    virtual void FormShow() = 0;

protected:
    explicit ChoixLicence(QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // Nothing picked yet.
    void oublierChoix();

private:
    QString m_clubs;
    QString m_licence;
};
