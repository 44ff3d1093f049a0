#include "preview/Graphic.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

TGraphic TGraphic::bitmap(const QImage& image) {
    TGraphic g;
    g.m_image = image;
    return g;
}

std::optional<TGraphic> TGraphic::jpeg(const QByteArray& octets) {
    QImage image;
    if (!image.loadFromData(octets, "JPEG"))
        return std::nullopt;
    TGraphic g;
    g.m_genre = Jpeg;
    g.m_image = image;
    g.m_jpeg = octets;
    return g;
}

TGraphic TGraphic::jpegDepuis(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    if (image.hasAlphaChannel()) {
        // JPEG has no transparency: what was transparent becomes white, as on a fresh bitmap.
        opaque.fill(Qt::white);
        QPainter p(&opaque);
        p.drawImage(0, 0, image);
    }
    opaque.save(&tampon, "JPEG", 90);
    return *jpeg(octets);
}

TGraphic TGraphic::metafile(const QPicture& dessin, QSize taille) {
    TGraphic g;
    g.m_genre = Metafile;
    g.m_dessin = dessin;
    g.m_taille = taille;
    return g;
}

TGraphic TGraphic::icon(const QImage& image) {
    TGraphic g = bitmap(image);
    g.m_genre = Icon;
    return g;
}

TGraphic TGraphic::autre(const QImage& image) {
    TGraphic g = bitmap(image);
    g.m_genre = Autre;
    return g;
}

std::optional<TGraphic> TGraphic::depuisFlux(Genre genre, const QByteArray& octets) {
    switch (genre) {
    case Jpeg:
        return jpeg(octets);
    case Metafile: {
        // Our metafile stream: its width and height (32 bits each, little-endian), then the drawing.
        if (octets.size() < 8)
            return std::nullopt;
        const auto* taille = reinterpret_cast<const uchar*>(octets.constData());
        QPicture dessin;
        dessin.setData(octets.constData() + 8, uint(octets.size() - 8));
        return metafile(dessin,
                        QSize(qFromLittleEndian<qint32>(taille), qFromLittleEndian<qint32>(taille + 4)));
    }
    case Bitmap: {
        QImage image;
        if (!octets.isEmpty() && !image.loadFromData(octets, "BMP"))
            return std::nullopt;
        return bitmap(image);
    }
    default:
        return std::nullopt;
    }
}

int TGraphic::Width() const {
    return m_genre == Metafile ? m_taille.width() : m_image.width();
}

int TGraphic::Height() const {
    return m_genre == Metafile ? m_taille.height() : m_image.height();
}

TPixelFormat TGraphic::PixelFormat() const {
    switch (m_image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return pf1bit;
    case QImage::Format_Indexed8:
        return m_image.colorCount() <= 16 ? pf4bit : pf8bit;
    case QImage::Format_RGB555:
        return pf15bit;
    case QImage::Format_RGB16:
        return pf16bit;
    case QImage::Format_RGB888:
        return pf24bit;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return pf32bit;
    default:
        return pfCustom;
    }
}

QByteArray TGraphic::SaveToStream() const {
    if (m_genre == Jpeg)
        return m_jpeg;
    if (m_genre == Metafile) {
        QByteArray octets(8, '\0');
        qToLittleEndian<qint32>(m_taille.width(), octets.data());
        qToLittleEndian<qint32>(m_taille.height(), octets.data() + 4);
        return octets + QByteArray(m_dessin.data(), int(m_dessin.size()));
    }
    QByteArray octets;
    if (m_image.isNull())
        return octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    m_image.save(&tampon, "BMP");
    return octets;
}

TGraphic GraphicToJpeg(const TGraphic& source) {
    if (source.genre() == TGraphic::Jpeg)
        return source;
    if (source.genre() != TGraphic::Metafile)
        return TGraphic::jpegDepuis(source.image());
    QImage image(source.Width(), source.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawPicture(0, 0, source.dessin());
    p.end();
    return TGraphic::jpegDepuis(image);
}

TGraphic IconToBitmap(const TGraphic& icone) {
    QImage image(icone.Width(), icone.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(0, 0, icone.image());
    p.end();
    return TGraphic::bitmap(image);
}
