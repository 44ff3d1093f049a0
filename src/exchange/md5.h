#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// MD5 digests (RFC 1321) and their text form: the key of the web-service signature and the
// results form's fingerprints.
using typeMd5Digest = std::array<quint8, 16>;

// The digest of the text's Windows-1252 bytes, without a terminator.
typeMd5Digest Md5OfText(const QString& texte);
// The digest of the first count bytes of the buffer (all of it when count is larger).
typeMd5Digest Md5OfBuffer(const QByteArray& octets, qsizetype count);
// 32 upper-case hexadecimal digits, two per byte in digest order.
QString Md5DigestToHex(const typeMd5Digest& digest);
