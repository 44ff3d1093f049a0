#include "sheets/Montants.h"

#include "data/Uchaines.h"

#include <QRegularExpression>

Montant Montant::euros(qint64 euros, qint64 centimes) {
    return fromUnites(Unites(euros) * unitesParEuro + Unites(centimes) * (unitesParEuro / 100));
}

std::optional<Montant> Montant::lire(const QString& texte) {
    QString t = texte;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    retirerSuffixe(QStringLiteral("€"), t);
    static const QRegularExpression nombre(QStringLiteral("^\\s*([-+]?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    const QRegularExpressionMatch m = nombre.match(t);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    const QString entiers = m.captured(2);
    QString decimales = m.captured(3);
    // Beyond eighteen integer digits the amount means nothing on a claim form.
    if (entiers.size() > 18)
        return std::nullopt;
    bool arrondiHaut = false;
    if (decimales.size() > 6) {
        arrondiHaut = decimales.at(6) >= QLatin1Char('5');
        decimales.truncate(6);
    }
    Unites millioniemes = 0;
    for (const QChar c : entiers)
        millioniemes = millioniemes * 10 + c.digitValue();
    for (int i = 0; i < 6; ++i)
        millioniemes = millioniemes * 10 + (i < decimales.size() ? decimales.at(i).digitValue() : 0);
    if (arrondiHaut)
        ++millioniemes;
    if (m.captured(1) == QLatin1String("-"))
        millioniemes = -millioniemes;
    return fromUnites(millioniemes * 100);
}

qint64 Montant::centimes() const {
    constexpr Unites parCentime = unitesParEuro / 100;
    const Unites absolu = m_unites < 0 ? -m_unites : m_unites;
    const Unites arrondi = (absolu + parCentime / 2) / parCentime;
    return static_cast<qint64>(m_unites < 0 ? -arrondi : arrondi);
}

QString Montant::formater(bool groupes) const {
    const qint64 c = centimes();
    const quint64 absolu = c < 0 ? quint64(0) - quint64(c) : quint64(c);
    QString entiers = QString::number(absolu / 100);
    if (groupes) {
        for (qsizetype i = entiers.size() - 3; i > 0; i -= 3)
            entiers.insert(i, QLatin1Char(' '));
    }
    return (c < 0 ? QStringLiteral("-") : QString()) + entiers + QLatin1Char('.') +
           QString::number(absolu % 100).rightJustified(2, QLatin1Char('0')) + QStringLiteral(" €");
}

QString Montant::texte() const {
    return formater(false);
}

QString Montant::texteGroupe() const {
    return formater(true);
}

std::optional<int> lireEntier(const QString& texte) {
    QString t = texte;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression entier(QStringLiteral("^\\s*-?\\d+$"));
    if (!entier.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int valeur = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valeur) : std::nullopt;
}

qint64 nombreEnTete(const QString& texte) {
    static const QRegularExpression tete(QStringLiteral("^\\s*(-?)(\\d+)"));
    const QRegularExpressionMatch m = tete.match(texte);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const qint64 valeur = m.captured(2).left(18).toLongLong(&ok);
    return m.captured(1).isEmpty() ? valeur : -valeur;
}
