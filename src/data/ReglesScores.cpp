#include "data/ReglesScores.h"

#include "data/Uchaines.h"

#include <limits>

namespace {

bool vide(const QString& texte) {
    return texte.trimmed().isEmpty();
}

int valeurEntiere(const QString& texte) {
    return nombreEntier(texte.trimmed()).value_or(0);
}

VerdictSaisie refus(const QString& message) {
    return {VerdictSaisie::Refusee, message};
}

VerdictSaisie question(const QString& message, bool avecAnnuler) {
    return {VerdictSaisie::AConfirmer, message, avecAnnuler};
}

void fixerPoints(SaisiePartie& saisie, const char* a, const char* x) {
    saisie.pointA = QString::fromLatin1(a);
    saisie.pointX = QString::fromLatin1(x);
}

// The checks of the game points under the counting modes 0 and 1.
std::optional<VerdictSaisie> controlerPoints(const SaisiePartie& saisie, int comptage) {
    const QString a = saisie.pointA.trimmed(), x = saisie.pointX.trimmed();
    if (comptage == 0) {
        if (a == QLatin1String("1") && x == QLatin1String("1"))
            return refus(QStringLiteral("1 - 1 impossible\rabandon"));
        return std::nullopt;
    }
    const QStringList permis{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    if (!permis.contains(a))
        return refus(QStringLiteral("Vous devez entrer 0, 1 ou 2 pour le point de l'équipe A.\rRecommencez"));
    if (!permis.contains(x))
        return refus(QStringLiteral("Vous devez entrer 0, 1 ou 2 pour le point de l'équipe X.\rRecommencez"));
    if (a == QLatin1String("2") && x == QLatin1String("2"))
        return refus(QStringLiteral("2 - 2 impossible\rAbandon"));
    if (a == QLatin1String("1") && x == QLatin1String("1"))
        return refus(QStringLiteral("On ne peut pas avoir 1 - 1 pour les points des parties !\r"));
    return std::nullopt;
}

} // namespace

std::optional<int> nombreEntier(const QString& texte) {
    qsizetype debut = 0;
    const bool negatif = texte.startsWith(QLatin1Char('-'));
    if (negatif || texte.startsWith(QLatin1Char('+')))
        debut = 1;
    if (debut >= texte.size())
        return std::nullopt;
    qint64 valeur = 0;
    for (qsizetype i = debut; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        valeur = valeur * 10 + c.digitValue();
        if (valeur > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(negatif ? -valeur : valeur);
}

QString deuxChiffres(int nombre) {
    const QString chiffres = QString::number(qAbs(qint64(nombre))).rightJustified(2, QLatin1Char('0'));
    return nombre < 0 ? QLatin1Char('-') + chiffres : chiffres;
}

std::optional<QString> normaliserSet(const QString& saisie) {
    const QString texte = sansEspaces(saisie);
    if (texte.isEmpty())
        return QString();
    const std::optional<int> valeur = nombreEntier(texte);
    if (!valeur)
        return std::nullopt;
    // Side X won without the loser scoring: the sign is all that tells who won.
    if (*valeur == 0 && texte.startsWith(QLatin1Char('-')))
        return QStringLiteral("-00");
    return deuxChiffres(*valeur);
}

int vainqueurSet(const QString& texte) {
    const int v = extraireNombre(texte, 1, 999);
    if (v == 999)
        return 0;
    if (v > 0)
        return 1;
    if (v < 0)
        return -1;
    if (texte == QLatin1String("-00") || texte == QLatin1String("-0"))
        return -1;
    if (texte == QLatin1String("+00") || texte == QLatin1String("+0") || texte == QLatin1String("00") ||
        texte == QLatin1String("0"))
        return 1;
    return 0;
}

int setsGagnesA(const SaisiePartie& saisie) {
    int n = 0;
    for (const QString& set : saisie.sets)
        n += vainqueurSet(set) == 1;
    return n;
}

int setsGagnesX(const SaisiePartie& saisie) {
    int n = 0;
    for (const QString& set : saisie.sets)
        n += vainqueurSet(set) == -1;
    return n;
}

int vainqueurDernierSet(const SaisiePartie& saisie) {
    for (int i = 4; i >= 0; --i)
        if (!vide(saisie.sets[i]))
            return vainqueurSet(saisie.sets[i]);
    return 0;
}

bool contientForfait(const SaisiePartie& saisie) {
    auto forfait = [](const QString& texte) { return texte.trimmed().toUpper() == QLatin1String("F"); };
    for (const QString& set : saisie.sets)
        if (forfait(set))
            return true;
    return forfait(saisie.pointA) || forfait(saisie.pointX);
}

bool contientAbandon(const SaisiePartie& saisie) {
    for (const QString& set : saisie.sets) {
        const QString texte = set.trimmed().toUpper();
        if (texte == QLatin1String("A") || texte == QLatin1String("WO"))
            return true;
    }
    return false;
}

std::optional<RefusBoite> normaliserSets(SaisiePartie& saisie) {
    for (int i = 0; i < 5; ++i) {
        const std::optional<QString> set = normaliserSet(saisie.sets[i]);
        if (!set)
            return RefusBoite{i, QStringLiteral("Seule la saisie des nombres est autorisée.\rRecommencez")};
        saisie.sets[i] = *set;
    }
    for (QString* boite : {&saisie.pointA, &saisie.pointX})
        *boite = sansEspaces(*boite).toUpper();
    return std::nullopt;
}

SaisiePartie saisieAbsence(int codeAbsence, const ReglesPartie& regles) {
    SaisiePartie saisie;
    const bool aGagne = codeAbsence == 4;
    for (int i = 0; i < qMin(regles.manchesGagnantes, 5); ++i)
        saisie.sets[i] = aGagne ? QStringLiteral("00") : QStringLiteral("-00");
    if (regles.comptage == 0 || regles.comptage == 1) {
        const QString gagnant = regles.comptage == 0 ? QStringLiteral("1") : QStringLiteral("2");
        saisie.pointA = aGagne ? gagnant : QStringLiteral("0");
        saisie.pointX = aGagne ? QStringLiteral("0") : gagnant;
    }
    return saisie;
}

void pointsDesSets(SaisiePartie& saisie, const ReglesPartie& regles) {
    const int a = setsGagnesA(saisie), x = setsGagnesX(saisie);
    if (regles.comptage == 0) {
        fixerPoints(saisie, a > x ? "1" : a < x ? "0" : "1", a > x ? "0" : "1");
    } else if (regles.comptage == 1) {
        if (!regles.joueurA && regles.joueurX)
            fixerPoints(saisie, "0", "2");
        else if (regles.joueurA && !regles.joueurX)
            fixerPoints(saisie, "2", "0");
        else if (regles.joueurA && regles.joueurX)
            fixerPoints(saisie, a > x ? "2" : a < x ? "1" : "2", a > x ? "1" : "2");
    }
}

VerdictSaisie validerSaisie(SaisiePartie& saisie, const ReglesPartie& regles) {
    saisie.pointA = QString::number(valeurEntiere(saisie.pointA));
    saisie.pointX = QString::number(valeurEntiere(saisie.pointX));
    pointsDesSets(saisie, regles);
    if (regles.comptage == 2)
        return {};
    if (const std::optional<VerdictSaisie> points = controlerPoints(saisie, regles.comptage))
        return *points;
    for (int n = 0; n < 4; ++n)
        if (vide(saisie.sets[n]) && !vide(saisie.sets[n + 1]))
            return refus(QStringLiteral("L'ordre des sets n'est pas correct.\rRecommencez"));
    return controlerSets(saisie);
}

VerdictSaisie controlerSets(const SaisiePartie& saisie) {
    const int a = setsGagnesA(saisie), x = setsGagnesX(saisie);
    const int dernier = vainqueurDernierSet(saisie);
    if (a == x && x > 0)
        return refus(QStringLiteral("Egalite de sets.\rImpossible"));
    if (a > x && dernier == -1)
        return refus(QStringLiteral("Le dernier set devrait être positif\rImpossible"));
    if (a < x && dernier == 1)
        return refus(QStringLiteral("Le dernier set devrait être négatif\rImpossible"));
    if (a > 3 || x > 3)
        return refus(QStringLiteral("nombre de sets gagnants > 3\rImpossible"));
    if (saisie.pointA == QLatin1String("0") && saisie.pointX == QLatin1String("0"))
        return {};
    const int pA = valeurEntiere(saisie.pointA), pX = valeurEntiere(saisie.pointX);
    if (a > x && pA < pX)
        return question(QStringLiteral("L'équipe A devrait avoir le point\rEtes-vous certain?"), false);
    if (a < x && pA > pX)
        return question(QStringLiteral("L'équipe X devrait avoir le point\rEtes-vous certain?"), true);
    return {};
}

std::optional<RefusBoite> normaliserRelais(QString& pointsA, QString& pointsX) {
    QString* boites[] = {&pointsA, &pointsX};
    int valeurs[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const std::optional<int> valeur = nombreEntier(boites[i]->trimmed());
        if (!valeur)
            return RefusBoite{
                i, QStringLiteral("Seule la saisie des nombres entiers est autorisée.\rRecommencez")};
        valeurs[i] = *valeur;
        *boites[i] = deuxChiffres(*valeur);
    }
    for (int i = 0; i < 2; ++i)
        if (valeurs[i] < 0)
            return RefusBoite{i,
                              QStringLiteral("Le nombre de points ne peut pas être négatif.\rRecommencez")};
    for (int i = 0; i < 2; ++i)
        if (valeurs[i] > 11)
            return RefusBoite{
                i, QStringLiteral("Le nombre de points ne peut pas être supérieur à 11.\rRecommencez")};
    return std::nullopt;
}
