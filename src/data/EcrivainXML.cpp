#include "data/EcrivainXML.h"

#include "data/Uchaines.h"

namespace {

bool estCaractereXML(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

void ajouterReference(QByteArray& sortie, char32_t c) {
    sortie += "&#";
    sortie += QByteArray::number(uint(c));
    sortie += ';';
}

} // namespace

EcrivainXML::EcrivainXML() {
    m_octets = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
}

void EcrivainXML::indenter() {
    m_octets.append(m_ouverts.size() * 2, ' ');
}

void EcrivainXML::ouvrir(const QString& nom) {
    indenter();
    m_octets += '<' + nom.toLatin1() + ">\n";
    m_ouverts << nom;
}

void EcrivainXML::fermer() {
    if (m_ouverts.isEmpty())
        return;
    const QString nom = m_ouverts.takeLast();
    indenter();
    m_octets += "</" + nom.toLatin1() + ">\n";
}

void EcrivainXML::element(const QString& nom, const QString& texte) {
    indenter();
    const QByteArray balise = nom.toLatin1();
    if (texte.isEmpty())
        m_octets += '<' + balise + "/>\n";
    else
        m_octets += '<' + balise + '>' + contenu(texte) + "</" + balise + ">\n";
}

QByteArray EcrivainXML::contenu(const QString& texte) {
    const QString echappe = encoderEntitesXML(texte);
    QByteArray sortie;
    sortie.reserve(echappe.size());
    for (qsizetype i = 0; i < echappe.size(); ++i) {
        char32_t c = echappe[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < echappe.size() && echappe[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(echappe[i], echappe[i + 1]);
            ++i;
        }
        if (!estCaractereXML(c))
            sortie += '?';
        else if (c == 0xD || c > 0xFF)
            ajouterReference(sortie, c);
        else
            sortie += char(c);
    }
    return sortie;
}
