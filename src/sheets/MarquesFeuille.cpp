#include "sheets/MarquesFeuille.h"

#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"

#include <algorithm>

bool joueurMute(const typeJoueurEquipe& joueur) {
    return mutationRecente(joueur.DATEMUTATIONJOUEUR, feuilleCourante.DATERENCONTRE);
}

QString nationaliteMarquee(const typeJoueurEquipe& joueur, int cote) {
    const QString nationalite = joueur.NATIONALITEJOUEUR.toUpper();
    const bool francais =
        cote == 0 ? nationalite == QLatin1String("F") : nationalite.startsWith(QLatin1Char('F'));
    return francais ? QString() : nationalite;
}

QString marqueJoueur(const typeJoueurEquipe& joueur, int cote) {
    QString marque;
    if (joueurMute(joueur))
        marque += QStringLiteral("M ");
    const QString nationalite = nationaliteMarquee(joueur, cote);
    if (!nationalite.isEmpty() && !nationalite.startsWith(QLatin1Char('C')))
        marque += QStringLiteral("E");
    return marque;
}

QString marqueJoueurCoupe(const typeJoueurEquipe& joueur) {
    const QString nationalite = nationaliteMarquee(joueur, 0);
    const bool etranger = !nationalite.isEmpty() && !nationalite.startsWith(QLatin1Char('C'));
    const bool mute = joueurMute(joueur);
    if (mute && etranger)
        return QStringLiteral("M / E");
    if (mute)
        return QStringLiteral("M");
    return etranger ? QStringLiteral("E") : QString();
}

std::array<bool, 4> incidentsFeuille(int idFeuille) {
    return {feuilleAvecReserves(idFeuille), feuilleAvecReclamations(idFeuille), feuilleAvecCartons(idFeuille),
            feuilleAvecRapport(idFeuille)};
}

bool feuilleAvecIncident(int idFeuille) {
    const std::array<bool, 4> incidents = incidentsFeuille(idFeuille);
    return std::any_of(incidents.begin(), incidents.end(), [](bool incident) { return incident; });
}
