#include "sheets/EditionFichesParties.h"

#include "preview/ApCanvas.h"
#include "sheets/FeuilleCommun.h"

#include <algorithm>
#include <cmath>

namespace {

struct Origine {
    int x, y;
};

Origine origineQuart(int quart) {
    switch (quart) {
    case 2:
        return {107, 15};
    case 3:
        return {9, 150};
    case 4:
        return {107, 150};
    default:
        return {9, 15};
    }
}

void trait(TApCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1, apMillimeters);
    canvas.LineTo(x2, y2, apMillimeters);
}

void police(TApCanvas& canvas, int taille, TFontStyles style = 0) {
    canvas.Font.Size = taille;
    canvas.Font.Style = style;
}

void grille(TApCanvas& canvas, int x0, int y0) {
    for (int m = 0; m <= 4; ++m) {
        const int x = x0 + 32 + 12 * m;
        trait(canvas, x, y0 + 30, x, y0 + 36);
        trait(canvas, x, y0 + 41, x, y0 + 80);
        if (m >= 1 && m <= 3)
            trait(canvas, x, y0 + 90, x, y0 + 118);
        if (m == 0) {
            trait(canvas, x, y0 + 25, x, y0 + 80);
            trait(canvas, x, y0 + 90, x, y0 + 118);
        }
    }
    for (const int y : {7, 19})
        trait(canvas, x0, y0 + y, x0 + 92, y0 + y);
    for (const int y : {25, 30, 36, 41, 60, 80})
        trait(canvas, x0 + 32, y0 + y, x0 + 92, y0 + y);
    trait(canvas, x0 + 32, y0 + 90, x0 + 68, y0 + 90);
    for (const int y : {96, 107, 118})
        trait(canvas, x0, y0 + y, x0 + 68, y0 + y);
}

// A player's name breaks into the lines its box holds, unless one of its words is wider than the
// box: the name then stays on one line, drawn smaller or cut.
void ecrireNomJoueur(TApCanvas& canvas, const QString& nom, int x, int y, int largeur, int hauteur,
                     TAlignment alignement) {
    const long double place = canvas.TextBoxLineSpace(largeur, apMillimeters);
    const QStringList mots = nom.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool motTropLarge = std::any_of(mots.begin(), mots.end(), [&](const QString& mot) {
        return canvas.TextLineWidth(mot, apMillimeters) > place;
    });
    const TPenStyle styleAvant = canvas.Pen.Style;
    ecrireTexte(canvas, nom, alignement, x, y, x + largeur, y + hauteur, apMiddle, motTropLarge);
    canvas.Pen.Style = styleAvant;
}

} // namespace

void ecrireDansCase(TApCanvas& canvas, const QString& texte, int x, int y, int largeur, int hauteur,
                    TAlignment alignement, TApVertAlignment alignementVertical) {
    const TPenStyle styleAvant = canvas.Pen.Style;
    ecrireTexte(canvas, texte, alignement, x, y, x + largeur, y + hauteur, alignementVertical, true);
    canvas.Pen.Style = styleAvant;
}

void ficheDePartie(int quart, int numeroPartie, const QString& titreGeneral, TApCanvas& canvas,
                   const QString& arbitre, const QString& joueur2, const QString& joueur1,
                   const QString& texteRencontre, const QString& date, const QString& poule,
                   const QString& division) {
    const auto [x0, y0] = origineQuart(quart);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 4;
    canvas.Pen.Style = psSolid;
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = clBlack;
    canvas.Rectangle(x0, y0, x0 + 92, y0 + 130, apMillimeters);
    grille(canvas, x0, y0);

    canvas.Font.Name = QStringLiteral("Microsoft Sans Serif");
    police(canvas, 10, fsBold);
    ecrireDansCase(canvas, titreGeneral, x0, y0, 92, 7, taCenter, apMiddle);
    police(canvas, 8);
    ecrireDansCase(canvas, QStringLiteral("MANCHES"), x0 + 32, y0 + 24, 60, 7, taCenter, apMiddle);
    for (int n = 5; n >= 1; --n)
        ecrireDansCase(canvas, QString::number(n), x0 + 20 + 12 * n, y0 + 29, 12, 7, taCenter, apMiddle);
    ecrireDansCase(canvas, QStringLiteral("CARTONS"), x0, y0 + 90, 32, 6, taCenter, apMiddle);
    ecrireDansCase(canvas, QStringLiteral("J"), x0 + 32, y0 + 90, 12, 6, taCenter, apMiddle);
    ecrireDansCase(canvas, QStringLiteral("J+R1"), x0 + 44, y0 + 90, 12, 6, taCenter, apMiddle);
    ecrireDansCase(canvas, QStringLiteral("J+R2"), x0 + 56, y0 + 90, 12, 6, taCenter, apMiddle);
    police(canvas, 10, fsBold);
    ecrireDansCase(canvas, QStringLiteral("PARTIE n°: ") + QString::number(numeroPartie), x0, y0 + 29, 32, 7,
                   taLeftJustify, apMiddle);
    police(canvas, 8, fsBold);
    ecrireDansCase(canvas, QStringLiteral("Signature de l'arbitre :"), x0 + 2, y0 + 120, 40, 10,
                   taLeftJustify, apMiddle);
    police(canvas, 8);
    // The division shares its line with the date: it takes what the date leaves.
    const QString texteDate = QStringLiteral("Date : ") + date.left(10);
    const int largeurDate = int(std::ceil(canvas.TextLineWidth(texteDate, apMillimeters))) + 2;
    ecrireDansCase(canvas, QStringLiteral("Division : ") + division + QStringLiteral(" - Poule : ") + poule,
                   x0, y0 + 7, 92 - largeurDate, 12, taLeftJustify, apTop);
    ecrireDansCase(canvas, texteDate, x0, y0 + 7, 92, 12, taRightJustify, apTop);
    ecrireDansCase(canvas, texteRencontre, x0, y0 + 7, 92, 12, taLeftJustify, apBottom);
    ecrireDansCase(canvas, QStringLiteral("Table: "), x0 + 60, y0 + 19, 20, 6, taLeftJustify, apMiddle);
    ecrireDansCase(canvas, QStringLiteral("Arbitre: ") + arbitre, x0, y0 + 19, 60, 6, taLeftJustify,
                   apMiddle);
    ecrireDansCase(canvas, QStringLiteral("contre"), x0, y0 + 57, 32, 6, taCenter, apMiddle);
    ecrireNomJoueur(canvas, joueur1, x0, y0 + 37, 32, 21, taCenter);
    ecrireNomJoueur(canvas, joueur1, x0, y0 + 96, 32, 11, taLeftJustify);
    ecrireNomJoueur(canvas, joueur2, x0, y0 + 63, 32, 21, taCenter);
    ecrireNomJoueur(canvas, joueur2, x0, y0 + 107, 32, 11, taLeftJustify);
    police(canvas, 8, fsItalic);
    ecrireDansCase(canvas, QStringLiteral("Premier service: GAUCHE - DROITE "), x0 + 32, y0 + 35, 60, 7,
                   taCenter, apMiddle);
}
