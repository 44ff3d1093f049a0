#pragma once

#include "data/BasesClubs.h"

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;

// One club base as a row of the base windows: tick box, club name, club number, update date,
// number of licensees, and hidden, the base file's path and the origin letter ("D" or "C").
class TFcadreBaseLicencies : public QFrame {
    Q_OBJECT

public:
    TFcadreBaseLicencies(const typeBase& base, bool avecCoche, QWidget* parent);

    QCheckBox* cac;
    QLineEdit* nomClub;
    QLineEdit* numeroClub;
    QLineEdit* dateMAJ;
    QLineEdit* nbLicencies;
    QLabel* nomFichier;
    QLabel* emplacement;

    bool coche() const;
    // The width of a row, the same for every row: the windows are sized to show it whole.
    static int largeur();
};

// A read-only field of a row, at x on the row's line, showing its text from the start.
QLineEdit* champLigne(QWidget* ligne, const char* nom, const QString& texte, int x, int largeur);

// The rows of a panel, stacked 30 pixels apart from its top at the left offset given; the panel
// grows to hold them.
void placerLigne(QWidget* panneau, QWidget* ligne, int index, int gauche);
