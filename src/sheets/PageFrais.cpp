#include "sheets/PageFrais.h"

#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "platform/AjustementTexte.h"
#include "preview/ApCanvas.h"
#include "preview/ApClasses.h"
#include "sheets/FeuilleCommun.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace {

QString ligneNiveau(const typeFeuille& f) {
    if (f.NIVEAURENCONTRE == QLatin1String("National"))
        return QStringLiteral("ProA - Pro B - Divisions Nationales");
    if (f.NIVEAURENCONTRE == QStringLiteral("Régional"))
        return QStringLiteral("Divisions Régionales");
    if (f.NIVEAURENCONTRE == QStringLiteral("Départemental"))
        return QStringLiteral("Divisions Départementales");
    return f.TITREGENERAL;
}

QString nomClubFrais(int cote) {
    const typeEquipe& equipe = equipesFeuille[cote];
    const QString numero = texteNumeroEquipe(equipe.NUMEROEQUIPE);
    return numero.isEmpty() ? equipe.NOMCLUB : equipe.NOMCLUB + QLatin1Char(' ') + numero;
}

void police(TApCanvas& canvas, int taille, bool gras) {
    canvas.Font.Size = taille;
    canvas.Font.Style = gras ? fsBold : 0;
}

// The claim's texts stand on one line in boxes without padding, a line of their font high from
// their row's height: each is fitted to its box by the sheets' rule (smaller, then cut with "..."),
// never over the next text nor past the page's right margin at 185 (but the match and the club,
// ecrireEntier); one drawn smaller keeps to the middle of its line.
constexpr long double k_droite = 185;

void ecrire(TApCanvas& canvas, const QString& texte, TAlignment alignement, long double gauche, long double y,
            long double droite) {
    const long double hauteur = canvas.TextBoxHeight(QStringLiteral("X"), droite - gauche, apMillimeters);
    ecrireTexte(canvas, texte, alignement, gauche, y, droite, y + hauteur, apMiddle, true);
}

void gauche(TApCanvas& canvas, long double x, long double y, long double fin, const QString& texte) {
    ecrire(canvas, texte, taLeftJustify, x, y, fin);
}

// Right-aligned at fin, in a box from debut.
void droite(TApCanvas& canvas, long double debut, long double y, long double fin, const QString& texte) {
    ecrire(canvas, texte, taRightJustify, debut, y, fin);
}

// Centred across the copy's width, 25 to 185 (on 105).
void centre(TApCanvas& canvas, long double y, const QString& texte) {
    ecrire(canvas, texte, taCenter, 25, y, k_droite);
}

void cadre(TApCanvas& canvas, long double x1, long double y1, long double x2, long double y2) {
    canvas.Pen.Style = psSolid;
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(x1, y1, x2, y2, apMillimeters);
}

// "a x b" followed by its unit.
QString produit(const QString& a, const QString& b, const QString& unite) {
    return (a + QStringLiteral(" x ") + b + unite).trimmed();
}

// Columns of the sums: labels from 25, the working from 80, "=" at 130, amounts right at 157 (in
// the total boxes from 135); a label right at 130 stands after the working's column.
constexpr long double k_calcul = 80, k_egal = 130, k_montant = 136, k_finMontant = 157;
// "Association :", right at 130, from the end of the dotted line.
constexpr long double k_association = 100;

// The club after "Association :", from 135, within the right margin (185) or, when it holds there
// at no size, out to the paper's printable edge; its row goes down to the signature box 6 mm below
// (ecrireEntier).
constexpr long double k_club = 135, k_hauteurRang = 6;

// The right edge of the part of the paper every printer prints: an A4 page less its unprintable
// margin (the paper's model that the documents take without a printer).
long double bordImprimable() {
    TApPaperMeasures a4;
    return (a4.PageWidthInches() - a4.OffsetsInches(apPortrait).Right) * 25.4L;
}

// The lines of the text broken at that width when each is within it and its row holds them all.
bool tientEntier(TApCanvas& canvas, const QString& texte, long double largeur) {
    const QStringList lignes = canvas.TextBoxLines(texte, largeur, apMillimeters);
    if (lignes.size() > lignesEntieres(double(k_hauteurRang), double(canvas.TextLineHeight(apMillimeters))))
        return false;
    const long double place = canvas.TextBoxLineSpace(largeur, apMillimeters);
    for (QString ligne : lignes) {
        while (!ligne.isEmpty() && ligne.back() <= QLatin1Char(' '))
            ligne.chop(1);
        if (canvas.TextLineWidth(ligne, apMillimeters) > place)
            return false;
    }
    return true;
}

// A text of a row 6 mm high, from x, whole where it can be: within the first right edge given at
// the largest size down to the smallest (5 points) at which it holds, on one line or on the lines
// its row holds; only when it holds there at no size, within the next edge so; a text that holds
// nowhere is fitted to the last by the sheets' rule.
void ecrireEntier(TApCanvas& canvas, const QString& texte, long double x, long double y,
                  std::initializer_list<long double> droites) {
    const int taille = canvas.Font.Size;
    for (const long double droite : droites) {
        for (canvas.Font.Size = taille; canvas.Font.Size >= taillePlusPetite; --canvas.Font.Size) {
            if (!tientEntier(canvas, texte, droite - x))
                continue;
            // As many lines as the fitting counts: the wrapped text's own height, rounded once for
            // all its lines, can fall short of them and lose the last.
            const long double hauteur = canvas.TextBoxLines(texte, droite - x, apMillimeters).size() *
                                        canvas.TextLineHeight(apMillimeters);
            ecrireTexte(canvas, texte, taLeftJustify, x, y, droite, y + hauteur, apMiddle);
            canvas.Font.Size = taille;
            return;
        }
    }
    canvas.Font.Size = taille;
    gauche(canvas, x, y, *std::prev(droites.end()), texte);
}

void montant(TApCanvas& canvas, long double y, const QString& texte) {
    droite(canvas, k_montant, y, k_finMontant, texte);
}

// A line of the sum: its label, how it is worked out when it says, and "=" its amount.
void ligneMontant(TApCanvas& canvas, long double y, const QString& libelle,
                  const std::optional<QString>& calcul, const QString& somme) {
    gauche(canvas, 25, y, (calcul ? k_calcul : k_egal) - 2, libelle);
    if (calcul)
        gauche(canvas, k_calcul, y, k_egal - 2, *calcul);
    gauche(canvas, k_egal, y, k_montant - 2, QStringLiteral("="));
    montant(canvas, y, somme);
}

struct Exemplaire {
    long double d;
    QString club;
    const PartFrais& part;
};

void dessinerExemplaire(TApCanvas& canvas, const ValeursFrais& v, const Exemplaire& e,
                        const QString& recevant, const QString& visiteur) {
    const typeFeuille& f = feuilleCourante;
    const long double d = e.d;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 4;
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = clBlack;
    police(canvas, 12, true);
    centre(canvas, d + 38, f.TITREGENERAL);
    police(canvas, 10, true);
    centre(canvas, d + 43, ligneNiveau(f));
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 6;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = 0xD4D4D4;
    canvas.Rectangle(25, d + 50, 185, d + 58, apMillimeters);
    canvas.Brush.Style = bsClear;
    police(canvas, 12, false);
    centre(canvas, d + 52, QStringLiteral("FRAIS DE JUGE-ARBITRAGE"));
    police(canvas, 8, false);
    gauche(canvas, 25, d + 62, k_droite,
           QStringLiteral("NOM et Prénom :     ") + f.NOMJA + QStringLiteral("  ") + f.PRENOMJA);
    // The match takes what the date, right at 185, leaves of its row, down to the next 6 mm below.
    const QString date = QStringLiteral("Date: ") + f.DATERENCONTRE.left(10);
    const long double debutDate = k_droite - std::ceil(canvas.TextLineWidth(date, apMillimeters)) - 2;
    ecrireEntier(canvas, QStringLiteral("Rencontre :     ") + recevant + QStringLiteral(" / ") + visiteur, 25,
                 d + 68, {debutDate - 2});
    droite(canvas, debutDate, d + 68, k_droite, date);
    ligneMontant(canvas, d + 74, QStringLiteral("Vacation arbitrage :"), std::nullopt, v.vacation);
    ligneMontant(canvas, d + 80, QStringLiteral("Déplacement :"),
                 produit(v.tarifKm, v.nombreKm, QStringLiteral(" km")), v.fraisKm);
    police(canvas, 8, true);
    droite(canvas, k_calcul, d + 90, k_egal, QStringLiteral("Total :"));
    cadre(canvas, 135, d + 89, 165, d + 95);
    montant(canvas, d + 90, v.total);
    police(canvas, 8, false);
    ligneMontant(canvas, d + 96, QStringLiteral("Répartition vacation:"),
                 produit(v.vacation, e.part.pourcentVacation, QStringLiteral("%")), e.part.vacation);
    ligneMontant(canvas, d + 102, QStringLiteral("Répartition déplacement:"),
                 produit(v.fraisKm, e.part.pourcentDeplacement, QStringLiteral("%")), e.part.deplacement);
    police(canvas, 8, true);
    droite(canvas, k_calcul, d + 108, k_egal, QStringLiteral("Somme à régler :"));
    montant(canvas, d + 108, e.part.somme);
    cadre(canvas, 135, d + 107, 165, d + 113);
    police(canvas, 8, false);
    gauche(canvas, 25, d + 116, k_association - 2,
           QStringLiteral("Somme payée par M.     ......................................"));
    droite(canvas, k_association, d + 116, k_egal, QStringLiteral("Association :"));
    ecrireEntier(canvas, e.club, k_club, d + 116, {k_droite, bordImprimable()});
    // Centred on 67.5, left of the signature box at 110.
    ecrire(canvas, QStringLiteral("Signature du Juge-Arbitre"), taCenter, 25, d + 124, 110);
    cadre(canvas, 110, d + 122, 165, d + 130);
}

} // namespace

void dessinerFeuilleDeFrais(TApCanvas& canvas, const ValeursFrais& valeurs) {
    const bool recoitA = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A");
    const QString recevant = nomClubFrais(recoitA ? 0 : 1);
    const QString visiteur = nomClubFrais(recoitA ? 1 : 0);
    commencerPage(canvas);
    const long double paddingAvant = canvas.TextBoxPadding.AsInches();
    canvas.TextBoxPadding.SetAsMillimeters(0);
    dessinerExemplaire(canvas, valeurs, {0, recevant, valeurs.recevant}, recevant, visiteur);
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 6;
    canvas.Line(15, 150, 195, 150, apMillimeters);
    dessinerExemplaire(canvas, valeurs, {130, visiteur, valeurs.visiteur}, recevant, visiteur);
    canvas.TextBoxPadding.setAsInches(paddingAvant);
}
