#include "editor/verso/PointsGagnesPerdus.h"

#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/Uchaines.h"
#include "preview/ApTypes.h"

#include <cmath>
#include <optional>

namespace {

// One band of the grid: the largest difference it holds and what a game gives in it.
struct Bande {
    int ecartMaximum;
    double gagneFort;   // won by the stronger player
    double gagneFaible; // won by the weaker (or equal) player
    double perduFort;
    double perduFaible;
};

constexpr Bande k_bandes[] = {
    {24, 6, 6, -5, -5},      {49, 5.5, 7, -6, -4.5}, {99, 5, 8, -7, -4},
    {149, 4, 10, -8, -3},    {199, 3, 13, -10, -2},  {299, 2, 17, -12.5, -1},
    {399, 1, 22, -16, -0.5}, {499, 0.5, 28, -20, 0}, {10000, 0, 40, -29, 0},
};

// Decimal texts are written with "." whatever the locale: 6, 5.5, -12.5.
QString texteNombre(double valeur) {
    return QString::number(valeur, 'g', 15);
}

std::optional<double> nombre(const QString& texte) {
    bool ok = false;
    const double valeur = texte.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

int nombreJoueurs(const GrilleTextes& grille) {
    return (int(grille.size()) - 1) / 2;
}

// The row or the player column of a letter. Row letters of side A carry a blank in front, as every
// column title does: letters are compared trimmed.
int ligneLettre(const GrilleTextes& grille, const QString& lettre) {
    for (int r = 1; r < grille.size(); ++r)
        if (grille[r].value(k_colonneLettrePoints).trimmed() == lettre)
            return r;
    return -1;
}

int colonneLettre(const GrilleTextes& grille, const QString& lettre) {
    const int fin = k_premiereColonneJoueur + 2 * nombreJoueurs(grille);
    for (int c = k_premiereColonneJoueur; c < fin; ++c)
        if (grille[0].value(c).trimmed() == lettre)
            return c;
    return -1;
}

// The monthly points of the row when it has some, else its licence points; nothing when neither is
// a number.
std::optional<double> pointsLigne(const QStringList& ligne) {
    const QString mensuels = ligne.value(3).trimmed();
    return nombre(mensuels.isEmpty() ? ligne.value(2) : mensuels);
}

bool partieComptee(const typeScore& score) {
    return score.PARTIEJOUEE == 1 && score.POINTSA != -1 && score.POINTSX != -1;
}

void ecrirePartie(GrilleTextes& grille, const QString& lettreA, const QString& lettreX,
                  const typeScore& score) {
    const int ligneA = ligneLettre(grille, lettreA);
    const int ligneX = ligneLettre(grille, lettreX);
    const int colonneA = colonneLettre(grille, lettreA);
    const int colonneX = colonneLettre(grille, lettreX);
    if (ligneA < 0 || ligneX < 0 || colonneA < 0 || colonneX < 0)
        return;
    QString& celluleA = grille[ligneA][colonneX];
    QString& celluleX = grille[ligneX][colonneA];
    const std::optional<double> pointsA = pointsLigne(grille[ligneA]);
    const std::optional<double> pointsX = pointsLigne(grille[ligneX]);
    if (score.POINTSA == score.POINTSX || !pointsA || !pointsX) {
        celluleA.clear();
        celluleX.clear();
        return;
    }
    const int gagneA = score.POINTSA > score.POINTSX ? 1 : 0;
    celluleA = texteNombre(pointsGagnesPerdus(gagneA, *pointsA, *pointsX));
    celluleX = texteNombre(pointsGagnesPerdus(1 - gagneA, *pointsX, *pointsA));
}

void ecrireTotaux(GrilleTextes& grille) {
    const int fin = k_premiereColonneJoueur + 2 * nombreJoueurs(grille);
    for (int r = 1; r < grille.size(); ++r) {
        double total = 0;
        for (int c = k_premiereColonneJoueur; c < fin; ++c)
            total += nombre(grille[r].value(c)).value_or(0);
        grille[r][fin] = texteNombre(total);
    }
}

} // namespace

double pointsGagnesPerdus(int resultat, double points, double pointsAdversaire) {
    if (resultat != 0 && resultat != 1)
        return 0;
    const qint64 ecart = arrondir(points - pointsAdversaire);
    const bool plusFort = ecart > 0;
    for (const Bande& bande : k_bandes) {
        if (std::abs(ecart) > bande.ecartMaximum)
            continue;
        if (resultat == 1)
            return plusFort ? bande.gagneFort : bande.gagneFaible;
        return plusFort ? bande.perduFort : bande.perduFaible;
    }
    return 0;
}

GrilleTextes tableauPoints(int code, const std::array<typeJoueurEquipe, 12>& joueurs) {
    const int p = joueursParEquipe(code);
    QStringList titres = {QStringLiteral("Nom"), QStringLiteral("n° licence"), QStringLiteral("Pts licence"),
                          QStringLiteral("Pts mensuels"), QStringLiteral("Lettre")};
    for (int cote = 0; cote < 2; ++cote)
        for (int position = 1; position <= p; ++position)
            titres << QLatin1Char(' ') + lettreJoueur(cote, position, code);
    titres << QStringLiteral("Total");

    GrilleTextes grille = {titres};
    for (int cote = 0; cote < 2; ++cote) {
        for (int position = 1; position <= p; ++position) {
            const typeJoueurEquipe& joueur = joueurs[size_t(cote * 6 + position - 1)];
            const QString lettre = lettreJoueur(cote, position, code);
            QStringList ligne = {nomCompletJoueur(joueur), joueur.NUMEROLICENCEJOUEUR,
                                 texteAvant(QStringLiteral("/"), joueur.POINTSCLASSEMENTSJOUEUR),
                                 joueur.POINTSMENSUELS, cote == 0 ? QLatin1Char(' ') + lettre : lettre};
            for (int c = k_premiereColonneJoueur; c < titres.size(); ++c)
                ligne << QString();
            grille << ligne;
        }
    }
    return grille;
}

void calculerPoints(GrilleTextes& grille, int code, const std::array<typeScore, 20>& scores) {
    const typeFormatFeuille format = formatFeuille(code);
    for (int g = 1; g <= format.nbParties && g <= int(scores.size()); ++g) {
        if (g == format.partieDouble1 || g == format.partieDouble2 || !partieComptee(scores[size_t(g - 1)]))
            continue;
        ecrirePartie(grille, lettresJoueursPartie(0, g, code), lettresJoueursPartie(1, g, code),
                     scores[size_t(g - 1)]);
    }
    ecrireTotaux(grille);
}
