#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "pdf/CanevasPDF.h"
#include "pdf/CommunPDF.h"
#include "pdf/FeuillesPDF.h"
#include "pdf/VersoPDF.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/MarquesFeuille.h"
#include "sheets/ModesImpression.h"

// The standard back page has fixed positions whatever the format: the cards table across the top,
// the referee's report and the umpires at the left, the reserves and claims and the signature block
// at the right.

namespace {

// The captains and the referee sign the back only when there is something on it.
void dessinerSignatures(CanevasPDF& c) {
    const int id = feuilleCourante.IDFEUILLE * 100;
    if (feuilleAvecIncident(feuilleCourante.IDFEUILLE)) {
        dessinerSignaturePDF(c, id + 1, ImageSignature::BitmapUnBit, 209, 180);
        dessinerSignaturePDF(c, id + 2, ImageSignature::BitmapUnBit, 165, 180);
        dessinerSignaturePDF(c, id + 3, ImageSignature::BitmapUnBit, 250, 180);
    }
    dessinerSignaturesCartonsPDF(c, 80);
}

void dessinerRapport(CanevasPDF& c) {
    const int id = feuilleCourante.IDFEUILLE;
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("RAPPORT DU JUGE-ARBITRE"), 5, 6, 95, 146, 105);
    c.styloPlein(c.aLEchelle(10));
    c.tracerCadrePDF(6, 96, 146, 164);
    if (feuilleVierge)
        return;
    if (feuilleAvecRapport(id)) {
        c.police(48, false);
        c.ecrireDansCadrePDF(lireVerso(id).RAPPORTJA, 0x10, 8, 105, 144, 163);
    } else {
        c.Pen.largeur = 1;
        c.tracerLignePDF(6, 164, 146, 96);
    }
}

void dessinerArbitres(CanevasPDF& c) {
    c.styloPlein(c.aLEchelle(10));
    c.tracerCadrePDF(153, 169, 286, 199);
    c.Pen.largeur = 1;
    c.tracerLignePDF(153, 192, 286, 192);
    c.tracerLignePDF(197, 169, 197, 192);
    c.tracerLignePDF(241, 169, 241, 192);
    c.Pen.largeur = c.aLEchelle(10);
    c.tracerCadrePDF(6, 169, 146, 189);
    if (feuilleVierge)
        return;
    c.police(48, false);
    for (int i = 0; i <= 2; ++i) {
        const typeArbitre arbitre = lireArbitre(feuilleCourante.IDFEUILLE * 100 + i);
        const long double haut = 176 + 4 * i, bas = 182 + 4 * i;
        c.ecrireDansCadrePDF(arbitre.NOM, 4, 9, haut, 56, bas);
        c.ecrireDansCadrePDF(arbitre.PRENOM, 4, 58, haut, 99, bas);
        c.ecrireDansCadrePDF(arbitre.NUMLICENCE, 4, 101, haut, 146, bas);
    }
}

// The captain of side A, the referee and the captain of side X, each over the column between
// colonnes[i] and colonnes[i + 1]: a title, and at the foot of the box the name to sign by.
void ecrireSignataires(CanevasPDF& c, const long double (&colonnes)[4], long double haut,
                       long double basTitre, long double retraitNom, long double basNom) {
    const std::array<QString, 3> noms = nomsSignatairesPDF();
    c.police(48, true);
    for (int i = 0; i < 3; ++i)
        c.ecrireDansCadrePDF(QString::fromUtf8(titresSignatairesPDF[i]), 1, colonnes[i], haut,
                             colonnes[i + 1], basTitre);
    c.police(36, false);
    for (int i = 0; i < 3; ++i)
        c.ecrireDansCadrePDF(noms[i], 0x29, colonnes[i] + retraitNom, haut, colonnes[i + 1], basNom);
}

void dessinerTextes(CanevasPDF& c) {
    dessinerTitresCartonsPDF(c, 12, "N° de licence");
    ecrireSignataires(c, {6, 52, 98, 146}, 68, 76, 0, 76);
    dessinerTitresReservesPDF(c, 75);
    ecrireSignataires(c, {153, 197, 241, 286}, 169, 180, 1, 177);
    c.police(36, false);
    c.ecrireDansCadrePDF(
        QStringLiteral("La signature n'atteste que la connaissance, et non la reconnaissance des faits."), 5,
        153, 192, 286, 199);
    c.ecrireDansCadrePDF(texteInformationsPDF(), 5, 6, 191, 146, 204);
    dessinerLogosPDF(c, 6, 191, 32, 204, 123, 191, 146, 204);
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("ARBITRES"), 5, 6, 169, 146, 173);
    c.police(36, true);
    c.ecrireDansCadrePDF(QStringLiteral("NOM"), 4, 9, 173, 56, 177);
    c.ecrireDansCadrePDF(QStringLiteral("PRENOM"), 4, 58, 173, 99, 177);
    c.ecrireDansCadrePDF(QStringLiteral("N° Licence"), 4, 101, 173, 146, 177);
    c.police(48, true);
    c.ecrireDansCadrePDF(feuilleCourante.TITREGENERAL, 5, 10, 2, 280, 8);
    c.police(36, false);
    c.ecrireDansCadrePDF(nomFederation, 5, 10, 6, 280, 12);
}

} // namespace

void feuilleCouranteVersoPDF(CanevasPDF& c) {
    c.Brush.plein = false;
    c.police(48, false);
    dessinerSignatures(c);
    c.styloPlein(c.aLEchelle(10));
    c.tracerCadrePDF(6, 12, 146, 93);
    c.tracerCadrePDF(6, 12, 286, 68);
    dessinerCartonsPDF(c, 12);
    dessinerTraitsCartonsPDF(c, 12);
    dessinerReservesPDF(c, 91);
    c.police(48, false);
    c.styloPlein(c.aLEchelle(10));
    c.tracerCadrePDF(153, 73, 286, 164);
    c.Pen.largeur = 1;
    c.tracerLignePDF(153, 87, 286, 87);
    dessinerRapport(c);
    dessinerArbitres(c);
    dessinerTextes(c);
}
