#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/GrilleParties.h"
#include "sheets/ModesImpression.h"

namespace {

const QString espace3 = QStringLiteral("   ");

void dessinerSignaturesRecto(const GeometrieRecto& geo, TApCanvas& canvas) {
    const int id = feuilleCourante.IDFEUILLE * 100;
    dessinerSignature(canvas, id + 2, FormatSignature::Bitmap, geo.G + 52, geo.S + 5, 25, 14);
    dessinerSignature(canvas, id + 3, FormatSignature::Bitmap, geo.G + 92, geo.S + 5, 25, 14);
    dessinerSignature(canvas, id + 1, FormatSignature::Bitmap, geo.G + geo.R + 46, geo.S + 5, 25, 12);
}

void dessinerBlocArbitre(const GeometrieRecto& geo, TApCanvas& canvas) {
    const long double G = geo.G, W = geo.W, E = geo.E, p = geo.p;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    tracerCadre(canvas, G, E, G + W, E + 4 * p);
    for (int i = 1; i <= 3; ++i)
        tracerTrait(canvas, G, E + i * p, G + W, E + i * p, 1);
    tracerTrait(canvas, G + 78, E + 3 * p, G + 78, E + 4 * p, 1);
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("Nom, Prénom, Adresse du Juge-Arbitre :"), taCenter, G, E - 1, G + W,
                E + p + 1);
    ecrireTexte(canvas, QStringLiteral("N° Licence du JA :"), taLeftJustify, G + 79, E + 3 * p - 1, G + W,
                E + 4 * p + 1);
    if (feuilleVierge)
        return;
    ecrireTexte(canvas, feuilleCourante.NOMJA.toUpper() + espace3 + nomPropre(feuilleCourante.PRENOMJA),
                taLeftJustify, G + 1, E + p - 1, G + W, E + 2 * p + 1);
    ecrireTexte(canvas, feuilleCourante.VILLEJA, taLeftJustify, G + 1, E + 2 * p - 1, G + W, E + 3 * p + 1);
    ecrireTexte(canvas, feuilleCourante.CODEPOSTALJA, taLeftJustify, G + 1, E + 3 * p - 1, G + 77,
                E + 4 * p + 1);
    ecrireTexte(canvas, feuilleCourante.NUMEROLICENCEJA, taCenter, G + 105, E + 3 * p - 1, G + W - 1,
                E + 4 * p + 1);
}

// A level or gender box: outside the blank sheet, the words that do not apply are struck out.
void ecrireCase(TApCanvas& canvas, const QString& texte, const QString& mot, const QString& valeur,
                long double gauche, long double haut, long double droite, long double bas) {
    choisirPolice(canvas, 8, true, !feuilleVierge && mot != valeur);
    ecrireTexte(canvas, texte, taCenter, gauche, haut, droite, bas);
}

QString texteDivision() {
    const QString avecLibelle = QStringLiteral("Division : ") + feuilleCourante.DIVISIONRENCONTRE.trimmed();
    if (avecLibelle.length() > 16)
        return QStringLiteral(" ") + feuilleCourante.DIVISIONRENCONTRE;
    return avecLibelle;
}

void dessinerBlocRencontre(const GeometrieRecto& geo, TApCanvas& canvas) {
    const long double D = geo.D, W = geo.W, E = geo.E, p = geo.p;
    const bool vierge = feuilleVierge;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    tracerCadre(canvas, D, E, D + W, E + 3 * p);
    tracerTrait(canvas, D, E + p, D + W, E + p, 1);
    tracerTrait(canvas, D, E + 2 * p, D + W, E + 2 * p, 1);
    tracerTrait(canvas, D + 39, E + p, D + 39, E + 4 * p, 1);
    tracerTrait(canvas, D + 78, E, D + 78, E + 3 * p, 1);
    tracerTrait(canvas, D + 105, E + p, D + 105, E + 2 * p, 1);
    canvas.MoveTo(D, E + 3 * p);
    canvas.LineTo(D, E + 4 * p);
    canvas.LineTo(D + 78, E + 4 * p);
    canvas.LineTo(D + 78, E + 3 * p);

    choisirPolice(canvas, 8, true);
    const auto donnee = [vierge](const QString& libelle, const QString& valeur) {
        return vierge ? libelle : libelle + valeur;
    };
    ecrireTexte(canvas, donnee(QStringLiteral("Lieu de rencontre : "), feuilleCourante.LIEURENCONTRE),
                taLeftJustify, D + 1, E - 1, D + 77, E + p + 1);
    ecrireTexte(canvas, donnee(QStringLiteral("Ligue : "), feuilleCourante.LIGUERENCONTRE), taLeftJustify,
                D + 79, E - 1, D + W - 1, E + p + 1);
    ecrireTexte(canvas, donnee(QStringLiteral("Date : "), feuilleCourante.DATERENCONTRE.left(10)),
                taLeftJustify, D + 1, E + p - 1, D + 38, E + 2 * p + 1);
    ecrireTexte(canvas, donnee(QStringLiteral("Heure : "), feuilleCourante.HEURERENCONTRE), taLeftJustify,
                D + 40, E + p - 1, D + 77, E + 2 * p + 1);
    if (vierge) {
        ecrireTexte(canvas, QStringLiteral("Division : "), taLeftJustify, D + 79, E + p - 1, D + 104,
                    E + 2 * p + 1);
        ecrireTexte(canvas, QStringLiteral("Poule : "), taLeftJustify, D + 106, E + p - 1, D + W - 1,
                    E + 2 * p + 1);
    } else {
        ecrireTexte(canvas, texteDivision(), taLeftJustify, D + 77.5L, E + p - 1, D + 105.5L, E + 2 * p + 1);
        ecrireTexte(canvas, QStringLiteral("Poule : ") + feuilleCourante.POULERENCONTRE.trimmed(),
                    taLeftJustify, D + 104.5L, E + p - 1, D + W, E + 2 * p + 1);
    }

    const QString& niveau = feuilleCourante.NIVEAURENCONTRE;
    const long double hautNiveau = E + 2 * p - 1, basNiveau = E + 3 * p + 1;
    ecrireCase(canvas, vierge ? QStringLiteral("National") : QStringLiteral(" National "),
               QStringLiteral("National"), niveau, D + 1, hautNiveau, D + 38, basNiveau);
    ecrireCase(canvas, QStringLiteral(" Régional "), QStringLiteral("Régional"), niveau, D + 40, hautNiveau,
               D + 77, basNiveau);
    ecrireCase(canvas, QStringLiteral(" Départemental "), QStringLiteral("Départemental"), niveau, D + 79,
               hautNiveau, D + W, basNiveau);

    const QString& genre = feuilleCourante.GENRERENCONTRE;
    const long double hautGenre = E + 3 * p - 1, basGenre = E + 4 * p + 1;
    ecrireCase(canvas, QStringLiteral(" Masculin "), QStringLiteral("Masculin"), genre, D + 1, hautGenre,
               D + 38, basGenre);
    ecrireCase(canvas, QStringLiteral(" Féminin "), QStringLiteral("Féminin"), genre, D + 40, hautGenre,
               D + 77, basGenre);
    if (!vierge && genre == QLatin1String("Mixte")) {
        choisirPolice(canvas, 8, true, true);
        ecrireTexte(canvas, QStringLiteral(" Féminin "), taCenter, D + 40, hautGenre, D + 77, basGenre);
        ecrireTexte(canvas, QStringLiteral(" Masculin "), taCenter, D + 1, hautGenre, D + 38, basGenre);
        choisirPolice(canvas, 8, true);
        ecrireTexte(canvas, QStringLiteral(" Mixte "), taCenter, D + 79, hautGenre, D + W, basGenre);
        canvas.Pen.Style = psSolid;
        canvas.Pen.Width = 1;
        canvas.MoveTo(D + W, E + 3 * p);
        canvas.LineTo(D + W, E + 4 * p);
        canvas.LineTo(D + 78, E + 4 * p);
    }
}

// A date that cannot be read leaves the player not transferred.
bool estMute(const typeJoueurEquipe& joueur) {
    if (joueur.DATEMUTATIONJOUEUR.isEmpty())
        return false;
    const std::optional<int> jours =
        joursEntreDates(joueur.DATEMUTATIONJOUEUR, feuilleCourante.DATERENCONTRE.left(10));
    return jours && *jours < 365;
}

QString marqueJoueur(const typeJoueurEquipe& joueur, int cote) {
    QString marque;
    if (estMute(joueur))
        marque += QStringLiteral("M ");
    const QString nationalite = joueur.NATIONALITEJOUEUR.toUpper();
    const bool francais =
        cote == 0 ? nationalite == QLatin1String("F") : nationalite.startsWith(QLatin1Char('F'));
    if (!nationalite.isEmpty() && !nationalite.startsWith(QLatin1Char('C')) && !francais)
        marque += QStringLiteral("E");
    return marque;
}

QString nomLigneJoueur(const typeJoueurEquipe& joueur, const QString& lettre) {
    const QString nom = joueur.NOMJOUEUR.toUpper();
    const QString prenom = nomPropre(joueur.PRENOMJOUEUR);
    if ((nom + prenom).trimmed().toLower() == QLatin1String("absent"))
        return lettre + QStringLiteral("   Absent");
    return lettre + espace3 + nom + QStringLiteral("  ") + prenom;
}

void dessinerCadreEquipe(const GeometrieRecto& geo, TApCanvas& canvas, long double X0) {
    const long double W = geo.W, Q = geo.Q, p = geo.p, bas = Q + (geo.n + 2) * p;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 4;
    canvas.Rectangle(X0, Q, X0 + W, bas);
    for (int i = 1; i <= geo.n + 1; ++i)
        tracerTrait(canvas, X0, Q + i * p, X0 + W, Q + i * p, 1);
    tracerTrait(canvas, X0 + (geo.avecCartons() ? 34 : 39), Q, X0 + (geo.avecCartons() ? 34 : 39), bas, 1);
    tracerTrait(canvas, X0 + W - 13, Q + p, X0 + W - 13, bas, 1);
    tracerTrait(canvas, X0 + W - 26, Q + p, X0 + W - 26, bas, 1);
    if (geo.avecCartons())
        tracerTrait(canvas, X0 + W - 44, Q + p, X0 + W - 44, bas, 1);
}

void dessinerTitresEquipe(const GeometrieRecto& geo, TApCanvas& canvas, long double X0) {
    const long double W = geo.W, haut = geo.Q + geo.p - 1, bas = geo.Q + 2 * geo.p + 1;
    choisirPolice(canvas, 8, true);
    if (geo.avecCartons()) {
        ecrireTexte(canvas, QStringLiteral("N° Licence"), taCenter, X0, haut, X0 + 34, bas);
        ecrireTexte(canvas, QStringLiteral("NOM - PRENOM"), taLeftJustify, X0 + 34, haut, X0 + W - 44, bas);
        ecrireTexte(canvas, QStringLiteral("Points"), taCenter, X0 + W - 44, haut, X0 + W - 26, bas);
        ecrireTexte(canvas, QStringLiteral("Cartons"), taCenter, X0 + W - 13, haut, X0 + W, bas);
        choisirPolice(canvas, 5, false);
        ecrireTexte(canvas, QStringLiteral("Muté\rEtranger"), taCenter, X0 + W - 25, haut, X0 + W - 14, bas);
    } else {
        ecrireTexte(canvas, QStringLiteral("N° Licence"), taCenter, X0, haut, X0 + 39, bas);
        ecrireTexte(canvas, QStringLiteral("NOM - PRENOM"), taLeftJustify, X0 + 39, haut, X0 + W - 26, bas);
        ecrireTexte(canvas, QStringLiteral("Points"), taCenter, X0 + W - 26, haut, X0 + W - 13, bas);
        choisirPolice(canvas, 5, false);
        ecrireTexte(canvas, QStringLiteral("Muté\rEtranger"), taCenter, X0 + W - 12, haut, X0 + W - 1, bas);
    }
}

void dessinerClubEquipe(const GeometrieRecto& geo, TApCanvas& canvas, long double X0, int cote) {
    const long double W = geo.W, haut = geo.Q - 1, bas = geo.Q + geo.p + 1;
    choisirPolice(canvas, 8, true);
    if (feuilleVierge) {
        ecrireTexte(canvas, QStringLiteral("N°"), taLeftJustify, X0 + 1, haut, X0 + 38, bas);
        ecrireTexte(canvas, QStringLiteral("Association"), taLeftJustify, X0 + 40, haut, X0 + W - 1, bas);
        return;
    }
    const QString numeros = libelleNumerosClub(cote);
    // A joint team's two club numbers need a smaller font to fit.
    int taille = 8;
    if (numeros.contains(QLatin1Char('/')))
        taille = cote == 0 ? 5 : (geo.avecCartons() ? 6 : 7);
    choisirPolice(canvas, taille, true);
    ecrireTexte(canvas, numeros, taLeftJustify, X0 + 1, haut, X0 + (geo.avecCartons() ? 33.5L : 38.0L), bas);
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, libelleEquipe(cote, 0), taLeftJustify, X0 + (geo.avecCartons() ? 34 : 40), haut,
                X0 + W - 1, bas);
}

void dessinerJoueur(const GeometrieRecto& geo, TApCanvas& canvas, long double X0, int cote, int j) {
    const long double W = geo.W, haut = geo.Q + (j + 1) * geo.p - 1, bas = geo.Q + (j + 2) * geo.p + 1;
    const QString lettre = lettreJoueur(cote, j, geo.code);
    choisirPolice(canvas, 8, true);
    if (feuilleVierge) {
        ecrireTexte(canvas, lettre, taLeftJustify, X0 + 40, haut, X0 + W - 27, bas);
        return;
    }
    const typeJoueurEquipe& joueur = joueursFeuille[cote * 6 + j - 1];
    if (geo.avecCartons()) {
        ecrireTexte(canvas, joueur.NUMEROLICENCEJOUEUR, taLeftJustify, X0 + 1, haut, X0 + 34, bas);
        ecrireDansCadre(canvas, nomLigneJoueur(joueur, lettre), taLeftJustify, X0 + 34, haut, X0 + W - 45,
                        bas, apMiddle, apMillimeters);
        choisirPolice(canvas, 6, true);
        if (cote == 0)
            ecrireTexte(canvas, joueur.POINTSCLASSEMENTSJOUEUR, taCenter, X0 + W - 44, haut, X0 + W - 26,
                        bas);
        else
            ecrireDansCadre(canvas, joueur.POINTSCLASSEMENTSJOUEUR, taCenter, X0 + W - 46, haut, X0 + W - 25,
                            bas, apMiddle, apMillimeters);
        choisirPolice(canvas, 8, true);
        ecrireTexte(canvas, texteCartonJoueur(feuilleCourante.IDFEUILLE, cote, j - 1), taCenter, X0 + W - 12,
                    haut, X0 + W - 1, bas);
        ecrireTexte(canvas, marqueJoueur(joueur, cote), taCenter, X0 + W - 25, haut, X0 + W - 14, bas);
    } else {
        ecrireTexte(canvas, joueur.NUMEROLICENCEJOUEUR, taLeftJustify, X0 + 1, haut, X0 + 39, bas);
        ecrireDansCadre(canvas, nomLigneJoueur(joueur, lettre), taLeftJustify, X0 + 40, haut, X0 + W - 40,
                        bas, apMiddle, apMillimeters);
        choisirPolice(canvas, 5, true);
        ecrireTexte(canvas, joueur.POINTSCLASSEMENTSJOUEUR, taCenter, X0 + W - 27, haut, X0 + W - 12, bas);
        choisirPolice(canvas, 8, true);
        ecrireTexte(canvas, marqueJoueur(joueur, cote), taCenter, X0 + W - 12, haut, X0 + W - 1, bas);
    }
}

void dessinerEquipe(const GeometrieRecto& geo, TApCanvas& canvas, int cote) {
    const long double X0 = cote == 0 ? geo.G : geo.D;
    dessinerCadreEquipe(geo, canvas, X0);
    dessinerTitresEquipe(geo, canvas, X0);
    dessinerClubEquipe(geo, canvas, X0, cote);
    for (int j = 1; j <= geo.n; ++j)
        dessinerJoueur(geo, canvas, X0, cote, j);
}

void dessinerCasesIncidents(const GeometrieRecto& geo, TApCanvas& canvas) {
    const long double G = geo.G, S = geo.S;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    tracerCadre(canvas, G, S, G + 13, S + 16);
    for (int i = 1; i <= 3; ++i)
        tracerTrait(canvas, G, S + 4 * i, G + 13, S + 4 * i, 1);
    static const char* const libelles[] = {"Réserves", "Réclamations", "Cartons", "Rapport JA"};
    choisirPolice(canvas, 8, false);
    for (int k = 0; k < 4; ++k)
        ecrireTexte(canvas, QString::fromUtf8(libelles[k]), taLeftJustify, G + 14, S + 4 * k - 1, G + 38,
                    S + 4 * k + 5);
    if (feuilleVierge)
        return;
    const int id = feuilleCourante.IDFEUILLE;
    const bool coches[] = {feuilleAvecReserves(id), feuilleAvecReclamations(id), feuilleAvecCartons(id),
                           feuilleAvecRapport(id)};
    for (int k = 0; k < 4; ++k) {
        if (coches[k])
            ecrireTexte(canvas, QStringLiteral("X"), taCenter, G, S + 4 * k - 1, G + 13, S + 4 * k + 5);
    }
}

void dessinerCadreResultat(const GeometrieRecto& geo, TApCanvas& canvas) {
    const long double R = geo.R, S = geo.S;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 3;
    tracerCadre(canvas, 48, S, R + 48, S + 16);
    tracerTrait(canvas, 88, S, 88, S + 16, 3);
    tracerTrait(canvas, 128, S, 128, S + 16, 3);
    if (feuilleVierge || !geo.troisColonnesResultat()) {
        tracerTrait(canvas, R + 35, S, R + 35, S + 16, 3);
    } else {
        for (const int x : {18, 28, 38})
            tracerTrait(canvas, R + x, S, R + x, S + 16, 3);
    }
    tracerTrait(canvas, 128, S + 8, R + 48, S + 8, 3);
}

void dessinerCapitaines(const GeometrieRecto& geo, TApCanvas& canvas) {
    const long double G = geo.G, R = geo.R, L = geo.L, S = geo.S;
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, QStringLiteral("Capitaine équipe A"), taLeftJustify, G + 40, S - 1, G + 78, S + 5);
    ecrireTexte(canvas, QStringLiteral("Capitaine équipe X"), taLeftJustify, G + 80, S - 1, G + 118, S + 5);
    choisirPolice(canvas, 8, false);
    ecrireTexte(canvas, QStringLiteral("Signature"), taLeftJustify, G + 40, S + 11, G + 78, S + 17);
    ecrireTexte(canvas, QStringLiteral("Signature"), taLeftJustify, G + 80, S + 11, G + 118, S + 17);
    choisirPolice(canvas, 7, true);
    ecrireTexte(canvas, QStringLiteral("Signature du Juge Arbitre"), taLeftJustify, G + R + 40, S - 1,
                G + L - 14, S + 5);
    if (feuilleVierge) {
        ecrireTexte(canvas, QStringLiteral("Association"), taLeftJustify, 128, S - 1, R + 18, S + 9, apTop);
        ecrireTexte(canvas, QStringLiteral("Association"), taLeftJustify, 128, S + 7, R + 18, S + 17, apTop);
        return;
    }
    choisirPolice(canvas, 8, false);
    for (int cote = 0; cote < 2; ++cote) {
        const typeEquipe& equipe = equipesFeuille[cote];
        const long double x = G + 40 + 40 * cote;
        ecrireDansCadre(canvas, nomSignataire(equipe.NOMCAPITAINE, equipe.PRENOMCAPITAINE), taLeftJustify, x,
                        S + 3, x + 38, S + 9, apMiddle, apMillimeters);
    }
    ecrireTexte(canvas, equipesFeuille[0].NUMEROLICENCECAPITAINE, taLeftJustify, G + 40, S + 7, G + 77,
                S + 13);
    ecrireTexte(canvas, equipesFeuille[1].NUMEROLICENCECAPITAINE, taLeftJustify, G + 80, S + 7, G + 118,
                S + 13);
}

void dessinerResultatsCote(const GeometrieRecto& geo, TApCanvas& canvas, int cote, long double haut,
                           long double bas) {
    const long double R = geo.R;
    const typeEquipe& equipe = equipesFeuille[cote];
    choisirPolice(canvas, 8, true);
    if (!geo.troisColonnesResultat()) {
        ecrireTexte(canvas, QString::number(equipe.TOTALPOINTS), taCenter, R + 38, haut, R + 48, bas);
        return;
    }
    ecrireTexte(canvas, deuxChiffres(equipe.TOTALPOINTS), taCenter, R + 18, haut, R + 28, bas);
    choisirPolice(canvas, 6, false);
    ecrireTexte(canvas, QString::number(equipe.SETS), taCenter, R + 28, haut, R + 38, bas);
    ecrireTexte(canvas, QString::number(equipe.DETAILPOINTS), taCenter, R + 38, haut, R + 48, bas);
}

// The receiving club takes the upper row of the result box.
void dessinerClubsResultats(const GeometrieRecto& geo, TApCanvas& canvas) {
    if (feuilleVierge)
        return;
    const long double R = geo.R, S = geo.S;
    const int recevant = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A") ? 0 : 1;
    const int cotes[] = {recevant, 1 - recevant};
    const long double hauts[] = {S - 1, S + 7}, bas[] = {S + 9, S + 17};
    choisirPolice(canvas, 8, true);
    canvas.WordBreak = false;
    for (int rang = 0; rang < 2; ++rang)
        ecrireTexte(canvas, libelleEquipe(cotes[rang], 1), taLeftJustify, 128, hauts[rang], R + 18,
                    bas[rang]);
    canvas.WordBreak = true;
    if (feuilleSansScores)
        return;
    for (int rang = 0; rang < 2; ++rang)
        dessinerResultatsCote(geo, canvas, cotes[rang], hauts[rang], bas[rang]);
}

// "N° 3" in 8 pt for a number, the text itself in 6 pt otherwise.
void ecrireNumero(TApCanvas& canvas, bool numero, const QString& texte, long double gauche, long double haut,
                  long double droite, long double bas) {
    if (numero) {
        choisirPolice(canvas, 8, true);
        ecrireTexte(canvas, QStringLiteral("N° ") + texte, taCenter, gauche, haut, droite, bas);
    } else {
        choisirPolice(canvas, 6, true);
        ecrireTexte(canvas, texte, taCenter, gauche, haut, droite, bas);
    }
}

void dessinerJourneePhase(const GeometrieRecto& geo, TApCanvas& canvas) {
    const long double x = geo.G + geo.L, S = geo.S;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 3;
    const QString& journee = feuilleCourante.NUMEROJOURNEE;
    if (!geo.avecCartons()) {
        tracerCadre(canvas, x - 13, S, x, S + 16);
        choisirPolice(canvas, 6, true);
        ecrireTexte(canvas, QStringLiteral("Journée"), taCenter, x - 12, S - 1, x - 1, S + 5);
        if (feuilleVierge)
            return;
        const int numero = extraireNombre(journee, 1, -1);
        ecrireNumero(canvas, numero != -1, numero != -1 ? QString::number(numero) : journee, x - 12, S + 3,
                     x - 1, S + 17);
        return;
    }
    tracerCadre(canvas, x - 26, S, x, S + 16);
    tracerTrait(canvas, x - 13, S, x - 13, S + 16, 3);
    choisirPolice(canvas, 6, true);
    ecrireTexte(canvas, QStringLiteral("Journée"), taCenter, x - 25, S - 1, x - 14, S + 5);
    ecrireTexte(canvas, QStringLiteral("Phase"), taCenter, x - 12, S - 1, x - 1, S + 5);
    if (feuilleVierge)
        return;
    ecrireNumero(canvas, estNumerique(journee), journee, x - 25, S + 3, x - 14, S + 17);
    ecrireNumero(canvas, estNumerique(feuilleCourante.PHASE), feuilleCourante.PHASE, x - 12, S + 3, x - 1,
                 S + 17);
}

void dessinerBasDePage(const GeometrieRecto& geo, TApCanvas& canvas) {
    dessinerCasesIncidents(geo, canvas);
    dessinerCadreResultat(geo, canvas);
    dessinerCapitaines(geo, canvas);
    dessinerClubsResultats(geo, canvas);
    dessinerJourneePhase(geo, canvas);
}

void dessinerNoteLettres(const GeometrieRecto& geo, TApCanvas& canvas) {
    static const QList<int> avecNote = {205, 304, 305, 306, 307, 309, 409, 3010};
    if (!avecNote.contains(geo.code) && geo.code != 405)
        return;
    const LettresTirage lettres = lettresTirage(geo.code);
    const QString note =
        QStringLiteral("Avant le commencement de la rencontre, l'attribution des lettres ") + lettres.coteA +
        QStringLiteral(" et ") + lettres.coteX + QStringLiteral(" est faite par tirage au sort.") +
        QStringLiteral("\r") +
        QStringLiteral("Chaque capitaine présente ensuite son équipe au Juge-Arbitre en "
                       "désignant ses joueurs par une des lettres dont il est le bénéficiaire.");
    const long double G = geo.G, L = geo.L, P = geo.P;
    const long double ecart = P - geo.Q - (geo.n + 2) * geo.p;
    choisirPolice(canvas, 8, false);
    if (geo.code == 405) {
        ecrireTexte(canvas,
                    QStringLiteral("* Double : mettre le nom des joueurs du double dans le cas où ceux-ci ne "
                                   "sont pas en AB / XY."),
                    taLeftJustify, G, P - ecart - 1, G + L, P - 2 * ecart / 3 + 1);
        ecrireTexte(canvas, note, taCenter, G, P - 2 * ecart / 3 - 1, G + L, P + 1);
        return;
    }
    ecrireTexte(canvas, note, taCenter, G, P - ecart - 1, G + L, P + 1);
}

void dessinerLigneExpedition(const GeometrieRecto& geo, TApCanvas& canvas) {
    static const QList<int> avecLigne = {205, 304, 305, 306, 307, 309, 405, 409, 3010, 4010, 4011, 4014};
    if (!avecLigne.contains(geo.code))
        return;
    const long double ecart = geo.S - geo.P - (geo.g + 3) * geo.q;
    choisirPolice(canvas, 8, false);
    ecrireTexte(canvas, QStringLiteral("La feuille de rencontre est expédiée par le club qui reçoit."),
                taCenter, geo.G, geo.S - ecart - 1, geo.G + geo.L, geo.S + 1);
}

void dessinerPied(TApCanvas& canvas) {
    canvas.Pen.Style = psClear;
    choisirPolice(canvas, 6, false);
    canvas.TextOutCenter(148, 203, ligneAdresseEditeur);
}

} // namespace

void feuilleCouranteRecto(TApCanvas& canvas) {
    const GeometrieRecto geo(feuilleCourante.GENREFEUILLE);
    remplirLettresParties(geo.code);
    commencerPage(canvas);
    canvas.Pen.Style = psClear;

    if (feuilleCourante.VERROU == 2)
        dessinerCadenas(canvas, geo.format);
    dessinerEnteteRecto(canvas);
    if (!feuilleVierge)
        dessinerSignaturesRecto(geo, canvas);
    dessinerBlocArbitre(geo, canvas);
    dessinerBlocRencontre(geo, canvas);
    dessinerEquipe(geo, canvas, 0);
    dessinerEquipe(geo, canvas, 1);
    dessinerGrilleParties(canvas, geo);
    dessinerBasDePage(geo, canvas);
    dessinerPied(canvas);
    dessinerNoteLettres(geo, canvas);
    dessinerLigneExpedition(geo, canvas);
}
