#pragma once

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/Tdata.h"

// Small sheets written straight into the workbook tables for the data tests.

const QList<int> tousLesFormats = {205,  304,  305,  306,  307,  309,  405,  409,  3010, 3011,
                                   4010, 4011, 4014, 4015, 4017, 4018, 6020, 6021, 6500, 7000};

// The position letters of a side's line-up in the format.
inline QStringList lettresCote(int cote, int code) {
    QStringList lettres;
    for (int p = 1; p <= formatFeuille(code).nbJoueurs; ++p)
        lettres << lettreJoueur(cote, p, code);
    return lettres;
}

inline typeJoueurEquipe joueurDeTest(const QString& nom, const QString& prenom,
                                     const QString& points = "1000 / 12") {
    typeJoueurEquipe j;
    j.NUMEROLICENCEJOUEUR = "L" + nom;
    j.NOMJOUEUR = nom;
    j.PRENOMJOUEUR = prenom;
    j.POINTSCLASSEMENTSJOUEUR = points;
    j.CATEGORIEADMINISTRATIVE = "S";
    j.SEXE = "M";
    return j;
}

// A sheet of the format with both teams and a full line-up; each player's name is "j" and his
// position letter (jB, jRpt, jD1A), his first name "prenom". Answers the sheet's identifier and
// leaves it loaded as the current sheet.
inline int creerFeuilleDeTest(int code, const QString& recevant = "A") {
    reinitialiserFeuilleCourante();
    const int id = dernierIdFeuille() + 1;
    feuilleCourante.IDFEUILLE = id;
    feuilleCourante.GENREFEUILLE = code;
    feuilleCourante.ONGLET = QString("Feuille %1").arg(id);
    feuilleCourante.LETTRECLUBRECEVANT = recevant;
    enregistrerFeuille(id);
    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe equipe;
        equipe.LETTRE = cote == 0 ? "A" : "X";
        equipe.NUMEROCLUB = cote == 0 ? "01750001" : "01750002";
        equipe.NOMCLUB = cote == 0 ? "Club A" : "Club X";
        equipe.NUMEROEQUIPE = 1 + cote;
        ecrireEquipe(equipe, id * 100 + cote);
        for (int p = 1; p <= formatFeuille(code).nbJoueurs; ++p)
            ecrireJoueurEquipe(joueurDeTest("j" + lettreJoueur(cote, p, code), "prenom"),
                               id * 100 + cote * 10 + p - 1);
    }
    chargerFeuille(id);
    return id;
}

// Game n of sheet F won by side A 11-5 in three sets, one game point to A.
inline void jouerPartie(int idFeuille, int partie) {
    typeScore s;
    s.SCORE = {"05", "05", "05", "-1", "-1"};
    s.POINTSA = 1;
    s.POINTSX = 0;
    s.PARTIEJOUEE = 1;
    ecrireScore(s, idFeuille * 100 + partie - 1);
}

// Relay n of the cup sheet with each side's points; the cumulative scores follow the one before.
inline void saisirRelais(int idFeuille, int relais, int pointsA, int pointsX) {
    const typeScore precedent = relais > 1 ? lireScore(idFeuille * 100 + relais - 2) : typeScore{};
    typeScore s;
    s.SCORE = {QString::asprintf("%.2d", pointsA), QString::asprintf("%.2d", pointsX),
               pointsA > pointsX ? "1" : "0", pointsX > pointsA ? "1" : "0", "-1"};
    s.POINTSA = qMax(0, precedent.POINTSA) + pointsA;
    s.POINTSX = qMax(0, precedent.POINTSX) + pointsX;
    s.PARTIEJOUEE = 1;
    ecrireScore(s, idFeuille * 100 + relais - 1);
}
