#include "config/Recapitulation.h"

#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"

namespace {

const QString k_marqueEquipe = QStringLiteral("T");
const QString k_retrait = QStringLiteral("   ");

const QColor k_bleuGris(204, 221, 238);
const QColor k_jauneClair(255, 255, 128);

// The sheets of the tabs assigned to a side, in place order.
QList<int> feuillesDuCote(int cote) {
    const QString colonne =
        cote == 0 ? QStringLiteral("ECRANSECONDAIREG") : QStringLiteral("ECRANSECONDAIRED");
    Table& onglets = *data().CDSonglets;
    onglets.effacerFiltre();
    onglets.choisirIndex(QStringLiteral("idxONGLET"));
    QList<int> feuilles;
    for (bool ligne = onglets.premier(); ligne; ligne = onglets.suivant())
        if (onglets.entier("IDONGLET") != -1 && onglets.entier(colonne) == 1)
            feuilles << onglets.entier("IDONGLET");
    return feuilles;
}

QString texteEquipe(const typeEquipe& equipe) {
    const QString numero = texteNumeroEquipe(equipe.NUMEROEQUIPE);
    return numero.isEmpty() ? equipe.NOMCLUB : equipe.NOMCLUB + QLatin1Char(' ') + numero;
}

LigneRecapitulation ligneEquipes(const std::array<typeEquipe, 2>& equipes, int code) {
    LigneRecapitulation ligne;
    ligne[5] = texteEquipe(equipes[0]);
    if (code != k_genreCoupe) {
        ligne[6] = QString::number(equipes[0].TOTALPOINTS);
        ligne[7] = QString::number(equipes[1].TOTALPOINTS);
    }
    ligne[8] = texteEquipe(equipes[1]);
    ligne[k_colonneEquipe] = k_marqueEquipe;
    return ligne;
}

void ecrireScore(LigneRecapitulation& ligne, const typeScore& score, double mensuelsA, double mensuelsX) {
    for (int m = 0; m < 5; ++m)
        ligne[m] = score.SCORE[size_t(m)] == QLatin1String("-1") ? QString() : score.SCORE[size_t(m)];
    ligne[6] = QString::number(score.POINTSA);
    ligne[7] = QString::number(score.POINTSX);
    ligne[k_colonneGagnantA] = score.POINTSA > score.POINTSX ? QStringLiteral("1") : QStringLiteral("0");
    if (score.POINTSA > score.POINTSX && mensuelsA < mensuelsX)
        ligne[k_colonneSurprise] = QStringLiteral("1");
    else if (score.POINTSX > score.POINTSA && mensuelsX < mensuelsA)
        ligne[k_colonneSurprise] = QStringLiteral("2");
}

std::array<typeJoueurEquipe, 12> joueursDe(int idFeuille) {
    std::array<typeJoueurEquipe, 12> joueurs;
    for (int cote = 0; cote < 2; ++cote)
        for (int position = 1; position <= 6; ++position)
            joueurs[size_t(cote * 6 + position - 1)] =
                lireJoueurEquipe(idJoueurEquipe(idFeuille, cote, position));
    return joueurs;
}

void ajouterFeuille(QList<LigneRecapitulation>& lignes, int idFeuille) {
    const int code = lireGenreFeuille(idFeuille);
    lignes << ligneEquipes({lireEquipe(idEquipe(idFeuille, 0)), lireEquipe(idEquipe(idFeuille, 1))}, code);
    const std::array<typeJoueurEquipe, 12> joueurs =
        code == k_genreCoupe ? joueursDe(idFeuille) : std::array<typeJoueurEquipe, 12>{};
    const int parties = nombrePartiesFeuille(idFeuille);
    for (int g = 1; g <= parties; ++g) {
        LigneRecapitulation ligne;
        const typeScore score = lireScore(idPartie(idFeuille, g));
        if (score.IDSCORE > 0)
            ecrireScore(ligne, score, pointsMensuelsJoueurPartie(idFeuille, code, g, 0),
                        pointsMensuelsJoueurPartie(idFeuille, code, g, 1));
        if (code != k_genreCoupe) {
            ligne[5] = k_retrait + texteJoueursPartieClassement(idFeuille, code, g, 0);
            ligne[8] = k_retrait + texteJoueursPartieClassement(idFeuille, code, g, 1);
        } else if (!ligne[0].isEmpty()) { // a relay not run yet shows no runner
            ligne[5] = k_retrait + joueursRelaisCoupe(joueurs, 0, g);
            ligne[8] = k_retrait + joueursRelaisCoupe(joueurs, 1, g);
        }
        lignes << ligne;
    }
}

bool nombreSuperieur(const QString& texte, const QString& autre) {
    return texte.trimmed().toDouble() > autre.trimmed().toDouble();
}

} // namespace

QList<LigneRecapitulation> lignesRecapitulation(int cote) {
    QList<LigneRecapitulation> lignes;
    for (int idFeuille : feuillesDuCote(cote))
        ajouterFeuille(lignes, idFeuille);
    return lignes;
}

bool ongletADroite() {
    return !feuillesDuCote(1).isEmpty();
}

std::array<int, k_colonnesRecapitulation> largeursColonnes(int largeur) {
    const int etroite = largeur / 22;
    const int large = largeur * 7 / 22;
    return {etroite, etroite, etroite, etroite, etroite, large, etroite, etroite, large, 0, 0, 0};
}

int hauteurLigne(const LigneRecapitulation& ligne, const typeEcranSecondaire& reglages) {
    return ligne[k_colonneEquipe] == k_marqueEquipe ? reglages.hauteurLigneEquipe
                                                    : reglages.hauteurLigneScore;
}

StyleCellule styleCellule(const LigneRecapitulation& ligne, int colonne,
                          const typeEcranSecondaire& reglages) {
    StyleCellule style;
    if (ligne[k_colonneEquipe] == k_marqueEquipe) {
        style.fond = k_bleuGris;
        style.texte = colonne == 6 || colonne == 7 ? QColor(255, 0, 0) : QColor(0, 51, 102);
        style.gras = true;
        style.taille = reglages.taillePoliceEquipe;
        return style;
    }
    style.fond = Qt::white;
    style.texte = Qt::black;
    style.taille = reglages.taillePoliceScore;
    style.aGauche = colonne == 5 || colonne == 8;
    const QString& gagnantA = ligne[k_colonneGagnantA];
    if (colonne == 6 && !ligne[6].trimmed().isEmpty() && gagnantA == QLatin1String("1"))
        style.fond = k_bleuGris;
    if (colonne == 7 && !ligne[7].trimmed().isEmpty() && gagnantA == QLatin1String("0"))
        style.fond = k_bleuGris;
    if ((colonne == 5 && ligne[k_colonneSurprise] == QLatin1String("1")) ||
        (colonne == 8 && ligne[k_colonneSurprise] == QLatin1String("2")))
        style.fond = k_jauneClair;
    if (reglages.vainqueurEnGras == 0 && !ligne[6].isEmpty() && !ligne[7].isEmpty())
        style.gras = (colonne == 5 && nombreSuperieur(ligne[6], ligne[7])) ||
                     (colonne == 8 && nombreSuperieur(ligne[7], ligne[6]));
    return style;
}
