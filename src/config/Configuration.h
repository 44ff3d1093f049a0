#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Table;

// The configuration file "VORENini/VorenConfig.vcfg": preset match days, team types, usual umpires,
// referees and the scoreboard's layout, kept beside the program and independent of any workbook.
// Six blocks in the workbook file's framing (4-byte little-endian length, then a table stream), in
// the order entries, team types, match days, umpires, referees, scoreboard settings; a file may stop
// after the third or the fifth block.

// Full path of the file; every opening sets it again.
extern QString cheminConfiguration;
// Older configuration files (".cfg", ".eqt") found in "VORENini" at start-up.
extern QStringList fichiersConfigurationAnciens;

// The scoreboard settings, one record whose fields follow the columns of CDScfgEcranSecondaire.
struct typeEcranSecondaire {
    int idFicheEcranSecondaire = 0;
    int hauteurLigneEquipe = 0;
    int hauteurLigneScore = 0;
    int taillePoliceEquipe = 0;
    int taillePoliceScore = 0;
    int nbColonnes = 0;
    int vainqueurEnGras = 0;
    int gaucheF = 0;
    int hautF = 0;
    int largeurF = 0;
    int hauteurF = 0;
    QString URLimage;
    int hauteurImage = 0;
    QString description;

    bool operator==(const typeEcranSecondaire&) const = default;
};
extern typeEcranSecondaire reglagesEcranSecondaire;
// The sponsor banner picture of the scoreboard for this run.
extern QString fichierBandeau;

// Columns and indexes of the six tables and of the five maintenance copies, all empty.
void creerTablesConfiguration();
void creerTamponsConfiguration();
void libererTamponsConfiguration();

// The path the configuration file has in the program folder.
QString cheminFichierConfiguration();
// Loads cheminConfiguration into the tables, all blocks or none: a missing, unreadable or damaged
// file is said to the user and leaves every table as it was. True when loaded.
bool chargerConfiguration();
// Loads another configuration file into the maintenance copies (emptied first), all or none.
bool chargerConfigurationMaintenance(const QString& chemin);
// Writes the six tables to cheminConfiguration atomically; a failed write is said, false. A file
// put in place whose folder could not be synced is said too, but it holds the tables: true. Over a
// file refused at its loading it first asks whether to start again from an empty configuration,
// keeping a copy of the damaged file beside it: No writes nothing and answers false. Over a file
// this run has not read or written in its present version (another copy of the program wrote it)
// it asks whether to replace it, No by default: No writes nothing and answers false. Tables equal
// to those this run last read or wrote write nothing: true.
bool enregistrerConfiguration();
// Puts the configuration file at source (one brought on a USB key) in place of this one, once it
// loads as this one does at start: one that does not is said and nothing changes. The file it
// replaces is first kept beside it ("... remplacé.vcfg", never over another file), synced; the
// tables are then loaded from the new file. Said to the user either way; true when in place.
bool remplacerConfigurationPar(const QString& source);
// True while the file at the configuration's path was refused by its last loading (damaged or
// unreadable) and is still there: it may hold all the user has, so nothing writes it unasked.
bool configurationRefusee();
// Sets cheminConfiguration; when no file is there, converts the older files into the tables and
// writes the file, deleting each older file only once the new file is written.
bool initialiserConfiguration();
// The opening sequence of the windows and of start-up: the file loaded when it exists, otherwise
// created by initialiserConfiguration.
bool ouvrirConfiguration();
// Empties the tables at shutdown.
void viderConfiguration();

int dernierIdTable();
int dernierIdJournee();
int dernierIdEquipeCfg();
int dernierIdArbitres();
int dernierIdJA();
int dernierIdJAIndexe();
bool licenceJAConfiguree(const QString& licence);
// The first number of the first line of a text file, -1 when it holds none.
int premierNombreFichier(const QString& chemin);

void lireEcranSecondaire();
void ecrireEcranSecondaire();

// The tables of the configuration file as they are when it is made; restaurer() puts them back once,
// so that a change whose file could not be written leaves memory and file agreeing.
class InstantaneConfiguration {
public:
    InstantaneConfiguration();
    ~InstantaneConfiguration();
    void restaurer();

private:
    std::vector<Table> m_tables;
};
