#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "pdf/CanevasPDF.h"
#include "pdf/CommunPDF.h"
#include "pdf/FeuillesPDF.h"
#include "pdf/RectoPDF.h"
#include "sheets/ContenuFeuille.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/GrilleParties.h"
#include "sheets/MarquesFeuille.h"

// The standard front page takes its geometry from the layout values of the sheet's format: the
// referee and match blocks, the two team tables, the game grid and the bottom block with the
// incidents, the signatures, the result and the day.

namespace {

// A level or gender box: bold, and struck out unless it is the sheet's.
void ecrireChoix(CanevasPDF& c, const QString& mot, const QString& valeur, long double gauche,
                 long double haut, long double droite, long double bas) {
    c.police(48, true, valeur != mot);
    c.ecrireDansCadrePDF(QLatin1Char(' ') + mot + QLatin1Char(' '), 5, gauche, haut, droite, bas);
}

void dessinerBlocRencontre(CanevasPDF& c, const Mesures& m) {
    const long double X1 = m.X1, Y0 = m.Y0, W = m.W, H = m.H;
    const typeFeuille& f = feuilleCourante;
    c.styloPlein(1);
    c.tracerCadrePDF(X1, Y0, X1 + W, Y0 + 3 * H);
    c.tracerLignePDF(X1, Y0 + H, X1 + W, Y0 + H);
    c.tracerLignePDF(X1, Y0 + 2 * H, X1 + W, Y0 + 2 * H);
    c.tracerLignePDF(X1 + 39, Y0 + H, X1 + 39, Y0 + 4 * H);
    c.tracerLignePDF(X1 + 78, Y0, X1 + 78, Y0 + 3 * H);
    c.tracerLignePDF(X1 + 105, Y0 + H, X1 + 105, Y0 + 2 * H);
    c.deplacerVersPDF(X1, Y0 + 3 * H);
    c.tracerVersPDF(X1, Y0 + 4 * H);
    c.tracerVersPDF(X1 + 78, Y0 + 4 * H);
    c.tracerVersPDF(X1 + 78, Y0 + 3 * H);

    c.police(48, true);
    const long double l1 = Y0 - 1, l2 = Y0 + H - 1, l3 = Y0 + 2 * H - 1, l4 = Y0 + 3 * H - 1;
    c.ecrireDansCadrePDF(QStringLiteral("Lieu de rencontre : ") + f.LIEURENCONTRE, 4, X1 + 1, l1, X1 + 77,
                         l1 + H + 2);
    c.ecrireDansCadrePDF(QStringLiteral("Ligue : ") + f.LIGUERENCONTRE, 4, X1 + 79, l1, X1 + W - 1,
                         l1 + H + 2);
    c.ecrireDansCadrePDF(QStringLiteral("Date : ") + f.DATERENCONTRE.left(10), 4, X1 + 1, l2, X1 + 38,
                         l2 + H + 2);
    c.ecrireDansCadrePDF(QStringLiteral("Heure : ") + f.HEURERENCONTRE, 4, X1 + 40, l2, X1 + 77, l2 + H + 2);
    c.ecrireDansCadrePDF((QStringLiteral("Division : ") + f.DIVISIONRENCONTRE).trimmed(), 4, X1 + 78.5L, l2,
                         X1 + 105.5L, l2 + H + 2);
    c.ecrireDansCadrePDF((QStringLiteral("Poule : ") + f.POULERENCONTRE).trimmed(), 4, X1 + 105.5L, l2,
                         X1 + W, l2 + H + 2);
    ecrireChoix(c, QStringLiteral("National"), f.NIVEAURENCONTRE, X1 + 1, l3, X1 + 38, l3 + H + 2);
    ecrireChoix(c, QStringLiteral("Régional"), f.NIVEAURENCONTRE, X1 + 40, l3, X1 + 77, l3 + H + 2);
    ecrireChoix(c, QStringLiteral("Départemental"), f.NIVEAURENCONTRE, X1 + 79, l3, X1 + W, l3 + H + 2);
    ecrireChoix(c, QStringLiteral("Masculin"), f.GENRERENCONTRE, X1 + 1, l4, X1 + 38, l4 + H + 2);
    ecrireChoix(c, QStringLiteral("Féminin"), f.GENRERENCONTRE, X1 + 40, l4, X1 + 77, l4 + H + 2);
    if (f.GENRERENCONTRE != QLatin1String("Mixte"))
        return;
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral(" Mixte "), 5, X1 + 79, l4, X1 + W, l4 + H + 2);
    c.styloPlein(1);
    c.deplacerVersPDF(X1 + W, Y0 + 3 * H);
    c.tracerVersPDF(X1 + W, Y0 + 4 * H);
    c.tracerVersPDF(X1 + 78, Y0 + 4 * H);
}

void dessinerCadreGrille(CanevasPDF& c, const Mesures& m) {
    const long double X0 = m.X0, Y2 = m.Y2, WG = m.WG, P = m.P, G = m.G;
    c.styloPlein(c.aLEchelle(10));
    c.tracerCadrePDF(X0, Y2, X0 + WG, Y2 + (G + 3) * P);
    c.Pen.largeur = 1;
    for (int k = 1; k <= 4; ++k)
        c.tracerLignePDF(X0 + 13 * k, Y2 + P, X0 + 13 * k, Y2 + (G + 2) * P);
    c.tracerLignePDF(X0 + 65, Y2, X0 + 65, Y2 + (G + 2) * P);
    c.tracerLignePDF(X0, Y2 + P, X0 + 65, Y2 + P);
    for (int k = 2; k <= m.G + 2; ++k)
        c.tracerLignePDF(X0, Y2 + k * P, X0 + WG, Y2 + k * P);
    c.tracerLignePDF(X0 + WG - 26, Y2, X0 + WG - 26, Y2 + (G + 3) * P);
    c.tracerLignePDF(X0 + WG - 13, Y2 + P, X0 + WG - 13, Y2 + (G + 3) * P);
    c.tracerLignePDF(X0 + WG - 26, Y2 + P, X0 + WG, Y2 + P);
}

// Game numbers are black: only the rows of the games that do not count are red.
void dessinerLignePartie(CanevasPDF& c, const Mesures& m, int g) {
    const long double X0 = m.X0, WG = m.WG, haut = m.Y2 + (g + 1) * m.P, bas = m.Y2 + (g + 2) * m.P;
    const typeScore& score = scoresFeuille[g - 1];
    c.Font.couleur = noirPDF;
    c.police(30, false);
    c.ecrireDansCadrePDF(QString::number(g), 6, X0 - 5, haut + 1, X0 - 1, bas + 1);
    c.Font.couleur = couleurPartiePDF(g);
    c.police(48, true);
    c.ecrireDansCadrePDF(lettresPartieCote(m.format, g, 0), 4, X0 + 66, haut, X0 + 145, bas);
    c.police(48, score.POINTSA > score.POINTSX);
    c.ecrireDansCadrePDF(joueursPartieCote(m.code, g, 0), 4, X0 + 80, haut, X0 + 145, bas);
    c.police(48, true);
    c.ecrireDansCadrePDF(lettresPartieCote(m.format, g, 1), 4, X0 + 165, haut, X0 + WG - 27, bas);
    c.police(48, score.POINTSX > score.POINTSA);
    c.ecrireDansCadrePDF(joueursPartieCote(m.code, g, 1), 4, X0 + 180, haut, X0 + WG - 27, bas);
}

void dessinerGrille(CanevasPDF& c, const Mesures& m) {
    dessinerCadreGrille(c, m);
    dessinerTitresGrille(c, m, true);
    for (int g = 1; g <= m.G; ++g)
        dessinerLignePartie(c, m, g);
    for (int g = 1; g <= m.G; ++g)
        dessinerScoresPartie(c, m, g);
    dessinerTotauxGrille(c, m);
}

void dessinerCadreResultat(CanevasPDF& c, const Mesures& m) {
    const long double D = m.D, Y3 = m.Y3;
    c.styloPlein(c.aLEchelle(6));
    c.deplacerVersPDF(48, Y3);
    c.tracerVersPDF(48 + D, Y3);
    c.tracerVersPDF(48 + D, Y3 + 16);
    c.tracerVersPDF(48, Y3 + 16);
    c.tracerVersPDF(48, Y3);
    c.tracerLignePDF(88, Y3, 88, Y3 + 16);
    c.tracerLignePDF(128, Y3, 128, Y3 + 16);
    c.tracerLignePDF(128, Y3 + 8, 48 + D, Y3 + 8);
    if (feuilleCourante.PRESENTATION > 1) {
        c.tracerLignePDF(D + 35, Y3, D + 35, Y3 + 16);
    } else {
        for (const int x : {18, 28, 38})
            c.tracerLignePDF(D + x, Y3, D + x, Y3 + 16);
    }
}

void dessinerPied(CanevasPDF& c, const Mesures& m) {
    static const QList<int> avecNote = {205, 304, 305, 306, 307, 309, 409, 3010};
    static const QList<int> avecExpedition = {205, 304, 305, 306, 307, 309, 405, 409, 3010, 4010, 4011, 4014};
    const long double X0 = m.X0, WG = m.WG, Y2 = m.Y2, Y3 = m.Y3;
    c.police(36, false);
    c.ecrireDansCadrePDF(adressePostaleFederation(), 5, 10, 200, 277, 206);
    c.police(48, false);
    const long double ecart = Y2 - m.Y1 - (m.N + 2) * m.H;
    if (avecNote.contains(m.code)) {
        c.ecrireDansCadrePDF(texteTirageAuSort(m.code), 5, X0, Y2 - ecart - 1, X0 + WG, Y2 + 1);
    } else if (m.code == 405) {
        c.ecrireDansCadrePDF(
            QStringLiteral("* Double : mettre le nom des joueurs du double dans le cas où ceux-ci "
                           "ne sont pas en AB / XY."),
            4, X0, Y2 - ecart - 1, X0 + WG, Y2 - 2 * ecart / 3 + 1);
        c.ecrireDansCadrePDF(texteTirageAuSort(m.code), 5, X0, Y2 - 2 * ecart / 3 - 1, X0 + WG, Y2 + 1);
    }
    const long double ecart2 = Y3 - Y2 - (m.G + 3) * m.P;
    if (avecExpedition.contains(m.code))
        c.ecrireDansCadrePDF(QStringLiteral("La feuille de rencontre est expédiée par le club qui reçoit."),
                             5, X0, Y3 - ecart2 - 1, X0 + WG, Y3 + 1);
}

} // namespace

void feuilleCouranteRectoPDF(CanevasPDF& c) {
    const Mesures m(feuilleCourante.GENREFEUILLE);
    remplirLettresParties(m.code);
    c.Pen.largeur = 1;
    c.Pen.visible = false;
    dessinerEnteteRectoPDF(c);
    dessinerBlocArbitre(c, m);
    dessinerBlocRencontre(c, m);
    // Presentations 1 and 2 have no "Cartons" column.
    const bool avecCartons = feuilleCourante.PRESENTATION != 1 && feuilleCourante.PRESENTATION != 2;
    dessinerEquipe(c, m, 0, avecCartons);
    dessinerEquipe(c, m, 1, avecCartons);
    dessinerGrille(c, m);
    dessinerLogosPDF(c, 12, 2, 34, 15, 257, 2, 280, 15);
    dessinerIncidents(c, m);
    dessinerSignaturesRecto(c, m);
    dessinerCadreResultat(c, m);
    dessinerCapitaines(c, m);
    dessinerResultat(c, m, feuilleCourante.PRESENTATION <= 1);
    dessinerJourneePhase(c, m, !(feuilleCourante.PRESENTATION == 1 || feuilleCourante.PRESENTATION == 2));
    dessinerPied(c, m);
}
