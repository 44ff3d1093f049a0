#include "data/SaisieDoubles.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/Tdata.h"
#include "data/VerrouFeuille.h"
#include "platform/Dialogues.h"

#include <algorithm>
#include <vector>

namespace {

QString lettresEquipe(int cadre) {
    const typeEquipe& equipe = equipesFeuille[coteCadreDouble(cadre)];
    return (numeroCadreDouble(cadre) == 1 ? equipe.DOUBLE1 : equipe.DOUBLE2).left(2);
}

QString nomCadre(int cadre) {
    return QStringLiteral("équipe %1 double %2")
        .arg(coteCadreDouble(cadre) == 0 ? QLatin1Char('A') : QLatin1Char('X'))
        .arg(numeroCadreDouble(cadre));
}

// One double holds two players; none is allowed once confirmed (the double is then not set).
bool compteAccepte(const std::array<bool, 6>& coches, int joueurs, int cadre) {
    const int nombre = int(std::count(coches.begin(), coches.begin() + joueurs, true));
    if (nombre == 2)
        return true;
    if (nombre == 0)
        return demanderOuiNon(QStringLiteral("Aucun joueur n'est sélectionné dans l'") + nomCadre(cadre) +
                              QStringLiteral(".\rEst-ce normal?"));
    avertir((nombre == 1 ? QStringLiteral("Un seul joueur est sélectionné dans l'")
                         : QStringLiteral("Plus de 2 joueurs sont sélectionnés dans l'")) +
            nomCadre(cadre) + QStringLiteral(".\rAbandon"));
    return false;
}

} // namespace

CochesDoubles cochesDoublesFeuille() {
    const int code = feuilleCourante.GENREFEUILLE;
    const int joueurs = joueursParEquipe(code);
    const int doubles = nombreDoubles(code);
    CochesDoubles coches{};
    for (int cadre = 0; cadre < 4; ++cadre) {
        if (numeroCadreDouble(cadre) == 2 && doubles < 2)
            continue;
        const QString lettres = lettresEquipe(cadre);
        for (int n = 1; n <= joueurs && n <= 6; ++n) {
            const QString lettre = lettreJoueur(coteCadreDouble(cadre), n, code);
            coches[cadre][n - 1] =
                !lettres.isEmpty() && (lettre == lettres.left(1) || lettre == lettres.mid(1, 1));
        }
    }
    return coches;
}

QString lettresDouble(const std::array<bool, 6>& coches, int cote, int code) {
    QString lettres;
    for (int n = 1; n <= joueursParEquipe(code) && n <= 6; ++n)
        if (coches[n - 1])
            lettres += lettreJoueur(cote, n, code);
    return lettres;
}

bool enregistrerDoubles(const CochesDoubles& coches) {
    if (!modificationAcceptee())
        return false;
    const int code = feuilleCourante.GENREFEUILLE;
    const int joueurs = qMin(joueursParEquipe(code), 6);
    const int doubles = nombreDoubles(code);
    // The second doubles count only where the format plays them.
    if (doubles == 2)
        for (int n = 0; n < joueurs; ++n)
            for (int cote = 0; cote < 2; ++cote)
                if (coches[cote * 2][n] && coches[cote * 2 + 1][n]) {
                    avertir(QStringLiteral("un joueur est dans les 2 doubles de l'équipe %1.\rAbandon")
                                .arg(cote == 0 ? QLatin1Char('A') : QLatin1Char('X')));
                    return false;
                }
    std::vector<int> cadres{k_doubleA1, k_doubleX1};
    if (doubles == 2)
        cadres.insert(cadres.end(), {k_doubleA2, k_doubleX2});
    for (int cadre : cadres)
        if (!compteAccepte(coches[cadre], joueurs, cadre))
            return false;

    for (int cadre : cadres) {
        typeEquipe& equipe = equipesFeuille[coteCadreDouble(cadre)];
        (numeroCadreDouble(cadre) == 1 ? equipe.DOUBLE1 : equipe.DOUBLE2) =
            lettresDouble(coches[cadre], coteCadreDouble(cadre), code);
    }
    const int idFeuille = feuilleCourante.IDFEUILLE;
    for (int cote = 0; cote < 2; ++cote)
        ecrireEquipeCourante(idEquipe(idFeuille, cote), cote);
    // Only the umpiring modes that print the players' names show them on the per-game sheets.
    if (feuilleCourante.PAP == 0 || feuilleCourante.PAP == 1)
        for (int n = 1; n <= doubles; ++n) {
            const int partie = partieDouble(code, n);
            const int id = idPartie(idFeuille, partie);
            typePAP fiche = lirePAP(id);
            fiche.JOUEUR1 = texteJoueursPartie(idFeuille, code, partie, 0);
            fiche.JOUEUR2 = texteJoueursPartie(idFeuille, code, partie, 1);
            ecrirePAP(fiche, id);
            fichesParties[partie - 1] = fiche;
        }
    return true;
}
