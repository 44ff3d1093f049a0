#include "data/SaisieEquipe.h"

#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Coupe.h"
#include "data/Enregistrements.h"
#include "data/FormatsFeuille.h"
#include "data/RequetesFeuille.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "data/VerrouFeuille.h"
#include "platform/Dialogues.h"
#include "platform/Windows1252.h"

#include <QStringList>

#include <algorithm>

#include <optional>

namespace {

const QString k_absent = QStringLiteral("Absent");

QString lettreCote(int cote) {
    return cote == 0 ? QStringLiteral("A") : QStringLiteral("X");
}

// A warning that refuses the save: shown, then false.
bool refuser(const QString& texte) {
    avertir(texte);
    return false;
}

int pointsDe(const typeJoueurEquipe& joueur) {
    return extraireNombre(joueur.POINTSCLASSEMENTSJOUEUR, 1, 0);
}

QString nomStocke(const QString& nom, bool absent) {
    const QString n = Windows1252::majuscules(nom.trimmed());
    if (absent || n == QLatin1String("ABSENT") || n == QLatin1String("ABS") || n == QLatin1String("ABSENTE"))
        return k_absent;
    return n;
}

// The line as it is stored: every text trimmed, the name upper-cased (or "Absent"), the first name
// in proper case.
typeJoueurEquipe ligneStockee(const typeJoueurEquipe& ligne, bool absent) {
    typeJoueurEquipe j = ligne;
    j.NUMEROLICENCEJOUEUR = ligne.NUMEROLICENCEJOUEUR.trimmed();
    j.NOMJOUEUR = nomStocke(ligne.NOMJOUEUR, absent);
    j.PRENOMJOUEUR = nomPropre(ligne.PRENOMJOUEUR.trimmed());
    j.POINTSCLASSEMENTSJOUEUR = ligne.POINTSCLASSEMENTSJOUEUR.trimmed();
    j.DATEMUTATIONJOUEUR = ligne.DATEMUTATIONJOUEUR.trimmed();
    j.NATIONALITEJOUEUR = ligne.NATIONALITEJOUEUR.trimmed();
    j.CATEGORIESPORTIVE = ligne.CATEGORIESPORTIVE.trimmed();
    j.CATEGORIEADMINISTRATIVE = ligne.CATEGORIEADMINISTRATIVE.trimmed();
    j.DATEVALIDATIONLICENCE = ligne.DATEVALIDATIONLICENCE.trimmed();
    j.TYPELICENCE = ligne.TYPELICENCE.trimmed();
    j.SEXE = ligne.SEXE.trimmed();
    return j;
}

// Steps 2 to 6: the club part as typed.
bool clubAccepte(const typeSaisieEquipe& s) {
    if (s.NUMEROCLUB.trimmed().isEmpty() &&
        !demanderOuiNon(QStringLiteral("Le champ N° Club est vide, est-ce normal.")))
        return false;
    if (s.NOMCLUB.trimmed().isEmpty())
        return refuser(QStringLiteral("Le champ Nom Club ne peut pas être vide.\rRecommencez."));
    const bool numeroEntente = !s.NUMEROENTENTE.trimmed().isEmpty();
    const bool nomEntente = !s.NOMENTENTE.trimmed().isEmpty();
    if (numeroEntente && !nomEntente)
        return refuser(QStringLiteral(
            "Le champ Nom Entente est vide alors que Numéro Entente n'est pas vide.\rRecommencez."));
    if (nomEntente && !numeroEntente &&
        !demanderOuiNon(QStringLiteral("Le champ N° Entente est vide, est-ce normal.")))
        return false;
    bool entier = false;
    const int numero = s.NUMEROEQUIPE.trimmed().toInt(&entier);
    if (!entier)
        return refuser(QStringLiteral("Le numéro de l'équipe doit être un nombre entier.\rrecommencez"));
    if (numero < 1)
        return refuser(
            QStringLiteral("Le numéro de l'équipe doit être un nombre entier supérieur à 0.\rrecommencez"));
    return true;
}

bool licenceSaisie(const typeSaisieEquipe& s) {
    if (!s.NUMEROLICENCECAPITAINE.trimmed().isEmpty())
        return true;
    for (const typeJoueurEquipe& j : s.joueurs)
        if (!j.NUMEROLICENCEJOUEUR.trimmed().isEmpty())
            return true;
    return false;
}

// Steps 8 to 12 on a copy of the line-up: the captain, the absent lines confirmed, the licences
// and transfer dates, the receiving choice.
bool lignesAcceptees(typeSaisieEquipe& s, int lignes, int genre) {
    if (s.forfait) {
        s.NOMCAPITAINE.clear();
        s.PRENOMCAPITAINE.clear();
        s.NUMEROLICENCECAPITAINE.clear();
        for (int n = 0; n < lignes; ++n)
            s.absents[n] = true;
    } else {
        if (s.NOMCAPITAINE.trimmed().isEmpty())
            return refuser(QStringLiteral("Le champ Nom du Capitaine ne peut pas être vide.\rRecommencez."));
        if (s.PRENOMCAPITAINE.trimmed().isEmpty())
            return refuser(
                QStringLiteral("Le champ Prénom du Capitaine ne peut pas être vide.\rRecommencez."));
        if (s.NUMEROLICENCECAPITAINE.trimmed().isEmpty())
            return refuser(
                QStringLiteral("Le champ N° de licence du Capitaine ne peut pas être vide.\rRecommencez."));
        for (int n = 0; n < lignes; ++n)
            s.absents[n] = false;
    }
    for (int n = 0; n < lignes; ++n) {
        if (!s.joueurs[n].NOMJOUEUR.trimmed().isEmpty() || s.absents[n])
            continue;
        if (genre == k_genrePro && n == 3) {
            if (!demanderOuiNon(QStringLiteral("Pas de remplaçant\rConfirmez-vous?")))
                return false;
            continue;
        }
        if (!demanderOuiNon(QStringLiteral("Joueur n°%1 absent\rConfirmez-vous?").arg(n + 1)))
            return false;
        s.joueurs[n].NOMJOUEUR = QStringLiteral("ABSENT");
    }
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            const QString licence = s.joueurs[i].NUMEROLICENCEJOUEUR.trimmed();
            if (!licence.isEmpty() && licence == s.joueurs[j].NUMEROLICENCEJOUEUR.trimmed())
                return refuser(QStringLiteral("Joueur en double dans l'équipe\rRecommencez."));
        }
    for (typeJoueurEquipe& j : s.joueurs) {
        j.DATEMUTATIONJOUEUR = j.DATEMUTATIONJOUEUR.trimmed();
        if (!j.DATEMUTATIONJOUEUR.isEmpty() && !estDateValide(j.DATEMUTATIONJOUEUR))
            return refuser(j.DATEMUTATIONJOUEUR +
                           QStringLiteral(" n'est pas une date correcte.\rRecommencez."));
    }
    if (s.recevante < 0)
        return refuser(QStringLiteral("L'équipe recevante n' pas été sélectionnée.\rRecommencez."));
    return true;
}

// The club's registered players must carry a valid update date, and the sheet a valid match date,
// before anything is written.
bool datesBaseValides(const QString& numeroClub) {
    if (numeroClub.isEmpty() || !clubAInscrits(numeroClub))
        return true;
    for (const QString& date : {feuilleCourante.DATERENCONTRE, dateMajInscrits(numeroClub)})
        if (!estDateValide(date))
            return refuser(date + QStringLiteral(" n'est pas une date valide\rAbandon"));
    return true;
}

} // namespace

QString texteClassement(const QString& points, const QString& echelon, const QString& place) {
    const QString rang = (echelon + place).trimmed();
    if (!rang.isEmpty() && rang != QLatin1String("0"))
        return points + QStringLiteral(" / ") + rang;
    const int valeur = extraireNombre(points, 1, -1);
    return points + QStringLiteral(" / ") + QString::number(valeur == -1 ? -1 : valeur / 100);
}

QString texteClassement(const typeInscrit& inscrit) {
    return texteClassement(inscrit.POINTSCLASSEMENTS, inscrit.ECHELON, inscrit.PLACE);
}

typeJoueurEquipe joueurDepuisInscrit(const typeInscrit& i) {
    typeJoueurEquipe j;
    j.NUMEROLICENCEJOUEUR = i.NUMEROLICENCE;
    j.NOMJOUEUR = nomAffiche(i.NOM);
    j.PRENOMJOUEUR = nomPropre(i.PRENOM);
    j.POINTSCLASSEMENTSJOUEUR = texteClassement(i);
    j.DATEMUTATIONJOUEUR = i.DATEMUTATION;
    j.NATIONALITEJOUEUR = i.NATIONALITE;
    j.CATEGORIESPORTIVE = i.CATEGORIESPORTIVE;
    j.CATEGORIEADMINISTRATIVE = i.CATEGORIEADMINISTRATIVE;
    j.DATEVALIDATIONLICENCE = i.DATEVALIDATIONLICENCE;
    j.TYPELICENCE = i.TYPELICENCE;
    j.SEXE = i.SEXE;
    return j;
}

int lignesSaisieEquipe(const typeFeuille& feuille) {
    if (feuille.GENREFEUILLE == k_genrePro) {
        const int derniere = dernierePartieJouee();
        const bool troisiemeJouee = derniere > 0 && derniere - feuille.IDFEUILLE * 100 + 1 >= 3;
        return troisiemeJouee ? 4 : 3;
    }
    return joueursParEquipe(feuille.GENREFEUILLE);
}

QString refusCompositionCoupe(const std::array<typeJoueurEquipe, 6>& joueurs, const QString& dateRencontre) {
    for (int n = 0; n < 6; ++n)
        if (joueurs[n].SEXE.toUpper() == (n < 3 ? QLatin1String("M") : QLatin1String("F")))
            return QStringLiteral("Erreur de composition :\r les dames doivent être en D1, D2, D3\ret les "
                                  "messieurs en M1, M2, M3");
    // Each sex: one adult, one cadet or junior, one of the youngest.
    std::array<int, 6> nombres{};
    for (int n = 0; n < 6; ++n) {
        const QString categorie = joueurs[n].CATEGORIEADMINISTRATIVE;
        const int base = n < 3 ? 0 : 3;
        nombres[base] += categoriesAdultes.contains(categorie);
        nombres[base + 1] += categoriesCadetsJuniors.contains(categorie);
        nombres[base + 2] += categoriesPoussinsMinimes.contains(categorie);
    }
    if (std::any_of(nombres.begin(), nombres.end(), [](int n) { return n != 1; }))
        return QStringLiteral("SD/VD : %1\rJF/CF : %2\rMF/BF/PF : %3\rSM/VM : %4\rJG/CG : %5\rMG/BG/PG : "
                              "%6\r\rComposition incorrecte")
            .arg(nombres[0])
            .arg(nombres[1])
            .arg(nombres[2])
            .arg(nombres[3])
            .arg(nombres[4])
            .arg(nombres[5]);
    for (int n : {0, 1, 3, 4})
        if (pointsDe(joueurs[n]) < pointsDe(joueurs[n + 1]))
            return QStringLiteral(
                "les joueurs ne sont pas placés, par sexe,  dans l'ordre décroissant des points");
    int mutes = 0;
    int etrangers = 0;
    for (const typeJoueurEquipe& j : joueurs) {
        mutes += mutationRecente(j.DATEMUTATIONJOUEUR, dateRencontre);
        QString nationalite = j.NATIONALITEJOUEUR.trimmed().toUpper();
        if (nationalite == QLatin1String("F"))
            nationalite.clear();
        etrangers += !nationalite.isEmpty() && !nationalite.startsWith(QLatin1Char('C'));
    }
    if (mutes > 1)
        return QStringLiteral("Un seul muté par équipe est autorisé");
    if (etrangers > 1)
        return QStringLiteral("Un seul étranger par équipe est autorisé");
    return {};
}

bool enregistrerSaisieEquipe(int cote, const typeSaisieEquipe& saisie) {
    if (!modificationAcceptee())
        return false;
    const int genre = feuilleCourante.GENREFEUILLE;
    const int lignes = lignesSaisieEquipe(feuilleCourante);
    if (!clubAccepte(saisie))
        return false;
    typeSaisieEquipe s = saisie;
    // Without any licence and without forfeit only the club part is saved.
    const bool avecJoueurs = licenceSaisie(s) || s.forfait;
    typeEquipe equipe = equipesFeuille[cote];
    std::array<typeJoueurEquipe, 6> joueurs{};
    if (avecJoueurs) {
        if (!lignesAcceptees(s, lignes, genre))
            return false;
        equipe.NOMCAPITAINE = Windows1252::majuscules(s.NOMCAPITAINE.trimmed());
        equipe.PRENOMCAPITAINE = nomPropre(s.PRENOMCAPITAINE.trimmed());
        equipe.NUMEROLICENCECAPITAINE = s.NUMEROLICENCECAPITAINE.trimmed();
        for (int n = 0; n < 6; ++n) {
            joueurs[n] = ligneStockee(s.joueurs[n], s.absents[n]);
            joueurs[n].IDJOUEUREQUIPE = idJoueurEquipe(feuilleCourante.IDFEUILLE, cote, n + 1);
        }
        equipe.LETTRE = lettreCote(cote);
        if (genre == 4015) {
            equipe.DOUBLE1 = cote == 0 ? QStringLiteral("CD") : QStringLiteral("YZ");
            equipe.DOUBLE2 = cote == 0 ? QStringLiteral("AB") : QStringLiteral("WX");
        }
        if (genre == k_genreCoupe && !s.forfait) {
            const QString refus = refusCompositionCoupe(joueurs, feuilleCourante.DATERENCONTRE);
            if (!refus.isEmpty())
                return refuser(refus);
        }
    }
    equipe.NUMEROCLUB = s.NUMEROCLUB.trimmed();
    equipe.NUMEROENTENTE = s.NUMEROENTENTE.trimmed();
    equipe.NOMCLUB = s.NOMCLUB.trimmed();
    equipe.NOMENTENTE = s.NOMENTENTE.trimmed();
    equipe.NUMEROEQUIPE = s.NUMEROEQUIPE.trimmed().toInt();
    equipe.FORFAIT = s.forfait ? 1 : 0;
    // Field by field: numbers joined without a separator would take "123"+"4" for "12"+"34".
    const typeEquipe& autre = equipesFeuille[1 - cote];
    if (equipe.NUMEROCLUB == autre.NUMEROCLUB.trimmed() &&
        equipe.NUMEROENTENTE == autre.NUMEROENTENTE.trimmed() && equipe.NUMEROEQUIPE == autre.NUMEROEQUIPE)
        return refuser(QStringLiteral(
            "L'équipe qui reçoit ne peut pas être la même que l'équipe visiteuse.\rRecommencez."));
    if (!datesBaseValides(equipe.NUMEROCLUB))
        return false;

    // Everything passed: written at once.
    const int idFeuille = feuilleCourante.IDFEUILLE;
    equipesFeuille[cote] = equipe;
    ecrireEquipeCourante(idEquipe(idFeuille, cote), cote);
    if (avecJoueurs)
        for (int n = 0; n < 6; ++n) {
            joueursFeuille[cote * 6 + n] = joueurs[n];
            ecrireJoueurEquipe(joueurs[n], joueurs[n].IDJOUEUREQUIPE);
        }
    feuilleCourante.LETTRECLUBRECEVANT = lettreCote(s.recevante == 0 ? cote : 1 - cote);
    enregistrerFeuille(idFeuille);

    verifierBaseClub(equipe.NUMEROCLUB, false, false);
    verifierBaseClub(equipe.NUMEROENTENTE, true, false);
    return true;
}

void verifierBaseClub(const QString& numero, bool entente, bool surEntree) {
    if (numero.isEmpty())
        return;
    if (clubAInscrits(numero)) {
        if (!memeSemestre(feuilleCourante.DATERENCONTRE.left(10), dateMajInscrits(numero).left(10)))
            avertir((surEntree ? QStringLiteral("ATTENTION : la date de mise à jour de la base")
                               : QStringLiteral("ATTENTION : la date de mise à jour de la base ")) +
                    numero +
                    QStringLiteral(" incluse dans le classeur n'est pas de la même phase que la date de la "
                                   "rencontre\rVeuillez vérifier et mettre à jour si nécessaire"));
        return;
    }
    if (importerBaseClub(cheminBaseClub(numero))) {
        // The registered players are the workbook's: its file takes them at once.
        enregistrerClasseur();
        return;
    }
    const QString debut =
        QStringLiteral("la base du club ") + numero +
        QStringLiteral(" n'a pas pu être chargée dans le classeur.\relle n'est pas présente "
                       "dans le dossier VORENbasesClubs.\r\r");
    avertir(debut + (entente ? QStringLiteral("1 - vous devez la télécharger\r2 - recharger ce classeur pour "
                                              "qu'elle y soit incluse automatiquement.")
                             : QStringLiteral("Vous devez la télécharger pour qu'elle soit incluse "
                                              "automatiquement dans le classeur.")));
}
