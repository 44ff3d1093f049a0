#include "data/Cartons.h"

#include "data/Enregistrements.h"
#include "data/Tdata.h"
#include "data/VerrouFeuille.h"

namespace {

const QString k_incompatibiliteMotif = QStringLiteral("incompatibilité entre type de carton et motif.\r");
const QString k_incompatibiliteJoueur = QStringLiteral("incompatibilité entre type de carton et joueur.\r");

QString nomEntree(const typeJoueurEquipe& joueur) {
    return joueur.NOMJOUEUR + QStringLiteral("  ") + joueur.PRENOMJOUEUR;
}

// The flag of each kind 1 to 4.
constexpr int typeCarton::*k_drapeaux[] = {&typeCarton::JAUNE, &typeCarton::JAUNEROUGE1,
                                           &typeCarton::JAUNEROUGE2, &typeCarton::ROUGE};

} // namespace

int genreCarton(const typeCarton& carton) {
    int genre = 0;
    for (int g = 1; g <= 4; ++g)
        if (carton.*k_drapeaux[g - 1] == 1)
            genre = g;
    return genre;
}

QString marqueGenre(const typeCarton& carton, int genre) {
    return genre >= 1 && genre <= 4 && carton.*k_drapeaux[genre - 1] == 1 ? QStringLiteral("X") : QString();
}

QStringList entreesJoueursCartons(int joueursParEquipe) {
    QStringList entrees;
    for (int cote = 0; cote < 2; ++cote)
        for (int p = 0; p < joueursParEquipe; ++p)
            entrees << nomEntree(joueursFeuille[size_t(cote * 6 + p)]);
    return entrees;
}

QString associationJoueur(const QString& entree, int joueursParEquipe) {
    QString club;
    for (int cote = 0; cote < 2; ++cote)
        for (int p = 0; p < joueursParEquipe; ++p)
            if (nomEntree(joueursFeuille[size_t(cote * 6 + p)]) == entree)
                club = equipesFeuille[size_t(cote)].NOMCLUB;
    return club;
}

QString refusCarton(int genre, const QString& motif, int indexJoueur) {
    const bool avecMotif = !motif.trimmed().isEmpty();
    const bool avecJoueur = indexJoueur >= 0;
    if (genre > 0) {
        if (!avecMotif)
            return k_incompatibiliteMotif;
        if (!avecJoueur)
            return k_incompatibiliteJoueur;
        return QString();
    }
    if (avecMotif)
        return k_incompatibiliteMotif;
    if (avecJoueur)
        return k_incompatibiliteJoueur;
    return QString();
}

typeCarton cartonSaisi(int genre, const QString& motif, int indexJoueur, int joueursParEquipe) {
    typeCarton carton;
    if (genre <= 0 || indexJoueur < 0 || joueursParEquipe <= 0)
        return carton;
    const QString entree = entreesJoueursCartons(joueursParEquipe).value(indexJoueur);
    carton.NOMPRENOM = entree;
    carton.ASSOCIATION = associationJoueur(entree, joueursParEquipe);
    carton.MOTIF = motif.trimmed();
    carton.NROEQUIPE = indexJoueur / joueursParEquipe;
    carton.NROJOUEUR = indexJoueur % joueursParEquipe;
    if (genre <= 4)
        carton.*k_drapeaux[genre - 1] = 1;
    return carton;
}

CartonsFeuille lireCartons(int idFeuille) {
    CartonsFeuille cartons;
    for (int r = 0; r < k_nombreCartons; ++r) {
        const typeCarton carton = lireCarton(idCarton(idFeuille, r));
        if (!carton.NOMPRENOM.isEmpty())
            cartons[size_t(r)] = carton;
    }
    return cartons;
}

bool enregistrerCartons(int idFeuille, const CartonsFeuille& cartons) {
    if (!modificationAcceptee())
        return false;
    for (int r = 0; r < k_nombreCartons; ++r) {
        typeCarton carton = cartons[size_t(r)];
        carton.IDCARTON = idCarton(idFeuille, r);
        ecrireCarton(carton, carton.IDCARTON);
    }
    return true;
}
