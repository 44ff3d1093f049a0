#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "sheets/ContenuFeuille.h"
#include "sheets/ConvDisplay.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/FeuillePro.h"
#include "sheets/MarquesFeuille.h"
#include "sheets/ModesImpression.h"
#include "sheets/TFimages.h"

#include <algorithm>

// The professional-league back page: the match heading again along the top, the cards with their
// reasons, the reserves and claims with the captains' signatures under each, the referee's report
// and the signature zone. Every position is fixed on the A4 landscape page.

namespace {

// The reserves and claims share this height of their box, in the order of their records.
constexpr long double hauteurReserves = 71;
constexpr long double hautReserves = 116;

void dessinerCadresEntete(TApCanvas& canvas) {
    tracerCadrePlein(canvas, 6, 17, 146, 32, 4);
    tracerCadrePlein(canvas, 153, 17, 286, 32, 4);
    tracerCadrePlein(canvas, 6, 37, 146, 118, 4);
    for (const int y : {22, 27}) {
        tracerTrait(canvas, 6, y, 146, y, 1);
        tracerTrait(canvas, 153, y, 286, y, 1);
    }
    tracerTrait(canvas, 52, 17, 52, 27, 1);
    tracerTrait(canvas, 98, 22, 98, 27, 1);
    tracerTrait(canvas, 122, 22, 122, 27, 1);
    tracerTrait(canvas, 165, 17, 165, 32, 1);
    tracerTrait(canvas, 201, 17, 201, 32, 1);
}

void dessinerTextesEntete(TApCanvas& canvas) {
    const typeFeuille& f = feuilleCourante;
    choisirPolice(canvas, 8, false);
    ecrireTexte(canvas, QStringLiteral("Ligue : ") + f.LIGUERENCONTRE, taLeftJustify, 6, 17, 52, 22);
    ecrireTexte(canvas, QStringLiteral("Division : PRO ") + f.DIVISIONRENCONTRE, taCenter, 52, 17, 146, 22);
    ecrireTexte(canvas, QStringLiteral("Date : ") + f.DATERENCONTRE, taLeftJustify, 6, 22, 52, 27);
    ecrireTexte(canvas, QStringLiteral("Heure :") + f.HEURERENCONTRE, taCenter, 52, 22, 98, 27);
    ecrireTexte(canvas, QStringLiteral("Dames"), taCenter, 98, 22, 122, 27);
    ecrireTexte(canvas, QStringLiteral("Messieurs"), taCenter, 122, 22, 146, 27);
    ecrireTexte(canvas, QStringLiteral("Lieu de rencontre : ") + f.LIEURENCONTRE, taLeftJustify, 6, 27, 146,
                32);
    ecrireTexte(canvas, QStringLiteral("Equipe"), taLeftJustify, 153, 17, 165, 22);
    ecrireTexte(canvas, QStringLiteral("N° de club"), taCenter, 165, 17, 201, 22);
    ecrireTexte(canvas, QStringLiteral("Association"), taCenter, 201, 17, 286, 22);
    for (int cote = 0; cote < 2; ++cote) {
        const long double haut = 22 + 5 * cote, bas = 27 + 5 * cote;
        ecrireTexte(canvas, cote == 0 ? QStringLiteral("A") : QStringLiteral("B"), taCenter, 153, haut, 165,
                    bas);
        ecrireTexte(canvas, libelleNumerosClub(cote), taCenter, 165, haut, 201, bas);
        ecrireTexte(canvas, libelleEquipe(cote, 1), taCenter, 201, haut, 286, bas);
    }
    // The box of the gender that does not apply is struck out in every mode.
    const bool messieurs = f.GENRERENCONTRE == QLatin1String("Masculin");
    const long double gauche = messieurs ? 98 : 122, droite = gauche + 24;
    tracerTrait(canvas, gauche, 22, droite, 27, 1);
    tracerTrait(canvas, gauche, 27, droite, 22, 1);
}

// The cards give their player's association; the signatures under the cards come with them.
void dessinerCartons(TApCanvas& canvas) {
    const int id = feuilleCourante.IDFEUILLE;
    if (!dessinerCartonsVerso(canvas, 37, [](const typeCarton& carton) { return carton.ASSOCIATION; }))
        return;
    dessinerSignature(canvas, id * 100 + 30001, FormatSignature::Jpeg, 57, 103, 25, 13);
    dessinerSignature(canvas, id * 100 + 30002, FormatSignature::Jpeg, 11, 103, 25, 13);
    dessinerSignature(canvas, id * 100 + 30003, FormatSignature::Jpeg, 103, 103, 25, 13);
}

void dessinerReglesCartons(TApCanvas& canvas) {
    tracerTrait(canvas, 134, 40, 134, 92, 1);
    tracerTrait(canvas, 122, 44, 122, 92, 1);
    tracerTrait(canvas, 110, 40, 110, 92, 1);
    tracerTrait(canvas, 98, 40, 98, 92, 1);
    tracerTrait(canvas, 98, 93, 98, 118, 1);
    tracerTrait(canvas, 52, 44, 52, 92, 1);
    tracerTrait(canvas, 52, 93, 52, 118, 1);
    tracerTrait(canvas, 98, 48, 146, 48, 1);
    tracerTrait(canvas, 6, 44, 146, 44, 1);
    tracerTrait(canvas, 98, 40, 146, 40, 1);
}

// A signature box made half a screen pixel shorter: the picture is sized in whole screen pixels, and
// rounding up must not make it run into the box below.
long double hauteurSansDepasser(long double hauteur) {
    TDisplayMetrics ecran;
    GetDisplayMetrics(ecran);
    return hauteur - 0.5L * ecran.TwipsPerPixelY * 25.4L / 1440;
}

// Only reserves (1) and claims (2) are counted, so only they take a slot: every slot lies in the
// box. The text stops short of the signatures' column, and each captain's signature keeps to its
// half of the slot, so nothing of one record runs over another.
void dessinerReserves(TApCanvas& canvas) {
    const int nombre = nombreReservesReclamations();
    if (nombre <= 0) {
        tracerTrait(canvas, 153, 189, 286, 112, 1);
        return;
    }
    const int id = feuilleCourante.IDFEUILLE;
    const long double hauteur = hauteurReserves / nombre;
    const long double hauteurTexte = arrondir(hauteur);
    const QList<ReserveEnPlace> reserves = reservesEnPlace();
    for (int creneau = 0; creneau < reserves.size(); ++creneau) {
        const int i = reserves[creneau].index;
        const long double y = hautReserves + creneau * hauteur;
        choisirPolice(canvas, 6, false);
        ecrireTexte(canvas, texteReserve(reserves[creneau].reserve) + QStringLiteral("\r\r"), taLeftJustify,
                    155, y, 257, y + hauteurTexte, apTop);
        dessinerSignature(canvas, id * 100 + i + 10001, FormatSignature::Jpeg, 261, y, 25,
                          hauteurSansDepasser(std::min<long double>(14, hauteur / 2)));
        dessinerSignature(canvas, id * 100 + i + 20001, FormatSignature::Jpeg, 261, y + hauteur / 2, 25,
                          hauteurSansDepasser(hauteur / 2));
    }
}

void dessinerRapport(TApCanvas& canvas) {
    const int id = feuilleCourante.IDFEUILLE;
    if (!feuilleAvecRapport(id)) {
        tracerTrait(canvas, 6, 189, 146, 121, 1);
        return;
    }
    choisirPolice(canvas, 8, false);
    ecrireTexte(canvas, lireVerso(id).RAPPORTJA, taLeftJustify, 8, 130, 144, 188, apTop);
}

void dessinerTextesCartons(TApCanvas& canvas) {
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("C A R T O N S"), taCenter, 6, 36, 146, 48, apTop);
    choisirPolice(canvas, 6, true);
    ecrireTexte(canvas, QStringLiteral("Jaune"), taCenter, 98, 39, 110, 45);
    ecrireTexte(canvas, QStringLiteral("Jaune - Rouge"), taCenter, 110, 39, 134, 45);
    ecrireTexte(canvas, QStringLiteral("Rouge"), taCenter, 134, 39, 146, 45);
    choisirPolice(canvas, 6, false);
    ecrireTexte(canvas, QStringLiteral("1 Pt"), taCenter, 110, 43, 122, 49);
    ecrireTexte(canvas, QStringLiteral("2 Pt"), taCenter, 122, 43, 134, 49);
    ecrireTexte(canvas, QStringLiteral("J.A."), taCenter, 134, 43, 146, 49);
    ecrireTexte(canvas, QStringLiteral("Nom  Prénom"), taCenter, 6, 44, 52, 49, apTop);
    ecrireTexte(canvas, QStringLiteral("Association"), taCenter, 52, 44, 98, 49, apTop);
    ecrireSignataires(canvas, {{6, 52, 98, 146}, 93, 101, 0, 95, 103});
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("MOTIF DES CARTONS"), taCenter, 146, 37, 286, 45, apTop);
}

// The zone where the captains and the referee sign the back page. Its sentence and the sheet's own
// signatures are kept on the paper, under the names.
constexpr long double hautSignaturesVerso = 199;
constexpr long double hauteurSignaturesVerso = 5;

void dessinerTextesReservesEtSignatures(TApCanvas& canvas) {
    choisirPolice(canvas, 6, true);
    ecrireTexte(canvas, QStringLiteral("RESERVES* OU RECLAMATIONS*"), taRightJustify, 153, 100, 218, 108,
                apTop);
    choisirPolice(canvas, 6, false);
    ecrireTexte(canvas, QStringLiteral(" (* Rayer les mentions inutiles)"), taLeftJustify, 219, 100, 286, 108,
                apTop);
    ecrireTexte(
        canvas,
        QStringLiteral("Pour chaque réserve ou réclamation, veuillez noter l'heure et la marque au moment "
                       "de l'infraction"),
        taCenter, 153, 100, 286, 108, apBottom);
    ecrireSignataires(canvas, {{153, 197, 241, 286}, 191, 202, 1, 192, 202});
    ecrireTexte(
        canvas,
        QStringLiteral("La signature n'atteste que la connaissance, et non la reconnaissance des faits."),
        taCenter, 153, hautSignaturesVerso + hauteurSignaturesVerso, 286,
        hautSignaturesVerso + hauteurSignaturesVerso + 6);
    ecrireTexte(canvas,
                QStringLiteral("Toutes les informations sont\rdisponibles sur\r") + adresseSiteFederation,
                taCenter, 6, 192, 146, 205);
}

// The captains and the referee sign the sheet itself once there is something to answer for.
void dessinerSignaturesFeuille(TApCanvas& canvas) {
    const int id = feuilleCourante.IDFEUILLE;
    if (!feuilleAvecIncident(id))
        return;
    const long double y = hautSignaturesVerso, h = hauteurSansDepasser(hauteurSignaturesVerso);
    dessinerSignature(canvas, id * 100 + 2, FormatSignature::Bitmap, 153, y, 25, h);
    dessinerSignature(canvas, id * 100 + 1, FormatSignature::Bitmap, 197, y, 25, h);
    dessinerSignature(canvas, id * 100 + 3, FormatSignature::Bitmap, 241, y, 25, h);
}

} // namespace

void feuilleProVerso(TApCanvas& canvas) {
    commencerPage(canvas);
    dessinerCadresEntete(canvas);
    dessinerTextesEntete(canvas);
    tracerCadrePlein(canvas, 6, 37, 286, 93, 4);
    if (!feuilleVierge)
        dessinerCartons(canvas);
    dessinerReglesCartons(canvas);
    if (!feuilleVierge)
        dessinerReserves(canvas);
    tracerCadrePlein(canvas, 153, 98, 286, 189, 4);
    tracerTrait(canvas, 153, 112, 286, 112, 1);

    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("RAPPORT DU JUGE-ARBITRE"), taCenter, 6, 120, 146, 130);
    tracerCadrePlein(canvas, 6, 121, 146, 189, 4);
    if (!feuilleVierge)
        dessinerRapport(canvas);

    dessinerTextesCartons(canvas);
    dessinerTextesReservesEtSignatures(canvas);
    // Pictures copied as they are: a signature drawn before must not leave its mode to the logos.
    canvas.CopyMode = copieSource;
    canvas.StretchDraw(6, 191, 32, 204, Fimages().logoZOLK, apMillimeters);
    canvas.StretchDraw(123, 192, 146, 205, Fimages().logoTolvane, apMillimeters);

    dessinerTitreVerso(canvas, 7);
    if (!feuilleVierge)
        dessinerSignaturesFeuille(canvas);
}
