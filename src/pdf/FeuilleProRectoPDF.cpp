#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "pdf/CanevasPDF.h"
#include "pdf/CommunPDF.h"
#include "pdf/FeuillesPDF.h"
#include "pdf/RectoPDF.h"
#include "sheets/ContenuFeuille.h"
#include "sheets/ModesImpression.h"

// The professional-league front page (format 6500): four players a side, the fourth the substitute
// "Rpt", grey bands behind the headings, six singles whose totals stand in a box of their own
// under the grid. Its blocks are the standard page's where the two agree.

namespace {

// The box of a choice not made is crossed by its two diagonals.
void barrerCase(CanevasPDF& c, long double gauche, long double haut, long double droite, long double bas) {
    c.tracerLignePDF(gauche, bas, droite, haut);
    c.tracerLignePDF(gauche, haut, droite, bas);
}

// A band of grey without outline; the brush is clear afterwards, to the end of the page.
void bandeauGris(CanevasPDF& c, long double gauche, long double haut, long double droite, long double bas) {
    c.Pen.visible = false;
    c.Brush = PinceauPDF{true, grisPDF};
    c.tracerCadrePDF(gauche, haut, droite, bas);
    c.Brush.plein = false;
}

// Division "PRO A" or "PRO B", men or women: the comparisons are exact.
void dessinerBlocRencontre(CanevasPDF& c) {
    const typeFeuille& f = feuilleCourante;
    c.styloPlein(1);
    c.tracerCadrePDF(152, 20, 284, 40);
    c.tracerLignePDF(152, 30, 284, 30);
    c.tracerLignePDF(191, 30, 191, 40);
    c.tracerLignePDF(230, 20, 230, 40);
    c.tracerLignePDF(257, 20, 257, 40);
    c.tracerLignePDF(270.5L, 20, 270.5L, 30);
    c.Pen.visible = false;
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("Lieu de rencontre : ") + f.LIEURENCONTRE, 4, 153, 21.5L, 229, 28.5L);
    c.ecrireDansCadrePDF(QStringLiteral("Date : ") + f.DATERENCONTRE.left(10), 4, 153, 31.5L, 190, 38.5L);
    c.ecrireDansCadrePDF(QStringLiteral("Heure : ") + f.HEURERENCONTRE, 4, 192, 31.5L, 229, 38.5L);
    c.ecrireDansCadrePDF(QStringLiteral("PRO"), 5, 230, 21.5L, 257, 28.5L);
    c.ecrireDansCadrePDF(QStringLiteral("A"), 5, 257, 21.5L, 270.5L, 28.5L);
    c.ecrireDansCadrePDF(QStringLiteral("B"), 5, 270.5L, 21.5L, 284, 28.5L);
    c.ecrireDansCadrePDF(QStringLiteral("Masculin"), 5, 230, 31.5L, 257, 38.5L);
    c.ecrireDansCadrePDF(QStringLiteral("Féminin"), 5, 257, 31.5L, 284, 38.5L);
    c.styloPlein(1);
    if (f.DIVISIONRENCONTRE == QLatin1String("A"))
        barrerCase(c, 270.5L, 20, 284, 30);
    else
        barrerCase(c, 257, 20, 270.5L, 30);
    if (f.GENRERENCONTRE == QLatin1String("Masculin"))
        barrerCase(c, 257, 30, 284, 40);
    else
        barrerCase(c, 230, 30, 257, 40);
}

void dessinerEquipePro(CanevasPDF& c, const Mesures& m, int cote) {
    const long double x0 = cote == 0 ? 10 : 152;
    bandeauGris(c, x0, 55, x0 + 132, 60);
    dessinerEquipe(c, m, cote, true);
}

void dessinerCadreGrille(CanevasPDF& c) {
    c.Pen.visible = false;
    c.Brush = PinceauPDF{true, grisPDF};
    c.tracerCadrePDF(10, 100, 284, 110);
    c.tracerCadrePDF(186, 140, 258, 145);
    c.Brush.plein = false;
    c.styloPlein(1);
    c.tracerCadrePDF(10, 100, 284, 140);
    c.deplacerVersPDF(186, 140);
    c.tracerVersPDF(186, 145);
    c.tracerVersPDF(284, 145);
    c.tracerVersPDF(284, 140);
    for (int k = 1; k <= 4; ++k)
        c.tracerLignePDF(10 + 13 * k, 105, 10 + 13 * k, 140);
    c.tracerLignePDF(75, 100, 75, 140);
    c.tracerLignePDF(10, 105, 75, 105);
    for (int k = 2; k <= 8; ++k)
        c.tracerLignePDF(10, 100 + 5 * k, 284, 100 + 5 * k);
    c.tracerLignePDF(258, 100, 258, 145);
    c.tracerLignePDF(271, 105, 271, 145);
    c.tracerLignePDF(258, 105, 284, 105);
}

// A game's number takes the colour left by the row before it (black for the first), since it is
// written before its own row's colour is chosen; in blank mode the players are left out.
void dessinerLignePartie(CanevasPDF& c, int n) {
    const long double haut = 105 + 5 * n, bas = 110 + 5 * n;
    const typeScore& score = scoresFeuille[n - 1];
    const typeParties& lettres = lettresParties[n - 1];
    c.police(30, false);
    c.ecrireDansCadrePDF(QString::number(n), 6, 5, haut + 1, 9, bas + 1);
    c.Font.couleur = couleurPartiePDF(n);
    c.police(48, false);
    c.ecrireDansCadrePDF(lettres.lettresA, 4, 76, haut - 1, 155, bas + 1);
    if (!feuilleVierge) {
        c.police(48, score.POINTSA > score.POINTSX);
        c.ecrireDansCadrePDF(joueursPartiePro(n, 0), 4, 90, haut, 155, bas);
    }
    c.police(48, true);
    c.ecrireDansCadrePDF(lettres.lettresX, 4, 175, haut, 257, bas);
    c.police(48, false);
    if (!feuilleVierge) {
        c.police(48, score.POINTSX > score.POINTSA);
        c.ecrireDansCadrePDF(joueursPartiePro(n, 1), 4, 190, haut, 257, bas);
    }
}

void dessinerGrille(CanevasPDF& c, const Mesures& m) {
    dessinerCadreGrille(c);
    c.Pen.visible = false;
    dessinerTitresGrille(c, m, false);
    for (int n = 1; n <= m.G; ++n)
        dessinerLignePartie(c, n);
    for (int n = 1; n <= m.G; ++n)
        dessinerScoresPartie(c, m, n);
    c.Pen.visible = false;
    dessinerTotauxGrille(c, m);
}

void dessinerCadreResultat(CanevasPDF& c) {
    c.styloPlein(c.aLEchelle(6));
    c.tracerCadrePDF(48, 160, 218, 176);
    c.tracerLignePDF(88, 160, 88, 176);
    c.tracerLignePDF(128, 160, 128, 176);
    const int presentation = feuilleCourante.PRESENTATION;
    if (presentation == 0 || presentation == 1) {
        for (const int x : {188, 198, 208})
            c.tracerLignePDF(x, 160, x, 176);
    } else {
        c.tracerLignePDF(205, 160, 205, 176);
    }
    c.tracerLignePDF(128, 168, 218, 168);
}

void dessinerPied(CanevasPDF& c) {
    c.police(36, false);
    c.ecrireDansCadrePDF(adressePostaleFederation(), 5, 10, 190, 277, 196);
    c.police(48, false);
    c.ecrireDansCadrePDF(
        QStringLiteral(
            "Avant le commencement de la rencontre, l'attribution des lettres A B C et X Y Z est faite "
            "par tirage au sort.\rChaque capitaine présente ensuite son équipe au Juge-Arbitre en "
            "désignant ses joueurs par une des trois lettres dont il est le bénéficiaire."),
        5, 10, 103 - 25 * 2.0L / 3, 284, 103);
    c.ecrireDansCadrePDF(QStringLiteral("La feuille de rencontre est expédiée par le club qui reçoit."), 5,
                         10, 150, 284, 165);
}

} // namespace

void feuilleProRectoPDF(CanevasPDF& c) {
    const Mesures m(k_genrePro);
    remplirLettresParties(m.code);
    c.Pen.largeur = 1;
    c.Pen.visible = false;
    dessinerEnteteRectoPDF(c);
    dessinerBlocArbitre(c, m);
    dessinerBlocRencontre(c);
    dessinerEquipePro(c, m, 0);
    dessinerEquipePro(c, m, 1);
    dessinerGrille(c, m);
    dessinerLogosPDF(c, 12, 2, 34, 15, 257, 2, 280, 15);
    dessinerIncidents(c, m);
    dessinerCadreResultat(c);
    dessinerSignaturesRecto(c, m);
    dessinerCapitaines(c, m);
    const int presentation = feuilleCourante.PRESENTATION;
    dessinerResultat(c, m, presentation == 0 || presentation == 1);
    dessinerJourneePhase(c, m, presentation == 0 || presentation == 3);
    dessinerPied(c);
}
