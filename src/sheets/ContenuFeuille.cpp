#include "sheets/ContenuFeuille.h"

#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/OrdresParties.h"
#include "data/RequetesFeuille.h"
#include "data/Uchaines.h"
#include "platform/Windows1252.h"
#include "sheets/GrilleParties.h"

namespace {

QString sansAbsent(const QString& texte) {
    return texte.trimmed().toLower() == QLatin1String("absent") ? QString() : texte;
}

} // namespace

QString texteLigneJoueur(const typeJoueurEquipe& joueur, const QString& lettre) {
    const QString nom = Windows1252::majuscules(joueur.NOMJOUEUR);
    const QString prenom = nomPropre(joueur.PRENOMJOUEUR);
    if ((nom + prenom).trimmed().toLower() == QLatin1String("absent"))
        return lettre + QStringLiteral("   Absent");
    return lettre + QStringLiteral("   ") + nom + QStringLiteral("  ") + prenom;
}

QString lettresPartieCote(const typeFormatFeuille& format, int partie, int cote) {
    const typeParties& lettres = lettresParties[partie - 1];
    const QString& duFormat = cote == 0 ? lettres.lettresA : lettres.lettresX;
    if (partie != format.partieDouble1 && partie != format.partieDouble2)
        return duFormat;
    const typeEquipe equipe = lireEquipe(feuilleCourante.IDFEUILLE * 100 + cote);
    const QString& choisi = partie == format.partieDouble1 ? equipe.DOUBLE1 : equipe.DOUBLE2;
    return choisi.trimmed().isEmpty() ? duFormat : choisi;
}

QString joueursPartieCote(int code, int partie, int cote) {
    return sansAbsent(texteJoueursPartie(feuilleCourante.IDFEUILLE, code, partie, cote));
}

QString joueursPartiePro(int partie, int cote) {
    const int id = feuilleCourante.IDFEUILLE;
    const typeEquipe equipe = lireEquipe(id * 100 + cote);
    if (partie >= 4 && equipe.DOUBLE1 == QString::number(partie)) {
        return sansAbsent(nomPrenomJoueur(joueursFeuille[cote * 6 + 3]));
    }
    return sansAbsent(texteJoueursPartie(id, k_genrePro, partie, cote));
}

QString texteTirageAuSort(int code) {
    const LettresTirage lettres = lettresTirage(code);
    return QStringLiteral("Avant le commencement de la rencontre, l'attribution des lettres ") +
           lettres.coteA + QStringLiteral(" et ") + lettres.coteX +
           QStringLiteral(" est faite par tirage au sort.") + QStringLiteral("\r") +
           QStringLiteral("Chaque capitaine présente ensuite son équipe au Juge-Arbitre en "
                          "désignant ses joueurs par une des lettres dont il est le bénéficiaire.");
}

QString licenceCarton(const typeCarton& carton) {
    if ((carton.NROEQUIPE != 0 && carton.NROEQUIPE != 1) || carton.NROJOUEUR < 0 || carton.NROJOUEUR > 5)
        return QString();
    return joueursFeuille[carton.NROEQUIPE * 6 + carton.NROJOUEUR].NUMEROLICENCEJOUEUR;
}

QList<ReserveEnPlace> reservesEnPlace() {
    QList<ReserveEnPlace> reserves;
    for (int k = 0; k <= 3; ++k) {
        const typeReserve reserve = lireReserve(feuilleCourante.IDFEUILLE * 100 + k);
        if (reserve.GENRERESERVE == 1 || reserve.GENRERESERVE == 2)
            reserves.append({k, reserve});
    }
    return reserves;
}

QString texteReserve(const typeReserve& reserve) {
    return (reserve.GENRERESERVE == 1 ? QStringLiteral("Réserve : ") : QStringLiteral("Réclamation : ")) +
           QString::number(reserve.HEURE) + QStringLiteral("H") + QString::asprintf("%.2d", reserve.MINUTE) +
           QStringLiteral("      score A : ") + QString::number(reserve.SCOREA) +
           QStringLiteral("   score X : ") + QString::number(reserve.SCOREX) + QStringLiteral("\r") +
           reserve.NOTERESERVE;
}
