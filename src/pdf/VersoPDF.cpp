#include "pdf/VersoPDF.h"

#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "pdf/CanevasPDF.h"
#include "pdf/CommunPDF.h"
#include "preview/ApTypes.h"
#include "sheets/ContenuFeuille.h"
#include "sheets/FeuilleCommun.h"

void dessinerCartonsPDF(CanevasPDF& c, long double haut) {
    const int id = feuilleCourante.IDFEUILLE;
    if (!feuilleAvecCartons(id)) {
        c.Pen.visible = true;
        c.Pen.largeur = 1;
        c.tracerLignePDF(146, haut + 56, 286, haut);
        c.tracerLignePDF(6, haut + 56, 146, haut);
        return;
    }
    c.police(48, false);
    for (int rang = 1; rang <= 10; ++rang) {
        const typeCarton carton = lireCarton(id * 100 + rang - 1);
        if (carton.IDCARTON == 0)
            continue;
        const long double y = haut + 6 + 4 * rang, bas = y + 6;
        // Each text from where the sheet starts it, fitted to the right edge its column gives: the
        // name to the rule at 52, the licence and the reason to a millimetre before their rule and
        // frame, so that no "..." runs over them.
        c.ecrireDansCadrePDF(carton.NOMPRENOM, 4, 8, y, 52, bas);
        c.ecrireDansCadrePDF(licenceCarton(carton), 4, 55, y, 97, bas);
        const int couleurs[] = {carton.JAUNE, carton.JAUNEROUGE1, carton.JAUNEROUGE2, carton.ROUGE};
        for (int k = 0; k < 4; ++k) {
            if (couleurs[k] == 1)
                c.ecrireDansCadrePDF(QStringLiteral("X"), 5, 98 + 12 * k, y, 110 + 12 * k, bas);
        }
        c.ecrireDansCadrePDF(carton.MOTIF, 4, 148, y, 285, bas);
    }
}

void dessinerTraitsCartonsPDF(CanevasPDF& c, long double haut) {
    c.Pen.visible = true;
    c.Pen.largeur = 1;
    for (const int x : {134, 110, 98})
        c.tracerLignePDF(x, haut + 55, x, haut + 3);
    c.tracerLignePDF(122, haut + 55, 122, haut + 7);
    c.tracerLignePDF(98, haut + 56, 98, haut + 81);
    c.tracerLignePDF(52, haut + 56, 52, haut + 81);
    c.tracerLignePDF(52, haut + 55, 52, haut + 7);
    for (const int y : {11, 7, 3})
        c.tracerLignePDF(146, haut + y, 98, haut + y);
    c.tracerLignePDF(6, haut + 7, 98, haut + 7);
}

void dessinerTitresCartonsPDF(CanevasPDF& c, long double haut, const char* titreLicence) {
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("C A R T O N S"), 1, 6, haut - 1, 146, haut + 11);
    c.police(36, true);
    c.ecrireDansCadrePDF(QStringLiteral("Jaune"), 5, 98, haut + 2, 110, haut + 8);
    c.ecrireDansCadrePDF(QStringLiteral("Jaune - Rouge"), 5, 110, haut + 2, 134, haut + 8);
    c.ecrireDansCadrePDF(QStringLiteral("Rouge"), 5, 134, haut + 2, 146, haut + 8);
    c.police(36, false);
    c.ecrireDansCadrePDF(QStringLiteral("1 Pt"), 5, 110, haut + 6, 122, haut + 12);
    c.ecrireDansCadrePDF(QStringLiteral("2 Pt"), 5, 122, haut + 6, 134, haut + 12);
    c.ecrireDansCadrePDF(QStringLiteral("J.A."), 5, 134, haut + 6, 146, haut + 12);
    c.ecrireDansCadrePDF(QStringLiteral("Nom  Prénom"), 1, 6, haut + 7, 52, haut + 12);
    c.ecrireDansCadrePDF(QString::fromUtf8(titreLicence), 1, 52, haut + 7, 98, haut + 12);
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("MOTIF DES CARTONS"), 1, 146, haut, 286, haut + 8);
}

void dessinerReservesPDF(CanevasPDF& c, long double haut) {
    const int id = feuilleCourante.IDFEUILLE;
    const QList<ReserveEnPlace> reserves = reservesEnPlace();
    c.police(36, false);
    c.Pen.visible = true;
    c.Pen.largeur = 1;
    if (reserves.isEmpty()) {
        c.tracerLignePDF(153, haut + 73, 286, haut - 4);
        return;
    }
    // Each takes its share of the 71 mm in the order of the records: half for its text's first
    // line and captain A's signature, half for captain X's.
    const long double demi = 71.0L / reserves.size() / 2;
    for (qsizetype rang = 0; rang < reserves.size(); ++rang) {
        const int k = reserves[rang].index;
        const long double y = haut + 2 * rang * demi;
        c.ecrireDansCadrePDF(texteReserve(reserves[rang].reserve), 0x10, 155, y, 257, y + arrondir(2 * demi));
        dessinerSignaturePDF(c, id * 100 + 10001 + k, ImageSignature::Jpeg, 261, arrondir(y),
                             c.mmVersPixelY(demi));
        dessinerSignaturePDF(c, id * 100 + 20001 + k, ImageSignature::Jpeg, 261, arrondir(y + demi),
                             c.mmVersPixelY(demi));
    }
}

void dessinerTitresReservesPDF(CanevasPDF& c, long double haut) {
    c.police(36, true);
    c.ecrireDansCadrePDF(QStringLiteral("RESERVES* OU RECLAMATIONS*"), 2, 153, haut, 218, haut + 8);
    c.police(36, false);
    c.ecrireDansCadrePDF(QStringLiteral(" (* Rayer les mentions inutiles)"), 0, 219, haut, 286, haut + 8);
    c.ecrireDansCadrePDF(
        QStringLiteral("Pour chaque réserve ou réclamation, veuillez noter l'heure et la marque au "
                       "moment de l'infraction"),
        0x29, 153, haut, 286, haut + 8);
}

void dessinerSignaturesCartonsPDF(CanevasPDF& c, long double haut) {
    const int id = feuilleCourante.IDFEUILLE * 100;
    dessinerSignaturePDF(c, id + 30001, ImageSignature::Jpeg, 64, haut);
    dessinerSignaturePDF(c, id + 30002, ImageSignature::Jpeg, 17, haut);
    dessinerSignaturePDF(c, id + 30003, ImageSignature::Jpeg, 105, haut);
}

std::array<QString, 3> nomsSignatairesPDF() {
    const QString signature = QStringLiteral("  / signature");
    return {nomSignataire(equipesFeuille[0].NOMCAPITAINE, equipesFeuille[0].PRENOMCAPITAINE) + signature,
            nomSignataire(feuilleCourante.NOMJA, feuilleCourante.PRENOMJA) + signature,
            nomSignataire(equipesFeuille[1].NOMCAPITAINE, equipesFeuille[1].PRENOMCAPITAINE) + signature};
}

QString texteInformationsPDF() {
    return QStringLiteral("Toutes les informations sont\rdisponibles sur\r") + adresseSiteFederation;
}
