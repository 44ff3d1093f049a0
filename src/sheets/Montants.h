#pragma once

#include <QString>

#include <optional>

// Amounts in euros held exactly: whole hundred-millionths of a euro. Tariffs and fees are read to
// the millionth, so a kilometre count times a rate, and a whole percentage of either, stay exact;
// only the display rounds, to the cent, halves away from zero. No binary fraction is involved.
class Montant {
public:
    Montant() = default;
    static Montant euros(qint64 euros, qint64 centimes = 0);

    // A real typed by the user: "," read as ".", a final "€" cut off, blanks around it allowed;
    // decimals beyond the sixth are rounded, halves away from zero.
    static std::optional<Montant> lire(const QString& texte);

    Montant operator+(const Montant& autre) const { return fromUnites(m_unites + autre.m_unites); }
    Montant operator*(qint64 facteur) const { return fromUnites(m_unites * facteur); }
    // A whole percentage of the amount (exact: amounts carry at most six decimals).
    Montant pourcentage(qint64 pourcent) const { return fromUnites(m_unites * pourcent / 100); }
    bool estNul() const { return m_unites == 0; }
    bool operator==(const Montant&) const = default;

    // Whole cents, halves away from zero.
    qint64 centimes() const;
    // "##0.00 €": 7.5 gives "7.50 €".
    QString texte() const;
    // "### ### ### ##0.00 €": groups of three digits separated by blanks.
    QString texteGroupe() const;

private:
    using Unites = __int128;
    static constexpr Unites unitesParEuro = 100000000;
    static Montant fromUnites(Unites unites) {
        Montant m;
        m.m_unites = unites;
        return m;
    }
    QString formater(bool groupes) const;

    Unites m_unites = 0;
};

// A whole number as the expense sheet accepts one: digits with an optional leading minus sign,
// blanks allowed before it only, "," read as "." (so "12,0" is not one).
std::optional<int> lireEntier(const QString& texte);
// The number formed by the leading digits of a text (after blanks and an optional minus sign);
// 0 when there are none.
qint64 nombreEnTete(const QString& texte);
