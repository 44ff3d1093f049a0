#include "preview/ApStream.h"

#include "platform/Windows1252.h"
#include "preview/ApFuncs.h"

#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <QtEndian>

#include <charconv>

namespace {

qsizetype ligneDuNom(const QStringList& lignes, const QString& nom) {
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const qsizetype egal = lignes.at(i).indexOf(QLatin1Char('='));
        if (egal >= 0 && QStringView(lignes.at(i)).left(egal).compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> valeurDuNom(const QStringList& lignes, const QString& nom) {
    const qsizetype i = ligneDuNom(lignes, nom);
    if (i < 0)
        return std::nullopt;
    return lignes.at(i).mid(lignes.at(i).indexOf(QLatin1Char('=')) + 1);
}

QStringList milliemes(const QString& texte, int nombre) {
    const QStringList elements = decouperTexteVirgules(texte);
    if (elements.size() < nombre)
        throw EApErreur("List index out of bounds");
    return elements;
}

} // namespace

int ReadIntegerValue(const QStringList& list, const QString& name, int defaultValue) {
    const auto valeur = valeurDuNom(list, name);
    return valeur ? entierDecimal(*valeur) : defaultValue;
}

int TApValueList::ReadInteger(const QString& name, int defaultValue) const {
    return ReadIntegerValue(m_lignes, name, defaultValue);
}

long double TApValueList::ReadFloat(const QString& name, long double defaultValue) const {
    const auto valeur = valeurDuNom(m_lignes, name);
    if (!valeur)
        return defaultValue;
    bool ok = false;
    const double nombre = QLocale::c().toDouble(valeur->trimmed(), &ok);
    if (!ok)
        throw EApErreur(
            QStringLiteral("'%1' is not a valid floating point value").arg(*valeur).toStdString());
    return nombre;
}

QString TApValueList::ReadString(const QString& name, const QString& defaultValue) const {
    return valeurDuNom(m_lignes, name).value_or(defaultValue);
}

TApRealPoint TApValueList::ReadPoint(const QString& name, const TApRealPoint& defaultValue) const {
    const auto valeur = valeurDuNom(m_lignes, name);
    return valeur ? TextToRealPoint(*valeur) : defaultValue;
}

TApRealRect TApValueList::ReadRect(const QString& name, const TApRealRect& defaultValue) const {
    const auto valeur = valeurDuNom(m_lignes, name);
    return valeur ? TextToRealRect(*valeur) : defaultValue;
}

void TApValueList::WriteString(const QString& name, const QString& value) {
    const qsizetype i = ligneDuNom(m_lignes, name);
    if (value.isEmpty()) {
        if (i >= 0)
            m_lignes.removeAt(i);
    } else if (i >= 0) {
        m_lignes[i] = name + QLatin1Char('=') + value;
    } else {
        m_lignes << name + QLatin1Char('=') + value;
    }
}

void TApValueList::WriteInteger(const QString& name, int value) {
    WriteString(name, QString::number(value));
}

void TApValueList::WriteByteValue(const QString& name, quint8 value) {
    WriteString(name, QString::number(value));
}

void TApValueList::WriteFloat(const QString& name, long double value) {
    // Qt sets the user's locale for the C library, whose printf would write a French ","; to_chars
    // writes "." whatever the locale.
    char texte[64];
    const auto fin = std::to_chars(texte, texte + sizeof texte, value, std::chars_format::fixed, 3);
    WriteString(name, QString::fromLatin1(texte, fin.ptr - texte));
}

void TApValueList::WritePoint(const QString& name, const TApRealPoint& value) {
    WriteString(name, RealPointToText(value));
}

void TApValueList::WriteRect(const QString& name, const TApRealRect& value) {
    WriteString(name, RealRectToText(value));
}

void TApValueList::LoadFromStream(QIODevice& stream) {
    TApReader(stream).ReadValueList(*this);
}

void TApValueList::SaveToStream(QIODevice& stream) const {
    TApWriter(stream).WriteValueList(*this);
}

QString RealPointToText(const TApRealPoint& point) {
    return joindreTexteVirgules(
        {QString::number(arrondir(point.X * 1000)), QString::number(arrondir(point.Y * 1000))});
}

TApRealPoint TextToRealPoint(const QString& text) {
    const QStringList elements = milliemes(text, 2);
    return {static_cast<long double>(entierDecimal(elements.at(0))) / 1000,
            static_cast<long double>(entierDecimal(elements.at(1))) / 1000};
}

QString RealRectToText(const TApRealRect& rect) {
    return joindreTexteVirgules(
        {QString::number(arrondir(rect.Left * 1000)), QString::number(arrondir(rect.Top * 1000)),
         QString::number(arrondir(rect.Right * 1000)), QString::number(arrondir(rect.Bottom * 1000))});
}

TApRealRect TextToRealRect(const QString& text) {
    if (text.isEmpty())
        return {};
    const QStringList elements = milliemes(text, 4);
    auto mille = [&](int i) { return static_cast<long double>(entierDecimal(elements.at(i))) / 1000; };
    return {mille(0), mille(1), mille(2), mille(3)};
}

void TApWriter::WriteInteger(qint32 value) {
    char octets[4];
    qToLittleEndian(value, octets);
    m_flux.write(octets, 4);
}

void TApWriter::WriteStream(const QByteArray& source) {
    WriteInteger(qint32(source.size()));
    m_flux.write(source);
}

void TApWriter::WriteValueList(const TApValueList& list) {
    QByteArray texte;
    for (const QString& ligne : list.Strings())
        texte += Windows1252::encoder(ligne) + "\r\n";
    WriteStream(texte);
}

QByteArray TApReader::ReadBytes(qint64 count) {
    if (count < 0 || m_flux.bytesAvailable() < count)
        throw EApErreur("Stream read error");
    return m_flux.read(count);
}

qint32 TApReader::ReadInteger() {
    return qFromLittleEndian<qint32>(ReadBytes(4).constData());
}

QByteArray TApReader::ReadStream() {
    const qint32 taille = ReadInteger();
    return taille == 0 ? QByteArray() : ReadBytes(taille);
}

void TApReader::ReadValueList(TApValueList& list) {
    const QString texte = Windows1252::decoder(ReadStream());
    QStringList lignes = texte.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast(); // the break that ends the last line opens no line
    list.Strings() = lignes;
}
