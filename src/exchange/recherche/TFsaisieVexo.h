#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;

// "Recherche d'un joueur sur fichier Licenciés": the licensees of the clubs of clubsRecherche whose
// surname begins with the text typed; the one picked (or the only one found) goes in licenceChoisie.
class TFsaisieVexo : public QDialog {
    Q_OBJECT

public:
    explicit TFsaisieVexo(QWidget* parent = nullptr);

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
};

// Shows the window modally over parent for the clubs given; the licence number picked, empty when
// none.
QString choisirLicencie(QWidget* parent, const QString& clubs);
