#pragma once

#include "data/Table.h"
#include "data/TypesFeuille.h"

#include <array>
#include <vector>

// The current sheet: the records that hold the sheet open in the main window, and the readers and
// writers that move records between the workbook tables and memory. Identifiers follow the
// workbook's scheme (F × 100 + n); writers never choose one: they take it as an argument and always
// put it in the key column. A reader answers its empty record when the key is missing.

extern typeFeuille feuilleCourante;
extern typeRencontre rencontreCourante;
extern std::array<typeEquipe, 2> equipesFeuille;        // [0] side A, [1] side X
extern std::array<typeJoueurEquipe, 12> joueursFeuille; // [0-5] side A, [6-11] side X
extern std::array<typeScore, 20> scoresFeuille;         // game g at [g - 1]
extern std::array<typePAP, 20> fichesParties;           // game g at [g - 1]
extern std::array<typeParties, 20> lettresParties;      // filled from the format (OrdresParties.h)

typeEquipe lireEquipe(int id);
typeJoueurEquipe lireJoueurEquipe(int id);
typeScore lireScore(int id);
typePAP lirePAP(int id);
typeCarton lireCarton(int id);
typeArbitre lireArbitre(int id);
typeReserve lireReserve(int id);
typeVerso lireVerso(int id);
typeInscrit lireInscrit(int id);
// A registered player of the workbook, else the player of the club's licence base file.
typeInscrit lireInscritParLicence(const QString& numeroClub, const QString& numeroLicence);
typeInscrit lireInscritParId(const QString& numeroClub, int id);

void ecrireEquipe(const typeEquipe& equipe, int id);
void ecrireEquipeCourante(int id, int cote);
void ecrireJoueurEquipe(const typeJoueurEquipe& joueur, int id);
void ecrireScore(const typeScore& score, int id);
void ecrirePAP(const typePAP& pap, int id);
void ecrireCarton(const typeCarton& carton, int id);
void ecrireArbitre(const typeArbitre& arbitre, int id);
void ecrireReserve(const typeReserve& reserve, int id);
void ecrireVerso(const typeVerso& verso, int id);
// Every column of a game, whatever its PARTIEJOUEE (the sheet XML import writes all twenty games).
void ecrireLigneScore(const typeScore& score, int id);
// The CDSfeuilles row of a sheet record (enregistrerFeuille writes the current sheet with it).
void ecrireLigneFeuille(const typeFeuille& feuille, int id);
// The monthly points of a licence (CDSpointsMensuels), shown for the players who hold it.
void ecrirePointsMensuels(const QString& numeroLicence, double points);

// The workbook tables and the current sheet's records as they stand when it is made, put back by
// remettre(): a change that the file could not take is undone with it, so that the tables hold
// what the file holds.
class EtatClasseur {
public:
    EtatClasseur();
    void remettre() const;

private:
    std::vector<Table> m_tables;
    typeFeuille m_feuille;
    typeRencontre m_rencontre;
    std::array<typeEquipe, 2> m_equipes;
    std::array<typeJoueurEquipe, 12> m_joueurs;
    std::array<typeScore, 20> m_scores;
    std::array<typePAP, 20> m_fiches;
};

void reinitialiserFeuilleCourante();
void chargerFeuille(int idFeuille);
void chargerEquipes(int idFeuille);
void chargerScores(int idFeuille);
void chargerFichesParties(int idFeuille);
void enregistrerFeuille(int idFeuille);

// The letters of a side's double n (1 or 2) as the sheet shows them: the team record's, except for
// the doubles that the format fixes itself (format 304 always plays B and C against Y and Z).
QString lettresDoubleFixe(int code, int cote, int n);
