#include "exchange/md5.h"

#include "platform/Windows1252.h"

#include <QCryptographicHash>

#include <algorithm>

typeMd5Digest Md5OfBuffer(const QByteArray& octets, qsizetype count) {
    const QByteArray brut =
        QCryptographicHash::hash(QByteArrayView(octets).first(std::clamp<qsizetype>(count, 0, octets.size())),
                                 QCryptographicHash::Md5);
    typeMd5Digest digest{};
    std::copy(brut.cbegin(), brut.cend(), digest.begin());
    return digest;
}

typeMd5Digest Md5OfText(const QString& texte) {
    const QByteArray octets = Windows1252::encoder(texte);
    return Md5OfBuffer(octets, octets.size());
}

QString Md5DigestToHex(const typeMd5Digest& digest) {
    const QByteArray octets(reinterpret_cast<const char*>(digest.data()), qsizetype(digest.size()));
    return QString::fromLatin1(octets.toHex().toUpper());
}
