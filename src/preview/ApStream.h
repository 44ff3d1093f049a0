#pragma once

#include "preview/ApTypes.h"

#include <QStringList>

class QIODevice;

// A list of named values, one "name=value" line each, that travels as one length-prefixed block.
// Names are found without regard to case; writing an empty text removes the name.
class TApValueList {
public:
    int ReadInteger(const QString& name, int defaultValue) const;
    long double ReadFloat(const QString& name, long double defaultValue) const;
    QString ReadString(const QString& name, const QString& defaultValue) const;
    TApRealPoint ReadPoint(const QString& name, const TApRealPoint& defaultValue) const;
    TApRealRect ReadRect(const QString& name, const TApRealRect& defaultValue) const;
    void WriteInteger(const QString& name, int value);
    void WriteByteValue(const QString& name, quint8 value);
    void WriteFloat(const QString& name, long double value);
    void WriteString(const QString& name, const QString& value);
    void WritePoint(const QString& name, const TApRealPoint& value);
    void WriteRect(const QString& name, const TApRealRect& value);
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

    QStringList& Strings() { return m_lignes; }
    const QStringList& Strings() const { return m_lignes; }
    bool operator==(const TApValueList&) const = default;

private:
    QStringList m_lignes;
};

int ReadIntegerValue(const QStringList& list, const QString& name, int defaultValue);
QString RealPointToText(const TApRealPoint& point);
TApRealPoint TextToRealPoint(const QString& text);
QString RealRectToText(const TApRealRect& rect);
TApRealRect TextToRealRect(const QString& text);

// Little-endian integers and length-prefixed blocks on a byte stream it does not own.
class TApWriter {
public:
    explicit TApWriter(QIODevice& stream) : m_flux(stream) {}
    void WriteInteger(qint32 value);
    void WriteStream(const QByteArray& source);
    void WriteValueList(const TApValueList& list);

private:
    QIODevice& m_flux;
};

class TApReader {
public:
    explicit TApReader(QIODevice& stream) : m_flux(stream) {}
    // Each raises the stream read error when the stream ends before what it announced.
    qint32 ReadInteger();
    QByteArray ReadStream();
    void ReadValueList(TApValueList& list);
    QByteArray ReadBytes(qint64 count);

private:
    QIODevice& m_flux;
};
