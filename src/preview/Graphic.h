#pragma once

#include <QByteArray>
#include <QImage>
#include <QPicture>

#include <optional>

// The picture classes the callers hand to the canvas: bitmaps, JPEG images, metafiles, icons, and
// any other picture (a PNG, say), which the library turns into a JPEG image when it stores it.
enum TPixelFormat : quint8 { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

class TGraphic {
public:
    enum Genre : quint8 { Bitmap, Jpeg, Metafile, Icon, Autre };

    TGraphic() = default; // an empty bitmap
    static TGraphic bitmap(const QImage& image);
    // A JPEG image from its file bytes; nothing when the bytes are not a JPEG image.
    static std::optional<TGraphic> jpeg(const QByteArray& octets);
    static TGraphic jpegDepuis(const QImage& image);
    static TGraphic metafile(const QPicture& dessin, QSize taille);
    static TGraphic icon(const QImage& image);
    static TGraphic autre(const QImage& image);
    // A picture of a given kind read back from its own stream format.
    static std::optional<TGraphic> depuisFlux(Genre genre, const QByteArray& octets);

    Genre genre() const { return m_genre; }
    int Width() const;
    int Height() const;
    bool Empty() const { return Width() == 0 || Height() == 0; }
    TPixelFormat PixelFormat() const;
    // The pixels of a bitmap, icon, JPEG or other picture (decoded).
    const QImage& image() const { return m_image; }
    const QPicture& dessin() const { return m_dessin; }
    // The picture written in its own stream format (BMP file, JPEG file, recorded drawing).
    QByteArray SaveToStream() const;

private:
    Genre m_genre = Bitmap;
    QImage m_image;
    QByteArray m_jpeg;
    QPicture m_dessin;
    QSize m_taille;
};

TGraphic GraphicToJpeg(const TGraphic& source);
TGraphic IconToBitmap(const TGraphic& icone);
