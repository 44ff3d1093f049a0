#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "pdf/CanevasPDF.h"
#include "pdf/CommunPDF.h"
#include "pdf/FeuillesPDF.h"
#include "platform/Windows1252.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/MarquesFeuille.h"
#include "sheets/ModesImpression.h"
#include "sheets/RelaisCoupe.h"

// The cup relay front page (format 7000), at fixed positions: two line-ups of three women and
// three men, seventeen relays whose points add up to a running score, and the result box where the
// first side to 99 takes three match points. In blank mode every value of the sheet is left out;
// frames, lines, labels, the heading and the logos stay.

namespace {

void dessinerEntete(CanevasPDF& c) {
    c.police(78, true);
    c.ecrireDansCadrePDF(nomFederation, 5, 10, 2, 280, 8);
    c.police(72, true);
    c.ecrireDansCadrePDF(feuilleCourante.TITREGENERAL, 5, 10, 8, 280, 14);
}

void dessinerBlocArbitre(CanevasPDF& c) {
    const typeFeuille& f = feuilleCourante;
    c.styloPlein(1);
    c.tracerCadrePDF(7, 20, 142, 35);
    c.tracerLignePDF(7, 25, 142, 25);
    c.tracerLignePDF(7, 30, 142, 30);
    c.tracerLignePDF(115, 25, 115, 35);
    c.Pen.visible = false;
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("Nom, Prénom, Adresse du Juge-Arbitre"), 5, 7, 20, 142, 25);
    c.ecrireDansCadrePDF(QStringLiteral("N° de licence du JA"), 5, 115, 25, 142, 30);
    if (feuilleVierge)
        return;
    c.ecrireDansCadrePDF(Windows1252::majuscules(f.NOMJA) + QStringLiteral("   ") + nomPropre(f.PRENOMJA), 5,
                         gaucheJugeCoupe, 25, droiteJugeCoupe, 30);
    c.police(48, false);
    c.ecrireDansCadrePDF(f.VILLEJA + QStringLiteral("   ") + f.CODEPOSTALJA, 5, gaucheJugeCoupe, 30,
                         droiteJugeCoupe, 35);
    c.ecrireDansCadrePDF(f.NUMEROLICENCEJA, 5, 115, 30, 142, 35);
}

void dessinerBlocRencontre(CanevasPDF& c) {
    const typeFeuille& f = feuilleCourante;
    c.styloPlein(1);
    c.tracerCadrePDF(152, 20, 288, 30);
    c.tracerLignePDF(152, 25, 288, 25);
    for (const int x : {174, 206, 223, 250, 266})
        c.tracerLignePDF(x, 20, x, 30);
    c.Pen.visible = false;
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
    c.police(48, false);
    for (int ligne = 0; ligne < 2; ++ligne) {
        for (int k = 0; k < 3; ++k)
            c.ecrireDansCadrePDF(QString::fromUtf8(cases[ligne][k].libelle), 6, bords[2 * k], 20 + 5 * ligne,
                                 bords[2 * k + 1], 25 + 5 * ligne);
    }
    if (feuilleVierge)
        return;
    c.police(48, true);
    for (int ligne = 0; ligne < 2; ++ligne) {
        for (int k = 0; k < 3; ++k)
            c.ecrireDansCadrePDF(Windows1252::majuscules(cases[ligne][k].valeur), 5, bords[2 * k + 1],
                                 20 + 5 * ligne, bords[2 * k + 2], 25 + 5 * ligne);
    }
}

const char* const codesPositions[] = {"D1", "D2", "D3", "M1", "M2", "M3"};

QString lettreCote(int cote) {
    return cote == 0 ? QStringLiteral("A") : QStringLiteral("X");
}

// Side X's table is side A's moved 145 mm to the right, but its frame, its lines and its cards
// column end at 288 and 287.
struct ColonnesCoupe {
    explicit ColonnesCoupe(int cote)
        : d(145 * cote), droite(cote == 0 ? 142 : 288), cartonsDroite(cote == 0 ? 142 : 287) {}
    long double d, droite, cartonsDroite;
};

void dessinerCadreEquipe(CanevasPDF& c, const ColonnesCoupe& col) {
    const long double d = col.d;
    c.styloPlein(4);
    c.tracerCadrePDF(7 + d, 37, col.droite, 77);
    c.Pen.largeur = 1;
    for (int y = 42; y <= 72; y += 5)
        c.tracerLignePDF(7 + d, y, col.droite, y);
    c.tracerLignePDF(34 + d, 37, 34 + d, 77);
    for (const int x : {93, 108, 115, 132})
        c.tracerLignePDF(x + d, 42, x + d, 77);
}

void dessinerTitresEquipe(CanevasPDF& c, const ColonnesCoupe& col) {
    const long double d = col.d;
    c.Pen.visible = false;
    c.police(36, false);
    c.ecrireDansCadrePDF(QStringLiteral("N°"), 5, 7 + d, 37, 13 + d, 42);
    c.ecrireDansCadrePDF(QStringLiteral("Association"), 4, 34 + d, 37, 115 + d, 42);
    c.ecrireDansCadrePDF(QStringLiteral("N°équipe"), 6, 34 + d, 37, 115 + d, 42);
    c.ecrireDansCadrePDF(QStringLiteral("N° licence"), 5, 7 + d, 42, 34 + d, 47);
    c.ecrireDansCadrePDF(QStringLiteral(" NOM - PRENOM"), 5, 34 + d, 42, 93 + d, 47);
    c.ecrireDansCadrePDF(QStringLiteral("Points / Clt"), 5, 93 + d, 42, 110 + d, 47);
    c.ecrireDansCadrePDF(QStringLiteral("Cat"), 5, 108 + d, 42, 115 + d, 47);
    c.ecrireDansCadrePDF(QStringLiteral("Muté / Etranger"), 5, 115 + d, 42, 132 + d, 47);
    c.ecrireDansCadrePDF(QStringLiteral("Cartons"), 5, 132 + d, 42, col.cartonsDroite, 47);
}

void dessinerJoueur(CanevasPDF& c, const ColonnesCoupe& col, int cote, int i) {
    const long double d = col.d, haut = 47 + 5 * i, bas = haut + 5;
    c.police(36, true);
    if (feuilleVierge) {
        c.ecrireDansCadrePDF(QString::fromLatin1(codesPositions[i]) + lettreCote(cote), 5, 35 + d, haut,
                             42 + d, bas);
        return;
    }
    const typeJoueurEquipe& joueur = joueursFeuille[cote * 6 + i];
    c.ecrireDansCadrePDF(joueur.NUMEROLICENCEJOUEUR, 5, 7 + d, haut, 34 + d, bas);
    c.ecrireDansCadrePDF(QString::fromLatin1(codesPositions[i]) + lettreCote(cote), 5, 35 + d, haut, 42 + d,
                         bas);
    c.ecrireDansCadrePDF(nomJoueurCoupe(joueur), 4, 43 + d, haut, 93 + d, bas);
    const QString points = joueur.POINTSCLASSEMENTSJOUEUR + QLatin1Char(' ');
    c.police(points.length() > 4 ? 32 : 36, true);
    c.ecrireDansCadrePDF(points, 5, 93 + d, haut, 108 + d, bas);
    c.police(36, true);
    c.ecrireDansCadrePDF(QLatin1Char(' ') + joueur.CATEGORIEADMINISTRATIVE, 5, 108 + d, haut, 115 + d, bas);
    c.ecrireDansCadrePDF(marqueJoueurCoupe(joueur), 5, 115 + d, haut, 132 + d, bas);
    c.ecrireDansCadrePDF(texteCartonJoueur(feuilleCourante.IDFEUILLE, cote, i), 5, 132 + d, haut,
                         col.cartonsDroite, bas);
}

void dessinerEquipe(CanevasPDF& c, int cote) {
    const ColonnesCoupe col(cote);
    dessinerCadreEquipe(c, col);
    dessinerTitresEquipe(c, col);
    if (!feuilleVierge) {
        const long double d = col.d;
        const QString numeros = numerosClub(cote);
        // A joint team's two club numbers need a smaller font to fit.
        c.police(numeros.contains(QLatin1Char('/')) ? 32 : 36, true);
        c.ecrireDansCadrePDF(numeros, 5, 13 + d, 37, 34 + d, 42);
        c.police(36, true);
        c.ecrireDansCadrePDF(libelleEquipe(cote, 3), 5, gaucheClubCoupe + d, 37, droiteClubCoupe + d, 42);
        c.ecrireDansCadrePDF(texteNumeroEquipe(equipesFeuille[cote].NUMEROEQUIPE), 5, 115 + d, 37, 120 + d,
                             42);
    }
    for (int i = 0; i < 6; ++i)
        dessinerJoueur(c, col, cote, i);
}

void dessinerCadreRelais(CanevasPDF& c) {
    c.styloPlein(4);
    c.tracerCadrePDF(7, 80, 288, 175);
    c.Pen.largeur = 1;
    for (int n = 1; n <= nbRelaisCoupe; ++n)
        c.tracerLignePDF(7, 85 + 5 * n, 288, 85 + 5 * n);
    c.tracerLignePDF(7, 85, 29, 85);
    c.tracerLignePDF(245, 85, 288, 85);
    const struct {
        long double x, haut;
    } verticales[] = {{18, 85}, {29, 80}, {45, 90}, {61, 90}, {245, 80}, {255.5L, 85}, {266, 80}, {277, 85}};
    for (const auto& v : verticales)
        c.tracerLignePDF(v.x, v.haut, v.x, 175);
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
    c.Pen.visible = false;
    c.police(36, true);
    for (const auto& t : titres)
        c.ecrireDansCadrePDF(QString::fromUtf8(t.texte), 5, t.gauche, t.haut, t.droite, t.bas);
    c.police(36, false);
}

void dessinerRelais(CanevasPDF& c, int n, TotauxCoupe& totaux) {
    const long double haut = 85 + 5 * n, bas = haut + 5;
    int valeurs[7] = {-1, -1, -1, -1, -1, -1, -1};
    for (int selecteur = 1; selecteur <= 6 && !feuilleVierge; ++selecteur)
        valeurs[selecteur] = valeurPartie(n, selecteur);
    totaux.ajouter(valeurs);
    const long double colonnes[7][2] = {{0, 0},     {7, 18},    {18, 29},  {245, 255},
                                        {255, 266}, {266, 277}, {277, 288}};
    c.police(36, false);
    for (int selecteur = 1; selecteur <= 6; ++selecteur) {
        if (valeurs[selecteur] != -1)
            c.ecrireDansCadrePDF(QString::number(valeurs[selecteur]), 5, colonnes[selecteur][0], haut,
                                 colonnes[selecteur][1], bas);
    }
    const GenreRelais& genre = genreRelais(n);
    const QString code = QString::fromLatin1(genre.code);
    c.ecrireDansCadrePDF(libelleRelais(n), 5, 29, haut, 45, bas);
    c.ecrireDansCadrePDF(QString::fromUtf8(genre.genre), 5, 45, haut, 61, bas);
    c.ecrireDansCadrePDF(code + QLatin1Char('A'), 5, 61, haut, 70, bas);
    c.ecrireDansCadrePDF(QStringLiteral("contre"), 5, 145, haut, 155, bas);
    c.ecrireDansCadrePDF(code + QLatin1Char('X'), 5, 160, haut, 169, bas);
    if (feuilleVierge)
        return;
    // The side that scored more points in the relay is written in bold; a double that cannot be
    // formed leaves its cell empty.
    c.police(36, valeurs[1] > valeurs[2]);
    c.ecrireDansCadrePDF(joueursRelais(genre, 0), 4, 70, haut, 145, bas);
    c.police(36, valeurs[2] > valeurs[1]);
    c.ecrireDansCadrePDF(joueursRelais(genre, 1), 4, 169, haut, 242, bas);
}

void dessinerSignaturesEtCapitaines(CanevasPDF& c) {
    c.styloPlein(1);
    c.tracerCadrePDF(40, 180, 127, 204);
    c.tracerLignePDF(83, 180, 83, 204);
    const int id = feuilleCourante.IDFEUILLE * 100;
    if (!feuilleVierge) {
        dessinerSignaturePDF(c, id + 2, ImageSignature::BitmapUnBit, 48, 190);
        dessinerSignaturePDF(c, id + 3, ImageSignature::BitmapUnBit, 90, 190);
        dessinerSignaturePDF(c, id + 1, ImageSignature::BitmapUnBit, 255, 190);
    }
    c.Pen.visible = false;
    c.police(32, false);
    const long double gauches[] = {40, 83}, droites[] = {83, 127};
    for (int cote = 0; cote < 2; ++cote) {
        const long double g = gauches[cote], d = droites[cote];
        const typeEquipe& equipe = equipesFeuille[cote];
        c.ecrireDansCadrePDF(cote == 0 ? QStringLiteral("Capitaine équipe A")
                                       : QStringLiteral("Capitaine équipe X"),
                             5, g, 180, d, 184);
        if (!feuilleVierge)
            c.ecrireDansCadrePDF(nomSignataire(equipe.NOMCAPITAINE, equipe.PRENOMCAPITAINE), 5, g, 183, d,
                                 187);
        c.ecrireDansCadrePDF(QStringLiteral("N° licence ") +
                                 (feuilleVierge ? QString() : equipe.NUMEROLICENCECAPITAINE),
                             5, g, 186, d, 190);
        c.ecrireDansCadrePDF(QStringLiteral("Signature à la fin de la rencontre"), 9, g, 200, d, 204);
    }
    c.ecrireDansCadrePDF(QStringLiteral("Signature du juge arbitre"), 5, 245, 180, 288, 184);
}

// Side A on the upper line and side X on the lower, whatever the receiving side.
void dessinerResultat(CanevasPDF& c, const TotauxCoupe& totaux) {
    c.styloPlein(1);
    c.police(36, false);
    c.tracerCadrePDF(132, 180, 240, 204);
    for (const int x : {207, 218, 229})
        c.tracerLignePDF(x, 180, x, 204);
    c.tracerLignePDF(132, 188, 240, 188);
    c.tracerLignePDF(132, 196, 240, 196);
    c.Pen.visible = false;
    c.ecrireDansCadrePDF(QStringLiteral("Association"), 5, 132, 180, 207, 188);
    c.ecrireDansCadrePDF(QStringLiteral("Score"), 5, 207, 180, 218, 188);
    c.ecrireDansCadrePDF(QStringLiteral("Relais"), 5, 218, 180, 229, 185);
    c.ecrireDansCadrePDF(QStringLiteral("gagnés"), 5, 218, 183, 229, 188);
    c.ecrireDansCadrePDF(QStringLiteral("Points"), 5, 229, 180, 240, 185);
    c.ecrireDansCadrePDF(QStringLiteral("rencontre"), 5, 229, 183, 240, 188);
    if (feuilleVierge)
        return;
    c.police(36, true);
    for (int cote = 0; cote < 2; ++cote) {
        const long double haut = 188 + 8 * cote, bas = haut + 8;
        c.ecrireDansCadrePDF(libelleEquipe(cote, 1), 5, 132, haut, 207, bas);
        c.ecrireDansCadrePDF(QString::number(totaux.score[cote]), 5, 207, haut, 218, bas);
        c.ecrireDansCadrePDF(QString::number(totaux.relaisGagnes[cote]), 5, 218, haut, 229, bas);
        const QString points = totaux.pointsRencontre(cote);
        if (!points.isEmpty())
            c.ecrireDansCadrePDF(points, 5, 229, haut, 240, bas);
    }
}

void dessinerIncidents(CanevasPDF& c) {
    const long double hauts[] = {180, 186.6L, 193.3L, 200};
    c.styloPlein(1);
    c.police(32, false);
    for (const long double haut : hauts)
        c.tracerCadrePDF(7, haut, 18, haut + 4);
    c.Pen.visible = false;
    const std::array<bool, 4> coches = incidentsFeuille(feuilleCourante.IDFEUILLE);
    for (int k = 0; k < 4; ++k) {
        c.ecrireDansCadrePDF(QString::fromUtf8(libellesIncidents[k]), 4, 19, hauts[k], 39, hauts[k] + 4);
        if (!feuilleVierge && coches[k])
            c.ecrireDansCadrePDF(QStringLiteral("X"), 5, 7, hauts[k], 18, hauts[k] + 4);
    }
}

} // namespace

void feuilleCDFRectoPDF(CanevasPDF& c) {
    c.Brush.plein = false;
    c.Pen.visible = true;
    c.police(48, true);
    dessinerEntete(c);
    dessinerBlocArbitre(c);
    dessinerBlocRencontre(c);
    dessinerEquipe(c, 0);
    dessinerEquipe(c, 1);
    dessinerCadreRelais(c);
    TotauxCoupe totaux;
    for (int n = 1; n <= nbRelaisCoupe; ++n)
        dessinerRelais(c, n, totaux);
    dessinerSignaturesEtCapitaines(c);
    dessinerResultat(c, totaux);
    dessinerIncidents(c);
    dessinerLogosPDF(c, 7, 5, 33, 18, 265, 5, 288, 18);
}
