#include "platform/AjustementTexte.h"

#include <algorithm>
#include <cmath>

QString couperAvecPoints(const QString& ligne, double largeur,
                         const std::function<double(const QString&)>& largeurTexte) {
    const QString points = QStringLiteral("...");
    const auto debut = [&](qsizetype n) {
        QString s = ligne.left(n);
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return s + points;
    };
    qsizetype bas = 0, haut = ligne.size();
    while (bas < haut) {
        const qsizetype milieu = (bas + haut + 1) / 2;
        if (largeurTexte(debut(milieu)) <= largeur)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    return debut(bas);
}

int lignesEntieres(double hauteurCadre, double hauteurLigne) {
    if (hauteurLigne <= 0)
        return 1;
    // A hair of tolerance: a box exactly n lines tall, measured in rounded units, holds n lines.
    return std::max(1, int(std::floor(hauteurCadre / hauteurLigne + 1e-6)));
}

TexteAjuste ajusterAUneLigne(const QString& texte, int taille, int tailleMinimale, double largeur,
                             const LargeurTexte& largeurTexte) {
    if (const double mesuree = largeurTexte(texte, taille); mesuree <= largeur)
        return {texte, taille, mesuree};
    while (taille > tailleMinimale) {
        --taille;
        if (const double mesuree = largeurTexte(texte, taille); mesuree <= largeur)
            return {texte, taille, mesuree};
    }
    const auto aCetteTaille = [&](const QString& t) { return largeurTexte(t, taille); };
    return {couperAvecPoints(texte, largeur, aCetteTaille), taille};
}
