#pragma once

#include <QList>
#include <QString>

// The maintenance of the configuration file, without widgets: its entries listed by kind, match-day
// sets and team types renamed, entries deleted, another configuration file merged in. Every change
// is written to the file at once; the lists are read again from the file.
class MaintenanceConfiguration {
public:
    enum Onglet { Journees = 0, EquipesTypes = 1, Arbitres = 2, JugesArbitres = 3 };

    struct Ligne {
        int id = 0; // IDTABLE, IDARBITRES or IDJA
        QString texte;
        bool operator==(const Ligne&) const = default;
    };

    // The maintenance copies emptied and the configuration file loaded again: a file that no longer
    // loads is said and leaves the tables as they were.
    static bool recharger();
    // The rows of a tab: the descriptions of the match-day sets and team types in description
    // order, the umpires' and referees' names ("surname  first name") in table order.
    static QList<Ligne> lignes(int onglet);
    // Each change below is written to the file at once; when it could not be (said), the tables
    // are put back as they were and the answer is false.
    // The characters a match-day set's or team type's description holds, as the entries' table is
    // defined: what its fields and input boxes take.
    static int longueurDescriptif();
    // A match-day set's or team type's new description, written; false when the file was not.
    static bool renommer(int idTable, const QString& descriptif);
    // An entry of the tab deleted with its days or its team, written; false when the file was not.
    static bool detruire(int onglet, int id);
    // The entries of another configuration file added under new identifiers above the existing
    // ones (nothing is compared: a second merge adds them again), team types with their captain;
    // the file written once. False when that file does not load (said, nothing added) or the
    // configuration file could not be written.
    static bool fusionner(const QString& chemin);
    // The maintenance copies emptied.
    static void fermer();
};
