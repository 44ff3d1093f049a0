#include "data/FeuillesClasseur.h"

#include "data/Tdata.h"

#include <functional>
#include <set>

namespace {

// Deletes every row of the table whose key column (read as a number) passes the test.
void supprimerLignes(Table& t, const QString& colonne, const std::function<bool(int)>& aSupprimer) {
    t.effacerFiltre();
    t.filtrer(false);
    const int position = t.positionColonne(colonne);
    if (position < 0)
        return;
    bool ligne = t.premier();
    while (ligne) {
        if (aSupprimer(t.entier(position))) {
            t.supprimer();
            ligne = t.editer();
        } else {
            ligne = t.suivant();
        }
    }
}

} // namespace

void supprimerFeuilleDesTables(int n) {
    Tdata& d = data();
    const auto egal = [n](int id) { return id == n; };
    const auto plage = [n](int debut, int fin) {
        return [n, debut, fin](int id) { return id >= n * 100 + debut && id <= n * 100 + fin; };
    };
    supprimerLignes(*d.CDSfeuilles, QStringLiteral("IDFEUILLE"), egal);
    supprimerLignes(*d.CDSonglets, QStringLiteral("IDONGLET"), egal);
    supprimerLignes(*d.CDSequipes, QStringLiteral("IDEQUIPE"), plage(0, 1));
    supprimerLignes(*d.CDSjoueurEquipe, QStringLiteral("IDJOUEUREQUIPE"), [n](int id) {
        return (id >= n * 100 && id <= n * 100 + 5) || (id >= n * 100 + 10 && id <= n * 100 + 15);
    });
    supprimerLignes(*d.CDSscores, QStringLiteral("IDSCORE"), plage(0, 19));
    supprimerLignes(*d.CDSpap, QStringLiteral("IDPAP"), plage(0, 19));
    supprimerLignes(*d.CDScartons, QStringLiteral("IDCARTON"), plage(0, 9));
    supprimerLignes(*d.CDSarbitres, QStringLiteral("IDARBITRE"), plage(0, 99));
    supprimerLignes(*d.CDSreserves, QStringLiteral("IDRESERVE"), plage(0, 3));
    supprimerLignes(*d.CDSverso, QStringLiteral("IDVERSO"), egal);
    supprimerLignes(*d.CDSrapportRencontre, QStringLiteral("IDrapportRencontre"), egal);
    supprimerLignes(*d.CDSrencontre, QStringLiteral("IDficheRencontre"), egal);
    supprimerLignes(*d.CDSsignatures, QStringLiteral("IDsignature"), [n](int id) {
        const int k = id - n * 100;
        return (k >= 1 && k <= 3) || (k >= 30001 && k <= 30003) || (k >= 10001 && k <= 10004) ||
               (k >= 20001 && k <= 20004);
    });
}

void garderSeuleFeuille(int n) {
    for (int autre : feuillesDuClasseur()) {
        if (autre != n)
            supprimerFeuilleDesTables(autre);
    }
    Table& onglets = *data().CDSonglets;
    if (chercher(onglets, QStringLiteral("IDONGLET"), n)) {
        onglets.fixer("PLACE", 0);
        onglets.poster();
    }
}

QList<int> feuillesDuClasseur() {
    std::set<int> ids;
    Table& feuilles = *data().CDSfeuilles;
    feuilles.effacerFiltre();
    for (bool ligne = feuilles.premier(); ligne; ligne = feuilles.suivant())
        ids.insert(feuilles.entier("IDFEUILLE"));
    Table& onglets = *data().CDSonglets;
    onglets.effacerFiltre();
    for (bool ligne = onglets.premier(); ligne; ligne = onglets.suivant())
        ids.insert(onglets.entier("IDONGLET"));
    return QList<int>(ids.begin(), ids.end());
}

QStringList clubsDuClasseur() {
    std::set<QString> clubs;
    Table& feuilles = *data().CDSfeuilles;
    feuilles.effacerFiltre();
    for (bool ligne = feuilles.premier(); ligne; ligne = feuilles.suivant())
        clubs.insert(feuilles.texte("NUMEROCLUBJA").trimmed());
    Table& equipes = *data().CDSequipes;
    equipes.effacerFiltre();
    for (bool ligne = equipes.premier(); ligne; ligne = equipes.suivant()) {
        clubs.insert(equipes.texte("NUMEROCLUB").trimmed());
        clubs.insert(equipes.texte("NUMEROENTENTE").trimmed());
    }
    clubs.erase(QString());
    return QStringList(clubs.begin(), clubs.end());
}

int ajouterLigneOnglet(int n, const QString& libelle) {
    Table& onglets = *data().CDSonglets;
    onglets.effacerFiltre();
    const int place = onglets.nombreLignes();
    onglets.ajouter();
    onglets.fixer("IDONGLET", n);
    onglets.fixer("PLACE", place);
    onglets.fixer("LIBELLE", libelle);
    onglets.fixer("ECRANSECONDAIREG", 1);
    onglets.fixer("ECRANSECONDAIRED", 0);
    onglets.fixer("COULEUR", k_couleurOngletNeuf);
    onglets.poster();
    return place;
}

int retirerLigneOnglet(int place) {
    if (!ongletALaPlace(place))
        return -1;
    Table& onglets = *data().CDSonglets;
    const int n = onglets.entier("IDONGLET");
    onglets.supprimer();
    onglets.effacerFiltre();
    for (bool ligne = onglets.premier(); ligne; ligne = onglets.suivant()) {
        if (onglets.entier("PLACE") > place) {
            onglets.fixer("PLACE", onglets.entier("PLACE") - 1);
            onglets.poster();
        }
    }
    return n;
}

bool ongletALaPlace(int place) {
    return chercher(*data().CDSonglets, QStringLiteral("PLACE"), place);
}
