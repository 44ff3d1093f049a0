#pragma once

#include <QList>
#include <QString>

// The result form of the current sheet that the federation's result page receives: its fields in
// order with their raw values. The upload window shows them as they are posted.

struct ChampResultat {
    QString nom;
    QString valeur;

    bool operator==(const ChampResultat&) const = default;
};

// Whether the control identifier the federation gave may name a file: letters, digits, "_" and
// "-", not empty.
bool idControleAdmis(const QString& idControle);

// HMAC-SHA1 of the control identifier keyed as the request signature: 40 lower-case hexadecimal
// digits.
QString ccontrole(const QString& idControle);

// The fields of the current sheet's result, in the order they are posted.
QList<ChampResultat> champsResultats(const QString& idControle);

// What the result page answered: the first whole number after "<traitement>" (0 when none), the
// text between "<rapport>" and "</rapport>", between "<erreur>" and "</erreur>". The markers are
// also found in their entity-escaped forms ("&lt;traitement&gt;").
struct VerdictResultats {
    int traitement = 0;
    QString rapport;
    QString erreur;
};
VerdictResultats lireVerdictResultats(const QString& texte);
