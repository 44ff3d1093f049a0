#pragma once

#include "data/VerrouClasseur.h"

#include "data/Table.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// A failure of the backup copy as it was said: the copy's file and the cause (the write's reason,
// or the copy of the program that has it open).
struct EchecCopieSauvegarde {
    QString copie;
    QString cause;
    bool operator==(const EchecCopieSauvegarde&) const = default;
};

// The data module: the one place where the program keeps its data in memory. It owns the sixteen
// tables of the open workbook, the scratch table of club licence bases and the configuration
// tables (which the configuration defines and fills). Readers and writers of records live in their
// own units and work on data().
class Tdata {
    // First, so that it exists when the table members below are initialised.
    std::vector<std::unique_ptr<Table>> m_tables;

public:
    Tdata();
    Tdata(const Tdata&) = delete;
    Tdata& operator=(const Tdata&) = delete;
    ~Tdata();

    // The workbook (CDSjoueurs is scratch, never saved).
    Table* CDSversion;
    Table* CDSjoueurs;
    Table* CDSinscrits;
    Table* CDSfeuilles;
    Table* CDSonglets;
    Table* CDSequipes;
    Table* CDSjoueurEquipe;
    Table* CDSscores;
    Table* CDScartons;
    Table* CDSarbitres;
    Table* CDSreserves;
    Table* CDSverso;
    Table* CDSpap;
    Table* CDSsignatures;
    Table* CDSrapportRencontre;
    Table* CDSpointsMensuels;
    Table* CDSrencontre;

    // The configuration's tables, created without columns.
    Table* CDScfgTableGenerale;
    Table* CDScfgJournee;
    Table* CDScfgEquipe;
    Table* CDScfgArbitres;
    Table* CDScfgJA;
    Table* CDScfgEcranSecondaire;
    Table* CDScfgTableGenerale1;
    Table* CDScfgJournee1;
    Table* CDScfgEquipe1;
    Table* CDScfgArbitres1;
    Table* CDScfgJA1;

    // The sixteen tables in the order of the workbook file's blocks.
    const std::array<Table*, 16>& tablesClasseur() const { return m_blocs; }
    // Any table of the module by its name ("CDSfeuilles"), nullptr when there is none.
    Table* table(const QString& nom) const;
    // The buffer the workbook file is built in, kept from one save to the next.
    QByteArray& tamponClasseur() { return m_tampon; }
    // The lock of the open workbook, held from its opening until another is opened, the workbook
    // is closed or the program ends.
    VerrouClasseur& verrouClasseur() { return m_verrouClasseur; }
    // The backup copy's failure last said, none once a copy has been written since: a failure is
    // said once while it lasts, and again when its cause changes.
    std::optional<EchecCopieSauvegarde>& echecCopieSignale() { return m_echecCopieSignale; }

private:
    Table* creer(const QString& nom);

    std::array<Table*, 16> m_blocs{};
    QByteArray m_tampon;
    VerrouClasseur m_verrouClasseur;
    std::optional<EchecCopieSauvegarde> m_echecCopieSignale;
};

// The module, created on first use and kept until the program ends.
Tdata& data();
// The columns of a club's base file as the program writes it (CDSjoueurs takes those of each file
// it loads).
QList<Colonne> colonnesBaseClub();
// The characters a text column of a workbook table holds, as the table is defined here
// ("CDSfeuilles", "PRENOMJA": 15), whether the tables are made yet or not. A name that is not a
// text column of that table is a ColonneInconnue.
int longueurColonne(const QString& table, const QString& colonne);

// Defines the columns and indexes of the workbook tables and of CDSjoueurs, every table empty.
void creerTablesClasseur();
void creerTamponsClasseur();
void libererTamponsClasseur();
// Removes every row of the workbook tables and of CDSjoueurs; columns and indexes stay.
void viderClasseur();
// The highest IDFEUILLE, 0 in an empty workbook; leaves the index idxIDFEUILLE selected.
int dernierIdFeuille();

// Sheet identifiers. Every row of a sheet is keyed from its identifier F (F x 100 + something,
// signatures up to F x 100 + 30003), so two sheets stay apart only while F is at most 100.
constexpr int k_idFeuilleMaximum = 100;
// The identifier of a new sheet (the highest plus one), nothing when it would pass the maximum.
std::optional<int> nouvelIdFeuille();
// What the caller tells the user when nouvelIdFeuille() gives nothing.
QString messageClasseurComplet();

int idEquipe(int idFeuille, int cote);                        // cote 0 side A, 1 side X
int idJoueurEquipe(int idFeuille, int cote, int position);    // position 1 to 6
int idPartie(int idFeuille, int partie);                      // games and per-game sheets, game 1 to 20
int idCarton(int idFeuille, int carton);                      // 0 to 9
int idReserve(int idFeuille, int reserve);                    // 0 to 3
int idArbitre(int idFeuille, int arbitre);                    // 0 to 2 the back page's, 3 to 99 the others
int idSignatureFeuille(int idFeuille, int signataire);        // 1 referee, 2 captain A, 3 captain X
int idSignatureCartons(int idFeuille, int signataire);        // same signers, on the cards page
int idSignatureReserve(int idFeuille, int cote, int reserve); // captain of the side under reserve i

// Search: no filter left by another operation may hide a row; then the first row whose key
// column equals the key exactly becomes current.
bool chercher(Table& table, const QString& colonne, const QVariant& cle);
// Write: the row with that key, or a new one, with the key column set; the caller sets the other
// columns and posts at once.
void ouvrirLigne(Table& table, const QString& colonne, const QVariant& cle);
// Delete: the first row with that key, when there is one; true when a row went.
bool supprimerCle(Table& table, const QString& colonne, const QVariant& cle);
