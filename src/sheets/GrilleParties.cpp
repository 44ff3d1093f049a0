#include "sheets/GrilleParties.h"

#include "data/Enregistrements.h"
#include "data/OrdresParties.h"
#include "sheets/ContenuFeuille.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/ModesImpression.h"

namespace {

TColor couleurPartie(int partie) {
    return partieComptee(partie) ? clBlack : clRed;
}

QString lettresCote(const GeometrieRecto& geo, int partie, int cote) {
    return lettresPartieCote(geo.format, partie, cote);
}

QString joueursCote(const GeometrieRecto& geo, int partie, int cote) {
    return joueursPartieCote(geo.code, partie, cote);
}

void dessinerCadreGrille(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double G = geo.G, L = geo.L, P = geo.P, q = geo.q;
    const int g = geo.g;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 4;
    tracerCadre(canvas, G, P, G + L, P + (g + 3) * q);
    for (int k = 1; k <= 4; ++k)
        tracerTrait(canvas, G + 13 * k, P + q, G + 13 * k, P + (g + 2) * q, 1);
    tracerTrait(canvas, G + 65, P, G + 65, P + (g + 2) * q, 1);
    tracerTrait(canvas, G, P + q, G + 65, P + q, 1);
    for (int j = 2; j <= g + 2; ++j)
        tracerTrait(canvas, G, P + j * q, G + L, P + j * q, 1);
    tracerTrait(canvas, G + L - 26, P, G + L - 26, P + (g + 3) * q, 1);
    tracerTrait(canvas, G + L - 13, P + q, G + L - 13, P + (g + 3) * q, 1);
    tracerTrait(canvas, G + L - 26, P + q, G + L, P + q, 1);
}

void dessinerTitresGrille(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double G = geo.G, L = geo.L, P = geo.P, q = geo.q;
    const int g = geo.g;
    ecrireTitresGrille(canvas, geo);
    const LettresTirage lettres = lettresTirage(geo.code);
    choisirPolice(canvas, geo.format.nbJoueurs == 6 ? 5 : 8, true);
    ecrireTexte(canvas, lettres.coteA, taCenter, G + L - 25, P + q, G + L - 14, P + 2 * q);
    ecrireTexte(canvas, lettres.coteX, taCenter, G + L - 12, P + q, G + L - 1, P + 2 * q);
    ecrireContreGrille(canvas, geo);
    ecrireTexte(canvas, QStringLiteral("TOTAL DES POINTS DE CHAQUE EQUIPE"), taRightJustify, G + 66,
                P + (g + 2) * q - 1, G + L - 27, P + (g + 3) * q + 1);
}

void dessinerLignePartie(TApCanvas& canvas, const GeometrieRecto& geo, int n, TexteCotePartie lettres,
                         TexteCotePartie joueurs) {
    const long double G = geo.G, L = geo.L, yT = geo.P + (n + 1) * geo.q, yB = geo.P + (n + 2) * geo.q;
    canvas.Font.Color = clBlack;
    choisirPolice(canvas, 5, false);
    ecrireTexte(canvas, QString::number(n), taRightJustify, G - 5, yT - 1, G - 0.5L, yB + 1);

    canvas.Font.Color = couleurPartie(n);
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, lettres(geo, n, 0), taLeftJustify, G + 66, yT - 1, G + 145, yB + 1);
    const typeScore& score = scoresFeuille[n - 1];
    if (!feuilleVierge) {
        choisirPolice(canvas, 8, score.POINTSX < score.POINTSA);
        ecrireTexte(canvas, joueurs(geo, n, 0), taLeftJustify, G + 80, yT - 1, G + 145, yB + 1);
    }
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, lettres(geo, n, 1), taLeftJustify, G + 165, yT - 1, G + L - 27, yB + 1);
    if (!feuilleVierge) {
        choisirPolice(canvas, 8, score.POINTSA < score.POINTSX);
        ecrireTexte(canvas, joueurs(geo, n, 1), taLeftJustify, G + 180, yT - 1, G + L - 27, yB + 1);
    }
}

void dessinerScoresPartie(TApCanvas& canvas, const GeometrieRecto& geo, int n) {
    const long double G = geo.G, L = geo.L, yT = geo.P + (n + 1) * geo.q, yB = geo.P + (n + 2) * geo.q;
    const typeScore& score = scoresFeuille[n - 1];
    canvas.Font.Color = couleurPartie(n);
    choisirPolice(canvas, 8, true);
    for (int k = 1; k <= 5; ++k) {
        const QString& manche = score.SCORE[k - 1];
        if (manche == QLatin1String("-1")) {
            tracerTrait(canvas, G + 13 * (k - 1), yB, G + 13 * k, yT, 1);
            continue;
        }
        ecrireTexte(canvas, score.PARTIEJOUEE == 2 ? QString() : manche, taCenter, G + 13 * (k - 1) + 1,
                    yT - 1, G + 13 * k - 1, yB + 1);
    }
    if (score.POINTSA == -1 && score.POINTSX == -1) {
        tracerTrait(canvas, G + L - 26, yB, G + L - 13, yT, 1);
        tracerTrait(canvas, G + L - 13, yB, G + L, yT, 1);
    } else if (partieComptee(n)) {
        const bool vide = score.PARTIEJOUEE == 2;
        ecrireTexte(canvas, vide ? QString() : QString::number(score.POINTSA), taCenter, G + L - 25, yT - 1,
                    G + L - 14, yB + 1);
        ecrireTexte(canvas, vide ? QString() : QString::number(score.POINTSX), taCenter, G + L - 12, yT - 1,
                    G + L - 1, yB + 1);
    } else {
        // A game not counted keeps its points off the sheet: its cells are crossed out in red.
        canvas.Pen.Color = clRed;
        tracerTrait(canvas, G + L - 26, yB, G + L - 13, yT, 1);
        tracerTrait(canvas, G + L - 13, yB, G + L - 26, yT, 1);
        tracerTrait(canvas, G + L - 13, yB, G + L, yT, 1);
        tracerTrait(canvas, G + L, yB, G + L - 13, yT, 1);
        canvas.Pen.Color = clBlack;
    }
}

void dessinerTotaux(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double G = geo.G, L = geo.L, haut = geo.P + (geo.g + 2) * geo.q - 1,
                      bas = geo.P + (geo.g + 3) * geo.q + 1;
    canvas.Font.Color = clBlack;
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, deuxChiffres(equipesFeuille[0].TOTALPOINTS), taCenter, G + L - 25, haut, G + L - 14,
                bas);
    ecrireTexte(canvas, deuxChiffres(equipesFeuille[1].TOTALPOINTS), taCenter, G + L - 12, haut, G + L - 1,
                bas);
}

} // namespace

LettresTirage lettresTirage(int code) {
    switch (code) {
    case 205:
    case 405:
        return {QStringLiteral("AB"), QStringLiteral("XY")};
    case 304:
    case 305:
    case 306:
    case 307:
    case 309:
    case 3010:
        return {QStringLiteral("ABC"), QStringLiteral("XYZ")};
    case 409:
    case 4010:
    case 4011:
    case 4014:
    case 4015:
    case 4017:
    case 4018:
        return {QStringLiteral("ABCD"), QStringLiteral("WXYZ")};
    case 6020:
    case 6021:
        return {QStringLiteral("ABCDEF"), QStringLiteral("XYZRST")};
    default:
        return {};
    }
}

void ecrireTitresGrille(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double G = geo.G, L = geo.L, P = geo.P, q = geo.q;
    canvas.Font.Color = clBlack;
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("SCORES"), taCenter, G, P - 1, G + 65, P + q + 1);
    for (int k = 1; k <= 5; ++k)
        ecrireTexte(canvas, QString::number(k), taCenter, G + 13 * (k - 1) + 1, P + q - 1, G + 13 * k - 1,
                    P + 2 * q + 1);
    choisirPolice(canvas, 10, true);
    ecrireTexte(canvas, QStringLiteral("ORDRE DES PARTIES"), taCenter, G + 66, P - 1, G + L - 27,
                P + 2 * q + 1);
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("POINTS"), taCenter, G + L - 25, P - 1, G + L - 1, P + q + 1);
}

void ecrireContreGrille(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double G = geo.G, L = geo.L, P = geo.P, q = geo.q;
    choisirPolice(canvas, 8, false);
    for (int n = 1; n <= geo.g; ++n) {
        const long double yT = P + (n + 1) * q, yB = P + (n + 2) * q;
        ecrireTexte(canvas, n == 1 ? QStringLiteral("contre") : QStringLiteral("\""), taCenter, G + 66,
                    yT - 1, G + L - 27, yB + 1);
    }
}

void dessinerGrilleParties(TApCanvas& canvas, const GeometrieRecto& geo) {
    dessinerCadreGrille(canvas, geo);
    dessinerTitresGrille(canvas, geo);
    dessinerPartiesGrille(canvas, geo, lettresCote, joueursCote);
}

void dessinerPartiesGrille(TApCanvas& canvas, const GeometrieRecto& geo, TexteCotePartie lettres,
                           TexteCotePartie joueurs) {
    for (int n = 1; n <= geo.g; ++n)
        dessinerLignePartie(canvas, geo, n, lettres, joueurs);
    if (!feuilleVierge && !feuilleSansScores) {
        for (int n = 1; n <= geo.g; ++n)
            dessinerScoresPartie(canvas, geo, n);
        dessinerTotaux(canvas, geo);
    }
    // What follows the grid is black whatever the last game's colour was.
    canvas.Font.Color = clBlack;
    canvas.Pen.Color = clBlack;
}
