#include "data/Enregistrements.h"
#include "data/OrdresParties.h"
#include "data/Uchaines.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/FeuillePro.h"
#include "sheets/GeometrieRecto.h"
#include "sheets/GrilleParties.h"
#include "sheets/ModesImpression.h"

// The professional-league front page follows the standard page's layout values (those of format
// 6500) but has four player rows a side, the fourth being the substitute "Rpt", grey bands behind
// the headings, and a grid of six games whose totals stand in a box of their own.

namespace {

constexpr TColor grisBandeau = 0xDDDDDD;

// A band of grey behind a heading, without outline; the brush is clear again afterwards.
void bandeauGris(TApCanvas& canvas, long double gauche, long double haut, long double droite,
                 long double bas) {
    canvas.Brush.Color = grisBandeau;
    canvas.Brush.Style = bsSolid;
    canvas.Pen.Style = psClear;
    canvas.Rectangle(gauche, haut, droite, bas);
    canvas.Brush.Style = bsClear;
}

// Two diagonals through a box that does not apply: bottom-left to top-right, then top-left to
// bottom-right.
void barrerCase(TApCanvas& canvas, long double gauche, long double haut, long double droite,
                long double bas) {
    tracerTrait(canvas, gauche, bas, droite, haut, 1);
    tracerTrait(canvas, gauche, haut, droite, bas, 1);
}

// Division "PRO A" or "PRO B", men or women: the box that does not apply is struck through.
void dessinerBlocRencontrePro(const GeometrieRecto& geo, TApCanvas& canvas) {
    const long double D = geo.D, W = geo.W, E = geo.E, p = geo.p;
    const long double xPro = D + 78, xA = D + 105, xB = D + 118.5L, droite = D + W;
    tracerCadrePlein(canvas, D, E, droite, E + 4 * p, 1);
    tracerTrait(canvas, D, E + 2 * p, droite, E + 2 * p, 1);
    tracerTrait(canvas, D + 39, E + 2 * p, D + 39, E + 4 * p, 1);
    tracerTrait(canvas, xPro, E, xPro, E + 4 * p, 1);
    tracerTrait(canvas, xA, E, xA, E + 4 * p, 1);
    tracerTrait(canvas, xB, E, xB, E + 2 * p, 1);

    const bool vierge = feuilleVierge;
    const auto donnee = [vierge](const QString& libelle, const QString& valeur) {
        return vierge ? libelle : libelle + valeur;
    };
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, donnee(QStringLiteral("Lieu de rencontre : "), feuilleCourante.LIEURENCONTRE),
                taLeftJustify, D + 1, E - 1, xPro - 1, E + 2 * p + 1);
    ecrireTexte(canvas, donnee(QStringLiteral("Date : "), feuilleCourante.DATERENCONTRE.left(10)),
                taLeftJustify, D + 1, E + 2 * p - 1, D + 38, E + 4 * p + 1);
    ecrireTexte(canvas, donnee(QStringLiteral("Heure : "), feuilleCourante.HEURERENCONTRE), taLeftJustify,
                D + 40, E + 2 * p - 1, xPro - 1, E + 4 * p + 1);
    ecrireTexte(canvas, QStringLiteral("PRO"), taCenter, xPro, E - 1, xA, E + 2 * p + 1);
    ecrireTexte(canvas, QStringLiteral("A"), taCenter, xA, E - 1, xB, E + 2 * p + 1);
    ecrireTexte(canvas, QStringLiteral("B"), taCenter, xB, E - 1, droite, E + 2 * p + 1);
    ecrireTexte(canvas, QStringLiteral("Masculin"), taCenter, xPro, E + 2 * p - 1, xA, E + 4 * p + 1);
    ecrireTexte(canvas, QStringLiteral("Féminin"), taCenter, xA, E + 2 * p - 1, droite, E + 4 * p + 1);
    if (vierge)
        return;
    if (feuilleCourante.DIVISIONRENCONTRE == QLatin1String("A"))
        barrerCase(canvas, xB, E, droite, E + 2 * p);
    else
        barrerCase(canvas, xA, E, xB, E + 2 * p);
    if (feuilleCourante.GENRERENCONTRE == QLatin1String("Masculin"))
        barrerCase(canvas, xA, E + 2 * p, droite, E + 4 * p);
    else
        barrerCase(canvas, xPro, E + 2 * p, xA, E + 4 * p);
}

// Every variant has the "Cartons" column; a grey band lies behind the column titles.
void dessinerEquipePro(const GeometrieRecto& geo, TApCanvas& canvas, int cote) {
    const long double gauche = cote == 0 ? geo.G : geo.D;
    bandeauGris(canvas, gauche, geo.Q + geo.p, gauche + geo.W, geo.Q + 2 * geo.p);
    dessinerEquipe(canvas, geo, cote, true, 6);
}

// Geometry of the grid: set k's cell runs from x(k - 1) to x(k); the games' rows end at bas, where
// the totals' box begins.
struct GrillePro {
    explicit GrillePro(const GeometrieRecto& geo)
        : G(geo.G), P(geo.P), q(geo.q), g(geo.g), droite(geo.G + geo.L), points(geo.G + geo.L - 26),
          pointsX(geo.G + geo.L - 13), ordre(geo.G + 65), bas(geo.P + (geo.g + 2) * geo.q) {}
    long double x(int k) const { return G + 13 * k; }

    long double G, P, q;
    int g;
    long double droite, points, pointsX, ordre, bas;
};

void dessinerCadreGrillePro(const GrillePro& grille, TApCanvas& canvas) {
    const long double G = grille.G, P = grille.P, q = grille.q, bas = grille.bas;
    bandeauGris(canvas, G, P, grille.droite, P + 2 * q);
    bandeauGris(canvas, grille.points - 72, bas, grille.points, bas + q);
    tracerCadrePlein(canvas, G, P, grille.droite, bas, 1);
    for (int k = 1; k <= 4; ++k)
        tracerTrait(canvas, grille.x(k), P + q, grille.x(k), bas, 1);
    tracerTrait(canvas, grille.ordre, P, grille.ordre, bas, 1);
    tracerTrait(canvas, G, P + q, grille.ordre, P + q, 1);
    for (int j = 2; j <= grille.g + 1; ++j)
        tracerTrait(canvas, G, P + j * q, grille.droite, P + j * q, 1);
    // The totals row is a box of its own under the grid.
    canvas.MoveTo(grille.points - 72, bas);
    canvas.LineTo(grille.points - 72, bas + q);
    canvas.LineTo(grille.droite, bas + q);
    canvas.LineTo(grille.droite, bas);
    tracerTrait(canvas, grille.points, P, grille.points, bas + q, 1);
    tracerTrait(canvas, grille.pointsX, P + q, grille.pointsX, bas + q, 1);
    tracerTrait(canvas, grille.points, P + q, grille.droite, P + q, 1);
}

// The letters over the points columns and the totals' caption are the professional page's own.
void dessinerTitresGrillePro(const GeometrieRecto& geo, const GrillePro& grille, TApCanvas& canvas) {
    const long double P = grille.P, q = grille.q;
    ecrireTitresGrille(canvas, geo);
    ecrireTexte(canvas, QStringLiteral("ABC"), taCenter, grille.points + 1, P + q - 1, grille.pointsX - 1,
                P + 2 * q + 1);
    ecrireTexte(canvas, QStringLiteral("XYZ"), taCenter, grille.pointsX + 1, P + q - 1, grille.droite - 1,
                P + 2 * q + 1);
    ecrireContreGrille(canvas, geo);
    ecrireTexte(canvas, QStringLiteral("TOTAL DES POINTS DE CHAQUE EQUIPE"), taCenter, grille.points - 72,
                grille.bas, grille.points, grille.bas + q);
}

// The side's players of a game; in games 4 to 6 the substitute takes the place of the scheduled
// player in the game the team record names.
QString joueursCotePro(const GeometrieRecto&, int partie, int cote) {
    const int id = feuilleCourante.IDFEUILLE;
    QString texte;
    const typeEquipe equipe = lireEquipe(id * 100 + cote);
    if (partie >= 4 && equipe.DOUBLE1 == QString::number(partie)) {
        texte = nomPrenomJoueur(joueursFeuille[cote * 6 + 3]);
    } else {
        texte = texteJoueursPartie(id, 6500, partie, cote);
    }
    return texte.trimmed().toLower() == QLatin1String("absent") ? QString() : texte;
}

// The letters of the games are those of the format: the team's choice of a double does not change them.
QString lettresCotePro(const GeometrieRecto&, int partie, int cote) {
    const typeParties& lettres = lettresParties[partie - 1];
    return cote == 0 ? lettres.lettresA : lettres.lettresX;
}

// The rows, scores and totals are those of the standard grid, which has the same columns.
void dessinerGrillePro(const GeometrieRecto& geo, TApCanvas& canvas) {
    const GrillePro grille(geo);
    dessinerCadreGrillePro(grille, canvas);
    dessinerTitresGrillePro(geo, grille, canvas);
    dessinerPartiesGrille(canvas, geo, lettresCotePro, joueursCotePro);
}

// The lot-draw note fills two thirds of the space under the team tables, down to the grid; the
// dispatch line follows under the grid.
void dessinerNotesPro(const GeometrieRecto& geo, TApCanvas& canvas) {
    const long double ecart = geo.P - geo.Q - (geo.n + 1) * geo.p;
    choisirPolice(canvas, 8, false);
    ecrireTexte(
        canvas,
        QStringLiteral("Avant le commencement de la rencontre, l'attribution des lettres A B C et X Y Z est "
                       "faite par tirage au sort.\rChaque capitaine présente ensuite son équipe au "
                       "Juge-Arbitre en désignant ses joueurs par une des trois lettres dont il est le "
                       "bénéficiaire."),
        taCenter, geo.G, geo.P - 2 * ecart / 3 - 1, geo.G + geo.L, geo.P + 1);
    ecrireLigneExpedition(canvas, geo);
}

} // namespace

void feuilleProRecto(TApCanvas& canvas) {
    const GeometrieRecto geo(feuilleCourante.GENREFEUILLE);
    remplirLettresParties(geo.code);
    commencerRecto(canvas, geo);
    dessinerBlocRencontrePro(geo, canvas);
    dessinerEquipePro(geo, canvas, 0);
    dessinerEquipePro(geo, canvas, 1);
    dessinerGrillePro(geo, canvas);
    // Variants above 1 give the result box one column a side, the others three.
    dessinerBasRecto(canvas, geo, feuilleCourante.PRESENTATION <= 1);
    ecrireLigneEditeur(canvas, 190);
    dessinerNotesPro(geo, canvas);
}
