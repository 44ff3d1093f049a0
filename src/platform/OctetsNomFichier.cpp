#include "platform/OctetsNomFichier.h"

#include <algorithm>

QList<qsizetype> octetsDesDebuts(QStringView texte) {
    QList<qsizetype> octets(texte.size() + 1, 0);
    qsizetype total = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            octets[i + 1] = total;
            total += 4;
            octets[++i + 1] = total;
            continue;
        }
        total += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        octets[i + 1] = total;
    }
    return octets;
}

QString debutTexte(const QString& texte, qsizetype longueur) {
    if (longueur >= texte.size())
        return texte;
    if (longueur > 0 && texte[longueur - 1].isHighSurrogate() && texte[longueur].isLowSurrogate())
        --longueur;
    return texte.left(qMax<qsizetype>(longueur, 0));
}

QString debutTenantEnOctets(const QString& texte, qsizetype octets) {
    const QList<qsizetype> debuts = octetsDesDebuts(texte);
    // The starts only grow: the last that fits is the one kept.
    const auto fin = std::upper_bound(debuts.cbegin(), debuts.cend(), octets);
    return debutTexte(texte, fin - debuts.cbegin() - 1);
}

QString nomTenant(const QString& debut, const QString& fin) {
    return debutTenantEnOctets(debut, k_octetsNomFichier - octetsDesDebuts(fin).constLast()) + fin;
}
