#pragma once

#include "exchange/fenetres/recherche/ChoixLicence.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Recherche d'un joueur sur fichier Licenciés": the licensees of the clubs searched whose surname
// begins with the text typed; the one picked, or the only one found, is what the window answers (and
// is left in licenceChoisie, for the windows that take it from there).
class TFsaisieVexo : public ChoixLicence {
    Q_OBJECT

public:
    explicit TFsaisieVexo(QWidget* parent = nullptr);

    QLineEdit* champNomVexo;
    QTableWidget* grille; // surname, first name, licence number
    QPushButton* BTNabandon;

    void FormShow() override;
    // Enter in the search field.
    void rechercher();
    void grilleDblClick();

private:
    void viderGrille();
    void trierGrille();
};
