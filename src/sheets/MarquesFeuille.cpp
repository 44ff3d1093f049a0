#include "sheets/MarquesFeuille.h"

#include "data/Enregistrements.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"

bool joueurMute(const typeJoueurEquipe& joueur) {
    if (joueur.DATEMUTATIONJOUEUR.isEmpty())
        return false;
    const std::optional<int> jours =
        joursEntreDates(joueur.DATEMUTATIONJOUEUR, feuilleCourante.DATERENCONTRE.left(10));
    return jours && *jours < 365;
}

std::array<bool, 4> incidentsFeuille(int idFeuille) {
    return {feuilleAvecReserves(idFeuille), feuilleAvecReclamations(idFeuille), feuilleAvecCartons(idFeuille),
            feuilleAvecRapport(idFeuille)};
}
