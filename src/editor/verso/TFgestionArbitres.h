#pragma once

#include "data/TypesFeuille.h"

#include <QDialog>
#include <QList>

class FenetresEditeur;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

// "Gestion des arbitres non joueurs": the current sheet's own umpires, the three of the back page
// (licence required) and the others. The records are written in memory; the umpire-plan window
// writes the workbook file.
class TFgestionArbitres : public QDialog {
    Q_OBJECT

public:
    // The licence-base manager is reached through the editor's windows.
    explicit TFgestionArbitres(FenetresEditeur& fenetres, QWidget* parent = nullptr);

    QLineEdit* Enom;
    QLineEdit* Eprenom;
    QLineEdit* Elicence;
    QLineEdit* champNumeroClub;
    QLineEdit* champNomClub;
    QPushButton* BTNclub;
    QPushButton* BTNvexo;
    QRadioButton* RBverso; // "arbitre du verso"
    QRadioButton* RBautre; // "autre arbitre"
    QTableWidget* grilleARBverso;
    QTableWidget* grilleARBautres;
    QToolButton* BTNbases;
    QToolButton* BTNfermer;

    void FormShow();
    // 0 "arbitre du verso", 1 "autre arbitre": adds the umpire typed.
    void RGarbitreVersoClick(int choix);
    void ElicenceKeyDown();
    void BTNvexoMouseDown(Qt::MouseButton bouton);
    void BTNclubClick();
    void BTNbasesClick();
    // A click on the mark of a row of either grid (row 0 is the titles).
    void grilleARBversoMouseDown(int ligne, int colonne);
    void grilleARBautresMouseDown(int ligne, int colonne);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void viderChamps();
    void remplirGrilles();
    void supprimerLigne(const QList<typeArbitre>& lignes, int ligne, int colonne);

    FenetresEditeur& m_fenetres;
    QButtonGroup* m_choix;
    QList<typeArbitre> m_verso;
    QList<typeArbitre> m_autres;
};
