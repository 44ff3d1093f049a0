#include "data/Enregistrements.h"
#include "data/OrdresParties.h"
#include "sheets/ContenuFeuille.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/GrilleParties.h"
#include "sheets/ModesImpression.h"

namespace {

// A level or gender box: outside the blank sheet, the words that do not apply are struck out.
void ecrireCase(TApCanvas& canvas, const QString& texte, const QString& mot, const QString& valeur,
                long double gauche, long double haut, long double droite, long double bas) {
    choisirPolice(canvas, 8, true, !feuilleVierge && mot != valeur);
    ecrireTexte(canvas, texte, taCenter, gauche, haut, droite, bas);
}

QString texteDivision() {
    const QString avecLibelle = QStringLiteral("Division : ") + feuilleCourante.DIVISIONRENCONTRE.trimmed();
    if (avecLibelle.length() > 16)
        return QStringLiteral(" ") + feuilleCourante.DIVISIONRENCONTRE;
    return avecLibelle;
}

void dessinerBlocRencontre(const GeometrieRecto& geo, TApCanvas& canvas) {
    const long double D = geo.D, W = geo.W, E = geo.E, p = geo.p;
    const bool vierge = feuilleVierge;
    tracerCadrePlein(canvas, D, E, D + W, E + 3 * p, 1);
    tracerTrait(canvas, D, E + p, D + W, E + p, 1);
    tracerTrait(canvas, D, E + 2 * p, D + W, E + 2 * p, 1);
    tracerTrait(canvas, D + 39, E + p, D + 39, E + 4 * p, 1);
    tracerTrait(canvas, D + 78, E, D + 78, E + 3 * p, 1);
    tracerTrait(canvas, D + 105, E + p, D + 105, E + 2 * p, 1);
    canvas.MoveTo(D, E + 3 * p);
    canvas.LineTo(D, E + 4 * p);
    canvas.LineTo(D + 78, E + 4 * p);
    canvas.LineTo(D + 78, E + 3 * p);

    choisirPolice(canvas, 8, true);
    const auto donnee = [vierge](const QString& libelle, const QString& valeur) {
        return vierge ? libelle : libelle + valeur;
    };
    ecrireTexte(canvas, donnee(QStringLiteral("Lieu de rencontre : "), feuilleCourante.LIEURENCONTRE),
                taLeftJustify, D + 1, E - 1, D + 77, E + p + 1);
    ecrireTexte(canvas, donnee(QStringLiteral("Ligue : "), feuilleCourante.LIGUERENCONTRE), taLeftJustify,
                D + 79, E - 1, D + W - 1, E + p + 1);
    ecrireTexte(canvas, donnee(QStringLiteral("Date : "), feuilleCourante.DATERENCONTRE.left(10)),
                taLeftJustify, D + 1, E + p - 1, D + 38, E + 2 * p + 1);
    ecrireTexte(canvas, donnee(QStringLiteral("Heure : "), feuilleCourante.HEURERENCONTRE), taLeftJustify,
                D + 40, E + p - 1, D + 77, E + 2 * p + 1);
    if (vierge) {
        ecrireTexte(canvas, QStringLiteral("Division : "), taLeftJustify, D + 79, E + p - 1, D + 104,
                    E + 2 * p + 1);
        ecrireTexte(canvas, QStringLiteral("Poule : "), taLeftJustify, D + 106, E + p - 1, D + W - 1,
                    E + 2 * p + 1);
    } else {
        ecrireTexte(canvas, texteDivision(), taLeftJustify, D + 77.5L, E + p - 1, D + 105.5L, E + 2 * p + 1);
        ecrireTexte(canvas, QStringLiteral("Poule : ") + feuilleCourante.POULERENCONTRE.trimmed(),
                    taLeftJustify, D + 104.5L, E + p - 1, D + W, E + 2 * p + 1);
    }

    const QString& niveau = feuilleCourante.NIVEAURENCONTRE;
    const long double hautNiveau = E + 2 * p - 1, basNiveau = E + 3 * p + 1;
    ecrireCase(canvas, vierge ? QStringLiteral("National") : QStringLiteral(" National "),
               QStringLiteral("National"), niveau, D + 1, hautNiveau, D + 38, basNiveau);
    ecrireCase(canvas, QStringLiteral(" Régional "), QStringLiteral("Régional"), niveau, D + 40, hautNiveau,
               D + 77, basNiveau);
    ecrireCase(canvas, QStringLiteral(" Départemental "), QStringLiteral("Départemental"), niveau, D + 79,
               hautNiveau, D + W, basNiveau);

    const QString& genre = feuilleCourante.GENRERENCONTRE;
    const long double hautGenre = E + 3 * p - 1, basGenre = E + 4 * p + 1;
    ecrireCase(canvas, QStringLiteral(" Masculin "), QStringLiteral("Masculin"), genre, D + 1, hautGenre,
               D + 38, basGenre);
    ecrireCase(canvas, QStringLiteral(" Féminin "), QStringLiteral("Féminin"), genre, D + 40, hautGenre,
               D + 77, basGenre);
    if (!vierge && genre == QLatin1String("Mixte")) {
        choisirPolice(canvas, 8, true, true);
        ecrireTexte(canvas, QStringLiteral(" Féminin "), taCenter, D + 40, hautGenre, D + 77, basGenre);
        ecrireTexte(canvas, QStringLiteral(" Masculin "), taCenter, D + 1, hautGenre, D + 38, basGenre);
        choisirPolice(canvas, 8, true);
        ecrireTexte(canvas, QStringLiteral(" Mixte "), taCenter, D + 79, hautGenre, D + W, basGenre);
        canvas.Pen.Style = psSolid;
        canvas.Pen.Width = 1;
        canvas.MoveTo(D + W, E + 3 * p);
        canvas.LineTo(D + W, E + 4 * p);
        canvas.LineTo(D + 78, E + 4 * p);
    }
}

void dessinerNoteLettres(const GeometrieRecto& geo, TApCanvas& canvas) {
    static const QList<int> avecNote = {205, 304, 305, 306, 307, 309, 409, 3010};
    if (!avecNote.contains(geo.code) && geo.code != 405)
        return;
    const QString note = texteTirageAuSort(geo.code);
    const long double G = geo.G, L = geo.L, P = geo.P;
    const long double ecart = P - geo.Q - (geo.n + 2) * geo.p;
    choisirPolice(canvas, 8, false);
    if (geo.code == 405) {
        ecrireTexte(canvas,
                    QStringLiteral("* Double : mettre le nom des joueurs du double dans le cas où ceux-ci ne "
                                   "sont pas en AB / XY."),
                    taLeftJustify, G, P - ecart - 1, G + L, P - 2 * ecart / 3 + 1);
        ecrireTexte(canvas, note, taCenter, G, P - 2 * ecart / 3 - 1, G + L, P + 1);
        return;
    }
    ecrireTexte(canvas, note, taCenter, G, P - ecart - 1, G + L, P + 1);
}

void dessinerLigneExpedition(const GeometrieRecto& geo, TApCanvas& canvas) {
    static const QList<int> avecLigne = {205, 304, 305, 306, 307, 309, 405, 409, 3010, 4010, 4011, 4014};
    if (!avecLigne.contains(geo.code))
        return;
    ecrireLigneExpedition(canvas, geo);
}

} // namespace

void feuilleCouranteRecto(TApCanvas& canvas) {
    const GeometrieRecto geo(feuilleCourante.GENREFEUILLE);
    remplirLettresParties(geo.code);
    commencerRecto(canvas, geo);
    dessinerBlocRencontre(geo, canvas);
    // A joint team's club numbers: side A's at 5 points, side X's at 6 beside the "Cartons" column, 7
    // without it.
    dessinerEquipe(canvas, geo, 0, geo.avecCartons(), 5);
    dessinerEquipe(canvas, geo, 1, geo.avecCartons(), geo.avecCartons() ? 6 : 7);
    dessinerGrilleParties(canvas, geo);
    dessinerBasRecto(canvas, geo, geo.troisColonnesResultat());
    ecrireLigneEditeur(canvas, 203);
    dessinerNoteLettres(geo, canvas);
    dessinerLigneExpedition(geo, canvas);
}
