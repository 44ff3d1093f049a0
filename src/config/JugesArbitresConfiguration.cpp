#include "config/JugesArbitresConfiguration.h"

#include "config/Configuration.h"
#include "data/BasesClubs.h"
#include "data/Tdata.h"
#include "data/TypesFeuille.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"

namespace {

Table& jugesArbitres() {
    return *data().CDScfgJA;
}

void ecrireFiche(Table& t, const FicheJA& f) {
    t.fixer("NOMJA", f.nom.trimmed());
    t.fixer("PRENOMJA", f.prenom.trimmed());
    t.fixer("VILLEJA", f.ville.trimmed());
    t.fixer("CODEPOSTALJA", f.codePostal.trimmed());
    t.fixer("NUMEROLICENCEJA", f.licence.trimmed());
    t.fixer("NUMEROCLUBJA", f.numeroClub.trimmed());
    t.fixer("NOMCLUBJA", f.club.trimmed());
}

// The card of a licensee row (registered players or a club's base file).
FicheJA ficheLigne(const Table& t) {
    typeInscrit inscrit;
    inscrit.NOM = t.texte("NOM");
    inscrit.PRENOM = t.texte("PRENOM");
    inscrit.NUMEROCLUB = t.texte("NUMEROCLUB");
    inscrit.NUMEROLICENCE = t.texte("NUMEROLICENCE");
    return ficheLicencie(inscrit, t.texte("NOMCLUB"));
}

} // namespace

FicheJA ficheLicencie(const typeInscrit& inscrit, const QString& nomClub) {
    FicheJA f;
    f.nom = nomAffiche(inscrit.NOM);
    f.prenom = nomPropre(inscrit.PRENOM);
    f.numeroClub = inscrit.NUMEROCLUB;
    f.licence = inscrit.NUMEROLICENCE;
    f.club = nomClub;
    return f;
}

bool ficheJAComplete(const FicheJA& fiche) {
    if (fiche.nom.trimmed().isEmpty()) {
        avertir(QStringLiteral("Le champ NOM ne peut pas être vide.\rRecommencez."));
        return false;
    }
    if (fiche.prenom.trimmed().isEmpty()) {
        avertir(QStringLiteral("Le champ PRENOM ne peut pas être vide.\rRecommencez."));
        return false;
    }
    if (fiche.licence.trimmed().isEmpty()) {
        avertir(QStringLiteral("Le champ NUMERO LICENCE ne peut pas être vide.\rRecommencez."));
        return false;
    }
    return true;
}

FicheJA ficheJAConfiguree(int idJA) {
    FicheJA f;
    Table& t = jugesArbitres();
    t.effacerFiltre();
    if (!t.localiser(QStringLiteral("IDJA"), idJA))
        return f;
    f.nom = t.texte("NOMJA");
    f.prenom = t.texte("PRENOMJA");
    f.ville = t.texte("VILLEJA");
    f.codePostal = t.texte("CODEPOSTALJA");
    f.licence = t.texte("NUMEROLICENCEJA");
    f.numeroClub = t.texte("NUMEROCLUBJA");
    f.club = t.texte("NOMCLUBJA");
    return f;
}

void chercherLicenceJA(FicheJA& fiche) {
    const QString club = fiche.numeroClub.trimmed();
    const QString licence = fiche.licence.trimmed();
    if (club.isEmpty()) {
        avertir(QStringLiteral("Vous devez commencer par saisir le n° du club"));
        return;
    }
    if (licence.isEmpty()) {
        avertir(QStringLiteral("Vous n'avez pas saisi le n° de licence"));
        return;
    }
    if (!clubConnu(club)) {
        avertir(QStringLiteral("La base de ce club n'est pas chargée.\rAbandon"));
        return;
    }
    if (clubAInscrits(club)) {
        // The registered players are searched by licence alone: the referee may belong to another
        // club of the workbook, whose club he then takes.
        Table& inscrits = *data().CDSinscrits;
        if (chercher(inscrits, QStringLiteral("NUMEROLICENCE"), licence))
            fiche = ficheLigne(inscrits);
        return;
    }
    if (!clubABase(club)) {
        avertir(QStringLiteral("Aucun joueur ne correspond \rRecommencez."));
        fiche = {};
        return;
    }
    const QString chemin = cheminBaseClub(club);
    if (chemin.isEmpty()) {
        avertir(QStringLiteral("La base de ce club n'a pas pu être trouvée\rRecommencez."));
        fiche = {};
        return;
    }
    // A file that is no licence base is said by the loading.
    if (!chargerBaseClub(chemin))
        return;
    // The base file is read for this search only.
    Table& base = *data().CDSjoueurs;
    const bool trouve = chercher(base, QStringLiteral("NUMEROLICENCE"), licence);
    if (trouve)
        fiche = ficheLigne(base);
    base.vider();
    if (trouve)
        return;
    avertir(licence + QStringLiteral(" n'est pas licencié au club ") + nomClubNumero(club) +
            QStringLiteral("\rRecommencez."));
    fiche.nom.clear();
    fiche.prenom.clear();
    fiche.licence.clear();
    fiche.ville.clear();
    fiche.codePostal.clear();
}

void JugesArbitresConfiguration::chargerListeJA() {
    // A damaged file is said by the opening and leaves the table as it was.
    ouvrirConfiguration();
    idJAchoisi = -1;
    libelles.clear();
    ids.clear();
    lignes.clear();
    Table& t = jugesArbitres();
    t.definirIndex(QStringLiteral("idxNPja"), QStringLiteral("NOMJA;PRENOMJA"));
    t.choisirIndex(QStringLiteral("idxNPja"));
    t.effacerFiltre();
    for (bool ligne = t.premier(); ligne; ligne = t.suivant()) {
        libelles << t.texte("NOMJA") + QLatin1Char(' ') + t.texte("PRENOMJA");
        ids << t.entier("IDJA");
        lignes << QStringList{t.texte("NOMJA"), t.texte("PRENOMJA"), t.texte("NUMEROLICENCEJA"),
                              t.texte("VILLEJA"), t.texte("CODEPOSTALJA")};
    }
}

void JugesArbitresConfiguration::choisir(int idJA) {
    idJAchoisi = idJA;
    fiche = ficheJAConfiguree(idJA);
}

bool JugesArbitresConfiguration::enregistrer() {
    if (!ficheJAComplete(fiche))
        return false;
    const QString licence = fiche.licence.trimmed();
    Table& t = jugesArbitres();
    InstantaneConfiguration avant;
    if (licenceJAConfiguree(licence)) {
        if (!demanderOuiNonDefautNon(
                QStringLiteral("Ce licencié existe déjà.\rVoulez-vous écraser sa fiche?.")))
            return false;
        t.effacerFiltre();
        if (t.localiser(QStringLiteral("NUMEROLICENCEJA"), licence)) {
            ecrireFiche(t, fiche);
            t.poster();
        }
    } else {
        const int id = dernierIdJAIndexe() + 1;
        t.ajouter();
        t.fixer("IDJA", id);
        ecrireFiche(t, fiche);
        t.poster();
    }
    // The failure is said by the save.
    if (!enregistrerConfiguration()) {
        avant.restaurer();
        return false;
    }
    effacerFicheJA();
    chargerListeJA();
    return true;
}

bool JugesArbitresConfiguration::detruire() {
    if (idJAchoisi == -1)
        return false;
    if (!demanderOuiNonDefautNon(
            QStringLiteral("Confirmez-vous vouloir détruire la fiche courante \rCeci est irréversible"),
            TypeMessage::Avertissement))
        return false;
    Table& t = jugesArbitres();
    InstantaneConfiguration avant;
    t.effacerFiltre();
    if (t.localiser(QStringLiteral("IDJA"), idJAchoisi))
        t.supprimer();
    // The failure is said by the save.
    if (!enregistrerConfiguration()) {
        avant.restaurer();
        return false;
    }
    effacerFicheJA();
    chargerListeJA();
    return true;
}

void JugesArbitresConfiguration::choisirClub(const QString& numero, const QString& nom) {
    effacerFicheJA();
    fiche.numeroClub = numero;
    fiche.club = nom;
    importerBaseSiAbsente(numero, nom);
}

void JugesArbitresConfiguration::placerLicencie(const typeInscrit& inscrit) {
    fiche = ficheLicencie(inscrit, nomClubNumero(inscrit.NUMEROCLUB));
}

void JugesArbitresConfiguration::chercherLicence() {
    chercherLicenceJA(fiche);
}
