#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;

// "Recherche d'un joueur sur fichier Licenciés": the licensees of the clubs searched whose surname
// begins with the text typed; the one picked, or the only one found, is what the window answers (and
// is left in licenceChoisie, for the windows that take it from there).
class TFsaisieVexo : public QDialog {
    Q_OBJECT

public:
    explicit TFsaisieVexo(QWidget* parent = nullptr);

    // Shows the window modally over the clubs given ("club" or "club / joint club", also handed
    // over in clubsRecherche); the licence number picked, empty when none.
    QString choisirLicence(const QString& clubs);
    // The clubs of the search under way.
    const QString& clubs() const { return m_clubs; }
    // Picks that licence number and closes the window.
    void choisir(const QString& licence);

    QLineEdit* champNomVexo;
    QTableWidget* grille; // surname, first name, licence number
    QPushButton* BTNabandon;

    void FormShow();
    // Enter in the search field.
    void rechercher();
    void grilleDblClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void viderGrille();
    void trierGrille();

    QString m_clubs;
    QString m_licence;
};
