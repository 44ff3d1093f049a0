#include "config/JourneesConfiguration.h"

#include "config/Configuration.h"
#include "config/MaintenanceConfiguration.h"
#include "data/LiguesDepartements.h"
#include "data/Tdata.h"
#include "data/Uchaines.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"

#include <algorithm>

namespace {

constexpr int k_typeJournees = 1;

Table& entrees() {
    return *data().CDScfgTableGenerale;
}

Table& journees() {
    return *data().CDScfgJournee;
}

bool localiserEntree(int idTable) {
    Table& t = entrees();
    t.effacerFiltre();
    t.choisirIndex(QStringLiteral("idxIDTABLEcfg"));
    return t.localiser(QStringLiteral("IDTABLE"), idTable);
}

// A choice stored as decimal text; anything else reads as no choice.
int choixTexte(const QString& texte) {
    bool ok = false;
    const int choix = texte.trimmed().toInt(&ok);
    return ok ? choix : -1;
}

// A team number as the window shows it: none for an unset one.
QString numeroEquipe(int numero) {
    return numero == 0 ? QString() : QString::number(numero);
}

// The current row of the match days into a day.
typeRencontreCFG lireJournee(const Table& t) {
    typeRencontreCFG j;
    j.LIEURENCONTRE = t.texte("LIEURENCONTRE");
    j.LIGUERENCONTRE = t.texte("LIGUERENCONTRE");
    j.DIVISIONRENCONTRE = t.texte("DIVISIONRENCONTRE");
    j.POULERENCONTRE = t.texte("POULERENCONTRE");
    j.PHASE = choixTexte(t.texte("PHASE"));
    j.COMPTAGE = t.entier("COMPTAGE");
    j.MANCHESGAGNANTES = t.entier("MANCHESGAGNANTES");
    j.TITREGENERAL = t.texte("TITREGENERAL");
    j.NIVEAURENCONTRE = choixTexte(t.texte("NIVEAURENCONTRE"));
    j.GENRERENCONTRE = choixTexte(t.texte("GENRERENCONTRE"));
    j.COLONNECARTONS = t.entier("COLONNECARTONS");
    j.AVECSETS = t.entier("AVECSETS");
    j.DATERENCONTRE = t.texte("DATERENCONTRE");
    const QString heure = t.texte("HEURERENCONTRE");
    const qsizetype h = heure.indexOf(QLatin1Char('H'));
    j.heure = h < 0 ? heure : heure.left(h);
    j.minutes = h < 0 ? QString() : heure.mid(h + 1);
    j.NOMCLUBLOCAL = t.texte("NOMCLUBLOCAL");
    j.NUMEROCLUBLOCAL = t.texte("NUMEROCLUBLOCAL");
    j.NOMENTENTELOCAL = t.texte("NOMENTENTELOCAL");
    j.NUMEROENTENTELOCAL = t.texte("NUMEROENTENTELOCAL");
    j.NUMEROEQUIPELOCAL = numeroEquipe(t.entier("NUMEROEQUIPELOCAL"));
    j.NOMCLUBVISITEUR = t.texte("NOMCLUBVISITEUR");
    j.NUMEROCLUBVISITEUR = t.texte("NUMEROCLUBVISITEUR");
    j.NOMENTENTEVISITEUR = t.texte("NOMENTENTEVISITEUR");
    j.NUMEROENTENTEVISITEUR = t.texte("NUMEROENTENTEVISITEUR");
    j.NUMEROEQUIPEVISITEUR = numeroEquipe(t.entier("NUMEROEQUIPEVISITEUR"));
    j.NOMJA = t.texte("NOMJA");
    j.PRENOMJA = t.texte("PRENOMJA");
    j.VILLEJA = t.texte("VILLEJA");
    j.CODEPOSTALJA = t.texte("CODEPOSTALJA");
    j.NOMCLUBJA = t.texte("NOMCLUBJA");
    j.NUMEROCLUBJA = t.texte("NUMEROCLUBJA");
    j.NUMEROLICENCEJA = t.texte("NUMEROLICENCEJA");
    return j;
}

// A day into the current row of the match days; the match points stay without value.
void ecrireJournee(Table& t, const typeRencontreCFG& j) {
    t.fixer("LIEURENCONTRE", j.LIEURENCONTRE);
    t.fixer("LIGUERENCONTRE", j.LIGUERENCONTRE);
    t.fixer("DIVISIONRENCONTRE", j.DIVISIONRENCONTRE);
    t.fixer("POULERENCONTRE", j.POULERENCONTRE);
    t.fixer("PHASE", QString::number(j.PHASE));
    t.fixer("COMPTAGE", j.COMPTAGE);
    t.fixer("POINTSRENCONTRE", QVariant());
    t.fixer("MANCHESGAGNANTES", j.MANCHESGAGNANTES);
    t.fixer("TITREGENERAL", j.TITREGENERAL);
    t.fixer("NIVEAURENCONTRE", QString::number(j.NIVEAURENCONTRE));
    t.fixer("GENRERENCONTRE", QString::number(j.GENRERENCONTRE));
    t.fixer("COLONNECARTONS", j.COLONNECARTONS);
    t.fixer("AVECSETS", j.AVECSETS);
    t.fixer("DATERENCONTRE", j.DATERENCONTRE);
    t.fixer("HEURERENCONTRE", j.heure + QLatin1Char('H') + j.minutes);
    t.fixer("NUMEROCLUBLOCAL", j.NUMEROCLUBLOCAL);
    t.fixer("NOMCLUBLOCAL", j.NOMCLUBLOCAL);
    t.fixer("NUMEROENTENTELOCAL", j.NUMEROENTENTELOCAL);
    t.fixer("NOMENTENTELOCAL", j.NOMENTENTELOCAL);
    t.fixer("NUMEROEQUIPELOCAL", extraireNombre(j.NUMEROEQUIPELOCAL, 1, 0));
    t.fixer("NUMEROCLUBVISITEUR", j.NUMEROCLUBVISITEUR);
    t.fixer("NOMCLUBVISITEUR", j.NOMCLUBVISITEUR);
    t.fixer("NUMEROENTENTEVISITEUR", j.NUMEROENTENTEVISITEUR);
    t.fixer("NOMENTENTEVISITEUR", j.NOMENTENTEVISITEUR);
    t.fixer("NUMEROEQUIPEVISITEUR", extraireNombre(j.NUMEROEQUIPEVISITEUR, 1, 0));
    t.fixer("NOMJA", j.NOMJA);
    t.fixer("PRENOMJA", j.PRENOMJA);
    t.fixer("VILLEJA", j.VILLEJA);
    t.fixer("CODEPOSTALJA", j.CODEPOSTALJA);
    t.fixer("NUMEROLICENCEJA", j.NUMEROLICENCEJA);
    t.fixer("NUMEROCLUBJA", j.NUMEROCLUBJA);
    t.fixer("NOMCLUBJA", j.NOMCLUBJA);
}

} // namespace

typeRencontreCFG JourneesConfiguration::journeeParDefaut() {
    typeRencontreCFG j;
    j.TITREGENERAL = QStringLiteral("Championnat par Equipes");
    j.DATERENCONTRE = maintenant().date().toString(QStringLiteral("dd/MM/yyyy"));
    j.heure = QStringLiteral("00");
    j.minutes = QStringLiteral("00");
    return j;
}

void JourneesConfiguration::effacerJourneeCFG(int n) {
    if (n >= 0 && n < k_journees)
        journeesCFG[size_t(n)] = journeeParDefaut();
}

void JourneesConfiguration::initialiserJourneesCFG() {
    journeesCFG.fill(journeeParDefaut());
    idJourneesOnglets.fill(0);
}

void JourneesConfiguration::preparerConfiguration() {
    indexFichierJournee = -1;
    // A damaged file is said by the opening and leaves the tables as they were.
    ouvrirConfiguration();
    premiereJourneeCFG = 1;
    initialiserJourneesCFG();
    idJourneesCFG.clear();
    descriptionJournees.clear();
    idTablesJournees.clear();
    descriptions.clear();
    Table& t = entrees();
    t.filtrer(false);
    t.choisirIndex(QStringLiteral("idxDESCRIPTIF"));
    t.fixerFiltre(QStringLiteral("TYPEFICHIER = %1").arg(k_typeJournees));
    t.filtrer(true);
    for (bool ligne = t.premier(); ligne; ligne = t.suivant()) {
        descriptions << t.texte("DESCRIPTIF");
        idTablesJournees << t.entier("IDTABLE");
    }
    t.effacerFiltre();
}

void JourneesConfiguration::choisirFichierJournee(int index) {
    if (index < 0 || index >= idTablesJournees.size())
        return;
    indexFichierJournee = index;
    const int idTable = idTablesJournees[index];
    descriptionJournees = descriptions[index];
    initialiserJourneesCFG();
    Table& t = journees();
    t.effacerFiltre();
    t.choisirIndex(QString());
    idJourneesCFG.clear();
    for (bool ligne = t.premier(); ligne; ligne = t.suivant())
        if (t.entier("IDTABLE") == idTable)
            idJourneesCFG << PaireJournee{t.entier("NUMEROJOURNEE"), t.entier("IDJOURNEE")};
    trierJourneesCFG(idJourneesCFG);
    // The window holds seven days: rows beyond them stay in the file, untouched.
    if (idJourneesCFG.size() > k_journees)
        idJourneesCFG.resize(k_journees);
    premiereJourneeCFG = idJourneesCFG.isEmpty() ? 1 : idJourneesCFG.first().numero;
    for (int i = 0; i < k_journees; ++i)
        for (const PaireJournee& p : idJourneesCFG)
            if (p.numero == numeroJournee(i) && t.localiser(QStringLiteral("IDJOURNEE"), p.idJournee)) {
                journeesCFG[size_t(i)] = lireJournee(t);
                idJourneesOnglets[size_t(i)] = p.idJournee;
                break;
            }
}

bool JourneesConfiguration::memesEquipes(const typeRencontreCFG& j) {
    const QString local = j.NOMCLUBLOCAL.trimmed() + j.NUMEROEQUIPELOCAL.trimmed();
    const QString visiteur = j.NOMCLUBVISITEUR.trimmed() + j.NUMEROEQUIPEVISITEUR.trimmed();
    return !local.isEmpty() && local == visiteur;
}

bool JourneesConfiguration::releverJourneeCFG(int n, const typeRencontreCFG& journee) {
    if (n < 0 || n >= k_journees)
        return false;
    if (memesEquipes(journee)) {
        avertir(QStringLiteral("L'équipe locale et l'équipe visiteuse sont les mêmes\rAbandon"));
        return false;
    }
    journeesCFG[size_t(n)] = journee;
    journeesCFG[size_t(n)].POINTSRENCONTRE.clear();
    return true;
}

void JourneesConfiguration::copierJournee(int source, int cible) {
    if (source < 0 || source >= k_journees || cible < 0 || cible >= k_journees)
        return;
    journeesCFG[size_t(cible)] = journeesCFG[size_t(source)];
}

std::optional<int> JourneesConfiguration::demanderCibleCopie(int position) {
    const QString invite = QStringLiteral("Recopier les valeurs de la journée n° ") +
                           QString::number(position) + QStringLiteral("\r\rsur la journée n° ...\r");
    for (;;) {
        const QString reponse = dialogues().saisie(QString(), invite, QString()).value_or(QString());
        if (reponse.isEmpty())
            return std::nullopt;
        const int cible = extraireNombre(reponse, 1, -1);
        if (cible >= 1 && cible <= k_journees)
            return cible;
    }
}

void JourneesConfiguration::demanderPremiereJournee() {
    int premiere = 0;
    while (premiere <= 0)
        premiere = extraireNombre(saisieOuDefaut(QStringLiteral("Numérotation journées"),
                                                 QStringLiteral("Numéro de la première journée?"),
                                                 QStringLiteral("8")),
                                  1, 0);
    premiereJourneeCFG = premiere;
}

void JourneesConfiguration::trierJourneesCFG(QList<PaireJournee>& paires) {
    std::stable_sort(paires.begin(), paires.end(),
                     [](const PaireJournee& a, const PaireJournee& b) { return a.numero < b.numero; });
}

bool JourneesConfiguration::sauverJourneesCFG() {
    QString description;
    for (;;) {
        const std::optional<QString> reponse =
            dialogues().saisie(QStringLiteral("Rencontre par journée"),
                               QStringLiteral("Description de ce fichier de configuration :"),
                               descriptionJournees, MaintenanceConfiguration::longueurDescriptif());
        // Cancel leaves the save: the window stays open with its days.
        if (!reponse)
            return false;
        description = reponse->trimmed();
        if (!description.isEmpty())
            break;
        avertir(QStringLiteral("La description du fichier de configuration ne peut pas être vide!"));
    }
    if (!enregistrer(description))
        return false;
    informer(QStringLiteral("Enregistrement effectué"));
    return true;
}

bool JourneesConfiguration::enregistrer(const QString& description) {
    InstantaneConfiguration avant;
    const bool nouveau = indexFichierJournee < 0 || indexFichierJournee >= idTablesJournees.size();
    const int idTable = nouveau ? dernierIdTable() + 1 : idTablesJournees[indexFichierJournee];
    const int dernier = dernierIdJournee();
    Table& t = journees();
    for (int i = 0; i < k_journees; ++i) {
        // A loaded set writes each tab into the row it was read from, renumbered with the tab; a
        // tab read from no row gets a new row with its own key.
        int idJournee = 0;
        t.effacerFiltre();
        if (nouveau) {
            idJournee = dernier + i + 1;
            t.ajouter();
        } else if (idJourneesOnglets[size_t(i)] > 0 &&
                   t.localiser(QStringLiteral("IDJOURNEE"), idJourneesOnglets[size_t(i)])) {
            idJournee = idJourneesOnglets[size_t(i)];
        } else {
            idJournee = dernierIdJournee() + 1;
            t.ajouter();
        }
        t.fixer("IDJOURNEE", idJournee);
        t.fixer("IDTABLE", idTable);
        t.fixer("NUMEROJOURNEE", numeroJournee(i));
        ecrireJournee(t, journeesCFG[size_t(i)]);
        t.poster();
    }
    t.effacerFiltre();

    Table& e = entrees();
    if (nouveau || !localiserEntree(idTable))
        e.ajouter();
    e.fixer("IDTABLE", idTable);
    e.fixer("TYPEFICHIER", k_typeJournees);
    e.fixer("DESCRIPTIF", description);
    e.poster();
    e.effacerFiltre();

    if (!enregistrerConfiguration()) {
        avant.restaurer();
        return false;
    }
    descriptionJournees = description;
    return true;
}

bool JourneesConfiguration::detruire() {
    if (indexFichierJournee < 0 || indexFichierJournee >= idTablesJournees.size())
        return false;
    // A file that could not be written is said, and the tables put back, by the maintenance routine.
    return MaintenanceConfiguration::detruire(MaintenanceConfiguration::Journees,
                                              idTablesJournees[indexFichierJournee]);
}

QString JourneesConfiguration::completerLigue(const QString& texte) {
    const QString debut = texte.toUpper();
    QString trouvee;
    for (const QString& ligue : listeLigues) {
        if (!ligue.startsWith(debut))
            continue;
        if (!trouvee.isEmpty())
            return {};
        trouvee = ligue;
    }
    return trouvee;
}
