#include "config/MaintenanceConfiguration.h"

#include "config/Configuration.h"
#include "data/Tdata.h"

#include <QStringList>

namespace {

QList<Table*> copies() {
    Tdata& d = data();
    return {d.CDScfgTableGenerale1, d.CDScfgEquipe1, d.CDScfgJournee1, d.CDScfgArbitres1, d.CDScfgJA1};
}

void viderCopies() {
    for (Table* t : copies()) {
        t->effacerFiltre();
        t->vider();
    }
}

// Every row of the table whose column holds the id deleted; the number deleted.
int supprimerLignes(Table& t, const QString& colonne, int id) {
    t.effacerFiltre();
    int supprimees = 0;
    while (t.localiser(colonne, id)) {
        t.supprimer();
        ++supprimees;
    }
    return supprimees;
}

bool supprimerEntree(int idTable) {
    Table& t = *data().CDScfgTableGenerale;
    t.effacerFiltre();
    if (!t.localiser(QStringLiteral("IDTABLE"), idTable))
        return false;
    t.supprimer();
    return true;
}

// The current row of source copied into a new row of cible, for the columns named.
void copierColonnes(const Table& source, Table& cible, const QStringList& colonnes) {
    for (const QString& c : colonnes)
        cible.fixer(c, source.valeur(c));
}

const QStringList k_colonnesJournee{"NUMEROJOURNEE",
                                    "LIEURENCONTRE",
                                    "LIGUERENCONTRE",
                                    "DIVISIONRENCONTRE",
                                    "POULERENCONTRE",
                                    "PHASE",
                                    "COMPTAGE",
                                    "POINTSRENCONTRE",
                                    "MANCHESGAGNANTES",
                                    "TITREGENERAL",
                                    "NIVEAURENCONTRE",
                                    "GENRERENCONTRE",
                                    "COLONNECARTONS",
                                    "AVECSETS",
                                    "DATERENCONTRE",
                                    "HEURERENCONTRE",
                                    "NOMCLUBLOCAL",
                                    "NUMEROCLUBLOCAL",
                                    "NOMENTENTELOCAL",
                                    "NUMEROENTENTELOCAL",
                                    "NUMEROEQUIPELOCAL",
                                    "NOMCLUBVISITEUR",
                                    "NUMEROCLUBVISITEUR",
                                    "NOMENTENTEVISITEUR",
                                    "NUMEROENTENTEVISITEUR",
                                    "NUMEROEQUIPEVISITEUR",
                                    "NOMJA",
                                    "PRENOMJA",
                                    "VILLEJA",
                                    "CODEPOSTALJA",
                                    "NUMEROLICENCEJA",
                                    "NUMEROCLUBJA",
                                    "NOMCLUBJA"};

QStringList colonnesEquipe() {
    // The captain too: a merged team type without him could not be saved again.
    QStringList colonnes{"NUMEROCLUB", "NOMCLUB", "NUMEROENTENTE", "NOMENTENTE", "CAPITAINE"};
    for (int n = 1; n <= 8; ++n)
        colonnes << QStringLiteral("JOUEUR%1").arg(n);
    return colonnes;
}

const QStringList k_colonnesArbitre{"NOM", "PRENOM", "NUMEROLICENCE"};
const QStringList k_colonnesJA{"NOMJA",           "PRENOMJA",     "VILLEJA",  "CODEPOSTALJA",
                               "NUMEROLICENCEJA", "NUMEROCLUBJA", "NOMCLUBJA"};

// The match-day sets or team types of the merged file, each under the next IDTABLE, with the rows
// of its detail table under the next ids of that table.
void fusionnerEntrees(int type, int& idTable, Table& detailSource, Table& detail, const QString& colonneId,
                      int& idDetail, const QStringList& colonnes) {
    Tdata& d = data();
    Table& source = *d.CDScfgTableGenerale1;
    Table& entrees = *d.CDScfgTableGenerale;
    source.effacerFiltre();
    source.choisirIndex(QString());
    for (bool l = source.premier(); l; l = source.suivant()) {
        if (source.entier("TYPEFICHIER") != type)
            continue;
        const int ancien = source.entier("IDTABLE");
        ++idTable;
        entrees.effacerFiltre();
        entrees.ajouter();
        entrees.fixer("IDTABLE", idTable);
        entrees.fixer("DESCRIPTIF", source.valeur("DESCRIPTIF"));
        entrees.fixer("TYPEFICHIER", type);
        entrees.poster();
        detailSource.effacerFiltre();
        detailSource.choisirIndex(QString());
        for (bool r = detailSource.premier(); r; r = detailSource.suivant()) {
            if (detailSource.entier("IDTABLE") != ancien)
                continue;
            detail.effacerFiltre();
            detail.ajouter();
            detail.fixer(colonneId, ++idDetail);
            detail.fixer("IDTABLE", idTable);
            copierColonnes(detailSource, detail, colonnes);
            detail.poster();
        }
    }
}

void fusionnerListe(Table& source, Table& cible, const QString& colonneId, int id,
                    const QStringList& colonnes) {
    source.effacerFiltre();
    source.choisirIndex(QString());
    for (bool l = source.premier(); l; l = source.suivant()) {
        cible.effacerFiltre();
        cible.ajouter();
        cible.fixer(colonneId, ++id);
        copierColonnes(source, cible, colonnes);
        cible.poster();
    }
}

// The file written; when it could not be, the tables put back as they were before the change.
bool enregistrerOuRestaurer(InstantaneConfiguration& avant) {
    if (enregistrerConfiguration())
        return true;
    avant.restaurer();
    return false;
}

} // namespace

bool MaintenanceConfiguration::recharger() {
    viderCopies();
    cheminConfiguration = cheminFichierConfiguration();
    return chargerConfiguration();
}

QList<MaintenanceConfiguration::Ligne> MaintenanceConfiguration::lignes(int onglet) {
    QList<Ligne> liste;
    Tdata& d = data();
    if (onglet == Journees || onglet == EquipesTypes) {
        Table& t = *d.CDScfgTableGenerale;
        t.filtrer(false);
        t.choisirIndex(QStringLiteral("idxDESCRIPTIF"));
        t.fixerFiltre(QStringLiteral("TYPEFICHIER = %1").arg(onglet == Journees ? 1 : 2));
        t.filtrer(true);
        for (bool l = t.premier(); l; l = t.suivant())
            liste.append({t.entier("IDTABLE"), t.texte("DESCRIPTIF")});
        t.effacerFiltre();
        return liste;
    }
    const bool arbitres = onglet == Arbitres;
    Table& t = arbitres ? *d.CDScfgArbitres : *d.CDScfgJA;
    t.effacerFiltre();
    t.choisirIndex(QString());
    for (bool l = t.premier(); l; l = t.suivant())
        liste.append({t.entier(arbitres ? "IDARBITRES" : "IDJA"),
                      t.texte(arbitres ? "NOM" : "NOMJA") + QStringLiteral("  ") +
                          t.texte(arbitres ? "PRENOM" : "PRENOMJA")});
    return liste;
}

int MaintenanceConfiguration::longueurDescriptif() {
    return longueurColonne(QStringLiteral("CDScfgTableGenerale"), QStringLiteral("DESCRIPTIF"));
}

bool MaintenanceConfiguration::renommer(int idTable, const QString& descriptif) {
    InstantaneConfiguration avant;
    Table& t = *data().CDScfgTableGenerale;
    t.effacerFiltre();
    if (!t.localiser(QStringLiteral("IDTABLE"), idTable))
        return false;
    t.fixer("DESCRIPTIF", descriptif);
    t.poster();
    return enregistrerOuRestaurer(avant);
}

bool MaintenanceConfiguration::detruire(int onglet, int id) {
    InstantaneConfiguration avant;
    Tdata& d = data();
    switch (onglet) {
    case Journees:
        supprimerLignes(*d.CDScfgJournee, QStringLiteral("IDTABLE"), id);
        supprimerEntree(id);
        break;
    case EquipesTypes:
        supprimerLignes(*d.CDScfgEquipe, QStringLiteral("IDTABLE"), id);
        supprimerEntree(id);
        break;
    case Arbitres:
        supprimerLignes(*d.CDScfgArbitres, QStringLiteral("IDARBITRES"), id);
        break;
    case JugesArbitres:
        supprimerLignes(*d.CDScfgJA, QStringLiteral("IDJA"), id);
        break;
    default:
        return false;
    }
    return enregistrerOuRestaurer(avant);
}

bool MaintenanceConfiguration::fusionner(const QString& chemin) {
    if (!chargerConfigurationMaintenance(chemin))
        return false;
    InstantaneConfiguration avant;
    Tdata& d = data();
    int idTable = dernierIdTable();
    int idJournee = dernierIdJournee();
    int idEquipe = dernierIdEquipeCfg();
    fusionnerEntrees(1, idTable, *d.CDScfgJournee1, *d.CDScfgJournee, QStringLiteral("IDJOURNEE"), idJournee,
                     k_colonnesJournee);
    fusionnerEntrees(2, idTable, *d.CDScfgEquipe1, *d.CDScfgEquipe, QStringLiteral("IDEQUIPE"), idEquipe,
                     colonnesEquipe());
    fusionnerListe(*d.CDScfgArbitres1, *d.CDScfgArbitres, QStringLiteral("IDARBITRES"), dernierIdArbitres(),
                   k_colonnesArbitre);
    fusionnerListe(*d.CDScfgJA1, *d.CDScfgJA, QStringLiteral("IDJA"), dernierIdJAIndexe(), k_colonnesJA);
    return enregistrerOuRestaurer(avant);
}

void MaintenanceConfiguration::fermer() {
    viderCopies();
}
