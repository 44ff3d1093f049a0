#pragma once

#include "data/TypesFeuille.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One place of a team type: the licensee's fields as a line-up line shows them and his national id
// in decimal, the value that is stored (empty for an empty place).
struct PlaceEquipeType {
    typeJoueurEquipe joueur = {};
    QString idNational = {};

    bool operator==(const PlaceEquipeType&) const = default;
};

// A team type of the configuration file as its window edits it, without widgets: the club and the
// joint team, the captain (place 0) and eight players (places 1 to 8), and either the entry loaded
// from the menu or a new one. Each save and each destroy writes the configuration file and brings
// the form back to a new team type.
class EquipeTypeConfiguration {
public:
    static constexpr int k_joueurs = 8;

    // Club numbers; the names are what the club fields show.
    QString numeroClubCFG;
    QString numeroEntenteCFG;
    QString nomClub;
    QString nomEntente;
    std::array<PlaceEquipeType, k_joueurs + 1> places;
    int idEquipeCFG = -1;
    int idTableEquipeCFG = -1;
    QString descriptionEquipe;
    // The menu: each item's entry and caption, by item index.
    QList<int> idTablesEquipes;
    QStringList descriptions;
    // The menu item loaded, -1 while the form holds a new team type.
    int indexFichierEquipe = -1;

    // The configuration file opened, a new team type begun and the menu read from the entries of
    // type 2 in the order of their descriptions.
    void chargerListeEquipesTypes();
    // The club fields and every place emptied; the club numbers stay.
    void initialiserFiche();
    // Loads the team type of menu item index.
    void choisirEquipeType(int index);
    // Resets the form but keeps the menu choice: a save then still rewrites the loaded entry.
    void reinitialiser();

    void choisirClub(const QString& numero, const QString& nom);
    void choisirEntente(const QString& numero, const QString& nom);
    // The clubs a player search looks in: "club / joint team", or the club alone.
    QString clubsRecherche() const;
    // The licensee of that licence number in the club's licences, else in the joint team's, put in
    // the place; false (place unchanged) when neither has him.
    bool placerLicence(int place, const QString& licence);
    // The same by national id; a licensee found nowhere leaves the place empty.
    void afficherJoueur(int idNational, int place);
    void placerInscrit(int place, const typeInscrit& inscrit);
    // The captain's place emptied; a player's removed, the players after him moving up one place.
    void effacer(int place);

    // Why the form cannot be saved (the message to show), empty when it can.
    QString refusEnregistrement() const;
    // Writes the team type under that description (a new entry, or the loaded one) and the
    // configuration file. Written: the form is back to a new team type, true. The file could not be
    // written (said to the user): the tables and the form are as before, false.
    bool enregistrer(const QString& description);
    // Deletes the loaded entry and its team and writes the file; false when no entry is loaded or
    // the file could not be written (the tables then as before).
    bool detruire();
};
