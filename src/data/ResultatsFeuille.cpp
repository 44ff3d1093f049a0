#include "data/ResultatsFeuille.h"

#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"

#include <vector>

namespace {

// A forfeit gives the winner at most three sets, whatever the sets to win.
constexpr int k_setsForfaitMaximum = 3;

int idFeuille() {
    return feuilleCourante.IDFEUILLE;
}

int nombreParties() {
    return formatFeuille(feuilleCourante.GENREFEUILLE).nbParties;
}

typeScore lirePartie(int partie) {
    return lireScore(idPartie(idFeuille(), partie));
}

bool contientChiffre(const QString& texte) {
    for (const QChar c : texte)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    return false;
}

// The points of the winner of a set whose loser scored v.
int pointsGagnant(int v) {
    return v <= 9 ? 11 : v + 2;
}

struct Totaux {
    int sets[2] = {0, 0};
    int points[2] = {0, 0};    // scored in the sets
    int pointsJeu[2] = {0, 0}; // game points
};

void compterSet(const QString& texte, Totaux& t) {
    if (texte == QLatin1String("-1") || !contientChiffre(texte))
        return;
    const int v = extraireNombre(texte, 1, 0);
    int gagnant = -1;
    if (v != 0) {
        gagnant = v > 0 ? 0 : 1;
    } else if (texte == QLatin1String("00") || texte == QLatin1String("0")) {
        gagnant = 0;
    } else if (texte == QLatin1String("-00") || texte == QLatin1String("-0")) {
        gagnant = 1;
    }
    if (gagnant < 0)
        return;
    ++t.sets[gagnant];
    t.points[gagnant] += pointsGagnant(qAbs(v));
    t.points[1 - gagnant] += qAbs(v);
}

// One pass over games 1 to derniere + 1: what counts of them under the decided-score marks.
Totaux totaux(int derniere) {
    Totaux t;
    for (int partie = 1; partie <= derniere + 1; ++partie) {
        if (!partieComptee(partie))
            continue;
        const typeScore s = lirePartie(partie);
        if (s.POINTSA == -1 && s.POINTSX == -1)
            continue;
        for (const QString& set : s.SCORE)
            compterSet(set, t);
        t.pointsJeu[0] += s.POINTSA == -1 ? 0 : s.POINTSA;
        t.pointsJeu[1] += s.POINTSX == -1 ? 0 : s.POINTSX;
    }
    return t;
}

void supprimerPartie(int id) {
    Table& scores = *data().CDSscores;
    while (chercher(scores, QStringLiteral("IDSCORE"), id))
        scores.supprimer();
}

int pointsRelais(const QString& texte) {
    return nombreEntier(texte.trimmed()).value_or(0);
}

bool relaisSaisi(const typeScore& relais) {
    return relais.SCORE[0] != QLatin1String("-1") && !relais.SCORE[0].isEmpty();
}

} // namespace

typeScore partieSaisie(const SaisiePartie& saisie, int codeAbsence) {
    typeScore s;
    for (int i = 0; i < 5; ++i) {
        const QString set = saisie.sets[i].trimmed();
        s.SCORE[i] = set.isEmpty() ? QStringLiteral("-1") : set;
    }
    s.POINTSA = nombreEntier(saisie.pointA.trimmed()).value_or(0);
    s.POINTSX = nombreEntier(saisie.pointX.trimmed()).value_or(0);
    s.PARTIEJOUEE = codeAbsence == 3 || codeAbsence == 4 ? codeAbsence : 1;
    return s;
}

typeScore partieForfait(int perdant, int manchesGagnantes, int valeur) {
    typeScore s;
    const int sets = qMin(manchesGagnantes, k_setsForfaitMaximum);
    for (int i = 0; i < sets; ++i)
        s.SCORE[i] = perdant == 0 ? QStringLiteral("-00") : QStringLiteral("00");
    s.POINTSA = perdant == 0 ? 0 : valeur;
    s.POINTSX = perdant == 0 ? valeur : 0;
    s.PARTIEJOUEE = perdant == 0 ? 3 : 4;
    return s;
}

typeScore partieNonJouee() {
    typeScore s;
    s.SCORE.fill(QString());
    s.POINTSA = 0;
    s.POINTSX = 0;
    s.PARTIEJOUEE = 2;
    return s;
}

int valeurVictoire(int comptage) {
    return comptage == 0 ? 1 : comptage == 1 ? 2 : 0;
}

bool joueurPresent(const QString& texte) {
    const QString t = texte.trimmed();
    return !t.isEmpty() && t.compare(QLatin1String("absent"), Qt::CaseInsensitive) != 0;
}

ReglesPartie reglesPartie(int partie) {
    const typeFeuille& f = feuilleCourante;
    ReglesPartie regles;
    regles.comptage = f.COMPTAGE;
    regles.manchesGagnantes = f.MANCHESGAGNANTES;
    regles.joueurA = joueurPresent(texteJoueursPartie(f.IDFEUILLE, f.GENREFEUILLE, partie, 0));
    regles.joueurX = joueurPresent(texteJoueursPartie(f.IDFEUILLE, f.GENREFEUILLE, partie, 1));
    return regles;
}

bool partieComptee(int partie) {
    return partie <= feuilleCourante.SCOREACQUIS || partie > feuilleCourante.PARTIENONCOMPTABILISEE;
}

int compterSetsEtPoints(int genre, int derniere) {
    const Totaux t = totaux(derniere);
    switch (genre) {
    case 1:
        return t.sets[0];
    case 2:
        return t.sets[1];
    case 3:
        return t.points[0];
    case 4:
        return t.points[1];
    default:
        return 0;
    }
}

int totalPointsEquipe(int cote, int derniere) {
    return totaux(derniere).pointsJeu[cote == 0 ? 0 : 1];
}

void ecrireTotauxEquipes() {
    const Totaux t = totaux(nombreParties() - 1);
    for (int cote = 0; cote < 2; ++cote) {
        typeEquipe& equipe = equipesFeuille[cote];
        equipe.SETS = t.sets[cote];
        equipe.DETAILPOINTS = t.points[cote];
        equipe.TOTALPOINTS = t.pointsJeu[cote];
        // Only the totals change in the table: what the sheet only shows (a format's fixed double)
        // stays out of it.
        const int id = idEquipe(idFeuille(), cote);
        typeEquipe stockee = lireEquipe(id);
        if (stockee.IDEQUIPE == 0) {
            stockee = equipe;
        } else {
            stockee.SETS = equipe.SETS;
            stockee.DETAILPOINTS = equipe.DETAILPOINTS;
            stockee.TOTALPOINTS = equipe.TOTALPOINTS;
        }
        ecrireEquipe(stockee, id);
    }
}

void recalculerTotaux() {
    chargerEquipes(idFeuille());
    ecrireTotauxEquipes();
}

bool partieJoueeOuSuivante(int partie) {
    return dernierePartieJouee() >= idPartie(idFeuille(), partie);
}

bool calculerScoreAcquis() {
    const int saisies = dernierePartieSaisie();
    for (int partie = 1; partie <= saisies; ++partie)
        if (lirePartie(partie).POINTSA == -1)
            return false;
    const int seuil = feuilleCourante.POINTSRENCONTRE / 2 + 1;
    int sommeA = 0, sommeX = 0;
    for (int partie = 1; partie <= nombreParties(); ++partie) {
        const typeScore s = lirePartie(partie);
        sommeA += s.POINTSA == -1 ? 0 : s.POINTSA;
        sommeX += s.POINTSX == -1 ? 0 : s.POINTSX;
        if (sommeA >= seuil || sommeX >= seuil) {
            feuilleCourante.SCOREACQUIS = partie;
            feuilleCourante.PARTIENONCOMPTABILISEE = saisies;
            break;
        }
    }
    recalculerTotaux();
    enregistrerFeuille(idFeuille());
    return true;
}

int effacerDernierePartie() {
    const int derniere = dernierePartieJouee();
    if (derniere == 0)
        return 0;
    const int partie = derniere - idFeuille() * 100 + 1;
    typeFeuille& f = feuilleCourante;
    const bool partieDecisive = partie == f.SCOREACQUIS;
    const bool derniereNonComptee = !partieDecisive && partie == f.PARTIENONCOMPTABILISEE;
    if (partieDecisive) {
        // The decision goes with its game; the management stays on.
        f.SCOREACQUIS = 0;
        f.PARTIENONCOMPTABILISEE = -1;
    }
    supprimerPartie(derniere);
    if (derniereNonComptee) {
        // The games between the decision and the erased one still do not count: the mark moves to
        // the last game left, as a new search of the decision would set it.
        f.PARTIENONCOMPTABILISEE = f.SCOREACQUIS >= 1 ? dernierePartieSaisie() : -1;
    }
    if (partieDecisive || derniereNonComptee)
        enregistrerFeuille(idFeuille());
    if (f.GENREFEUILLE < k_genreCoupe)
        recalculerTotaux();
    return partie;
}

void ecrireForfaitEquipe(int vainqueur, int valeur) {
    const int id = idFeuille();
    if (feuilleCourante.GENREFEUILLE == k_genreCoupe) {
        for (int relais = 1; relais <= 9; ++relais) {
            typeScore s;
            s.SCORE = vainqueur == 0 ? std::array<QString, 5>{"11", "0", "1", "0", "-1"}
                                     : std::array<QString, 5>{"0", "11", "0", "1", "-1"};
            s.POINTSA = vainqueur == 0 ? 11 * relais : 0;
            s.POINTSX = vainqueur == 0 ? 0 : 11 * relais;
            s.PARTIEJOUEE = vainqueur == 0 ? 4 : 3;
            ecrireScore(s, idPartie(id, relais));
        }
        return;
    }
    const typeScore forfait = partieForfait(1 - vainqueur, feuilleCourante.MANCHESGAGNANTES, valeur);
    for (int partie = 1; partie <= nombreParties(); ++partie)
        ecrireScore(forfait, idPartie(id, partie));
    ecrireTotauxEquipes();
}

QStringList saisirRelaisCoupe(int relais, const QString& pointsA, const QString& pointsX) {
    const int a = pointsRelais(pointsA), x = pointsRelais(pointsX);
    typeScore saisi;
    saisi.SCORE = {pointsA.trimmed(), pointsX.trimmed(), a > x ? "1" : "0", a < x ? "1" : "0", ""};
    saisi.PARTIEJOUEE = 1;

    const int derniere = dernierePartieJouee();
    const int nombre = qMax(relais, derniere == 0 ? 0 : derniere - idFeuille() * 100 + 1);
    std::vector<typeScore> relaisCoupe;
    for (int i = 1; i <= nombre; ++i)
        relaisCoupe.push_back(i == relais ? saisi : lirePartie(i));

    // The running totals are checked before anything is written, so that a total above 99 leaves
    // the sheet as it was.
    QStringList avertissements;
    int totalA = 0, totalX = 0;
    for (typeScore& r : relaisCoupe) {
        if (!relaisSaisi(r))
            continue;
        totalA += pointsRelais(r.SCORE[0]);
        totalX += pointsRelais(r.SCORE[1]);
        r.POINTSA = totalA;
        r.POINTSX = totalX;
        if (totalA == scoreGagnantCoupe || totalX == scoreGagnantCoupe) {
            avertissements << QStringLiteral("La rencontre est terminée.");
        } else if (totalA > scoreGagnantCoupe || totalX > scoreGagnantCoupe) {
            avertissements << QStringLiteral("Une des deux équipes a plus de 99 points !");
            return avertissements;
        }
    }
    for (int i = 1; i <= nombre; ++i)
        if (relaisSaisi(relaisCoupe[size_t(i - 1)]))
            ecrireScore(relaisCoupe[size_t(i - 1)], idPartie(idFeuille(), i));
    return avertissements;
}

QString refusOuvertureRelais(int relais) {
    if (relais <= 1)
        return {};
    const typeScore precedent = lirePartie(relais - 1);
    if (!relaisSaisi(precedent))
        return QStringLiteral("Le relais précédent n'a pas été saisi.\r");
    if (precedent.POINTSA >= scoreGagnantCoupe || precedent.POINTSX >= scoreGagnantCoupe)
        return QStringLiteral("La rencontre est terminée.");
    return {};
}
