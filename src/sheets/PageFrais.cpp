#include "sheets/PageFrais.h"

#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "preview/ApCanvas.h"
#include "sheets/FeuilleCommun.h"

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

void gauche(TApCanvas& canvas, long double x, long double y, const QString& texte) {
    canvas.TextOut(x, y, texte, apMillimeters);
}

void droite(TApCanvas& canvas, long double x, long double y, const QString& texte) {
    canvas.TextOutRight(x, y, texte, apMillimeters);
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

// A line of the sum: its label, how it is worked out when it says, and "=" its amount.
void ligneMontant(TApCanvas& canvas, long double y, const QString& libelle,
                  const std::optional<QString>& calcul, const QString& montant) {
    gauche(canvas, 25, y, libelle);
    if (calcul)
        gauche(canvas, 80, y, *calcul);
    gauche(canvas, 130, y, QStringLiteral("="));
    droite(canvas, 157, y, montant);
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
    canvas.TextOutCenter(105, d + 38, f.TITREGENERAL, apMillimeters);
    police(canvas, 10, true);
    canvas.TextOutCenter(105, d + 43, ligneNiveau(f), apMillimeters);
    canvas.Pen.Width = 6;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = 0xD4D4D4;
    canvas.Rectangle(25, d + 50, 185, d + 58, apMillimeters);
    canvas.Brush.Style = bsClear;
    police(canvas, 12, false);
    canvas.TextOutCenter(105, d + 52, QStringLiteral("FRAIS DE JUGE-ARBITRAGE"), apMillimeters);
    police(canvas, 8, false);
    gauche(canvas, 25, d + 62,
           QStringLiteral("NOM et Prénom :     ") + f.NOMJA + QStringLiteral("  ") + f.PRENOMJA);
    gauche(canvas, 25, d + 68,
           QStringLiteral("Rencontre :     ") + recevant + QStringLiteral(" / ") + visiteur);
    droite(canvas, 185, d + 68, QStringLiteral("Date: ") + f.DATERENCONTRE.left(10));
    ligneMontant(canvas, d + 74, QStringLiteral("Vacation arbitrage :"), std::nullopt, v.vacation);
    ligneMontant(canvas, d + 80, QStringLiteral("Déplacement :"),
                 produit(v.tarifKm, v.nombreKm, QStringLiteral(" km")), v.fraisKm);
    police(canvas, 8, true);
    droite(canvas, 130, d + 90, QStringLiteral("Total :"));
    cadre(canvas, 135, d + 89, 165, d + 95);
    droite(canvas, 157, d + 90, v.total);
    police(canvas, 8, false);
    ligneMontant(canvas, d + 96, QStringLiteral("Répartition vacation:"),
                 produit(v.vacation, e.part.pourcentVacation, QStringLiteral("%")), e.part.vacation);
    ligneMontant(canvas, d + 102, QStringLiteral("Répartition déplacement:"),
                 produit(v.fraisKm, e.part.pourcentDeplacement, QStringLiteral("%")), e.part.deplacement);
    police(canvas, 8, true);
    droite(canvas, 130, d + 108, QStringLiteral("Somme à régler :"));
    droite(canvas, 157, d + 108, e.part.somme);
    cadre(canvas, 135, d + 107, 165, d + 113);
    police(canvas, 8, false);
    gauche(canvas, 25, d + 116,
           QStringLiteral("Somme payée par M.     ......................................"));
    droite(canvas, 130, d + 116, QStringLiteral("Association :"));
    gauche(canvas, 135, d + 116, e.club);
    canvas.TextOutCenter(67.5, d + 124, QStringLiteral("Signature du Juge-Arbitre"), apMillimeters);
    cadre(canvas, 110, d + 122, 165, d + 130);
}

} // namespace

void dessinerFeuilleDeFrais(TApCanvas& canvas, const ValeursFrais& valeurs) {
    const bool recoitA = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A");
    const QString recevant = nomClubFrais(recoitA ? 0 : 1);
    const QString visiteur = nomClubFrais(recoitA ? 1 : 0);
    commencerPage(canvas);
    dessinerExemplaire(canvas, valeurs, {0, recevant, valeurs.recevant}, recevant, visiteur);
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 6;
    canvas.Line(15, 150, 195, 150, apMillimeters);
    dessinerExemplaire(canvas, valeurs, {130, visiteur, valeurs.visiteur}, recevant, visiteur);
}
