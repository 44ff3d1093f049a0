#pragma once

#include <QString>

class TApCanvas;

// One club's share of the referee's expense claim, as the expense window shows it.
struct PartFrais {
    QString vacation, pourcentVacation;       // the fee's share and its percentage
    QString deplacement, pourcentDeplacement; // the travel's share and its percentage
    QString somme;                            // what the club pays
};

// The values of one line of the expense window that its claim page prints, as shown there.
struct ValeursFrais {
    QString tarifKm;
    QString nombreKm;
    QString vacation;
    QString fraisKm;
    QString total;
    PartFrais recevant, visiteur;
};

// The claim page on an A4 portrait canvas: the receiving club's copy above, the visiting club's
// below. The match, the referee and the clubs' names come from the current sheet.
void dessinerFeuilleDeFrais(TApCanvas& canvas, const ValeursFrais& valeurs);
