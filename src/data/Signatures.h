#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>

#include <optional>

// Signature pictures (CDSsignatures) and the picture the signature pad makes of its drawing.
// Identifiers follow the workbook's scheme (Tdata.h): the sheet's own three signatures are 1-bit
// Windows bitmaps, those of the cards page and of the reserves are JPEG pictures.

// The stored picture file, empty when the key has none.
QByteArray lireSignature(int idSignature);
// The row with that key, edited or inserted, holding the picture; posted at once.
void ecrireSignature(int idSignature, const QByteArray& image);

// Every signature key of a sheet, in the order the unlock removes them: referee, cards-page
// referee, captain A, cards-page captain A, captain X, cards-page captain X, then captain A and
// captain X under reserve 1 to 4.
QList<int> signaturesDeLaFeuille(int idFeuille);

// The pad is told whose signature it takes: 1 referee, 2 captain A, 3 captain X of the sheet
// itself, or any full identifier of 10000 and more (cards page, reserves).
constexpr int k_premierIdSignatureComplet = 10000;
int idSignaturePad(int idFeuille, int tag);

// The part of a drawing surface to keep: the box of its ink (pixels exactly black) with one pixel
// of margin on each side, within the surface. Nothing when the surface holds no ink.
std::optional<QRect> cadreEncre(const QImage& surface);
// That part of the surface as a black-on-white picture of 1 bit per pixel (every pixel that is not
// ink turns white), written as a Windows bitmap file, or as a JPEG file when jpeg is set. Empty when
// the picture could not be encoded (no JPEG encoder, a size the format cannot hold).
QByteArray imageSignature(const QImage& surface, const QRect& cadre, bool jpeg);

enum class StockageSignature {
    Stockee,         // the cropped picture written under the key
    Effacee,         // no ink: the record under the key removed
    ImageImpossible, // the picture could not be encoded: nothing written, the record as it was
    Refusee,         // the sheet's stored state takes no such signature: nothing written
};

// The pad's store step for the sheet's signature named by tag: the cropped picture (bitmap below
// 10000, JPEG above) replaces the record, or a surface without ink removes it. The caller writes the
// workbook file.
StockageSignature stockerSignature(const QImage& surface, int idFeuille, int tag);
