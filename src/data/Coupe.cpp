#include "data/Coupe.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"

#include <QStringList>

const QStringList categoriesAdultes = {"S", "V1", "V2", "V3", "V3M", "V4M", "V4D", "V5", "V3D"};
const QStringList categoriesCadetsJuniors = {"C1", "C2", "J1", "J2", "J3"};
const QStringList categoriesPoussinsMinimes = {"P", "B1", "B2", "M1", "M2"};

namespace {

const QStringList categoriesJeunes = {"P", "B1", "B2", "M1", "M2", "C1", "C2", "J1", "J2", "J3"};

using Joueurs = std::array<typeJoueurEquipe, 12>;

const typeJoueurEquipe& joueurCoupe(const Joueurs& joueurs, int cote, int position) {
    return joueurs[(cote == 0 ? 0 : 6) + position - 1];
}

bool dansCategories(const Joueurs& joueurs, int cote, int position, const QStringList& categories) {
    return categories.contains(joueurCoupe(joueurs, cote, position).CATEGORIEADMINISTRATIVE);
}

// Women hold positions 1 to 3 (D1 to D3), men 4 to 6 (M1 to M3).
QString codeJoueur(int cote, int position) {
    return position <= 3 ? QString("D%1").arg(position) + (cote == 0 ? "A" : "X")
                         : QString("M%1").arg(position - 3) + (cote == 0 ? "A" : "X");
}

// The highest position of [premiere, derniere], other than exclue, whose category is in the list.
int plusHautePosition(const Joueurs& joueurs, int cote, int premiere, int derniere,
                      const QStringList& categories, int exclue = 0) {
    for (int p = derniere; p >= premiere; --p)
        if (p != exclue && dansCategories(joueurs, cote, p, categories))
            return p;
    return 0;
}

QString texteDouble(const Joueurs& joueurs, int cote, int position1, int position2) {
    auto nom = [&](int p) { return p > 0 ? nomPrenomJoueur(joueurCoupe(joueurs, cote, p)) : QString(); };
    const QString noms = nom(position1) + " / " + nom(position2);
    if (noms.section('/', 0, 0).trimmed().isEmpty() || noms.section('/', 1).trimmed().isEmpty())
        return {};
    return codeJoueur(cote, position1) + "|" + codeJoueur(cote, position2) + "|" + noms;
}

QString doubleJeunes(const Joueurs& joueurs, int cote, int premiere) {
    const int position1 = plusHautePosition(joueurs, cote, premiere, premiere + 2, categoriesJeunes);
    const int position2 =
        position1 > 0 ? plusHautePosition(joueurs, cote, premiere, premiere + 2, categoriesJeunes, position1)
                      : 0;
    return texteDouble(joueurs, cote, position1, position2);
}

QString doubleMixte(const Joueurs& joueurs, int cote) {
    return texteDouble(joueurs, cote, plusHautePosition(joueurs, cote, 4, 6, categoriesAdultes),
                       plusHautePosition(joueurs, cote, 1, 3, categoriesAdultes));
}

} // namespace

int valeurPartie(int relais, int selecteur) {
    if (dernierePartieSaisie() == 0)
        return -1;
    const typeScore score = lireScore(feuilleCourante.IDFEUILLE * 100 + relais - 1);
    if (selecteur >= 1 && selecteur <= 4) {
        const QString texte = score.SCORE[selecteur - 1];
        bool ok = false;
        const int valeur = texte.toInt(&ok);
        return ok && texte != "-1" ? valeur : -1;
    }
    if (selecteur == 5)
        return score.POINTSA;
    if (selecteur == 6)
        return score.POINTSX;
    return -1;
}

int scoreFinalCoupe(int cote) {
    int score = 0;
    for (int relais = 1; relais <= nbRelaisCoupe; ++relais)
        score = qMax(score, valeurPartie(relais, cote == 0 ? 5 : 6));
    return score;
}

QString doubleMixteCoupe(int cote) {
    return doubleMixte(joueursFeuille, cote);
}

QString doubleGarconsCoupe(int cote) {
    return doubleJeunes(joueursFeuille, cote, 4);
}

QString doubleFillesCoupe(int cote) {
    return doubleJeunes(joueursFeuille, cote, 1);
}

QString joueursRelaisCoupe(const std::array<typeJoueurEquipe, 12>& joueurs, int cote, int relais) {
    const QString code = lettresJoueursPartie(cote, relais, k_genreCoupe).chopped(1);
    QString doubleCoupe;
    if (code == "DXS")
        doubleCoupe = doubleMixte(joueurs, cote);
    else if (code == "DJM")
        doubleCoupe = doubleJeunes(joueurs, cote, 4);
    else if (code == "DJF")
        doubleCoupe = doubleJeunes(joueurs, cote, 1);
    else {
        const int position = code.mid(1).toInt() + (code.startsWith('M') ? 3 : 0);
        return nomPrenomJoueur(joueurCoupe(joueurs, cote, position));
    }
    return doubleCoupe.section('|', -1);
}

void fichesPartiesCoupe() {
    const int idFeuille = feuilleCourante.IDFEUILLE;
    for (int relais = 1; relais <= nbRelaisCoupe; ++relais) {
        typePAP& fiche = fichesParties[relais - 1];
        fiche = {idFeuille * 100 + relais - 1,
                 joueursRelaisCoupe(joueursFeuille, 0, relais),
                 joueursRelaisCoupe(joueursFeuille, 1, relais),
                 {}};
    }
    // The game sheets of a signed sheet print from memory: its records stay as they were signed.
    if (!refusModification().isEmpty())
        return;
    for (int relais = 1; relais <= nbRelaisCoupe; ++relais)
        ecrirePAP(fichesParties[relais - 1], fichesParties[relais - 1].IDPAP);
    feuilleCourante.PAP = 4;
    enregistrerFeuille(idFeuille);
}
