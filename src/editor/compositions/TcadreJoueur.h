#pragma once

#include "data/TypesFeuille.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

// One player line of a line-up: the title, the search button, the licensee's fields and the erase
// button. The line's number is the first number of the frame's name ("cadreJoueur3" is line 3);
// the frame says what the user asks of it and leaves the answer to its window.
class TcadreJoueur : public QFrame {
    Q_OBJECT

public:
    explicit TcadreJoueur(const QString& nom, QWidget* parent = nullptr);

    QLabel* titre;
    QToolButton* BTNlancerRechercheVexoJA;
    QLineEdit* champNomJ;
    QLineEdit* champPrenomJ;
    QLineEdit* champNumeroLicenceJ;
    QLineEdit* champPointsJ;
    QLineEdit* champMutationJ;
    QLineEdit* champNationaliteJ;
    QLineEdit* champCategJ;
    QLineEdit* champCategAdmJ;
    QLineEdit* validationLicenceJ;
    QLineEdit* typeJ;
    QLineEdit* sexeJ;
    QToolButton* BTNinitialiserJoueur;
    QLineEdit* champIDnational;

    int numero() const;
    // Every field emptied.
    void vider();
    // Which fields the user types in: the licensee's own on white, the base's on grey; the
    // administrative category is typed only where asked (the cup relay).
    void preparer(bool categorieAdministrativeSaisie);
    void afficher(const typeJoueurEquipe& joueur);
    typeJoueurEquipe lire() const;
    // The column titles over the lines, aligned with a frame's fields.
    static QWidget* entetes(QWidget* parent);

Q_SIGNALS:
    // Enter in the licence field.
    void licenceValidee(int numero);
    // A mouse button pressed on the search button.
    void rechercheDemandee(int numero, Qt::MouseButton bouton);
    void effacementDemande(int numero);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    QList<QLineEdit*> champs() const;
};
