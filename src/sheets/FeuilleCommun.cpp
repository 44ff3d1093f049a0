#include "sheets/FeuilleCommun.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "sheets/ConvDisplay.h"
#include "sheets/ModesImpression.h"
#include "sheets/TFimages.h"

#include <QImage>

const QString nomFederation = QStringLiteral("ZOLK");
const QString adresseSiteFederation = QStringLiteral("www.zolk.fr");
const QString ligneAdresseEditeur =
    QStringLiteral("VOREN - feuilles de rencontre par équipes - 12 rue des Tilleuls - 49000 Angers");

namespace {

// The stored picture of a signature; empty when the sheet has none under that identifier.
QByteArray lireImageSignature(int idSignature) {
    Table& signatures = *data().CDSsignatures;
    signatures.effacerFiltre();
    signatures.premier();
    if (!signatures.localiser(QStringLiteral("IDsignature"), idSignature))
        return QByteArray();
    return signatures.octets(QStringLiteral("SIGNATURE"));
}

} // namespace

void ecrireDansCadre(TApCanvas& canvas, const QString& texte, int alignement, long double gauche,
                     long double haut, long double droite, long double bas,
                     TApVertAlignment alignementVertical, TApMeasurement mesure) {
    const TPenStyle styleAvant = canvas.Pen.Style;
    canvas.Pen.Style = psClear;
    canvas.ClipRect(gauche, haut, droite, bas, apMillimeters);
    switch (alignement) {
    case taLeftJustify:
        canvas.TextBox(gauche, haut, droite + 30, bas, texte, taLeftJustify, alignementVertical, mesure);
        break;
    case taRightJustify:
        canvas.TextBox(gauche - 30, haut, droite, bas, texte, taRightJustify, alignementVertical, mesure);
        break;
    case taCenter:
        canvas.TextBox(gauche - 30, haut, droite + 30, bas, texte, taCenter, alignementVertical, mesure);
        break;
    default:
        break;
    }
    canvas.RemoveClip();
    canvas.Pen.Style = styleAvant;
}

void tracerCadre(TApCanvas& canvas, long double gauche, long double haut, long double droite,
                 long double bas) {
    canvas.MoveTo(gauche, haut);
    canvas.LineTo(droite, haut);
    canvas.LineTo(droite, bas);
    canvas.LineTo(gauche, bas);
    canvas.LineTo(gauche, haut);
}

void commencerPage(TApCanvas& canvas) {
    canvas.Font.Name = policeFeuille;
    canvas.Font.Color = clBlack;
    canvas.Font.Style = 0;
    canvas.Font.Size = 8;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = bsClear;
    canvas.CopyMode = copieSource;
    canvas.WordBreak = true;
}

void choisirPolice(TApCanvas& canvas, int taille, bool gras, bool barre) {
    canvas.Font.Size = taille;
    canvas.Font.Style = (gras ? fsBold : 0) | (barre ? fsStrikeOut : 0);
}

void ecrireTexte(TApCanvas& canvas, const QString& texte, TAlignment alignement, long double gauche,
                 long double haut, long double droite, long double bas, TApVertAlignment alignementVertical) {
    canvas.Pen.Style = psClear;
    canvas.TextBox(gauche, haut, droite, bas, texte, alignement, alignementVertical, apMillimeters);
}

void tracerTrait(TApCanvas& canvas, long double x1, long double y1, long double x2, long double y2,
                 int largeur) {
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = largeur;
    canvas.Line(x1, y1, x2, y2);
}

void dessinerCadenas(TApCanvas& canvas, const typeFormatFeuille& format) {
    const long double x = format.margeGauche + format.decalageResultats;
    canvas.CopyMode = copieSource;
    canvas.StretchDraw(x + 45, format.hautSignatures - 5, x + 71, format.hautSignatures + 21,
                       Fimages().Cadenas, apMillimeters);
}

void dessinerEnteteRecto(TApCanvas& canvas) {
    canvas.Pen.Style = psClear;
    canvas.Font.Color = clBlack;
    choisirPolice(canvas, 13, true);
    canvas.TextOutCenter(148, 3, nomFederation);
    choisirPolice(canvas, 12, true);
    canvas.TextOutCenter(148, 8, feuilleCourante.TITREGENERAL);
    canvas.CopyMode = copieSource;
    canvas.StretchDraw(12, 2, 34, 15, Fimages().logoZOLK, apMillimeters);
    canvas.CopyMode = copieSource;
    canvas.StretchDraw(257, 2, 280, 15, Fimages().logoTolvane, apMillimeters);
}

void dessinerSignature(TApCanvas& canvas, int idSignature, FormatSignature format, long double x,
                       long double y, long double largeur, long double hauteur) {
    const QByteArray octets = lireImageSignature(idSignature);
    if (octets.isEmpty())
        return;
    const TGraphic image = format == FormatSignature::Bitmap
                               ? TGraphic::bitmap(QImage::fromData(octets, "BMP"))
                               : TGraphic::jpeg(octets).value_or(TGraphic());
    if (image.Empty())
        return;
    const double echelle =
        facteurEchelle(image.Width(), image.Height(), MmToPixelsX(largeur), MmToPixelsY(hauteur));
    canvas.CopyMode = etSourceDestination;
    canvas.Draw(x, y, image, echelle, apMillimeters);
}

QString nomSignataire(const QString& nom, const QString& prenom) {
    return nom.toUpper() + QLatin1Char(' ') + nomPropre(prenom);
}

QString deuxChiffres(int valeur) {
    const QString chiffres =
        QString::number(qAbs(static_cast<qint64>(valeur))).rightJustified(2, QLatin1Char('0'));
    return valeur < 0 ? QLatin1Char('-') + chiffres : chiffres;
}
