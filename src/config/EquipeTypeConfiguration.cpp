#include "config/EquipeTypeConfiguration.h"

#include "config/Configuration.h"
#include "data/Enregistrements.h"
#include "data/SaisieEquipe.h"
#include "data/Tdata.h"

namespace {

constexpr int k_typeEquipe = 2;

Table& entrees() {
    return *data().CDScfgTableGenerale;
}

Table& equipes() {
    return *data().CDScfgEquipe;
}

// The team row of an entry becomes current; false when there is none.
bool localiserEquipe(int idTable) {
    Table& t = equipes();
    t.effacerFiltre();
    return t.localiser(QStringLiteral("IDTABLE"), idTable);
}

bool localiserEntree(int idTable) {
    Table& t = entrees();
    t.filtrer(false);
    t.choisirIndex(QStringLiteral("idxIDTABLEcfg"));
    return t.localiser(QStringLiteral("IDTABLE"), idTable);
}

// A stored id, -1 for an empty place.
int idStocke(const PlaceEquipeType& place) {
    const QString id = place.idNational.trimmed();
    return id.isEmpty() ? -1 : id.toInt();
}

} // namespace

void EquipeTypeConfiguration::chargerListeEquipesTypes() {
    // A damaged file is said by the opening and leaves the tables as they were.
    ouvrirConfiguration();
    numeroClubCFG.clear();
    numeroEntenteCFG.clear();
    initialiserFiche();
    idEquipeCFG = -1;
    idTableEquipeCFG = -1;
    descriptionEquipe.clear();
    idTablesEquipes.clear();
    descriptions.clear();
    indexFichierEquipe = -1;
    Table& t = entrees();
    t.filtrer(false);
    t.choisirIndex(QStringLiteral("idxDESCRIPTIF"));
    t.fixerFiltre(QStringLiteral("TYPEFICHIER = %1").arg(k_typeEquipe));
    t.filtrer(true);
    for (bool ligne = t.premier(); ligne; ligne = t.suivant()) {
        descriptions << t.texte("DESCRIPTIF");
        idTablesEquipes << t.entier("IDTABLE");
    }
    t.effacerFiltre();
}

void EquipeTypeConfiguration::initialiserFiche() {
    nomClub.clear();
    nomEntente.clear();
    places.fill(PlaceEquipeType{});
}

void EquipeTypeConfiguration::choisirEquipeType(int index) {
    if (index < 0 || index >= idTablesEquipes.size())
        return;
    indexFichierEquipe = index;
    idTableEquipeCFG = idTablesEquipes[index];
    descriptionEquipe = descriptions[index];
    initialiserFiche();
    if (!localiserEquipe(idTableEquipeCFG))
        return;
    const Table& t = equipes();
    // "/" is what an older file stored for no joint team.
    const auto nom = [&t](const char* colonne) {
        const QString texte = t.texte(colonne).trimmed();
        return texte == QLatin1String("/") ? QString() : texte;
    };
    nomClub = nom("NOMCLUB");
    nomEntente = nom("NOMENTENTE");
    numeroClubCFG = t.texte("NUMEROCLUB");
    numeroEntenteCFG = t.texte("NUMEROENTENTE");
    std::array<int, k_joueurs + 1> ids{};
    ids[0] = t.entier("CAPITAINE");
    for (int n = 1; n <= k_joueurs; ++n)
        ids[size_t(n)] = t.entier(QStringLiteral("JOUEUR%1").arg(n));
    // Reading a licensee moves the tables' current rows: the ids are read first.
    for (int place = 0; place <= k_joueurs; ++place)
        if (ids[size_t(place)] > 0)
            afficherJoueur(ids[size_t(place)], place);
}

void EquipeTypeConfiguration::reinitialiser() {
    descriptionEquipe.clear();
    idEquipeCFG = -1;
    idTableEquipeCFG = -1;
    initialiserFiche();
}

void EquipeTypeConfiguration::choisirClub(const QString& numero, const QString& nom) {
    numeroClubCFG = numero;
    nomClub = nom;
}

void EquipeTypeConfiguration::choisirEntente(const QString& numero, const QString& nom) {
    numeroEntenteCFG = numero;
    nomEntente = nom;
}

QString EquipeTypeConfiguration::clubsRecherche() const {
    if (nomEntente.isEmpty())
        return numeroClubCFG;
    return numeroClubCFG + QStringLiteral(" / ") + numeroEntenteCFG;
}

bool EquipeTypeConfiguration::placerLicence(int place, const QString& licence) {
    typeInscrit inscrit = lireInscritParLicence(numeroClubCFG, licence);
    if (inscrit.IDLICENCIE == 0 && !numeroEntenteCFG.isEmpty())
        inscrit = lireInscritParLicence(numeroEntenteCFG, licence);
    if (inscrit.IDLICENCIE == 0)
        return false;
    placerInscrit(place, inscrit);
    return true;
}

void EquipeTypeConfiguration::afficherJoueur(int idNational, int place) {
    typeInscrit inscrit = lireInscritParId(numeroClubCFG, idNational);
    if (inscrit.IDLICENCIE == 0 && !numeroEntenteCFG.isEmpty())
        inscrit = lireInscritParId(numeroEntenteCFG, idNational);
    if (inscrit.IDLICENCIE != 0)
        placerInscrit(place, inscrit);
}

void EquipeTypeConfiguration::placerInscrit(int place, const typeInscrit& inscrit) {
    if (place < 0 || place > k_joueurs)
        return;
    places[size_t(place)] = {joueurDepuisInscrit(inscrit), QString::number(inscrit.IDLICENCIE)};
}

void EquipeTypeConfiguration::effacer(int place) {
    if (place < 0 || place > k_joueurs)
        return;
    if (place > 0)
        for (int a = place; a < k_joueurs; ++a)
            places[size_t(a)] = places[size_t(a + 1)];
    places[size_t(place == 0 ? 0 : k_joueurs)] = {};
}

QString EquipeTypeConfiguration::refusEnregistrement() const {
    // The captain may also be one of the players: only the players are compared.
    for (int n = 1; n < k_joueurs; ++n) {
        const QString id = places[size_t(n)].idNational.trimmed();
        if (id.isEmpty())
            continue;
        for (int autre = n + 1; autre <= k_joueurs; ++autre)
            if (places[size_t(autre)].idNational.trimmed() == id)
                return QStringLiteral("Joueur en double\rRecommencez\r");
    }
    if (nomClub.trimmed().isEmpty())
        return QStringLiteral("Champ Club vide\rRecommencez\r");
    if (places[0].idNational.trimmed().isEmpty())
        return QStringLiteral("Champ Capitaine vide\rRecommencez\r");
    return {};
}

bool EquipeTypeConfiguration::enregistrer(const QString& description) {
    InstantaneConfiguration avant;
    const bool nouvelle = indexFichierEquipe < 0;
    int idEquipe = idEquipeCFG;
    int idTable = idTableEquipeCFG;
    Table& t = equipes();
    if (nouvelle) {
        idEquipe = dernierIdEquipeCfg() + 1;
        idTable = dernierIdTable() + 1;
        t.ajouter();
    } else {
        idTable = idTablesEquipes[indexFichierEquipe];
        if (localiserEquipe(idTable)) {
            idEquipe = t.entier("IDEQUIPE");
        } else {
            // No team row for the entry: a new one, never another team type's.
            idEquipe = dernierIdEquipeCfg() + 1;
            t.ajouter();
        }
    }
    t.fixer("IDEQUIPE", idEquipe);
    t.fixer("IDTABLE", idTable);
    t.fixer("NUMEROCLUB", numeroClubCFG);
    t.fixer("NOMCLUB", nomClub.trimmed());
    t.fixer("NUMEROENTENTE", numeroEntenteCFG);
    t.fixer("NOMENTENTE", nomEntente.trimmed());
    t.fixer("CAPITAINE", idStocke(places[0]));
    for (int n = 1; n <= k_joueurs; ++n)
        t.fixer(QStringLiteral("JOUEUR%1").arg(n), idStocke(places[size_t(n)]));
    t.poster();

    Table& e = entrees();
    if (nouvelle || !localiserEntree(idTable))
        e.ajouter();
    e.fixer("IDTABLE", idTable);
    e.fixer("TYPEFICHIER", k_typeEquipe);
    e.fixer("DESCRIPTIF", description);
    e.poster();

    if (!enregistrerConfiguration()) {
        avant.restaurer();
        return false;
    }
    idEquipeCFG = idEquipe;
    idTableEquipeCFG = idTable;
    descriptionEquipe = description;
    chargerListeEquipesTypes();
    return true;
}

bool EquipeTypeConfiguration::detruire() {
    if (idTableEquipeCFG == -1)
        return false;
    InstantaneConfiguration avant;
    if (localiserEntree(idTableEquipeCFG))
        entrees().supprimer();
    if (localiserEquipe(idTableEquipeCFG))
        equipes().supprimer();
    if (!enregistrerConfiguration()) {
        avant.restaurer();
        return false;
    }
    chargerListeEquipesTypes();
    return true;
}
