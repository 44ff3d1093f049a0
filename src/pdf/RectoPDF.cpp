#include "pdf/RectoPDF.h"

#include "data/Enregistrements.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "pdf/CanevasPDF.h"
#include "pdf/CommunPDF.h"
#include "platform/Windows1252.h"
#include "sheets/ContenuFeuille.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/GrilleParties.h"
#include "sheets/MarquesFeuille.h"

Mesures::Mesures(int code)
    : code(code), format(formatFeuille(code)), Y0(format.hautEntete), Y1(format.hautEquipes),
      Y2(format.hautParties), Y3(format.hautSignatures), W(format.largeurCadre), WG(format.largeurParties),
      D(format.decalageResultats), X0(format.margeGauche), X1(format.gaucheColonneDroite),
      P(format.pasParties), H(format.pasLignes), N(format.nbJoueurs), G(format.nbParties) {}

void dessinerEnteteRectoPDF(CanevasPDF& c) {
    c.police(78, true);
    c.ecrireDansCadrePDF(nomFederation, 5, 10, 2, 280, 8);
    c.police(72, true);
    c.ecrireDansCadrePDF(feuilleCourante.TITREGENERAL, 5, 10, 6, 280, 12);
}

void dessinerBlocArbitre(CanevasPDF& c, const Mesures& m) {
    const long double X0 = m.X0, Y0 = m.Y0, W = m.W, H = m.H;
    const typeFeuille& f = feuilleCourante;
    c.styloPlein(1);
    c.tracerCadrePDF(X0, Y0, X0 + W, Y0 + 4 * H);
    for (int k = 1; k <= 3; ++k)
        c.tracerLignePDF(X0, Y0 + k * H, X0 + W, Y0 + k * H);
    c.tracerLignePDF(X0 + 78, Y0 + 3 * H, X0 + 78, Y0 + 4 * H);
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("Nom, Prénom, Adresse du Juge-Arbitre :"), 5, X0, Y0 - 1, X0 + W,
                         Y0 + H + 1);
    c.ecrireDansCadrePDF(QStringLiteral("N° Licence du JA :"), 4, X0 + 79, Y0 + 3 * H - 1, X0 + W,
                         Y0 + 4 * H + 1);
    c.ecrireDansCadrePDF(Windows1252::majuscules(f.NOMJA) + QStringLiteral("   ") + nomPropre(f.PRENOMJA), 4,
                         X0 + 1, Y0 + H - 1, X0 + W, Y0 + 2 * H + 1);
    c.ecrireDansCadrePDF(f.VILLEJA, 4, X0 + 1, Y0 + 2 * H - 1, X0 + W, Y0 + 3 * H + 1);
    c.ecrireDansCadrePDF(f.CODEPOSTALJA, 4, X0 + 1, Y0 + 3 * H - 1, X0 + 77, Y0 + 4 * H + 1);
    c.ecrireDansCadrePDF(f.NUMEROLICENCEJA, 5, X0 + 105, Y0 + 3 * H - 1, X0 + W - 1, Y0 + 4 * H + 1);
}

namespace {

// The columns of a team table: without the cards (presentations 1 and 2) the points and the marks
// take the right-hand side; with them, the cards take the last column.
struct ColonnesEquipe {
    explicit ColonnesEquipe(bool avecCartons) : avecCartons(avecCartons), decalage(avecCartons ? 13 : 0) {}
    bool avecCartons;
    long double decalage; // how far the points and marks columns move left for the cards
};

void dessinerCadreEquipe(CanevasPDF& c, const Mesures& m, long double XB, const ColonnesEquipe& col) {
    const long double Y1 = m.Y1, W = m.W, H = m.H, bas = Y1 + (m.N + 2) * H;
    c.styloPlein(c.aLEchelle(10));
    c.tracerCadrePDF(XB, Y1, XB + W, bas);
    c.Pen.largeur = 1;
    for (int k = 1; k <= m.N + 1; ++k)
        c.tracerLignePDF(XB, Y1 + k * H, XB + W, Y1 + k * H);
    c.tracerLignePDF(XB + 39, Y1, XB + 39, bas);
    if (col.avecCartons)
        c.tracerLignePDF(XB + W - 39, Y1 + H, XB + W - 39, bas);
    c.tracerLignePDF(XB + W - 26, Y1 + H, XB + W - 26, bas);
    c.tracerLignePDF(XB + W - 13, Y1 + H, XB + W - 13, bas);
}

void dessinerTitresEquipe(CanevasPDF& c, const Mesures& m, long double XB, const ColonnesEquipe& col) {
    const long double W = m.W, d = col.decalage, haut = m.Y1 + m.H - 1, bas = m.Y1 + 2 * m.H + 1;
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("N° Licence"), 5, XB, haut, XB + 39, bas);
    c.ecrireDansCadrePDF(QStringLiteral("NOM - PRENOM"), 4, XB + 40, haut, XB + W - 26 - d, bas);
    c.ecrireDansCadrePDF(QStringLiteral("Points"), 5, XB + W - 26 - d, haut, XB + W - 13 - d, bas);
    if (col.avecCartons)
        c.ecrireDansCadrePDF(QStringLiteral("Cartons"), 5, XB + W - 13, haut, XB + W, bas);
    c.police(30, false);
    c.ecrireDansCadrePDF(QStringLiteral("Muté\rEtranger"), 5, XB + W - 12 - d, haut, XB + W - 1 - d, bas);
}

void dessinerJoueur(CanevasPDF& c, const Mesures& m, long double XB, const ColonnesEquipe& col, int cote,
                    int i) {
    const long double W = m.W, d = col.decalage;
    const long double haut = m.Y1 + (i + 1) * m.H - 1, bas = m.Y1 + (i + 2) * m.H + 1;
    const typeJoueurEquipe& joueur = joueursFeuille[cote * 6 + i - 1];
    c.police(48, true);
    c.ecrireDansCadrePDF(joueur.NUMEROLICENCEJOUEUR, 4, XB + 1, haut, XB + 39, bas);
    // The name ends before the points column, which the cards column moves to the left.
    c.ecrireDansCadrePDF(texteLigneJoueur(joueur, lettreJoueur(cote, i, m.code)), 4, XB + 40, haut,
                         XB + W - 27 - d, bas);
    const QString& points = joueur.POINTSCLASSEMENTSJOUEUR;
    c.police(points.length() > 4 ? 36 : 48, true);
    c.ecrireDansCadrePDF(points, 6, XB + W - 25 - d, haut, XB + W - 14 - d, bas);
    const QString marques = marqueJoueurPDF(joueur, cote);
    c.police(marques.length() > 5 ? 36 : 48, true);
    c.ecrireDansCadrePDF(marques, 5, XB + W - 12 - d, haut, XB + W - 1 - d, bas);
    c.police(48, true);
    if (col.avecCartons)
        c.ecrireDansCadrePDF(texteCartonJoueur(feuilleCourante.IDFEUILLE, cote, i - 1), 5, XB + W - 12, haut,
                             XB + W - 1, bas);
}

} // namespace

void dessinerEquipe(CanevasPDF& c, const Mesures& m, int cote, bool avecCartons) {
    const long double XB = cote == 0 ? m.X0 : m.X1;
    const ColonnesEquipe col(avecCartons);
    dessinerCadreEquipe(c, m, XB, col);
    dessinerTitresEquipe(c, m, XB, col);
    const long double haut = m.Y1 - 1, bas = m.Y1 + m.H + 1;
    c.police(48, true);
    c.ecrireDansCadrePDF(libelleNumerosClub(cote), 4, XB + 1, haut, XB + 38, bas);
    c.ecrireDansCadrePDF(libelleEquipe(cote, 0), 4, XB + 40, haut, XB + m.W - 1, bas);
    for (int i = 1; i <= m.N; ++i)
        dessinerJoueur(c, m, XB, col, cote, i);
}

void dessinerTitresGrille(CanevasPDF& c, const Mesures& m, bool avecLettres) {
    const long double X0 = m.X0, Y2 = m.Y2, WG = m.WG, P = m.P, G = m.G;
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("SCORES"), 5, X0, Y2 - 1, X0 + 65, Y2 + P + 1);
    c.police(36, true);
    for (int k = 1; k <= 5; ++k)
        c.ecrireDansCadrePDF(QString::number(k), 5, X0 + 13 * k - 12, Y2 + P + 1, X0 + 13 * k - 1,
                             Y2 + 2 * P);
    c.police(60, true);
    c.ecrireDansCadrePDF(QStringLiteral("ORDRE DES PARTIES"), 5, X0 + 66, Y2 - 1, X0 + WG - 27,
                         Y2 + 2 * P + 1);
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("POINTS"), 5, X0 + WG - 25, Y2 - 1, X0 + WG - 1, Y2 + P + 1);
    if (avecLettres) {
        const LettresTirage lettres = lettresTirage(m.code);
        c.ecrireDansCadrePDF(lettres.coteA, 5, X0 + WG - 25, Y2 + P, X0 + WG - 14, Y2 + 2 * P);
        c.ecrireDansCadrePDF(lettres.coteX, 5, X0 + WG - 12, Y2 + P, X0 + WG - 1, Y2 + 2 * P);
    }
    c.police(48, false);
    c.ecrireDansCadrePDF(QStringLiteral("contre"), 5, X0 + 66, Y2 + 2 * P - 1, X0 + WG - 27, Y2 + 3 * P + 1);
    for (int g = 2; g <= m.G; ++g)
        c.ecrireDansCadrePDF(QStringLiteral("\""), 5, X0 + 66, Y2 + (g + 1) * P, X0 + WG - 27,
                             Y2 + (g + 2) * P);
    c.ecrireDansCadrePDF(QStringLiteral("TOTAL DES POINTS DE CHAQUE EQUIPE"), 6, X0 + 66, Y2 + (G + 2) * P,
                         X0 + WG - 27, Y2 + (G + 3) * P);
}

quint32 couleurPartiePDF(int partie) {
    return partieComptee(partie) ? noirPDF : rougePDF;
}

void dessinerScoresPartie(CanevasPDF& c, const Mesures& m, int g) {
    const long double X0 = m.X0, WG = m.WG, haut = m.Y2 + (g + 1) * m.P, bas = m.Y2 + (g + 2) * m.P;
    const typeScore& score = scoresFeuille[g - 1];
    const bool vide = score.PARTIEJOUEE == 2;
    c.Font.couleur = couleurPartiePDF(g);
    c.police(48, true);
    c.styloPlein(1);
    for (int k = 1; k <= 5; ++k) {
        const QString& manche = score.SCORE[k - 1];
        if (manche == QLatin1String("-1"))
            c.tracerLignePDF(X0 + 13 * k - 13, bas, X0 + 13 * k, haut);
        else
            c.ecrireDansCadrePDF(vide ? QString() : manche, 5, X0 + 13 * k - 12, haut, X0 + 13 * k - 1, bas);
    }
    const long double a = X0 + WG - 26, x = X0 + WG - 13, fin = X0 + WG;
    if (score.POINTSA == -1 && score.POINTSX == -1) {
        c.tracerLignePDF(a, bas, x, haut);
        c.tracerLignePDF(x, bas, fin, haut);
    } else if (partieComptee(g)) {
        c.ecrireDansCadrePDF(vide ? QString() : QString::number(score.POINTSA), 5, X0 + WG - 25, haut,
                             X0 + WG - 14, bas);
        c.ecrireDansCadrePDF(vide ? QString() : QString::number(score.POINTSX), 5, X0 + WG - 12, haut,
                             X0 + WG - 1, bas);
    } else {
        c.Pen.couleur = rougePDF;
        c.tracerLignePDF(a, bas, x, haut);
        c.tracerLignePDF(x, bas, a, haut);
        c.tracerLignePDF(x, bas, fin, haut);
        c.tracerLignePDF(fin, bas, x, haut);
        c.Pen.couleur = noirPDF;
    }
}

void dessinerTotauxGrille(CanevasPDF& c, const Mesures& m) {
    const long double X0 = m.X0, WG = m.WG, haut = m.Y2 + (m.G + 2) * m.P, bas = m.Y2 + (m.G + 3) * m.P;
    c.Font.couleur = noirPDF;
    c.police(48, true);
    c.ecrireDansCadrePDF(deuxChiffres(equipesFeuille[0].TOTALPOINTS), 5, X0 + WG - 25, haut, X0 + WG - 14,
                         bas);
    c.ecrireDansCadrePDF(deuxChiffres(equipesFeuille[1].TOTALPOINTS), 5, X0 + WG - 12, haut, X0 + WG - 1,
                         bas);
}

void dessinerIncidents(CanevasPDF& c, const Mesures& m) {
    const long double X0 = m.X0, Y3 = m.Y3;
    c.styloPlein(1);
    c.tracerCadrePDF(X0, Y3, X0 + 13, Y3 + 16);
    for (int k = 1; k <= 3; ++k)
        c.tracerLignePDF(X0, Y3 + 4 * k, X0 + 13, Y3 + 4 * k);
    c.police(48, false);
    const std::array<bool, 4> coches = incidentsFeuille(feuilleCourante.IDFEUILLE);
    for (int k = 0; k < 4; ++k) {
        c.ecrireDansCadrePDF(QString::fromUtf8(libellesIncidents[k]), 4, X0 + 14, Y3 - 1 + 4 * k, X0 + 38,
                             Y3 + 5 + 4 * k);
        if (coches[k])
            c.ecrireDansCadrePDF(QStringLiteral("X"), 5, X0, Y3 - 1 + 4 * k, X0 + 13, Y3 + 5 + 4 * k);
    }
}

void dessinerSignaturesRecto(CanevasPDF& c, const Mesures& m) {
    const int id = feuilleCourante.IDFEUILLE * 100;
    dessinerSignaturePDF(c, id + 1, ImageSignature::BitmapUnBit, m.X0 + m.D + 46, m.Y3 + 5);
    dessinerSignaturePDF(c, id + 2, ImageSignature::BitmapUnBit, m.X0 + 52, m.Y3 + 5);
    dessinerSignaturePDF(c, id + 3, ImageSignature::BitmapUnBit, m.X0 + 92, m.Y3 + 5);
}

void dessinerCapitaines(CanevasPDF& c, const Mesures& m) {
    const long double X0 = m.X0, Y3 = m.Y3;
    c.Pen.visible = false;
    c.police(48, true);
    c.ecrireDansCadrePDF(QStringLiteral("Capitaine équipe A"), 4, X0 + 40, Y3 - 1, X0 + 78, Y3 + 5);
    c.ecrireDansCadrePDF(QStringLiteral("Capitaine équipe X"), 4, X0 + 80, Y3 - 1, X0 + 118, Y3 + 5);
    c.ecrireDansCadrePDF(QStringLiteral("Signature du Juge Arbitre"), 4, X0 + m.D + 40, Y3 - 1,
                         X0 + m.WG - 14, Y3 + 5);
    c.police(36, false);
    for (int cote = 0; cote < 2; ++cote) {
        const long double gauche = X0 + 40 + 40 * cote, droite = gauche + 38;
        const typeEquipe& equipe = equipesFeuille[cote];
        c.ecrireDansCadrePDF(QStringLiteral("Signature"), 4, gauche, Y3 + 11, droite, Y3 + 17);
        // The name's box reaches into the licence's, and the licence's into "Signature": each stays on
        // one line so that none is printed over the next.
        c.ecrireDansCadrePDF(nomSignataire(equipe.NOMCAPITAINE, equipe.PRENOMCAPITAINE), 4, gauche, Y3 + 3,
                             droite, Y3 + 9);
        c.ecrireDansCadrePDF(equipe.NUMEROLICENCECAPITAINE, 4, gauche, Y3 + 7, droite, Y3 + 13);
    }
}

// The receiving side on the upper line of the result box.
void dessinerResultat(CanevasPDF& c, const Mesures& m, bool troisColonnes) {
    const long double D = m.D, Y3 = m.Y3;
    const bool recevantA = feuilleCourante.LETTRECLUBRECEVANT == QLatin1String("A");
    const int cotes[] = {recevantA ? 0 : 1, recevantA ? 1 : 0};
    const long double x = recevantA ? 129 : 128;
    c.police(48, true);
    for (int ligne = 0; ligne < 2; ++ligne)
        c.ecrireDansCadrePDF(libelleEquipe(cotes[ligne], 1), 4, x, Y3 + 1 + 8 * ligne, D + 18,
                             Y3 + 8 + 8 * ligne);
    if (!troisColonnes) {
        for (int ligne = 0; ligne < 2; ++ligne)
            c.ecrireDansCadrePDF(QString::number(equipesFeuille[cotes[ligne]].TOTALPOINTS), 5, D + 38,
                                 Y3 + 8 * ligne, D + 48, Y3 + 8 + 8 * ligne);
        return;
    }
    for (int ligne = 0; ligne < 2; ++ligne)
        c.ecrireDansCadrePDF(deuxChiffres(equipesFeuille[cotes[ligne]].TOTALPOINTS), 5, D + 18,
                             Y3 + 1 + 8 * ligne, D + 28, Y3 + 8 + 8 * ligne);
    c.police(36, false);
    for (int ligne = 0; ligne < 2; ++ligne) {
        const typeEquipe& equipe = equipesFeuille[cotes[ligne]];
        c.ecrireDansCadrePDF(QString::number(equipe.SETS), 5, D + 28, Y3 + 1.5L + 8 * ligne, D + 38,
                             Y3 + 8 + 8 * ligne);
        c.ecrireDansCadrePDF(QString::number(equipe.DETAILPOINTS), 5, D + 38, Y3 + 1.5L + 8 * ligne, D + 48,
                             Y3 + 8 + 8 * ligne);
    }
}

namespace {

// "N° 3" at size 48 for a number, the value as typed at size 36 otherwise.
void ecrireNumero(CanevasPDF& c, bool numero, const QString& valeur, long double gauche, long double droite,
                  long double Y3) {
    c.police(numero ? 48 : 36, true);
    c.ecrireDansCadrePDF(numero ? QStringLiteral("N° ") + valeur : valeur, 5, gauche, Y3 + 3, droite,
                         Y3 + 17);
}

} // namespace

void dessinerJourneePhase(CanevasPDF& c, const Mesures& m, bool avecPhase) {
    const long double x = m.X0 + m.WG, Y3 = m.Y3;
    const typeFeuille& f = feuilleCourante;
    c.styloPlein(c.aLEchelle(10));
    if (!avecPhase) {
        c.tracerCadrePDF(x - 13, Y3, x, Y3 + 16);
        c.police(36, true);
        c.ecrireDansCadrePDF(QStringLiteral("Journée"), 5, x - 12, Y3 - 1, x - 1, Y3 + 5);
        const int numero = extraireNombre(f.NUMEROJOURNEE, 1, -1);
        ecrireNumero(c, numero != -1, numero != -1 ? QString::number(numero) : f.NUMEROJOURNEE, x - 12, x - 1,
                     Y3);
        return;
    }
    c.tracerCadrePDF(x - 26, Y3, x, Y3 + 16);
    c.tracerLignePDF(x - 13, Y3, x - 13, Y3 + 16);
    c.police(36, true);
    c.ecrireDansCadrePDF(QStringLiteral("Phase"), 5, x - 12, Y3 - 1, x - 1, Y3 + 5);
    ecrireNumero(c, estNumerique(f.PHASE), f.PHASE, x - 12, x - 1, Y3);
    c.police(36, true);
    c.ecrireDansCadrePDF(QStringLiteral("Journée"), 5, x - 25, Y3 - 1, x - 14, Y3 + 5);
    ecrireNumero(c, estNumerique(f.NUMEROJOURNEE), f.NUMEROJOURNEE, x - 25, x - 14, Y3);
}
