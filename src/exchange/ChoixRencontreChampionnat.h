#pragma once

#include "data/TypesFeuille.h"
#include "exchange/ReponseService.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The walk down the federation's championship tree that TFchoixRencontreChampionnatAPI shows as
// seven lists: level, organisation, event, division, pool, round and match. Each choice sends its
// request to the web service and answers the items of the next list; choosing the match reads its
// details and, only when every value of it is sound, fills the new sheet's records. No widget: the
// window shows the lists, this class keeps what they stand for.

// The parsing rules of the answers, each alone so that it can be checked on its own.
namespace championnat {

// The level letter of the requests and the sheet's level text of the level list's item.
struct Niveau {
    QString libelle; // the list item
    QString lettre;
    QString texteFeuille; // NIVEAURENCONTRE
};
const std::array<Niveau, 4>& niveaux();

// The text as a whole number; -1 when it is not one.
int entierOuMoinsUn(const QString& texte);
// The value of the first run of digits in the text; nothing when there is none.
std::optional<int> premierEntier(const QString& texte);

// An organisation of the chosen level: its label and its id (-1 when the server's is not a whole
// number).
struct Organisme {
    QString libelle;
    int id = -1;
};
// In the order of the whole entry "label|id", case-insensitively in French.
void trierOrganismes(QList<Organisme>& organismes);

// The round of a pool item's label: the first whole number after its first "tour"; -1 when none.
int numeroTour(const QString& libelle);
// The round list of the labels in answer order: each positive round once per run of equal rounds.
QStringList toursDistincts(const QStringList& libelles);

// Whether a link the server gave may be appended to a request as it is: plain query text.
bool lienAdmis(const QString& lien);

// What a match link says.
struct LienRencontre {
    int IDrencontre = 0;
    int IDequipe1 = 0;
    int IDequipe2 = 0;
    QString phase; // between "phase=" and "&res_1"; empty when either is missing
};
LienRencontre lireLienRencontre(const QString& lien);

// "dd/mm/yy" as "dd/mm/20yy"; a four-digit year is kept as it is.
QString dateRencontre(const QString& date);

// A team's label: its team number (the first number that is not 99; 99 when none) and the club's
// name (the label without that number when it ends with it, the space before it kept).
struct LibelleEquipe {
    int numero = 99;
    QString nomClub;
};
LibelleEquipe lireLibelleEquipe(const QString& libelle);

} // namespace championnat

class ChoixRencontreChampionnat {
public:
    // What the choice of a match gathered, written to the current-sheet records only as a whole.
    struct Rencontre {
        typeFeuille feuille; // the fields the choice fills; the others are the record's
        std::array<typeEquipe, 2> equipes;
        typeRencontre lien;
    };

    // The lists, top to bottom.
    enum class Liste { Niveau, Organisme, Epreuve, Division, Poule, Tour, Rencontre };

    // What a choice did: whether it started (the lists below the one chosen are to be emptied and
    // hidden: it stops first when there is no connection or the serie is refused, after its box),
    // and the items of the next list when its answer came (nothing after a failed request or an
    // answer that is not XML, whose box was shown).
    struct Etape {
        bool commencee = false;
        std::optional<QStringList> suivante;
    };

    // The window shows: nothing chosen, every list below the level emptied.
    void recommencer();

    Etape choisirNiveau(int position);
    Etape choisirOrganisme(int position);
    Etape choisirEpreuve(int position);
    Etape choisirDivision(int position);
    Etape choisirPoule(int position);
    Etape choisirTour(int position);
    // Reads the chosen match into a whole record set; nothing, after its box, when a request failed
    // or a value is not sound. Writes nothing. Its texts are what the workbook can hold: a character
    // left out of them is named in a warning first.
    std::optional<Rencontre> lireRencontre(int position, int idFeuille);

    // The summary shown once the match is read.
    static QString resume(const Rencontre& rencontre);
    // The records of the sheet idFeuille filled from the match: the sheet's fields, both teams
    // (also written to the workbook's team table) and the federation link.
    static void ecrire(const Rencontre& rencontre);

    // What the lists stand for, in list order.
    const QList<championnat::Organisme>& organismes() const { return m_organismes; }
    const QList<int>& epreuves() const { return m_epreuves; }
    const QList<int>& divisions() const { return m_divisions; }
    const QStringList& liensPoules() const { return m_liensPoules; }
    const QStringList& liensRencontres() const { return m_liensRencontres; }

private:
    bool serviceJoignable() const;
    // Forgets what the lists from that one down stood for.
    void viderSous(Liste liste);
    std::optional<ReponseService> rencontresDeLaPoule() const;

    QString m_lettre;
    QString m_niveauFeuille;
    QList<championnat::Organisme> m_organismes;
    QList<int> m_epreuves;
    QList<int> m_divisions;
    QStringList m_poules;
    QStringList m_liensPoules;
    QStringList m_tours;
    QStringList m_liensRencontres;
    int m_organisme = -1;
    int m_epreuve = -1;
    int m_division = -1;
    int m_poule = -1;
};
