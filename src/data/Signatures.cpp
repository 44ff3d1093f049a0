#include "data/Signatures.h"

#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/VerrouFeuille.h"

#include <QBuffer>

namespace {

const QString k_cle = QStringLiteral("IDsignature");
const QString k_image = QStringLiteral("SIGNATURE");

bool estEncre(QRgb pixel) {
    return (pixel & 0x00ffffff) == 0;
}

} // namespace

QByteArray lireSignature(int idSignature) {
    Table& signatures = *data().CDSsignatures;
    return chercher(signatures, k_cle, idSignature) ? signatures.octets(k_image) : QByteArray();
}

void ecrireSignature(int idSignature, const QByteArray& image) {
    Table& signatures = *data().CDSsignatures;
    ouvrirLigne(signatures, k_cle, idSignature);
    signatures.fixer(k_image, image);
    signatures.poster();
}

QList<int> signaturesDeLaFeuille(int idFeuille) {
    QList<int> cles;
    for (int signataire = 1; signataire <= 3; ++signataire)
        cles << idSignatureFeuille(idFeuille, signataire) << idSignatureCartons(idFeuille, signataire);
    for (int reserve = 0; reserve < 4; ++reserve)
        cles << idSignatureReserve(idFeuille, 0, reserve) << idSignatureReserve(idFeuille, 1, reserve);
    return cles;
}

int idSignaturePad(int idFeuille, int tag) {
    return tag < k_premierIdSignatureComplet ? idSignatureFeuille(idFeuille, tag) : tag;
}

std::optional<QRect> cadreEncre(const QImage& surface) {
    const QImage image = surface.convertToFormat(QImage::Format_RGB32);
    int gauche = image.width(), haut = image.height(), droite = -1, bas = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!estEncre(ligne[x]))
                continue;
            gauche = qMin(gauche, x);
            droite = qMax(droite, x);
            haut = qMin(haut, y);
            bas = qMax(bas, y);
        }
    }
    if (droite < 0)
        return std::nullopt;
    return QRect(QPoint(gauche - 1, haut - 1), QPoint(droite + 1, bas + 1)).intersected(image.rect());
}

QByteArray imageSignature(const QImage& surface, const QRect& cadre, bool jpeg) {
    const QImage source = surface.copy(cadre).convertToFormat(QImage::Format_RGB32);
    QImage bitmap(source.size(), QImage::Format_Mono);
    bitmap.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < source.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            bitmap.setPixel(x, y, estEncre(ligne[x]) ? 0 : 1);
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!bitmap.save(&tampon, jpeg ? "JPG" : "BMP"))
        return {};
    return octets;
}

StockageSignature stockerSignature(const QImage& surface, int idFeuille, int tag) {
    // As the sheet's row says: the referee signs his own place until the sheet is blocked, the
    // other places while it is editable.
    const int verrou = verrouEnregistre(idFeuille);
    if (modificationSignature(tag) == Modification::JugeArbitre ? verrou >= k_feuilleBloquee
                                                                : verrou > k_feuilleModifiable)
        return StockageSignature::Refusee;
    const int id = idSignaturePad(idFeuille, tag);
    const std::optional<QRect> cadre = cadreEncre(surface);
    if (!cadre) {
        supprimerSignature(id);
        return StockageSignature::Effacee;
    }
    // An empty picture would still count as a signature (signatureExiste) while showing nothing.
    const QByteArray image = imageSignature(surface, *cadre, tag >= k_premierIdSignatureComplet);
    if (image.isEmpty())
        return StockageSignature::ImageImpossible;
    ecrireSignature(id, image);
    return StockageSignature::Stockee;
}
