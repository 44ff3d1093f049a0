#include "sheets/FeuilleCommun.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/AjustementTexte.h"
#include "platform/Windows1252.h"
#include "preview/ApFuncs.h"
#include "sheets/ContenuFeuille.h"
#include "sheets/ConvDisplay.h"
#include "sheets/GeometrieRecto.h"
#include "sheets/MarquesFeuille.h"
#include "sheets/ModesImpression.h"
#include "sheets/TFimages.h"

#include <QImage>

#include <optional>

const QString nomFederation = QStringLiteral("ZOLK");
const QString adresseSiteFederation = QStringLiteral("www.zolk.fr");
const QString ligneAdresseEditeur =
    QStringLiteral("VOREN - feuilles de rencontre par équipes - 12 rue des Tilleuls - 49000 Angers");

namespace {

const QString espace3 = QStringLiteral("   ");

void dessinerBlocArbitre(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double G = geo.G, W = geo.W, E = geo.E, p = geo.p;
    tracerCadrePlein(canvas, G, E, G + W, E + 4 * p, 1);
    for (int i = 1; i <= 3; ++i)
        tracerTrait(canvas, G, E + i * p, G + W, E + i * p, 1);
    tracerTrait(canvas, G + 78, E + 3 * p, G + 78, E + 4 * p, 1);
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("Nom, Prénom, Adresse du Juge-Arbitre :"), taCenter, G, E - 1, G + W,
                E + p + 1);
    ecrireTexte(canvas, QStringLiteral("N° Licence du JA :"), taLeftJustify, G + 79, E + 3 * p - 1, G + W,
                E + 4 * p + 1);
    if (feuilleVierge)
        return;
    ecrireTexte(canvas,
                Windows1252::majuscules(feuilleCourante.NOMJA) + espace3 +
                    nomPropre(feuilleCourante.PRENOMJA),
                taLeftJustify, G + 1, E + p - 1, G + W, E + 2 * p + 1);
    ecrireTexte(canvas, feuilleCourante.VILLEJA, taLeftJustify, G + 1, E + 2 * p - 1, G + W, E + 3 * p + 1);
    ecrireTexte(canvas, feuilleCourante.CODEPOSTALJA, taLeftJustify, G + 1, E + 3 * p - 1, G + 77,
                E + 4 * p + 1);
    ecrireTexte(canvas, feuilleCourante.NUMEROLICENCEJA, taCenter, G + 105, E + 3 * p - 1, G + W - 1,
                E + 4 * p + 1);
}

void dessinerCadreEquipe(TApCanvas& canvas, const GeometrieRecto& geo, long double X0, bool avecCartons) {
    const long double W = geo.W, Q = geo.Q, p = geo.p, bas = Q + (geo.n + 2) * p;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 4;
    canvas.Rectangle(X0, Q, X0 + W, bas);
    for (int i = 1; i <= geo.n + 1; ++i)
        tracerTrait(canvas, X0, Q + i * p, X0 + W, Q + i * p, 1);
    tracerTrait(canvas, X0 + (avecCartons ? 34 : 39), Q, X0 + (avecCartons ? 34 : 39), bas, 1);
    tracerTrait(canvas, X0 + W - 13, Q + p, X0 + W - 13, bas, 1);
    tracerTrait(canvas, X0 + W - 26, Q + p, X0 + W - 26, bas, 1);
    if (avecCartons)
        tracerTrait(canvas, X0 + W - 44, Q + p, X0 + W - 44, bas, 1);
}

void dessinerClubEquipe(TApCanvas& canvas, const GeometrieRecto& geo, long double X0, int cote,
                        bool avecCartons, int tailleEntente) {
    const long double W = geo.W, haut = geo.Q - 1, bas = geo.Q + geo.p + 1;
    choisirPolice(canvas, 8, true);
    if (feuilleVierge) {
        ecrireTexte(canvas, QStringLiteral("N°"), taLeftJustify, X0 + 1, haut, X0 + 38, bas);
        ecrireTexte(canvas, QStringLiteral("Association"), taLeftJustify, X0 + 40, haut, X0 + W - 1, bas);
        return;
    }
    const QString numeros = libelleNumerosClub(cote);
    choisirPolice(canvas, numeros.contains(QLatin1Char('/')) ? tailleEntente : 8, true);
    ecrireTexte(canvas, numeros, taLeftJustify, X0 + 1, haut, X0 + (avecCartons ? 33.5L : 38.0L), bas);
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, libelleEquipe(cote, 0), taLeftJustify, X0 + (avecCartons ? 34 : 40), haut, X0 + W - 1,
                bas);
}

void dessinerTitresEquipe(TApCanvas& canvas, const GeometrieRecto& geo, long double gauche,
                          bool avecCartons) {
    const long double X0 = gauche, W = geo.W, haut = geo.Q + geo.p - 1, bas = geo.Q + 2 * geo.p + 1;
    choisirPolice(canvas, 8, true);
    if (avecCartons) {
        ecrireTexte(canvas, QStringLiteral("N° Licence"), taCenter, X0, haut, X0 + 34, bas);
        ecrireTexte(canvas, QStringLiteral("NOM - PRENOM"), taLeftJustify, X0 + 34, haut, X0 + W - 44, bas);
        ecrireTexte(canvas, QStringLiteral("Points"), taCenter, X0 + W - 44, haut, X0 + W - 26, bas);
        ecrireTexte(canvas, QStringLiteral("Cartons"), taCenter, X0 + W - 13, haut, X0 + W, bas);
        choisirPolice(canvas, 5, false);
        ecrireTexte(canvas, QStringLiteral("Muté\rEtranger"), taCenter, X0 + W - 25, haut, X0 + W - 14, bas);
    } else {
        ecrireTexte(canvas, QStringLiteral("N° Licence"), taCenter, X0, haut, X0 + 39, bas);
        ecrireTexte(canvas, QStringLiteral("NOM - PRENOM"), taLeftJustify, X0 + 39, haut, X0 + W - 26, bas);
        ecrireTexte(canvas, QStringLiteral("Points"), taCenter, X0 + W - 26, haut, X0 + W - 13, bas);
        choisirPolice(canvas, 5, false);
        ecrireTexte(canvas, QStringLiteral("Muté\rEtranger"), taCenter, X0 + W - 12, haut, X0 + W - 1, bas);
    }
}

void dessinerJoueur(TApCanvas& canvas, const GeometrieRecto& geo, long double gauche, int cote, int position,
                    bool avecCartons) {
    const long double X0 = gauche, W = geo.W;
    const long double haut = geo.Q + (position + 1) * geo.p - 1, bas = geo.Q + (position + 2) * geo.p + 1;
    const QString lettre = lettreJoueur(cote, position, geo.code);
    choisirPolice(canvas, 8, true);
    if (feuilleVierge) {
        ecrireTexte(canvas, lettre, taLeftJustify, X0 + 40, haut, X0 + W - 27, bas);
        return;
    }
    const typeJoueurEquipe& joueur = joueursFeuille[cote * 6 + position - 1];
    if (avecCartons) {
        ecrireTexte(canvas, joueur.NUMEROLICENCEJOUEUR, taLeftJustify, X0 + 1, haut, X0 + 34, bas);
        ecrireDansCadre(canvas, texteLigneJoueur(joueur, lettre), taLeftJustify, X0 + 34, haut, X0 + W - 45,
                        bas, apMiddle, apMillimeters);
        choisirPolice(canvas, 6, true);
        if (cote == 0)
            ecrireTexte(canvas, joueur.POINTSCLASSEMENTSJOUEUR, taCenter, X0 + W - 44, haut, X0 + W - 26,
                        bas);
        else
            ecrireDansCadre(canvas, joueur.POINTSCLASSEMENTSJOUEUR, taCenter, X0 + W - 46, haut, X0 + W - 25,
                            bas, apMiddle, apMillimeters);
        choisirPolice(canvas, 8, true);
        ecrireTexte(canvas, texteCartonJoueur(feuilleCourante.IDFEUILLE, cote, position - 1), taCenter,
                    X0 + W - 12, haut, X0 + W - 1, bas);
        ecrireTexte(canvas, marqueJoueur(joueur, cote), taCenter, X0 + W - 25, haut, X0 + W - 14, bas);
    } else {
        ecrireTexte(canvas, joueur.NUMEROLICENCEJOUEUR, taLeftJustify, X0 + 1, haut, X0 + 39, bas);
        ecrireDansCadre(canvas, texteLigneJoueur(joueur, lettre), taLeftJustify, X0 + 40, haut, X0 + W - 40,
                        bas, apMiddle, apMillimeters);
        choisirPolice(canvas, 5, true);
        ecrireTexte(canvas, joueur.POINTSCLASSEMENTSJOUEUR, taCenter, X0 + W - 27, haut, X0 + W - 12, bas);
        choisirPolice(canvas, 8, true);
        ecrireTexte(canvas, marqueJoueur(joueur, cote), taCenter, X0 + W - 12, haut, X0 + W - 1, bas);
    }
}

void dessinerCasesIncidents(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double G = geo.G, S = geo.S;
    tracerCadrePlein(canvas, G, S, G + 13, S + 16, 1);
    for (int i = 1; i <= 3; ++i)
        tracerTrait(canvas, G, S + 4 * i, G + 13, S + 4 * i, 1);
    choisirPolice(canvas, 8, false);
    for (int k = 0; k < 4; ++k)
        ecrireTexte(canvas, QString::fromUtf8(libellesIncidents[k]), taLeftJustify, G + 14, S + 4 * k - 1,
                    G + 38, S + 4 * k + 5);
    if (feuilleVierge)
        return;
    const std::array<bool, 4> coches = incidentsFeuille(feuilleCourante.IDFEUILLE);
    for (int k = 0; k < 4; ++k) {
        if (coches[k])
            ecrireTexte(canvas, QStringLiteral("X"), taCenter, G, S + 4 * k - 1, G + 13, S + 4 * k + 5);
    }
}

void dessinerCadreResultat(TApCanvas& canvas, const GeometrieRecto& geo, bool troisColonnes) {
    const long double R = geo.R, S = geo.S;
    tracerCadrePlein(canvas, 48, S, R + 48, S + 16, 3);
    tracerTrait(canvas, 88, S, 88, S + 16, 3);
    tracerTrait(canvas, 128, S, 128, S + 16, 3);
    if (feuilleVierge || !troisColonnes) {
        tracerTrait(canvas, R + 35, S, R + 35, S + 16, 3);
    } else {
        for (const int x : {18, 28, 38})
            tracerTrait(canvas, R + x, S, R + x, S + 16, 3);
    }
    tracerTrait(canvas, 128, S + 8, R + 48, S + 8, 3);
}

void dessinerCapitaines(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double G = geo.G, R = geo.R, L = geo.L, S = geo.S;
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("Capitaine équipe A"), taLeftJustify, G + 40, S - 1, G + 78, S + 5);
    ecrireTexte(canvas, QStringLiteral("Capitaine équipe X"), taLeftJustify, G + 80, S - 1, G + 118, S + 5);
    choisirPolice(canvas, 8, false);
    ecrireTexte(canvas, QStringLiteral("Signature"), taLeftJustify, G + 40, S + 11, G + 78, S + 17);
    ecrireTexte(canvas, QStringLiteral("Signature"), taLeftJustify, G + 80, S + 11, G + 118, S + 17);
    choisirPolice(canvas, 7, true);
    ecrireTexte(canvas, QStringLiteral("Signature du Juge Arbitre"), taLeftJustify, G + R + 40, S - 1,
                G + L - 14, S + 5);
    if (feuilleVierge) {
        ecrireTexte(canvas, QStringLiteral("Association"), taLeftJustify, 128, S - 1, R + 18, S + 9, apTop);
        ecrireTexte(canvas, QStringLiteral("Association"), taLeftJustify, 128, S + 7, R + 18, S + 17, apTop);
        return;
    }
    choisirPolice(canvas, 8, false);
    for (int cote = 0; cote < 2; ++cote) {
        const typeEquipe& equipe = equipesFeuille[cote];
        const long double x = G + 40 + 40 * cote;
        ecrireDansCadre(canvas, nomSignataire(equipe.NOMCAPITAINE, equipe.PRENOMCAPITAINE), taLeftJustify, x,
                        S + 3, x + 38, S + 9, apMiddle, apMillimeters);
    }
    ecrireTexte(canvas, equipesFeuille[0].NUMEROLICENCECAPITAINE, taLeftJustify, G + 40, S + 7, G + 77,
                S + 13);
    ecrireTexte(canvas, equipesFeuille[1].NUMEROLICENCECAPITAINE, taLeftJustify, G + 80, S + 7, G + 118,
                S + 13);
}

void dessinerResultatsCote(TApCanvas& canvas, const GeometrieRecto& geo, bool troisColonnes, int cote,
                           long double haut, long double bas) {
    const long double R = geo.R;
    const typeEquipe& equipe = equipesFeuille[cote];
    choisirPolice(canvas, 8, true);
    if (!troisColonnes) {
        ecrireTexte(canvas, QString::number(equipe.TOTALPOINTS), taCenter, R + 38, haut, R + 48, bas);
        return;
    }
    ecrireTexte(canvas, deuxChiffres(equipe.TOTALPOINTS), taCenter, R + 18, haut, R + 28, bas);
    choisirPolice(canvas, 6, false);
    ecrireTexte(canvas, QString::number(equipe.SETS), taCenter, R + 28, haut, R + 38, bas);
    ecrireTexte(canvas, QString::number(equipe.DETAILPOINTS), taCenter, R + 38, haut, R + 48, bas);
}

// The receiving club takes the upper row of the result box.
void dessinerClubsResultats(TApCanvas& canvas, const GeometrieRecto& geo, bool troisColonnes) {
    if (feuilleVierge)
        return;
    const long double R = geo.R, S = geo.S;
    const int recevant = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A") ? 0 : 1;
    const int cotes[] = {recevant, 1 - recevant};
    const long double hauts[] = {S - 1, S + 7}, bas[] = {S + 9, S + 17};
    choisirPolice(canvas, 8, true);
    canvas.WordBreak = false;
    for (int rang = 0; rang < 2; ++rang)
        ecrireTexte(canvas, libelleEquipe(cotes[rang], 1), taLeftJustify, 128, hauts[rang], R + 18,
                    bas[rang]);
    canvas.WordBreak = true;
    if (feuilleSansScores)
        return;
    for (int rang = 0; rang < 2; ++rang)
        dessinerResultatsCote(canvas, geo, troisColonnes, cotes[rang], hauts[rang], bas[rang]);
}

// "N° 3" in 8 pt for a number, the text itself in 6 pt otherwise.
void ecrireNumero(TApCanvas& canvas, bool numero, const QString& texte, long double gauche, long double haut,
                  long double droite, long double bas) {
    choisirPolice(canvas, numero ? 8 : 6, true);
    ecrireTexte(canvas, numero ? QStringLiteral("N° ") + texte : texte, taCenter, gauche, haut, droite, bas);
}

void dessinerJourneePhase(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double x = geo.G + geo.L, S = geo.S;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 3;
    const QString& journee = feuilleCourante.NUMEROJOURNEE;
    if (!geo.avecCartons()) {
        tracerCadre(canvas, x - 13, S, x, S + 16);
        choisirPolice(canvas, 6, true);
        ecrireTexte(canvas, QStringLiteral("Journée"), taCenter, x - 12, S - 1, x - 1, S + 5);
        if (feuilleVierge)
            return;
        const int numero = extraireNombre(journee, 1, -1);
        ecrireNumero(canvas, numero != -1, numero != -1 ? QString::number(numero) : journee, x - 12, S + 3,
                     x - 1, S + 17);
        return;
    }
    tracerCadre(canvas, x - 26, S, x, S + 16);
    tracerTrait(canvas, x - 13, S, x - 13, S + 16, 3);
    choisirPolice(canvas, 6, true);
    ecrireTexte(canvas, QStringLiteral("Journée"), taCenter, x - 25, S - 1, x - 14, S + 5);
    ecrireTexte(canvas, QStringLiteral("Phase"), taCenter, x - 12, S - 1, x - 1, S + 5);
    if (feuilleVierge)
        return;
    ecrireNumero(canvas, estNumerique(journee), journee, x - 25, S + 3, x - 14, S + 17);
    ecrireNumero(canvas, estNumerique(feuilleCourante.PHASE), feuilleCourante.PHASE, x - 12, S + 3, x - 1,
                 S + 17);
}

// A text meant for one line that is wider than its box: fitted by the sheets' rule
// (AjustementTexte.h), so that it never runs over the box's rules nor breaks onto the next row.
TexteAjuste ajusterSurUneLigne(TApCanvas& canvas, const QString& texte, long double largeur) {
    const int taille = canvas.Font.Size;
    const auto largeurA = [&canvas](const QString& t, int essai) {
        canvas.Font.Size = essai;
        return double(canvas.TextLineWidth(t, apMillimeters));
    };
    const TexteAjuste ajuste = ajusterAUneLigne(texte, taille, taillePlusPetite, double(largeur), largeurA);
    canvas.Font.Size = taille;
    return ajuste;
}

// What a box shows: its text in one text box at the size given, or, when a line had to be fitted on
// its own, each line in its own box at its own size.
struct TexteDuCadre {
    QList<TexteAjuste> lignes;
    bool parLigne = false;
};

// A text that breaks into lines keeps those its box holds whole: the next ones would run over the
// box's rules, half cut. A line still wider than the box (a word longer than a line) is fitted on
// its own as a text meant for one line; the others keep the canvas's size.
std::optional<TexteDuCadre> garderLignesEntieres(TApCanvas& canvas, const QString& texte, long double largeur,
                                                 long double hauteur, long double hauteurLigne) {
    QStringList lignes = canvas.TextBoxLines(texte, largeur, apMillimeters);
    const long double padding = canvas.TextBoxPadding.GetAs(apMillimeters);
    const int tiennent = lignesEntieres(double(hauteur - 2 * padding), double(hauteurLigne));
    const bool coupe = lignes.size() > tiennent;
    if (coupe)
        lignes.resize(tiennent);
    const long double place = canvas.TextBoxLineSpace(largeur, apMillimeters);
    TexteDuCadre resultat;
    for (QString& ligne : lignes) {
        while (!ligne.isEmpty() && ligne.back() <= QLatin1Char(' '))
            ligne.chop(1);
        TexteAjuste ajustee{ligne, canvas.Font.Size};
        if (canvas.TextLineWidth(ligne, apMillimeters) > place) {
            ajustee = ajusterSurUneLigne(canvas, ligne, place);
            resultat.parLigne = true;
        }
        resultat.lignes.append(ajustee);
    }
    if (!coupe && !resultat.parLigne)
        return std::nullopt;
    if (!resultat.parLigne)
        resultat.lignes = {{lignes.join(QLatin1Char('\r')), canvas.Font.Size}};
    return resultat;
}

// The text a box shows, or nothing when it is drawn as it is. A text is meant for one line when the
// caller says so, when the canvas breaks no words, or when it has no line break of its own and its
// box holds a single line whole; it is then fitted to the box's width. Any other keeps the lines its
// box holds whole.
std::optional<TexteDuCadre> ajusterAuCadre(TApCanvas& canvas, const QString& texte, long double gauche,
                                           long double haut, long double droite, long double bas,
                                           bool uneLigne) {
    if (texte.isEmpty() || bas <= haut || droite <= gauche)
        return std::nullopt;
    const bool coupures = texte.contains(QLatin1Char('\r')) || texte.contains(QLatin1Char('\n'));
    const long double padding = canvas.TextBoxPadding.GetAs(apMillimeters);
    const long double hauteurLigne = canvas.TextLineHeight(apMillimeters);
    if (!coupures && (uneLigne || !canvas.WordBreak ||
                      lignesEntieres(double(bas - haut - 2 * padding), double(hauteurLigne)) < 2)) {
        const TexteAjuste ajuste =
            ajusterSurUneLigne(canvas, texte, canvas.TextBoxLineSpace(droite - gauche, apMillimeters));
        if (ajuste.taille == canvas.Font.Size && ajuste.texte == texte)
            return std::nullopt;
        return TexteDuCadre{{ajuste}};
    }
    if (uneLigne || !canvas.WordBreak)
        return std::nullopt;
    return garderLignesEntieres(canvas, texte, droite - gauche, bas - haut, hauteurLigne);
}

// Each line in a box of one line's height, where the text box would have drawn it; a line drawn
// smaller is centred in its place.
void ecrireParLigne(TApCanvas& canvas, const QList<TexteAjuste>& lignes, TAlignment alignement,
                    long double gauche, long double haut, long double droite, long double bas,
                    TApVertAlignment alignementVertical) {
    const long double padding = canvas.TextBoxPadding.GetAs(apMillimeters);
    const long double hauteurLigne = canvas.TextLineHeight(apMillimeters);
    const long double hauteurTexte = lignes.size() * hauteurLigne + 2 * padding;
    long double y = haut;
    if (alignementVertical == apMiddle)
        y += (bas - haut - hauteurTexte) / 2;
    else if (alignementVertical == apBottom)
        y = bas - hauteurTexte;
    const int taille = canvas.Font.Size;
    for (const TexteAjuste& ligne : lignes) {
        canvas.Font.Size = ligne.taille;
        if (!ligne.texte.isEmpty())
            canvas.TextBox(gauche, y, droite, y + hauteurLigne + 2 * padding, ligne.texte, alignement,
                           apMiddle, apMillimeters);
        y += hauteurLigne;
    }
    canvas.Font.Size = taille;
}

// The box's text, fitted; the font's size is left as it was found.
void ecrireAjuste(TApCanvas& canvas, const TexteDuCadre& ajuste, TAlignment alignement, long double gauche,
                  long double haut, long double droite, long double bas,
                  TApVertAlignment alignementVertical) {
    if (ajuste.parLigne) {
        ecrireParLigne(canvas, ajuste.lignes, alignement, gauche, haut, droite, bas, alignementVertical);
        return;
    }
    const int taille = canvas.Font.Size;
    canvas.Font.Size = ajuste.lignes.constFirst().taille;
    canvas.TextBox(gauche, haut, droite, bas, ajuste.lignes.constFirst().texte, alignement,
                   alignementVertical, apMillimeters);
    canvas.Font.Size = taille;
}

} // namespace

void ecrireDansCadre(TApCanvas& canvas, const QString& texte, int alignement, long double gauche,
                     long double haut, long double droite, long double bas,
                     TApVertAlignment alignementVertical, TApMeasurement mesure) {
    const TPenStyle styleAvant = canvas.Pen.Style;
    canvas.Pen.Style = psClear;
    canvas.ClipRect(gauche, haut, droite, bas, apMillimeters);
    const std::optional<TexteDuCadre> ajuste =
        mesure == apMillimeters && alignement >= taLeftJustify && alignement <= taCenter
            ? ajusterAuCadre(canvas, texte, gauche, haut, droite, bas, true)
            : std::nullopt;
    if (ajuste)
        ecrireAjuste(canvas, *ajuste, static_cast<TAlignment>(alignement), gauche, haut, droite, bas,
                     alignementVertical);
    else
        switch (alignement) {
        case taLeftJustify:
            canvas.TextBox(gauche, haut, droite + 30, bas, texte, taLeftJustify, alignementVertical, mesure);
            break;
        case taRightJustify:
            canvas.TextBox(gauche - 30, haut, droite, bas, texte, taRightJustify, alignementVertical, mesure);
            break;
        case taCenter:
            canvas.TextBox(gauche - 30, haut, droite + 30, bas, texte, taCenter, alignementVertical, mesure);
            break;
        default:
            break;
        }
    canvas.RemoveClip();
    canvas.Pen.Style = styleAvant;
}

void tracerCadre(TApCanvas& canvas, long double gauche, long double haut, long double droite,
                 long double bas) {
    canvas.MoveTo(gauche, haut);
    canvas.LineTo(droite, haut);
    canvas.LineTo(droite, bas);
    canvas.LineTo(gauche, bas);
    canvas.LineTo(gauche, haut);
}

void tracerCadrePlein(TApCanvas& canvas, long double gauche, long double haut, long double droite,
                      long double bas, int largeur) {
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = largeur;
    tracerCadre(canvas, gauche, haut, droite, bas);
}

void commencerPage(TApCanvas& canvas) {
    canvas.Font.Name = policeFeuille;
    canvas.Font.Color = clBlack;
    canvas.Font.Style = 0;
    canvas.Font.Size = 8;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = bsClear;
    canvas.CopyMode = copieSource;
    canvas.WordBreak = true;
}

void choisirPolice(TApCanvas& canvas, int taille, bool gras, bool barre) {
    canvas.Font.Size = taille;
    canvas.Font.Style = (gras ? fsBold : 0) | (barre ? fsStrikeOut : 0);
}

void ecrireTexte(TApCanvas& canvas, const QString& texte, TAlignment alignement, long double gauche,
                 long double haut, long double droite, long double bas, TApVertAlignment alignementVertical,
                 bool uneLigne) {
    canvas.Pen.Style = psClear;
    if (const std::optional<TexteDuCadre> ajuste =
            ajusterAuCadre(canvas, texte, gauche, haut, droite, bas, uneLigne))
        ecrireAjuste(canvas, *ajuste, alignement, gauche, haut, droite, bas, alignementVertical);
    else
        canvas.TextBox(gauche, haut, droite, bas, texte, alignement, alignementVertical, apMillimeters);
}

void tracerTrait(TApCanvas& canvas, long double x1, long double y1, long double x2, long double y2,
                 int largeur) {
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = largeur;
    canvas.Line(x1, y1, x2, y2);
}

void ecrireLigneEditeur(TApCanvas& canvas, long double y) {
    canvas.Pen.Style = psClear;
    choisirPolice(canvas, 6, false);
    canvas.TextOutCenter(148, y, ligneAdresseEditeur);
}

void dessinerCadenas(TApCanvas& canvas, const typeFormatFeuille& format) {
    const long double x = format.margeGauche + format.decalageResultats;
    canvas.CopyMode = copieSource;
    canvas.StretchDraw(x + 45, format.hautSignatures - 5, x + 71, format.hautSignatures + 21,
                       Fimages().Cadenas, apMillimeters);
}

void dessinerEnteteRecto(TApCanvas& canvas) {
    canvas.Pen.Style = psClear;
    canvas.Font.Color = clBlack;
    choisirPolice(canvas, 13, true);
    canvas.TextOutCenter(148, 3, nomFederation);
    choisirPolice(canvas, 12, true);
    canvas.TextOutCenter(148, 8, feuilleCourante.TITREGENERAL);
    canvas.CopyMode = copieSource;
    canvas.StretchDraw(12, 2, 34, 15, Fimages().logoZOLK, apMillimeters);
    canvas.CopyMode = copieSource;
    canvas.StretchDraw(257, 2, 280, 15, Fimages().logoTolvane, apMillimeters);
}

void dessinerSignature(TApCanvas& canvas, int idSignature, FormatSignature format, long double x,
                       long double y, long double largeur, long double hauteur) {
    const QByteArray octets = lireSignature(idSignature);
    if (octets.isEmpty())
        return;
    const TGraphic image = format == FormatSignature::Bitmap
                               ? TGraphic::bitmap(QImage::fromData(octets, "BMP"))
                               : TGraphic::jpeg(octets).value_or(TGraphic());
    if (image.Empty())
        return;
    const double echelle =
        facteurEchelle(image.Width(), image.Height(), MmToPixelsX(largeur), MmToPixelsY(hauteur));
    canvas.CopyMode = etSourceDestination;
    canvas.Draw(x, y, image, echelle, apMillimeters);
}

void dessinerSignaturesCapitainesJuge(TApCanvas& canvas, long double xA, long double xX, long double xJuge,
                                      long double y) {
    const int id = feuilleCourante.IDFEUILLE * 100;
    dessinerSignature(canvas, id + 2, FormatSignature::Bitmap, xA, y, 25, 14);
    dessinerSignature(canvas, id + 3, FormatSignature::Bitmap, xX, y, 25, 14);
    dessinerSignature(canvas, id + 1, FormatSignature::Bitmap, xJuge, y, 25, 12);
}

void commencerRecto(TApCanvas& canvas, const GeometrieRecto& geo) {
    commencerPage(canvas);
    canvas.Pen.Style = psClear;
    if (feuilleCourante.VERROU == 2)
        dessinerCadenas(canvas, geo.format);
    dessinerEnteteRecto(canvas);
    if (!feuilleVierge)
        dessinerSignaturesCapitainesJuge(canvas, geo.G + 52, geo.G + 92, geo.G + geo.R + 46, geo.S + 5);
    dessinerBlocArbitre(canvas, geo);
}

void dessinerEquipe(TApCanvas& canvas, const GeometrieRecto& geo, int cote, bool avecCartons,
                    int tailleEntente) {
    const long double X0 = cote == 0 ? geo.G : geo.D;
    dessinerCadreEquipe(canvas, geo, X0, avecCartons);
    dessinerTitresEquipe(canvas, geo, X0, avecCartons);
    dessinerClubEquipe(canvas, geo, X0, cote, avecCartons, tailleEntente);
    for (int j = 1; j <= geo.n; ++j)
        dessinerJoueur(canvas, geo, X0, cote, j, avecCartons);
}

void dessinerBasRecto(TApCanvas& canvas, const GeometrieRecto& geo, bool troisColonnesResultat) {
    dessinerCasesIncidents(canvas, geo);
    dessinerCadreResultat(canvas, geo, troisColonnesResultat);
    dessinerCapitaines(canvas, geo);
    dessinerClubsResultats(canvas, geo, troisColonnesResultat);
    dessinerJourneePhase(canvas, geo);
}

void ecrireLigneExpedition(TApCanvas& canvas, const GeometrieRecto& geo) {
    const long double ecart = geo.S - geo.P - (geo.g + 3) * geo.q;
    choisirPolice(canvas, 8, false);
    ecrireTexte(canvas, QStringLiteral("La feuille de rencontre est expédiée par le club qui reçoit."),
                taCenter, geo.G, geo.S - ecart - 1, geo.G + geo.L, geo.S + 1);
}

bool dessinerCartonsVerso(TApCanvas& canvas, long double haut, QString (*secondeColonne)(const typeCarton&)) {
    const int id = feuilleCourante.IDFEUILLE;
    if (!feuilleAvecCartons(id)) {
        tracerTrait(canvas, 146, haut + 56, 286, haut, 1);
        tracerTrait(canvas, 6, haut + 56, 146, haut, 1);
        return false;
    }
    choisirPolice(canvas, 8, false);
    for (int rang = 1; rang <= 10; ++rang) {
        const typeCarton carton = lireCarton(id * 100 + rang - 1);
        if (carton.IDCARTON == 0)
            continue;
        const long double y = haut + 6 + 4 * rang, bas = y + 6;
        ecrireTexte(canvas, carton.NOMPRENOM, taLeftJustify, 8, y, 53, bas);
        ecrireTexte(canvas, secondeColonne(carton), taLeftJustify, 55, y, 98, bas);
        const int couleurs[] = {carton.JAUNE, carton.JAUNEROUGE1, carton.JAUNEROUGE2, carton.ROUGE};
        for (int c = 0; c < 4; ++c) {
            if (couleurs[c] == 1)
                ecrireTexte(canvas, QStringLiteral("X"), taCenter, 98 + 12 * c, y, 110 + 12 * c, bas);
        }
        ecrireTexte(canvas, carton.MOTIF, taLeftJustify, 148, y, 286, bas);
    }
    return true;
}

void dessinerTitreVerso(TApCanvas& canvas, long double haut) {
    canvas.Pen.Style = psClear;
    choisirPolice(canvas, 8, true);
    canvas.TextOutCenter(148, haut, feuilleCourante.TITREGENERAL);
    choisirPolice(canvas, 6, false);
    canvas.TextOutCenter(148, haut + 4, nomFederation);
}

void ecrireSignataires(TApCanvas& canvas, const ZoneSignataires& zone) {
    static const char* const titres[] = {"Capitaine équipe A", "Juge-Arbitre", "Capitaine équipe X"};
    const QString signature = QStringLiteral("  / signature");
    const QString noms[] = {
        nomSignataire(equipesFeuille[0].NOMCAPITAINE, equipesFeuille[0].PRENOMCAPITAINE) + signature,
        nomSignataire(feuilleCourante.NOMJA, feuilleCourante.PRENOMJA) + signature,
        nomSignataire(equipesFeuille[1].NOMCAPITAINE, equipesFeuille[1].PRENOMCAPITAINE) + signature};
    const long double* x = zone.colonnes;
    choisirPolice(canvas, 8, true);
    for (int i = 0; i < 3; ++i)
        ecrireTexte(canvas, QString::fromUtf8(titres[i]), taCenter, x[i], zone.hautTitre, x[i + 1],
                    zone.basTitre, apTop);
    choisirPolice(canvas, 6, false);
    for (int i = 0; i < 3; ++i)
        ecrireDansCadre(canvas, noms[i], taCenter, x[i] + zone.retraitNom, zone.hautNom, x[i + 1],
                        zone.basNom, apMiddle, apMillimeters);
}

QString nomSignataire(const QString& nom, const QString& prenom) {
    return Windows1252::majuscules(nom) + QLatin1Char(' ') + nomPropre(prenom);
}
