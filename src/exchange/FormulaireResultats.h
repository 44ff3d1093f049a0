#pragma once

#include <QList>
#include <QString>

// The result form of the current sheet that the federation's result page receives: its fields in
// order with their raw values (what is posted), and the XHTML page that shows them (what the user
// sees before sending). One list feeds both, so that the page shows exactly what is posted.

struct ChampResultat {
    // How the page writes the value: between double quotes, or bare (the flags), and for "carton"
    // without the space before "/>".
    enum class Ecriture { Guillemets, Nue, NueCollee };

    QString nom;
    QString valeur;
    Ecriture ecriture = Ecriture::Guillemets;

    bool operator==(const ChampResultat&) const = default;
};

// Whether the control identifier the federation gave may name a file: letters, digits, "_" and
// "-", not empty.
bool idControleAdmis(const QString& idControle);

// HMAC-SHA1 of the control identifier keyed as the request signature: 40 lower-case hexadecimal
// digits.
QString ccontrole(const QString& idControle);

// The fields of the current sheet's result, in the order the page posts them.
QList<ChampResultat> champsResultats(const QString& idControle);

// The page of the form: its lines end with "\r"; every value is escaped for HTML. The form posts to
// the result page of the federation's web server at that address ("http://serveur:80").
QString formulaireResultats(const QList<ChampResultat>& champs, const QString& adresseServeur);

// What the result page answered: the first whole number after "<traitement>" (0 when none), the
// text between "<rapport>" and "</rapport>", between "<erreur>" and "</erreur>". The markers are
// also found in their entity-escaped forms ("&lt;traitement&gt;").
struct VerdictResultats {
    int traitement = 0;
    QString rapport;
    QString erreur;
};
VerdictResultats lireVerdictResultats(const QString& texte);
