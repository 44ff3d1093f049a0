#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "sheets/ContenuFeuille.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/MarquesFeuille.h"
#include "sheets/ModesImpression.h"
#include "sheets/TFimages.h"

namespace {

void dessinerTraitsCartons(TApCanvas& canvas) {
    static const long double traits[][4] = {
        {134, 67, 134, 15}, {122, 67, 122, 19}, {110, 67, 110, 15}, {98, 67, 98, 15},
        {98, 68, 98, 93},   {52, 68, 52, 93},   {52, 67, 52, 19},   {146, 23, 98, 23},
        {146, 19, 98, 19},  {146, 15, 98, 15},  {6, 19, 98, 19},
    };
    for (const auto& t : traits)
        tracerTrait(canvas, t[0], t[1], t[2], t[3], 1);
}

// The reserves and claims share the 71 mm of their box in their order, each with its captains'
// signatures at its right. Only the records counted for the slots get one.
void dessinerReserves(TApCanvas& canvas) {
    const int id = feuilleCourante.IDFEUILLE;
    const int nombre = nombreReservesReclamations();
    if (nombre == 0) {
        tracerTrait(canvas, 153, 164, 286, 87, 1);
        return;
    }
    const long double h = 71.0L / nombre;
    const long double r = arrondir(h);
    const QList<ReserveEnPlace> reserves = reservesEnPlace();
    for (int place = 0; place < reserves.size(); ++place) {
        const int k = reserves[place].index;
        const long double haut = 91 + place * h;
        choisirPolice(canvas, 6, false);
        ecrireTexte(canvas, texteReserve(reserves[place].reserve), taLeftJustify, 155, haut, 257, haut + r,
                    apTop);
        dessinerSignature(canvas, id * 100 + k + 10001, FormatSignature::Jpeg, 261, haut, 25, h / 2);
        dessinerSignature(canvas, id * 100 + k + 20001, FormatSignature::Jpeg, 261, haut + h / 2, 25, h / 2);
    }
}

void dessinerRapport(TApCanvas& canvas) {
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("RAPPORT DU JUGE-ARBITRE"), taCenter, 6, 95, 146, 105);
    choisirPolice(canvas, 8, false);
    tracerCadrePlein(canvas, 6, 96, 146, 164, 4);
    if (feuilleVierge)
        return;
    if (feuilleAvecRapport(feuilleCourante.IDFEUILLE))
        ecrireTexte(canvas, lireVerso(feuilleCourante.IDFEUILLE).RAPPORTJA, taLeftJustify, 8, 105, 144, 163,
                    apTop);
    else
        tracerTrait(canvas, 6, 164, 146, 96, 1);
}

void dessinerCadreSignatures(TApCanvas& canvas) {
    tracerCadrePlein(canvas, 153, 169, 286, 199, 4);
    tracerTrait(canvas, 153, 192, 286, 192, 1);
    tracerTrait(canvas, 197, 169, 197, 192, 1);
    tracerTrait(canvas, 241, 169, 241, 192, 1);
}

void dessinerArbitres(TApCanvas& canvas) {
    tracerCadrePlein(canvas, 6, 169, 146, 189, 4);
    canvas.Pen.Style = psClear;
    if (feuilleVierge)
        return;
    choisirPolice(canvas, 8, false);
    for (int u = 0; u <= 2; ++u) {
        const typeArbitre arbitre = lireArbitre(feuilleCourante.IDFEUILLE * 100 + u);
        const long double haut = 176 + 4 * u, bas = 182 + 4 * u;
        ecrireDansCadre(canvas, arbitre.NOM, taLeftJustify, 9, haut, 56, bas, apMiddle, apMillimeters);
        ecrireDansCadre(canvas, arbitre.PRENOM, taLeftJustify, 58, haut, 99, bas, apMiddle, apMillimeters);
        ecrireDansCadre(canvas, arbitre.NUMLICENCE, taLeftJustify, 101, haut, 146, bas, apMiddle,
                        apMillimeters);
    }
}

void dessinerLogosVerso(TApCanvas& canvas) {
    canvas.CopyMode = copieSource;
    canvas.StretchDraw(6, 191, 32, 204, Fimages().logoZOLK, apMillimeters);
    canvas.StretchDraw(123, 191, 146, 204, Fimages().logoTolvane, apMillimeters);
}

struct Titre {
    const char* texte;
    long double gauche, haut, droite, bas;
    int taille;
    bool gras;
    TAlignment alignement;
    TApVertAlignment vertical;
};

void dessinerTitres(TApCanvas& canvas) {
    static const Titre titresCartons[] = {
        {"C A R T O N S", 6, 11, 146, 23, 8, true, taCenter, apTop},
        {"Jaune", 98, 14, 110, 20, 6, true, taCenter, apMiddle},
        {"Jaune - Rouge", 110, 14, 134, 20, 6, true, taCenter, apMiddle},
        {"Rouge", 134, 14, 146, 20, 6, true, taCenter, apMiddle},
        {"1 Pt", 110, 18, 122, 24, 6, false, taCenter, apMiddle},
        {"2 Pt", 122, 18, 134, 24, 6, false, taCenter, apMiddle},
        {"J.A.", 134, 18, 146, 24, 6, false, taCenter, apMiddle},
        {"Nom  Prénom", 6, 19, 52, 24, 6, false, taCenter, apTop},
        {"N° de licence", 52, 19, 98, 24, 6, false, taCenter, apTop},
    };
    static const Titre titresReserves[] = {
        {"MOTIF DES CARTONS", 146, 12, 286, 20, 8, true, taCenter, apTop},
        {"RESERVES* OU RECLAMATIONS*", 153, 75, 218, 83, 6, true, taRightJustify, apTop},
        {" (* Rayer les mentions inutiles)", 219, 75, 286, 83, 6, false, taLeftJustify, apTop},
        {"Pour chaque réserve ou réclamation, veuillez noter l'heure et la marque au moment de l'infraction",
         153, 75, 286, 83, 6, false, taCenter, apBottom},
    };
    static const Titre titresArbitres[] = {
        {"ARBITRES", 6, 169, 146, 173, 8, true, taCenter, apMiddle},
        {"NOM", 9, 173, 56, 177, 6, true, taLeftJustify, apMiddle},
        {"PRENOM", 58, 173, 99, 177, 6, true, taLeftJustify, apMiddle},
        {"N° Licence", 101, 173, 146, 177, 6, true, taLeftJustify, apMiddle},
    };
    const auto ecrire = [&canvas](const Titre& t) {
        choisirPolice(canvas, t.taille, t.gras);
        ecrireTexte(canvas, QString::fromUtf8(t.texte), t.alignement, t.gauche, t.haut, t.droite, t.bas,
                    t.vertical);
    };
    for (const Titre& t : titresCartons)
        ecrire(t);
    ecrireSignataires(canvas, {{6, 52, 98, 146}, 68, 76, 0, 70, 78});
    for (const Titre& t : titresReserves)
        ecrire(t);
    ecrireSignataires(canvas, {{153, 197, 241, 286}, 169, 180, 1, 170, 180});
    choisirPolice(canvas, 6, false);
    ecrireTexte(
        canvas,
        QStringLiteral("La signature n'atteste que la connaissance, et non la reconnaissance des faits."),
        taCenter, 153, 192, 286, 199);
    ecrireTexte(canvas,
                QStringLiteral("Toutes les informations sont\rdisponibles sur\r") + adresseSiteFederation,
                taCenter, 6, 191, 146, 204);
    dessinerLogosVerso(canvas);
    for (const Titre& t : titresArbitres)
        ecrire(t);
}

void dessinerSignaturesVerso(TApCanvas& canvas) {
    const int id = feuilleCourante.IDFEUILLE;
    if (feuilleAvecIncident(id))
        dessinerSignaturesCapitainesJuge(canvas, 158, 246, 202, 177);
    dessinerSignature(canvas, id * 100 + 30001, FormatSignature::Jpeg, 57, 78, 25, 13);
    dessinerSignature(canvas, id * 100 + 30002, FormatSignature::Jpeg, 11, 78, 25, 13);
    dessinerSignature(canvas, id * 100 + 30003, FormatSignature::Jpeg, 103, 78, 25, 13);
}

} // namespace

void feuilleCouranteVerso(TApCanvas& canvas) {
    commencerPage(canvas);
    canvas.Pen.Width = 4;
    tracerCadre(canvas, 6, 12, 146, 93);
    tracerCadre(canvas, 6, 12, 286, 68);
    // The cards give their player's licence.
    if (!feuilleVierge)
        dessinerCartonsVerso(canvas, 12, licenceCarton);
    dessinerTraitsCartons(canvas);
    choisirPolice(canvas, 6, false);
    if (!feuilleVierge)
        dessinerReserves(canvas);
    tracerCadrePlein(canvas, 153, 73, 286, 164, 4);
    tracerTrait(canvas, 153, 87, 286, 87, 1);
    dessinerRapport(canvas);
    dessinerCadreSignatures(canvas);
    dessinerArbitres(canvas);
    dessinerTitres(canvas);
    dessinerTitreVerso(canvas, 5);
    if (!feuilleVierge)
        dessinerSignaturesVerso(canvas);
}
