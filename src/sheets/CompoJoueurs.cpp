#include "sheets/CompoJoueurs.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/Uchaines.h"
#include "platform/Windows1252.h"
#include "preview/ApCanvas.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/ModesImpression.h"

namespace {

constexpr TColor grisCellule = 14540253;

// The table holds a row per player and a row per double; rows share 60 mm.
struct LignesComposition {
    int lignes = 1;
    long double pas = 60;
    long double haut = 0;
    long double y(int i) const { return haut + 50 + arrondir(i * pas); }
};

LignesComposition lignesComposition(int code, int nbJoueurs, long double haut) {
    const int lignes = std::max(1, nbJoueurs + nombreDoubles(code));
    return {lignes, 60.0L / lignes, haut};
}

// The texts take the sheet font whatever an earlier document left on the canvas.
void preparerCanvas(TApCanvas& canvas) {
    commencerPage(canvas);
    canvas.Pen.Width = 4;
}

void texteCentre(TApCanvas& canvas, long double x, long double y, const QString& texte, int taille,
                 bool gras) {
    choisirPolice(canvas, taille, gras);
    canvas.TextOutCenter(x, y, texte, apMillimeters);
}

QString capitaine(int cote) {
    const typeEquipe& equipe = equipesFeuille[cote];
    const QString nom = Windows1252::majuscules(equipe.NOMCAPITAINE).trimmed();
    return nom.isEmpty() ? QString() : nom + QLatin1Char(' ') + nomPropre(equipe.PRENOMCAPITAINE);
}

void ligne(TApCanvas& canvas, long double x1, long double y1, long double x2, long double y2) {
    canvas.MoveTo(x1, y1, apMillimeters);
    canvas.LineTo(x2, y2, apMillimeters);
}

struct Cellule {
    long double x1, x2, y1, y2;
};

void cellule(TApCanvas& canvas, const Cellule& c, long double haut, const QString& texte, int taille,
             bool gras, TAlignment alignement = taCenter) {
    choisirPolice(canvas, taille, gras);
    ecrireTexte(canvas, texte, alignement, c.x1, haut + c.y1, c.x2, haut + c.y2, apMiddle);
}

void cellulesGrisesPro(TApCanvas& canvas, long double haut) {
    static const Cellule grises[] = {
        {15, 39, 20, 35},      {39, 65, 20, 27.5},     {39, 65, 27.5, 40},   {65, 82, 27.5, 31.5},
        {82, 148, 27.5, 31.5}, {148, 196, 27.5, 31.5}, {148, 172, 20, 27.5}, {39, 65, 47, 51.5},
        {65, 82, 47, 51.5},    {82, 148, 47, 51.5},    {148, 160, 47, 51.5}, {160, 172, 47, 51.5},
        {172, 184, 47, 51.5},  {184, 196, 47, 51.5},   {15, 196, 109, 114},  {15, 65, 124, 134}};
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = grisCellule;
    canvas.Pen.Style = psClear;
    canvas.Pen.Width = 0;
    for (const Cellule& c : grises)
        canvas.Rectangle(c.x1, haut + c.y1, c.x2, haut + c.y2, apMillimeters);
}

void traitsPro(TApCanvas& canvas, long double haut) {
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = bsClear;
    const auto horizontal = [&](long double x1, long double x2, long double y) {
        canvas.Line(x1, haut + y, x2, haut + y, apMillimeters);
    };
    const auto vertical = [&](long double x, long double y1, long double y2) {
        canvas.Line(x, haut + y1, x, haut + y2, apMillimeters);
    };
    tracerCadre(canvas, 15, haut + 20, 196, haut + 81.5);
    horizontal(39, 196, 27.5);
    horizontal(65, 196, 31.5);
    horizontal(15, 39, 35);
    for (const long double y : {40.0L, 47.0L, 51.5L, 61.5L, 71.5L})
        horizontal(39, 196, y);
    vertical(39, 20, 81.5);
    vertical(65, 20, 40);
    vertical(82, 27.5, 40);
    vertical(148, 20, 40);
    vertical(172, 20, 27.5);
    vertical(52, 51.5, 81.5);
    for (const long double x : {65.0L, 82.0L, 148.0L, 160.0L, 172.0L, 184.0L})
        vertical(x, 47, 81.5);
    tracerCadre(canvas, 15, haut + 92, 196, haut + 134);
    for (const long double y : {99.0L, 104.0L, 109.0L, 114.0L, 124.0L})
        horizontal(15, 196, y);
    vertical(65, 104, 134);
    for (const long double x : {82.0L, 148.0L, 160.0L, 172.0L, 184.0L})
        vertical(x, 109, 124);
}

void libellesPro(TApCanvas& canvas, long double haut) {
    cellule(canvas, {15, 39, 20, 35}, haut, QStringLiteral("ORDRE\rDES PARTIES"), 8, false);
    cellule(canvas, {39, 65, 20, 27.5}, haut, QStringLiteral("ASSOCIATION"), 8, false);
    cellule(canvas, {39, 65, 27.5, 40}, haut, QStringLiteral("CAPITAINE"), 8, false);
    cellule(canvas, {65, 82, 27.5, 31.5}, haut, QStringLiteral("N° LICENCE"), 6, false);
    cellule(canvas, {82, 148, 27.5, 31.5}, haut, QStringLiteral("NOM et Prénom"), 6, false);
    cellule(canvas, {148, 196, 27.5, 31.5}, haut, QStringLiteral("Signature"), 6, false);
    cellule(canvas, {148, 172, 20, 27.5}, haut, QStringLiteral("Couleur de mailllot"), 6, false);
    cellule(canvas, {39, 196, 40, 47}, haut, QStringLiteral("COMPOSITION D'EQUIPE"), 6, false);
    cellule(canvas, {39, 65, 47, 51.5}, haut, QStringLiteral("LETTRES (1)"), 6, false);
    struct Colonne {
        long double x1, x2;
        const char* texte;
    };
    static const Colonne colonnes[] = {{65, 82, "N° LICENCE"}, {82, 148, "NOM et Prénom"},
                                       {148, 160, "Pts"},      {160, 172, "Clt"},
                                       {172, 184, "Muté"},     {184, 196, "Etranger"}};
    for (const Colonne& c : colonnes)
        cellule(canvas, {c.x1, c.x2, 47, 51.5}, haut, QString::fromUtf8(c.texte), 6, false);
    // The format's three lettered places a side (the fourth is the substitute's) and its six games.
    for (int i = 0; i < 3; ++i) {
        const long double y1 = 51.5L + 10 * i;
        cellule(canvas, {39, 52, y1, y1 + 10}, haut, lettreJoueur(0, i + 1, k_genrePro), 6, false);
        cellule(canvas, {52, 65, y1, y1 + 10}, haut, lettreJoueur(1, i + 1, k_genrePro), 6, false);
    }
    for (int i = 1; i <= 6; ++i)
        cellule(canvas, {15, 39, 35 + (i - 1) * 7.75L, 35 + i * 7.75L}, haut,
                lettresJoueursPartie(0, i, k_genrePro) + QStringLiteral("  -  ") +
                    lettresJoueursPartie(1, i, k_genrePro),
                6, false);
    cellule(canvas, {15, 196, 81.5, 86.5}, haut,
            QStringLiteral("(1) rayer les lettres non attribuées après le tirage au sort initial"), 6, false,
            taLeftJustify);
    cellule(canvas, {15, 196, 86, 92}, haut, QStringLiteral("PARTIE A COMPLETER A L'ISSUE DE LA 3ème PARTIE"),
            10, true);
    cellule(canvas, {15, 196, 92, 99}, haut, QStringLiteral("PAS DE REMPLACEMENT (1)"), 6, false);
    cellule(canvas, {15, 196, 99, 104}, haut, QStringLiteral("REMPLACEMENT (1)"), 6, false);
    cellule(canvas, {15, 65, 104, 109}, haut, QStringLiteral("JOUEUR REMPLACE"), 6, false);
    cellule(canvas, {65, 196, 103, 110}, haut, QStringLiteral("JOUEUR REMPLAÇANT"), 6, false);
    cellule(canvas, {15, 65, 109, 114}, haut, QStringLiteral("NOM et Prénom"), 6, false);
    for (const Colonne& c : colonnes)
        cellule(canvas, {c.x1, c.x2, 109, 114}, haut, QString::fromUtf8(c.texte), 6, false);
    cellule(canvas, {15, 65, 124, 134}, haut, QStringLiteral("Signature du capitaine"), 6, false);
    cellule(canvas, {15, 196, 134, 139}, haut,
            QStringLiteral("(1) rayer la mention inutile et compléter si remplacement"), 6, false,
            taLeftJustify);
}

} // namespace

void compositionEquipe(const QString& titreGeneral, const QString& texteRencontre, const QString& libelleClub,
                       int code, long double haut, int cote, int nbJoueurs, TApCanvas& canvas) {
    const long double T = haut;
    const LignesComposition lignes = lignesComposition(code, nbJoueurs, T);
    preparerCanvas(canvas);
    canvas.Rectangle(10, T, 200, T + 15, apMillimeters);
    texteCentre(canvas, 105, T, QStringLiteral("FICHE DE COMPOSITION D'EQUIPES"), 14, true);
    texteCentre(canvas, 105, T + 9, titreGeneral.trimmed(), 14, true);
    canvas.Rectangle(10, T + 30, 200, T + 110, apMillimeters);
    ligne(canvas, 10, T + 40, 200, T + 40);
    ligne(canvas, 50, T + 50, 200, T + 50);
    if (feuilleCourante.GENREFEUILLE != k_genreCoupe)
        ligne(canvas, 60, T + 50, 60, T + 50 + arrondir(nbJoueurs * lignes.pas));
    ligne(canvas, 50, T + 45, 200, T + 45);
    for (int i = 1; i < lignes.lignes; ++i)
        ligne(canvas, 50, lignes.y(i), 200, lignes.y(i));
    ligne(canvas, 125, T + 35, 200, T + 35);
    ligne(canvas, 50, T + 30, 50, T + 110);
    ligne(canvas, 70, T + 45, 70, T + 110);
    ligne(canvas, 100, T + 45, 100, T + 110);
    ligne(canvas, 125, T + 30, 125, T + 40);
    ligne(canvas, 180, T + 45, 180, T + 110);

    const typeFeuille& f = feuilleCourante;
    choisirPolice(canvas, 11, false);
    ecrireTexte(canvas,
                QStringLiteral(" Rencontre : ") + texteRencontre + QStringLiteral("  du : ") +
                    f.DATERENCONTRE.left(10),
                taCenter, 15, T + 13, 195, T + 26);
    ecrireTexte(canvas,
                f.NIVEAURENCONTRE + QStringLiteral("  /  ") + f.GENRERENCONTRE +
                    QStringLiteral("  /  division : ") + f.DIVISIONRENCONTRE +
                    QStringLiteral("  / poule : ") + f.POULERENCONTRE,
                taCenter, 15, T + 19, 195, T + 32);
    choisirPolice(canvas, 11, true);
    canvas.TextOut(125, T + 30, QStringLiteral(" Capitaine : ") + capitaine(cote), apMillimeters);
    canvas.TextOut(125, T + 35, QStringLiteral(" Couleur du maillot :"), apMillimeters);
    texteCentre(canvas, 30, T + 33, QStringLiteral("Ordre des parties"), 11, false);
    ordreDesParties(code, T, canvas);
    choisirPolice(canvas, 11, true);
    ecrireTexte(canvas, libelleClub.isEmpty() ? QStringLiteral("Club :") : libelleClub, taLeftJustify, 50,
                T + 30, 125, T + 40);
    canvas.TextOut(52, T + 40, QStringLiteral("Noms des joueurs et composition de l'équipe"), apMillimeters);
    choisirPolice(canvas, 11, false);
    canvas.TextOut(52, T + 45, QStringLiteral("Lettres"), apMillimeters);
    canvas.TextOut(72, T + 45, QStringLiteral("Licence"), apMillimeters);
    canvas.TextOut(102, T + 45, QStringLiteral("NOM et Prénom"), apMillimeters);
    canvas.TextOut(182, T + 45, QStringLiteral("Points"), apMillimeters);
}

void ordreDesParties(int code, long double haut, TApCanvas& canvas) {
    canvas.Font.Name = policeFeuille;
    choisirPolice(canvas, 8, false);
    remplirLettresParties(code);
    const int n = formatFeuille(code).nbParties;
    if (n <= 0)
        return;
    const long double q = n - 1 > 5 ? 60.0L / (n - 1) : 60.0L / n;
    if (code == 6021) {
        // Two groups of three play side by side: the list is set in two columns.
        static const char* const colonne1[] = {"A - X", "B - Y",  "C - Z", "B - X", "A - Z",
                                               "C - Y", "Double", "B - Z", "C - X", "A - Y"};
        static const char* const colonne2[] = {"D - R", "E - S", "F - T", "Double", "E - R",
                                               "D - T", "F - S", "E - T", "F - R",  "D - S"};
        for (int i = 0; i < 10; ++i) {
            const long double y = haut + 40 + 2 * arrondir((i + 0.5L) * q);
            canvas.TextOutCenter(19, y, QString::fromLatin1(colonne1[i]), apMillimeters);
            canvas.TextOutCenter(40, y, QString::fromLatin1(colonne2[i]), apMillimeters);
        }
        return;
    }
    for (int i = 0; i < n && i < static_cast<int>(lettresParties.size()); ++i)
        canvas.TextOutCenter(30, haut + 40 + arrondir((i + 0.5L) * q),
                             lettresParties[i].lettresA + QStringLiteral(" - ") + lettresParties[i].lettresX,
                             apMillimeters);
}

void joueursComposition(int code, long double haut, int cote, TApCanvas& canvas) {
    const int p = joueursParEquipe(code);
    const LignesComposition lignes = lignesComposition(code, p, haut);
    const int indexCote = cote == 2 ? 1 : 0;
    canvas.Font.Name = policeFeuille;
    choisirPolice(canvas, 13, true);
    for (int f = 0; f < p && f < 6; ++f) {
        const long double y = lignes.y(f);
        const QString lettres =
            feuilleCourante.GENREFEUILLE == k_genreCoupe
                ? lettreJoueur(indexCote, f + 1, code)
                : lettreJoueur(0, f + 1, code) + QStringLiteral("     ") + lettreJoueur(1, f + 1, code);
        canvas.TextOutCenter(60, y + lignes.pas / 2 - 3, lettres, apMillimeters);
        const typeJoueurEquipe& joueur = joueursFeuille[indexCote * 6 + f];
        if (joueur.NUMEROLICENCEJOUEUR.trimmed().isEmpty())
            continue;
        choisirPolice(canvas, 8, false);
        const bool absent =
            (joueur.NOMJOUEUR + joueur.PRENOMJOUEUR).trimmed().toLower() == QLatin1String("absent");
        const QString nom = absent ? QString()
                                   : Windows1252::majuscules(joueur.NOMJOUEUR) + QStringLiteral("  ") +
                                         nomPropre(joueur.PRENOMJOUEUR);
        ecrireDansCadre(canvas, joueur.NUMEROLICENCEJOUEUR, taLeftJustify, 70, y, 100, y + lignes.pas,
                        apMiddle, apMillimeters);
        ecrireDansCadre(canvas, nom, taLeftJustify, 100, y, 180, y + lignes.pas, apMiddle, apMillimeters);
        ecrireDansCadre(canvas, joueur.POINTSCLASSEMENTSJOUEUR, taLeftJustify, 180, y, 200, y + lignes.pas,
                        apMiddle, apMillimeters);
        choisirPolice(canvas, 13, true);
    }
    canvas.Font.Size = 8;
    for (int j = 1; j <= nombreDoubles(code); ++j)
        canvas.TextOutCenter(60, lignes.y(p + j - 1) + lignes.pas / 2 - 3,
                             j == 1 ? QStringLiteral("double 1 (*)") : QStringLiteral("double 2 (*)"),
                             apMillimeters);
}

void piedComposition(int code, long double haut, TApCanvas& canvas) {
    canvas.Font.Name = policeFeuille;
    if (nombreDoubles(code) > 0)
        texteCentre(
            canvas, 105, haut + 112,
            QStringLiteral("(*) Cette feuille vous sera remise par le juge arbitre avant la partie de double "
                           "pour que vous puissiez la compléter"),
            8, false);
    texteCentre(
        canvas, 105, haut + 116,
        QStringLiteral("Fiche à compléter et à remettre au Juge-Arbitre désigné au moins 15 minutes avant "
                       "le début de la rencontre."),
        11, false);
    texteCentre(canvas, 105, haut + 120, QStringLiteral("Signature et n° de licence du Capitaine :"), 11,
                false);
}

void compositionPro(const QString& titreGeneral, const QString& texteRencontre, const QString& libelleClub,
                    int code, long double haut, int cote, int nbJoueurs, TApCanvas& canvas) {
    Q_UNUSED(titreGeneral);
    Q_UNUSED(code);
    Q_UNUSED(cote);
    Q_UNUSED(nbJoueurs);
    commencerPage(canvas);
    cellulesGrisesPro(canvas, haut);
    traitsPro(canvas, haut);
    canvas.Pen.Style = psClear;
    texteCentre(canvas, 105, haut + 9, QStringLiteral("FICHE DE COMPOSITION D'EQUIPE PRO A / PRO B"), 11,
                false);
    texteCentre(canvas, 105, haut + 15,
                (QStringLiteral("Rencontre : ") + texteRencontre + QStringLiteral("   du  ") +
                 feuilleCourante.DATERENCONTRE)
                    .trimmed(),
                11, true);
    libellesPro(canvas, haut);
    cellule(canvas, {65, 148, 20, 27.5}, haut, libelleClub, 8, true);
}
