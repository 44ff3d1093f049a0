#include "exchange/BasesLicencies.h"

#include "data/BasesClubs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "data/LignesParCle.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "exchange/ClientHttp.h"
#include "exchange/ReglagesEchange.h"
#include "exchange/ServiceWeb.h"
#include "platform/Dialogues.h"
#include "platform/FichierBorne.h"
#include "platform/Horloge.h"
#include "platform/OctetsNomFichier.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <utility>

namespace {

// A club's base holds a few hundred players; far beyond is no such file.
constexpr qint64 k_tailleBaseMaximum = 64 * 1024 * 1024;

const QString k_baseIndisponible = QStringLiteral("Cette base n'est pas disponible.\rou ce club n'existe "
                                                  "plus.\rAvez-vous effectué correctement la saisie?");

QString pasUneBase(const QString& chemin) {
    return chemin + QStringLiteral(" n'est pas une base de licenciés.\rAbandon\r");
}

std::optional<QString> serveurWeb() {
    QString raison;
    const std::optional<QString> serveur = adresseServeurWeb(&raison);
    if (!serveur)
        avertir(raison);
    return serveur;
}

// The club number of a base file, nothing when there is no such file; a file that is no base
// reads as an empty number.
std::optional<QString> clubDuFichier(const QString& chemin) {
    if (!QFileInfo::exists(chemin))
        return std::nullopt;
    Table base;
    if (!base.chargerFichier(chemin, k_tailleBaseMaximum) || !base.aColonne(QStringLiteral("NUMEROCLUB")) ||
        !base.premier())
        return QString();
    return base.texte(QStringLiteral("NUMEROCLUB")).trimmed();
}

// A base's file name holds at most this many bytes: its temporary ".nouveau" and the name Qt gives
// a temporary file where the file system cannot keep it nameless (".XXXXXX") then still fit the
// system's 255.
constexpr qsizetype k_octetsNomBaseMaximum = 255 - 8 - 7;

// "baseClub_" + the cleaned name + suffixe + ".cds", the name cut (between two characters) when the
// whole would not fit on the disk: an ordinary club keeps the name its file always had.
QString nomFichierBase(const QString& nom, const QString& suffixe) {
    const QString debut = QStringLiteral("baseClub_"), fin = suffixe + QStringLiteral(".cds");
    const qsizetype place = k_octetsNomBaseMaximum - QFile::encodeName(debut + fin).size();
    return debut + debutTenantEnOctets(nom, place) + fin;
}

// Where the club's base goes: its name's file, unless that one holds another club's base.
std::optional<QString> cheminNouvelleBase(const QString& numeroClub, const QString& nomClub) {
    QString nom = nomBaseClub(nomClub);
    if (nom.isEmpty())
        nom = nomBaseClub(numeroClub);
    const QString dossier = dossierBasesClubs() + QLatin1Char('/');
    const QString chemin = dossier + nomFichierBase(nom, QString());
    for (const QString& candidat : {chemin, dossier + nomFichierBase(nom, nomBaseClub(numeroClub))}) {
        const std::optional<QString> club = clubDuFichier(candidat);
        if (!club || club->isEmpty() || *club == numeroClub)
            return candidat;
    }
    signalerErreur(
        QStringLiteral("La base du club %1 n'a pas été enregistrée : le fichier %2 est la base d'un "
                       "autre club.")
            .arg(numeroClub, chemin));
    return std::nullopt;
}

// The base file's bytes written beside the file they replace, read back as a base is read (within
// the same bound) and compared, then renamed over it.
bool ecrireBase(const QString& chemin, const QByteArray& flux, EchecEcriture* echec) {
    if (!creerDossier(QFileInfo(chemin).path(), echec)) {
        *echec = EchecEcriture{
            0, QStringLiteral("le dossier VORENbasesClubs n'a pas pu être créé (%1)").arg(echec->raison())};
        return false;
    }
    const QString provisoire = chemin + QStringLiteral(".nouveau");
    if (enregistrerFichierAtomique(provisoire, flux, echec)) {
        const FichierLu relu = lireFichierBorne(provisoire, k_tailleBaseMaximum);
        if (relu.etat != EtatLecture::Lu)
            *echec = EchecEcriture{0, raisonLecture(relu.etat)};
        else if (relu.octets != flux)
            *echec = EchecEcriture{0, QStringLiteral("le fichier relu ne contient pas la base écrite")};
        else if (remplacerFichier(provisoire, chemin, echec))
            return true;
    }
    QFile::remove(provisoire);
    return false;
}

// A monthly value as the pages write it, with a point or a comma.
std::optional<double> reelMensuel(const QString& texte) {
    bool ok = false;
    const double valeur = QString(texte.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(valeur) : std::nullopt;
}

// The club's registered players and the monthly points of their licences, each table in one pass.
void supprimerInscritsClub(const QString& numeroClub) {
    Table& inscrits = *data().CDSinscrits;
    Table& mensuels = *data().CDSpointsMensuels;
    const QByteArray club = Windows1252::encoder(numeroClub);
    QSet<QByteArray> licences;
    supprimerLignes(inscrits, [&] {
        if (inscrits.octets(QStringLiteral("NUMEROCLUB")) != club)
            return false;
        licences.insert(inscrits.octets(QStringLiteral("NUMEROLICENCE")));
        return true;
    });
    supprimerLignes(
        mensuels, [&] { return licences.contains(mensuels.octets(QStringLiteral("NUMEROLICENCEJOUEUR"))); });
}

// The first characters the answer's licensees lost on their way into the base, empty when none did.
QString premierRefuse(const QList<LicencieRecu>& licencies) {
    for (const LicencieRecu& licencie : licencies) {
        if (!licencie.refuse.isEmpty())
            return licencie.refuse;
    }
    return QString();
}

// The club's licensees as the server lists them, or nothing after the one message that says why.
// The answer's bytes go as soon as they are read: the licensees of a large answer take more than
// it, and a base is made from them next.
std::optional<QList<LicencieRecu>> licenciesDuClub(const QString& numeroClub, bool* annulee) {
    const std::optional<QString> serveur = serveurWeb();
    if (!serveur)
        return std::nullopt;
    ReponseHttp http = clientHttp().post(
        *serveur + k_pageLicences, {{QStringLiteral("club"), numeroClub}, {QStringLiteral("rmode"), "XML"}});
    // The failure's own box says why; an empty answer would blame the club or the typing on top.
    if (http.echec) {
        signalerEchec(*http.echec);
        if (annulee && estAnnule(http.echec))
            *annulee = true;
        return std::nullopt;
    }
    // The body taken out of the answer lives until the reading ends, no longer.
    ReponseLicences reponse = lireReponseLicences(std::exchange(http.corps, QByteArray()));
    switch (reponse.etat) {
    case ReponseLicences::Etat::Courte:
        signalerErreur(k_baseIndisponible);
        return std::nullopt;
    case ReponseLicences::Etat::Erreur4:
        // Several bases may be updated in a row: the box names its club.
        signalerErreur(QStringLiteral("Erreur de lecture de la base\rclub n° ") + numeroClub);
        return std::nullopt;
    case ReponseLicences::Etat::Illisible:
        signalerErreur(reponse.raison);
        return std::nullopt;
    case ReponseLicences::Etat::Licencies:
        break;
    }
    // No licensee: no club name to name a file after, and nothing worth a file.
    if (reponse.licencies.isEmpty()) {
        signalerErreur(k_baseIndisponible);
        return std::nullopt;
    }
    return std::move(reponse.licencies);
}

QString questionSemestre(const QString& nomClub) {
    return QStringLiteral("la base ") + nomClub +
           QStringLiteral("incluse dans le classeur n'est pas de cette phase.\r"
                          "Attention : vous risquez de modifier le nombre de points des joueurs.\r"
                          "Confirmez-vous la mise à jour de cette base?");
}

} // namespace

Table tableBaseClub(const QList<LicencieRecu>& licencies, const QString& maj) {
    Table table;
    table.definir(colonnesBaseClub());
    const int colonneLicence = table.positionColonne(QStringLiteral("NUMEROLICENCE"));
    const int tailleLicence = table.colonnes().at(colonneLicence).taille;
    {
        LignesParCle parLicence(table, QStringLiteral("NUMEROLICENCE"));
        for (const LicencieRecu& licencie : licencies) {
            parLicence.ouvrir(licencie.valeurs[colonneLicence].left(tailleLicence));
            table.fixer(0, licencie.idLicencie);
            for (int k = 1; k < k_colonnesBase; ++k) {
                QString valeur = k == k_colonneMaj ? maj : licencie.valeurs[k];
                if (k == 1 || k == 2)
                    valeur = doublerApostrophes(valeur);
                table.fixer(k, valeur);
            }
            table.poster();
        }
    }
    return table;
}

std::optional<QString> telechargerBaseClub(const QString& numeroClub, const QString& ancienChemin,
                                           bool* annulee) {
    std::optional<QList<LicencieRecu>> licencies = licenciesDuClub(numeroClub, annulee);
    if (!licencies)
        return std::nullopt;
    const QString nomClub = licencies->last().valeurs[9];
    const QString refuse = premierRefuse(*licencies);
    // Each held only until the next is made: the licensees until the table holds them, the table
    // until its file's bytes are made.
    QString numeroFichier;
    QByteArray flux;
    {
        Table table = tableBaseClub(*licencies, maintenant().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        licencies.reset();
        table.dernier();
        numeroFichier = table.texte(QStringLiteral("NUMEROCLUB")).trimmed();
        flux = table.enregistrer();
    }
    if (numeroFichier.isEmpty())
        numeroFichier = numeroClub.trimmed();
    const std::optional<QString> chemin = cheminNouvelleBase(numeroFichier, nomClub);
    if (!chemin)
        return std::nullopt;
    EchecEcriture echec;
    const bool ecrite = ecrireBase(*chemin, flux, &echec);
    flux = QByteArray();
    if (!ecrite) {
        signalerErreur(QStringLiteral("La base du club %1 n'a pas pu être enregistrée : %2")
                           .arg(numeroClub, echec.raison()));
        return std::nullopt;
    }
    if (!ancienChemin.isEmpty() && QFileInfo(ancienChemin) != QFileInfo(*chemin) &&
        clubDuFichier(ancienChemin) == numeroFichier)
        QFile::remove(ancienChemin);
    if (!refuse.isEmpty())
        avertir(Windows1252::messageCaractereRefuse(refuse));
    return chemin;
}

QStringList telechargerBases(const QStringList& numerosClubs, const QStringList& anciensChemins,
                             const Avancement& avancement) {
    QStringList chemins;
    bool annulee = false;
    for (int index = 0; index < numerosClubs.size(); ++index) {
        if (annulee) {
            chemins << QString();
            continue;
        }
        if (avancement)
            avancement(index);
        chemins << telechargerBaseClub(numerosClubs.at(index), anciensChemins.value(index), &annulee)
                       .value_or(QString());
    }
    return chemins;
}

bool remplacerInscritsClub(const QString& chemin) {
    Table base;
    QString erreur;
    if (!base.chargerFichier(chemin, k_tailleBaseMaximum, &erreur)) {
        signalerErreur(erreur);
        return false;
    }
    if (!base.aColonne(QStringLiteral("NUMEROLICENCE")) || !base.aColonne(QStringLiteral("NUMEROCLUB"))) {
        avertir(pasUneBase(chemin));
        return false;
    }
    if (!base.premier())
        return true;
    supprimerInscritsClub(base.texte(QStringLiteral("NUMEROCLUB")));
    Table& inscrits = *data().CDSinscrits;
    LignesParCle mensuelsParLicence(*data().CDSpointsMensuels, QStringLiteral("NUMEROLICENCEJOUEUR"));
    const int colonnesInscrits = inscrits.nombreColonnes();
    for (bool ligne = base.premier(); ligne; ligne = base.suivant()) {
        inscrits.ajouter();
        for (int k = 0; k < colonnesInscrits; ++k)
            inscrits.fixer(k, base.valeur(k));
        inscrits.poster();
        if (const std::optional<double> mensuels = reelMensuel(base.texte(colonnesInscrits)))
            ecrirePointsMensuels(mensuelsParLicence, base.texte(QStringLiteral("NUMEROLICENCE")), *mensuels);
    }
    return true;
}

bool mettreAJourInscritsClasseur(const Avancement& avancement) {
    if (cheminClasseur.isEmpty()) {
        avertir(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        return false;
    }
    if (!testerConnexionInternet())
        return false;
    QStringList numeros;
    QStringList anciensChemins;
    for (const typeBase& base : basesClubs) {
        if (base.ORIGINE != QLatin1String("C"))
            continue;
        if (!estDuSemestreCourant(base.MAJ) && !demanderOuiNonDefautNon(questionSemestre(base.NOMCLUB)))
            continue;
        numeros << base.NUMEROCLUB;
        anciensChemins << base.FICHIER;
    }
    bool remplaces = false;
    for (const QString& chemin : telechargerBases(numeros, anciensChemins, avancement)) {
        if (chemin.isEmpty())
            continue;
        if (!remplacerInscritsClub(chemin))
            break;
        remplaces = true;
    }
    listeBasesClubs();
    // The registered players replaced reach the workbook's file at once, as any other change.
    if (remplaces)
        enregistrerClasseur();
    return true;
}

std::optional<QPair<QString, QString>> champRechercheClub(const QString& saisie) {
    const QString texte = saisie.trimmed();
    if (texte.isEmpty()) {
        signalerErreur(QStringLiteral("Champ de recherche vide!\rAbandon"));
        return std::nullopt;
    }
    if (estNumerique(texte)) {
        if (texte.size() == 2)
            return QPair<QString, QString>(QStringLiteral("dep"), texte);
        if (texte.size() == 8)
            return QPair<QString, QString>(QStringLiteral("numero"), texte);
        signalerErreur(
            QStringLiteral("Il ne peut y avoir que 2 caractères (département) ou 8 caractères (n° club)"));
        return std::nullopt;
    }
    if (texte.size() < 3) {
        signalerErreur(QStringLiteral("Il faut au moins 3 caractères pour rechercher un club!"));
        return std::nullopt;
    }
    return QPair<QString, QString>(QStringLiteral("nom"), texte);
}

std::optional<QList<ClubTrouve>> rechercherClubs(const QString& saisie) {
    const std::optional<QPair<QString, QString>> champ = champRechercheClub(saisie);
    if (!champ)
        return std::nullopt;
    const std::optional<QString> serveur = serveurWeb();
    if (!serveur)
        return std::nullopt;
    const ReponseHttp http =
        clientHttp().post(*serveur + k_pageClubs, {*champ, {QStringLiteral("rmode"), "XML"}});
    if (http.echec) {
        signalerEchec(*http.echec);
        return std::nullopt;
    }
    const ReponseClubs reponse = lireReponseClubs(http.corps);
    switch (reponse.etat) {
    case ReponseClubs::Etat::Erreur2:
        signalerErreur(QStringLiteral("trop de résultat.\rModifiez votre saisie"));
        return std::nullopt;
    case ReponseClubs::Etat::Aucun:
        signalerErreur(QStringLiteral("Aucune réponse trouvée"));
        return std::nullopt;
    case ReponseClubs::Etat::Illisible:
        signalerErreur(reponse.raison);
        return std::nullopt;
    case ReponseClubs::Etat::Clubs:
        break;
    }
    return reponse.clubs;
}
