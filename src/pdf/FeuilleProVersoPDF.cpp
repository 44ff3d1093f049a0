#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "pdf/CanevasPDF.h"
#include "pdf/CommunPDF.h"
#include "pdf/FeuillesPDF.h"
#include "pdf/VersoPDF.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/ModesImpression.h"

// The professional-league back page: a summary of the match along the top, the cards, the
// reserves and claims, the referee's report and the signatures, at fixed positions.

namespace {

void dessinerResume(CanevasPDF& c) {
    const typeFeuille& f = feuilleCourante;
    c.styloPlein(4);
    c.tracerCadrePDF(6, 17, 146, 32);
    c.tracerCadrePDF(153, 17, 286, 32);
    c.tracerCadrePDF(6, 37, 146, 118);
    c.Pen.largeur = 1;
    for (const int y : {22, 27}) {
        c.tracerLignePDF(6, y, 146, y);
        c.tracerLignePDF(153, y, 286, y);
    }
    c.tracerLignePDF(52, 17, 52, 27);
    c.tracerLignePDF(98, 22, 98, 27);
    c.tracerLignePDF(122, 22, 122, 27);
    c.tracerLignePDF(165, 17, 165, 32);
    c.tracerLignePDF(201, 17, 201, 32);
    c.Pen.visible = false;
    c.police(48, false);
    c.ecrireDansCadrePDF(QStringLiteral("Ligue : ") + f.LIGUERENCONTRE, 4, 7, 17, 52, 22);
    c.ecrireDansCadrePDF(QStringLiteral("Division : PRO ") + f.DIVISIONRENCONTRE, 5, 52, 17, 146, 22);
    c.ecrireDansCadrePDF(QStringLiteral("Date : ") + f.DATERENCONTRE, 4, 7, 22, 52, 27);
    c.ecrireDansCadrePDF(QStringLiteral("Heure :") + f.HEURERENCONTRE, 5, 52, 22, 98, 27);
    c.ecrireDansCadrePDF(QStringLiteral("Dames"), 5, 98, 22, 122, 27);
    c.ecrireDansCadrePDF(QStringLiteral("Messieurs"), 5, 122, 22, 146, 27);
    c.ecrireDansCadrePDF(QStringLiteral("Lieu de rencontre : ") + f.LIEURENCONTRE, 4, 7, 27, 146, 32);
    c.ecrireDansCadrePDF(QStringLiteral("Equipe"), 5, 153, 17, 165, 22);
    c.ecrireDansCadrePDF(QStringLiteral("N° de club"), 5, 165, 17, 201, 22);
    c.ecrireDansCadrePDF(QStringLiteral("Association"), 5, 201, 17, 286, 22);
    c.ecrireDansCadrePDF(QStringLiteral("A"), 5, 153, 22, 165, 27);
    c.ecrireDansCadrePDF(QStringLiteral("B"), 5, 153, 27, 165, 32);
    for (int cote = 0; cote < 2; ++cote) {
        const long double haut = 22 + 5 * cote, bas = haut + 5;
        c.ecrireDansCadrePDF(libelleNumerosClub(cote), 5, 165, haut, 201, bas);
        c.ecrireDansCadrePDF(libelleEquipe(cote, 1), 5, 201, haut, 286, bas);
    }
    // The box of the gender that is not the match's is crossed, in every mode.
    c.Pen.visible = true;
    const long double gauche = f.GENRERENCONTRE == QLatin1String("Masculin") ? 98 : 122, droite = gauche + 24;
    c.tracerLignePDF(gauche, 27, droite, 22);
    c.tracerLignePDF(gauche, 22, droite, 27);
    c.Pen.largeur = 4;
}

void dessinerCartons(CanevasPDF& c) {
    dessinerSignaturesCartonsPDF(c, 105);
    c.styloPlein(4);
    c.tracerCadrePDF(6, 37, 286, 93);
    if (!feuilleVierge)
        dessinerCartonsPDF(c, 37);
    dessinerTraitsCartonsPDF(c, 37);
    c.police(48, false);
}

void dessinerReservesEtRapport(CanevasPDF& c) {
    const int id = feuilleCourante.IDFEUILLE;
    if (!feuilleVierge)
        dessinerReservesPDF(c, 116);
    c.police(48, false);
    c.styloPlein(4);
    c.tracerCadrePDF(153, 98, 286, 189);
    c.Pen.largeur = 1;
    c.tracerLignePDF(153, 112, 286, 112);
    c.Pen.visible = false;
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("RAPPORT DU JUGE-ARBITRE"), 5, 6, 120, 146, 130);
    c.police(48, false);
    c.styloPlein(4);
    c.tracerCadrePDF(6, 121, 146, 189);
    if (feuilleVierge)
        return;
    if (feuilleAvecRapport(id)) {
        c.Pen.visible = false;
        c.ecrireDansCadrePDF(lireVerso(id).RAPPORTJA, 0x10, 8, 130, 144, 188);
    } else {
        c.Pen.largeur = 1;
        c.tracerLignePDF(6, 189, 146, 121);
    }
}

void dessinerLibelles(CanevasPDF& c) {
    const std::array<QString, 3> noms = nomsSignatairesPDF();
    const long double cartes[] = {6, 52, 98, 146}, signataires[] = {153, 197, 241, 286};
    c.Pen.visible = false;
    dessinerTitresCartonsPDF(c, 37, "N° licence");
    for (int i = 0; i < 3; ++i) {
        c.police(48, true);
        c.ecrireDansCadrePDF(QString::fromUtf8(titresSignatairesPDF[i]), 1, cartes[i], 93, cartes[i + 1],
                             101);
        c.police(36, false);
        c.ecrireDansCadrePDF(noms[i], 5, cartes[i], 97, cartes[i + 1], 105);
    }
    dessinerTitresReservesPDF(c, 100);
    c.police(48, true);
    for (int i = 0; i < 3; ++i)
        c.ecrireDansCadrePDF(QString::fromUtf8(titresSignatairesPDF[i]), 1, signataires[i], 188,
                             signataires[i + 1], 199);
    c.police(36, false);
    c.ecrireDansCadrePDF(
        QStringLiteral("La signature n'atteste que la connaissance, et non la reconnaissance des faits."), 5,
        153, 201, 286, 210);
    c.ecrireDansCadrePDF(texteInformationsPDF(), 5, 6, 192, 146, 205);
}

void dessinerEntete(CanevasPDF& c) {
    dessinerLogosPDF(c, 12, 2, 34, 15, 257, 2, 280, 15);
    c.police(48, true);
    c.ecrireDansCadrePDF(feuilleCourante.TITREGENERAL, 5, 10, 2, 280, 8);
    c.police(36, false);
    c.ecrireDansCadrePDF(nomFederation, 5, 10, 7, 280, 12);
    c.styloPlein(1);
}

// The sheet's own signatures, under the reserves and again in the cards block, over the cards
// page's signatures there.
void dessinerSignatures(CanevasPDF& c) {
    const int id = feuilleCourante.IDFEUILLE * 100;
    dessinerSignaturePDF(c, id + 2, ImageSignature::Bitmap, 161, 192);
    dessinerSignaturePDF(c, id + 2, ImageSignature::Bitmap, 11, 103);
    dessinerSignaturePDF(c, id + 3, ImageSignature::Bitmap, 249, 192);
    dessinerSignaturePDF(c, id + 3, ImageSignature::Bitmap, 103, 103);
    dessinerSignaturePDF(c, id + 1, ImageSignature::BitmapUnBit, 205, 192);
    dessinerSignaturePDF(c, id + 1, ImageSignature::BitmapUnBit, 56, 103);
}

} // namespace

void feuilleProVersoPDF(CanevasPDF& c) {
    c.Brush.plein = false;
    c.police(48, false);
    c.styloPlein(4);
    dessinerResume(c);
    dessinerCartons(c);
    dessinerReservesEtRapport(c);
    dessinerLibelles(c);
    dessinerEntete(c);
    if (!feuilleVierge)
        dessinerSignatures(c);
}
