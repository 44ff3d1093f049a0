#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct typeInscrit;

// The seven fields of a referee's card, as the referee book's form holds them and CDScfgJA stores
// them.
struct FicheJA {
    QString nom;        // NOMJA
    QString prenom;     // PRENOMJA
    QString ville;      // VILLEJA, the address line
    QString codePostal; // CODEPOSTALJA, postal code and town
    QString licence;    // NUMEROLICENCEJA
    QString numeroClub; // NUMEROCLUBJA
    QString club;       // NOMCLUBJA

    bool operator==(const FicheJA&) const = default;
};

// The card of a licensee found by a search: his surname as the sheets show it, his first name in
// proper case, his club (its name given) and his licence; the address and the postal code empty.
FicheJA ficheLicencie(const typeInscrit& inscrit, const QString& nomClub);

// Whether the card has the fields a referee cannot go without (surname, first name, licence); the
// first one empty is said to the user.
bool ficheJAComplete(const FicheJA& fiche);

// The card of that referee of the book (CDScfgJA); an empty card when there is none.
FicheJA ficheJAConfiguree(int idJA);

// The licence typed on a referee card looked up in the licensees of the card's club (Enter in its
// licence field). The registered players of the workbook are searched first, by licence alone; a
// club without any is searched in its base file. A licensee found fills the card; a refusal is said
// and empties what no longer holds (the whole card, or only the person when the licence is not in
// the club).
void chercherLicenceJA(FicheJA& fiche);

// The referee address book of the configuration file (CDScfgJA) as its window edits it, without
// widgets: the card on the form, the referee chosen from the menu, the list by surname then first
// name, and the commands. The licence number is a referee's identity: saving a card whose licence
// is already in the book overwrites that referee once the user agrees. Every save and destroy
// writes the configuration file at once; a file that cannot be written is said and leaves the
// book as it was.
class JugesArbitresConfiguration {
public:
    FicheJA fiche;
    // IDJA of the referee chosen from the menu, -1 for none.
    int idJAchoisi = -1;
    // The menu's items (caption "NOMJA PRENOMJA") and their IDJA, by surname then first name.
    QStringList libelles;
    QList<int> ids;
    // The grid's rows in the same order: surname, first name, licence, address, postal code and
    // town.
    QList<QStringList> lignes;

    // The configuration file opened again, no referee chosen, the menu and the grid read.
    void chargerListeJA();
    // The card of that referee on the form (a column without value gives an empty field).
    void choisir(int idJA);
    void effacerFicheJA() { fiche = {}; }

    // The card saved, after its three checks and, for a licence already in the book, the question
    // whether to overwrite; then the file written, the form emptied and the list read again. False
    // when nothing was written (a check refused it, No to the question, or the file could not be
    // written, said to the user; the form is then kept).
    bool enregistrer();
    // The referee chosen from the menu deleted after the user confirms; false when none is chosen,
    // the user says No or the file could not be written.
    bool detruire();

    // A club chosen from the club list: the card emptied and the club set; when the club has no
    // player registered in the workbook, its base file is imported into them (a failure is said).
    void choisirClub(const QString& numero, const QString& nom);
    // A licensee chosen by a search: the card emptied, then his name, club and licence.
    void placerLicencie(const typeInscrit& inscrit);
    // The licence typed on the card looked up in the club's licensees (Enter in the licence field).
    void chercherLicence();
};
