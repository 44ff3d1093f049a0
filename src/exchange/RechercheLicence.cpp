#include "exchange/RechercheLicence.h"

#include "exchange/BasesLicencies.h"
#include "exchange/ClientHttp.h"
#include "exchange/ReglagesEchange.h"
#include "exchange/ReponsesBases.h"
#include "platform/Dialogues.h"
#include "platform/Windows1252.h"

namespace {

// The positions of k_elementsLicencie.
enum Valeur {
    k_nom = 1,
    k_prenom = 2,
    k_licence = 3,
    k_type = 4,
    k_categorie = 5,
    k_categorieAdministrative = 6,
    k_sexe = 7,
    k_club = 8,
    k_validation = 10,
    k_points = 11,
    k_nationalite = 12,
    k_mutation = 13,
    k_echelon = 15,
    k_place = 16,
    k_mensuel = 17
};

typeInscrit inscritRecu(const LicencieRecu& recu) {
    const auto& v = recu.valeurs;
    typeInscrit i;
    i.IDLICENCIE = recu.idLicencie;
    i.NOM = v[k_nom];
    i.PRENOM = v[k_prenom];
    i.NUMEROLICENCE = v[k_licence];
    i.TYPELICENCE = v[k_type];
    i.CATEGORIESPORTIVE = v[k_categorie];
    i.CATEGORIEADMINISTRATIVE = v[k_categorieAdministrative];
    i.SEXE = v[k_sexe];
    i.NUMEROCLUB = v[k_club];
    i.DATEVALIDATIONLICENCE = v[k_validation];
    i.POINTSCLASSEMENTS = v[k_points];
    i.NATIONALITE = v[k_nationalite];
    i.DATEMUTATION = v[k_mutation];
    i.ECHELON = v[k_echelon];
    i.PLACE = v[k_place];
    return i;
}

} // namespace

LicencieWeb rechercherLicenceWeb(const QString& licence) {
    LicencieWeb resultat;
    QString raison;
    const std::optional<QString> serveur = adresseServeurWeb(&raison);
    if (!serveur) {
        avertir(raison);
        return resultat;
    }
    const ReponseHttp http = clientHttp().post(
        *serveur + k_pageLicences, {{QStringLiteral("licence"), licence}, {QStringLiteral("rmode"), "XML"}});
    // The failure's own box says why; an empty answer would blame the typing on top.
    if (http.echec) {
        signalerEchec(*http.echec);
        return resultat;
    }
    const ReponseLicences reponse = lireReponseLicences(http.corps, IdLicence::Facultatif);
    switch (reponse.etat) {
    case ReponseLicences::Etat::Courte:
        signalerErreur(
            QStringLiteral("Ce joueur n'est pas disponible.\rAvez-vous effectué correctement la saisie?"));
        return resultat;
    case ReponseLicences::Etat::Erreur4:
        signalerErreur(QStringLiteral("Erreur de lecture de la base"));
        return resultat;
    case ReponseLicences::Etat::Illisible:
        signalerErreur(reponse.raison);
        return resultat;
    case ReponseLicences::Etat::Licencies:
        break;
    }
    if (reponse.licencies.isEmpty()) {
        signalerErreur(QStringLiteral("Aucun joueur ne correspond à ce n° de licence"));
        resultat.etat = LicencieWeb::Etat::Aucun;
        return resultat;
    }
    const LicencieRecu& premier = reponse.licencies.first();
    if (!premier.refuse.isEmpty())
        avertir(Windows1252::messageCaractereRefuse(premier.refuse));
    resultat.etat = LicencieWeb::Etat::Trouve;
    resultat.inscrit = inscritRecu(premier);
    bool nombre = false;
    const double mensuel = premier.valeurs[k_mensuel].trimmed().toDouble(&nombre);
    if (nombre)
        resultat.mensuel = mensuel;
    return resultat;
}
