#include "pdf/CommunPDF.h"

#include "data/RequetesFeuille.h"
#include "data/Signatures.h"
#include "pdf/CanevasPDF.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/MarquesFeuille.h"
#include "sheets/TFimages.h"

#include <QImage>

namespace {

QImage imageSignature(int idSignature, ImageSignature genre) {
    const QByteArray octets = lireSignature(idSignature);
    if (octets.isEmpty())
        return QImage();
    if (genre == ImageSignature::Jpeg)
        return QImage::fromData(octets, "JPG");
    const QImage image = QImage::fromData(octets, "BMP");
    return genre == ImageSignature::BitmapUnBit && !image.isNull()
               ? image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
               : image;
}

} // namespace

void dessinerSignaturePDF(CanevasPDF& canevas, int idSignature, ImageSignature genre, long double x,
                          long double y, int limiteHauteur) {
    const QImage image = imageSignature(idSignature, genre);
    if (image.width() <= 0 || image.height() <= 0)
        return;
    const long double k =
        facteurEchelle(image.width(), image.height(), canevas.mmVersPixelX(25), limiteHauteur) / 25.4L;
    canevas.etirerImagePDF(image, x, y, x + image.width() * k / canevas.echellePDF,
                           y + image.height() * k / canevas.echellePDF);
}

void dessinerSignaturePDF(CanevasPDF& canevas, int idSignature, ImageSignature genre, long double x,
                          long double y) {
    dessinerSignaturePDF(canevas, idSignature, genre, x, y, canevas.mmVersPixelX(14));
}

void dessinerLogosPDF(CanevasPDF& canevas, long double gaucheZOLK, long double hautZOLK,
                      long double droiteZOLK, long double basZOLK, long double gaucheTolvane,
                      long double hautTolvane, long double droiteTolvane, long double basTolvane) {
    canevas.etirerImagePDF(Fimages().logoZOLK.image(), gaucheZOLK, hautZOLK, droiteZOLK, basZOLK);
    canevas.etirerImagePDF(Fimages().logoTolvane.image(), gaucheTolvane, hautTolvane, droiteTolvane,
                           basTolvane);
}

QString marqueJoueurPDF(const typeJoueurEquipe& joueur, int cote) {
    QString marques = joueurMute(joueur) ? QStringLiteral("M ") : QString();
    const QString nationalite = nationaliteMarquee(joueur, cote);
    if (nationalite.startsWith(QLatin1Char('C')))
        marques += QStringLiteral("C.E. ");
    else if (!nationalite.isEmpty())
        marques += QStringLiteral("E");
    return marques;
}

QString adressePostaleFederation() {
    return QStringLiteral("ZOLK - 14 avenue des Sports - BP 208 - 49002 Angers Cedex");
}
