#include "sheets/FeuilleCoupe.h"

#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "platform/Windows1252.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/MarquesFeuille.h"
#include "sheets/ModesImpression.h"
#include "sheets/RelaisCoupe.h"
#include "sheets/TFimages.h"

#include <algorithm>

// The cup relay sheet has its own front page with fixed positions: two line-ups of three women and
// three men, seventeen relays whose points add up to a running score, and the result box, where
// the first side to 99 takes three match points and the other one.

namespace {

// Every text of the page is confined to its box.
void ecrire(TApCanvas& canvas, const QString& texte, int alignement, long double gauche, long double haut,
            long double droite, long double bas, int taille, bool gras,
            TApVertAlignment vertical = apMiddle) {
    choisirPolice(canvas, taille, gras);
    ecrireDansCadre(canvas, texte, alignement, gauche, haut, droite, bas, vertical, apMillimeters);
}

// The logos are copied as they are, whatever mode the signatures left on the canvas.
void dessinerEnteteCoupe(TApCanvas& canvas) {
    canvas.CopyMode = copieSource;
    canvas.StretchDraw(7, 5, 33, 18, Fimages().logoZOLK, apMillimeters);
    canvas.StretchDraw(265, 5, 288, 18, Fimages().logoTolvane, apMillimeters);
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Font.Color = clBlack;
    choisirPolice(canvas, 13, true);
    canvas.TextOutCenter(148, 3, nomFederation);
    choisirPolice(canvas, 10, true);
    canvas.TextOutCenter(148, 10, feuilleCourante.TITREGENERAL);
}

void dessinerBlocArbitreCoupe(TApCanvas& canvas) {
    tracerCadrePlein(canvas, 7, 20, 142, 35, 1);
    tracerTrait(canvas, 7, 25, 142, 25, 1);
    tracerTrait(canvas, 7, 30, 142, 30, 1);
    tracerTrait(canvas, 115, 25, 115, 35, 1);
    ecrire(canvas, QStringLiteral("Nom, Prénom, Adresse du Juge-Arbitre"), taCenter, 7, 20, 142, 25, 6,
           false);
    ecrire(canvas, QStringLiteral("N° de licence du JA"), taCenter, 115, 25, 142, 30, 6, false);
    if (feuilleVierge)
        return;
    const typeFeuille& f = feuilleCourante;
    ecrire(canvas, Windows1252::majuscules(f.NOMJA) + QStringLiteral("   ") + nomPropre(f.PRENOMJA), taCenter,
           gaucheJugeCoupe, 25, droiteJugeCoupe, 30, 6, true);
    ecrire(canvas, f.VILLEJA + QStringLiteral("   ") + f.CODEPOSTALJA, taCenter, gaucheJugeCoupe, 30,
           droiteJugeCoupe, 35, 6, false);
    ecrire(canvas, f.NUMEROLICENCEJA, taCenter, 115, 30, 142, 35, 6, false);
}

void dessinerBlocRencontreCoupe(TApCanvas& canvas) {
    tracerCadrePlein(canvas, 152, 20, 288, 30, 1);
    tracerTrait(canvas, 152, 25, 288, 25, 1);
    for (const int x : {174, 206, 223, 250, 266})
        tracerTrait(canvas, x, 20, x, 30, 1);
    const typeFeuille& f = feuilleCourante;
    struct Case {
        const char* libelle;
        QString valeur;
    };
    const Case cases[2][3] = {{{"Ligue : ", f.LIGUERENCONTRE},
                               {"Niveau : ", f.NIVEAURENCONTRE},
                               {"Date : ", f.DATERENCONTRE.left(10)}},
                              {{"Poule ou Niveau : ", f.POULERENCONTRE},
                               {"Rencontre : ", f.GENRERENCONTRE},
                               {"Heure : ", f.HEURERENCONTRE}}};
    const long double bords[] = {152, 174, 206, 223, 250, 266, 288};
    for (int ligne = 0; ligne < 2; ++ligne) {
        const long double haut = 20 + 5 * ligne, bas = haut + 5;
        for (int c = 0; c < 3; ++c) {
            ecrire(canvas, QString::fromUtf8(cases[ligne][c].libelle), taRightJustify, bords[2 * c], haut,
                   bords[2 * c + 1], bas, 6, false);
            if (!feuilleVierge)
                ecrire(canvas, Windows1252::majuscules(cases[ligne][c].valeur), taCenter, bords[2 * c + 1],
                       haut, bords[2 * c + 2], bas, 6, true);
        }
    }
}

// Side X's table is side A's moved 145 mm to the right, but it ends at x 288 and its card column
// is one millimetre narrower.
struct ColonnesEquipe {
    explicit ColonnesEquipe(int cote)
        : d(145 * cote), droite(cote == 0 ? 142 : 288), cartonsGauche(cote == 0 ? 132 : 277),
          cartonsDroite(cote == 0 ? 142 : 287) {}
    long double d, droite, cartonsGauche, cartonsDroite;
};

void dessinerCadreEquipeCoupe(TApCanvas& canvas, const ColonnesEquipe& c) {
    tracerCadrePlein(canvas, 7 + c.d, 37, c.droite, 77, 4);
    for (int y = 42; y <= 72; y += 5)
        tracerTrait(canvas, 7 + c.d, y, c.droite, y, 1);
    tracerTrait(canvas, 34 + c.d, 37, 34 + c.d, 77, 1);
    for (const int x : {93, 108, 115, 132})
        tracerTrait(canvas, x + c.d, 42, x + c.d, 77, 1);
}

void dessinerTitresEquipeCoupe(TApCanvas& canvas, const ColonnesEquipe& c) {
    const long double d = c.d;
    ecrire(canvas, QStringLiteral("N°"), taCenter, 7 + d, 37, 13 + d, 42, 6, false);
    ecrire(canvas, QStringLiteral("Association"), taLeftJustify, 34 + d, 37, 115 + d, 42, 6, false);
    ecrire(canvas, QStringLiteral("N°équipe"), taRightJustify, 34 + d, 37, 115 + d, 42, 6, false);
    ecrire(canvas, QStringLiteral("N° licence"), taCenter, 7 + d, 42, 34 + d, 47, 6, false);
    ecrire(canvas, QStringLiteral(" NOM - PRENOM"), taCenter, 34 + d, 42, 93 + d, 47, 6, false);
    ecrire(canvas, QStringLiteral("Points / Clt"), taCenter, 93 + d, 42, 110 + d, 47, 6, false);
    ecrire(canvas, QStringLiteral("Cat"), taCenter, 108 + d, 42, 115 + d, 47, 6, false);
    ecrire(canvas, QStringLiteral("Muté / Etranger"), taCenter, 115 + d, 42, 132 + d, 47, 6, false);
    ecrire(canvas, QStringLiteral("Cartons"), taCenter, c.cartonsGauche, 42, c.cartonsDroite, 47, 6, false);
}

const char* const codesPositions[] = {"D1", "D2", "D3", "M1", "M2", "M3"};

QString lettreCote(int cote) {
    return cote == 0 ? QStringLiteral("A") : QStringLiteral("X");
}

void dessinerDonneesEquipeCoupe(TApCanvas& canvas, const ColonnesEquipe& c, int cote) {
    const long double d = c.d;
    const QString numeros = numerosClub(cote);
    // A joint team's two club numbers need a smaller font to fit.
    ecrire(canvas, numeros, taCenter, 13 + d, 37, 34 + d, 42, numeros.contains(QLatin1Char('/')) ? 5 : 6,
           true);
    ecrire(canvas, libelleEquipe(cote, 3), taCenter, gaucheClubCoupe + d, 37, droiteClubCoupe + d, 42, 6,
           true);
    ecrire(canvas, texteNumeroEquipe(equipesFeuille[cote].NUMEROEQUIPE), taCenter, 115 + d, 37, 120 + d, 42,
           6, true);
    for (int i = 0; i < 6; ++i) {
        const typeJoueurEquipe& joueur = joueursFeuille[cote * 6 + i];
        const long double haut = 47 + 5 * i, bas = haut + 5;
        ecrire(canvas, joueur.NUMEROLICENCEJOUEUR, taCenter, 7 + d, haut, 34 + d, bas, 6, true);
        ecrire(canvas, QString::fromLatin1(codesPositions[i]) + lettreCote(cote), taCenter, 35 + d, haut,
               42 + d, bas, 6, true);
        ecrire(canvas, nomJoueurCoupe(joueur), taLeftJustify, 43 + d, haut, 93 + d, bas, 6, true);
        const QString& points = joueur.POINTSCLASSEMENTSJOUEUR;
        ecrire(canvas, points, taCenter, 93 + d, haut, 108 + d, bas, points.length() > 4 ? 5 : 6, true);
        ecrire(canvas, joueur.CATEGORIEADMINISTRATIVE, taCenter, 108 + d, haut, 115 + d, bas, 6, true);
        ecrire(canvas, marqueJoueurCoupe(joueur), taCenter, 115 + d, haut, 132 + d, bas, 6, true);
        ecrire(canvas, texteCartonJoueur(feuilleCourante.IDFEUILLE, cote, i), taCenter, c.cartonsGauche, haut,
               c.cartonsDroite, bas, 6, true);
    }
}

void dessinerEquipeCoupe(TApCanvas& canvas, int cote) {
    const ColonnesEquipe colonnes(cote);
    dessinerCadreEquipeCoupe(canvas, colonnes);
    dessinerTitresEquipeCoupe(canvas, colonnes);
    if (!feuilleVierge)
        dessinerDonneesEquipeCoupe(canvas, colonnes, cote);
}

void dessinerCadreRelais(TApCanvas& canvas) {
    tracerCadrePlein(canvas, 7, 80, 288, 175, 4);
    for (int n = 1; n <= nbRelaisCoupe; ++n)
        tracerTrait(canvas, 7, 85 + 5 * n, 288, 85 + 5 * n, 1);
    tracerTrait(canvas, 7, 85, 29, 85, 1);
    tracerTrait(canvas, 245, 85, 288, 85, 1);
    const struct {
        long double x, haut;
    } verticales[] = {{18, 85}, {29, 80}, {45, 90}, {61, 90}, {245, 80}, {255.5L, 85}, {266, 80}, {277, 85}};
    for (const auto& v : verticales)
        tracerTrait(canvas, v.x, v.haut, v.x, 175, 1);
    const struct {
        const char* texte;
        long double gauche, haut, droite, bas;
    } titres[] = {{"Score", 7, 80, 29, 85},
                  {"A", 7, 85, 18, 90},
                  {"X", 18, 85, 29, 90},
                  {"ORDRE DES PARTIES", 29, 80, 245, 90},
                  {"Relais gagné", 245, 80, 266, 85},
                  {"Cumul score", 266, 80, 288, 85},
                  {"A", 245, 85, 255.5L, 90},
                  {"X", 255.5L, 85, 266, 90},
                  {"A", 266, 85, 277, 90},
                  {"X", 277, 85, 288, 90}};
    for (const auto& t : titres)
        ecrire(canvas, QString::fromUtf8(t.texte), taCenter, t.gauche, t.haut, t.droite, t.bas, 6, true);
}

void dessinerRelais(TApCanvas& canvas, int n, TotauxCoupe& totaux) {
    const long double haut = 85 + 5 * n, bas = haut + 5;
    int valeurs[7];
    for (int selecteur = 1; selecteur <= 6; ++selecteur)
        valeurs[selecteur] = feuilleVierge ? -1 : valeurPartie(n, selecteur);
    const long double colonnes[7][2] = {{0, 0},     {7, 18},    {18, 29},  {245, 255},
                                        {255, 266}, {266, 277}, {277, 288}};
    for (int selecteur = 1; selecteur <= 6; ++selecteur) {
        if (valeurs[selecteur] != -1)
            ecrire(canvas, QString::number(valeurs[selecteur]), taCenter, colonnes[selecteur][0], haut,
                   colonnes[selecteur][1], bas, 6, false);
    }
    totaux.ajouter(valeurs);

    const GenreRelais& genre = genreRelais(n);
    const QString code = QString::fromLatin1(genre.code);
    ecrire(canvas, libelleRelais(n), taCenter, 29, haut, 45, bas, 6, false);
    ecrire(canvas, QString::fromUtf8(genre.genre), taCenter, 45, haut, 61, bas, 6, false);
    ecrire(canvas, code + QLatin1Char('A'), taCenter, 61, haut, 70, bas, 6, false);
    ecrire(canvas, QStringLiteral("contre"), taCenter, 145, haut, 155, bas, 6, false);
    ecrire(canvas, code + QLatin1Char('X'), taCenter, 160, haut, 169, bas, 6, false);
    if (feuilleVierge)
        return;
    // The side that scored more points in the relay is written in bold.
    ecrire(canvas, joueursRelais(genre, 0), taLeftJustify, 70, haut, 145, bas, 6, valeurs[1] > valeurs[2]);
    ecrire(canvas, joueursRelais(genre, 1), taLeftJustify, 169, haut, 242, bas, 6, valeurs[2] > valeurs[1]);
}

void dessinerCapitainesCoupe(TApCanvas& canvas) {
    tracerCadrePlein(canvas, 40, 180, 127, 204, 1);
    tracerTrait(canvas, 83, 180, 83, 204, 1);
    const long double gauches[] = {40, 83}, droites[] = {83, 127};
    for (int cote = 0; cote < 2; ++cote) {
        const long double g = gauches[cote], d = droites[cote];
        const typeEquipe& equipe = equipesFeuille[cote];
        ecrire(canvas,
               cote == 0 ? QStringLiteral("Capitaine équipe A") : QStringLiteral("Capitaine équipe X"),
               taCenter, g, 180, d, 184, 5, false);
        if (!feuilleVierge)
            ecrire(canvas, nomSignataire(equipe.NOMCAPITAINE, equipe.PRENOMCAPITAINE), taCenter, g, 183, d,
                   187, 5, false);
        ecrire(canvas,
               QStringLiteral("N° licence ") + (feuilleVierge ? QString() : equipe.NUMEROLICENCECAPITAINE),
               taCenter, g, 186, d, 190, 5, false);
        ecrire(canvas, QStringLiteral("Signature à la fin de la rencontre"), taCenter, g, 200, d, 204, 5,
               false, apBottom);
    }
    ecrire(canvas, QStringLiteral("Signature du juge arbitre"), taCenter, 245, 180, 288, 184, 5, false);
}

void dessinerResultatCoupe(TApCanvas& canvas, const TotauxCoupe& totaux) {
    tracerCadrePlein(canvas, 132, 180, 240, 204, 1);
    for (const int x : {207, 218, 229})
        tracerTrait(canvas, x, 180, x, 204, 1);
    tracerTrait(canvas, 132, 188, 240, 188, 1);
    tracerTrait(canvas, 132, 196, 240, 196, 1);
    ecrire(canvas, QStringLiteral("Association"), taCenter, 132, 180, 207, 188, 6, false);
    ecrire(canvas, QStringLiteral("Score"), taCenter, 207, 180, 218, 188, 6, false);
    ecrire(canvas, QStringLiteral("Relais"), taCenter, 218, 180, 229, 185, 6, false);
    ecrire(canvas, QStringLiteral("gagnés"), taCenter, 218, 183, 229, 188, 6, false);
    ecrire(canvas, QStringLiteral("Points"), taCenter, 229, 180, 240, 185, 6, false);
    ecrire(canvas, QStringLiteral("rencontre"), taCenter, 229, 183, 240, 188, 6, false);
    if (feuilleVierge)
        return;
    for (int cote = 0; cote < 2; ++cote) {
        const long double haut = 188 + 8 * cote, bas = haut + 8;
        ecrire(canvas, libelleEquipe(cote, 1), taCenter, 132, haut, 207, bas, 6, true);
        ecrire(canvas, QString::number(totaux.score[cote]), taCenter, 207, haut, 218, bas, 6, true);
        ecrire(canvas, QString::number(totaux.relaisGagnes[cote]), taCenter, 218, haut, 229, bas, 6, true);
        const QString points = totaux.pointsRencontre(cote);
        if (!points.isEmpty())
            ecrire(canvas, points, taCenter, 229, haut, 240, bas, 6, true);
    }
}

void dessinerIncidentsCoupe(TApCanvas& canvas) {
    const long double hauts[] = {180, 186.6L, 193.3L, 200};
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    for (const long double haut : hauts)
        tracerCadre(canvas, 7, haut, 18, haut + 4);
    for (int k = 0; k < 4; ++k)
        ecrire(canvas, QString::fromUtf8(libellesIncidents[k]), taLeftJustify, 19, hauts[k], 39, hauts[k] + 4,
               5, false);
    if (feuilleVierge)
        return;
    const std::array<bool, 4> coches = incidentsFeuille(feuilleCourante.IDFEUILLE);
    for (int k = 0; k < 4; ++k) {
        if (coches[k])
            ecrire(canvas, QStringLiteral("X"), taCenter, 7, hauts[k], 18, hauts[k] + 4, 5, false);
    }
}

} // namespace

void feuilleCDFRecto(TApCanvas& canvas) {
    commencerPage(canvas);
    canvas.Pen.Style = psClear;
    if (!feuilleVierge)
        dessinerSignaturesCapitainesJuge(canvas, 48, 90, 255, 190);
    dessinerEnteteCoupe(canvas);
    dessinerBlocArbitreCoupe(canvas);
    dessinerBlocRencontreCoupe(canvas);
    dessinerEquipeCoupe(canvas, 0);
    dessinerEquipeCoupe(canvas, 1);
    dessinerCadreRelais(canvas);
    TotauxCoupe totaux;
    for (int n = 1; n <= nbRelaisCoupe; ++n)
        dessinerRelais(canvas, n, totaux);
    dessinerCapitainesCoupe(canvas);
    dessinerResultatCoupe(canvas, totaux);
    dessinerIncidentsCoupe(canvas);
    choisirPolice(canvas, 6, false);
}
