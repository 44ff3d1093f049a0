#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// One preset match day as its window edits it: the fields of a sheet's match block, the teams and
// the referee. Choices hold the index of the chosen radio button, -1 when none; the time is kept
// as its hour and minutes texts.
struct typeRencontreCFG {
    QString LIEURENCONTRE;
    QString LIGUERENCONTRE;
    QString DIVISIONRENCONTRE;
    QString POULERENCONTRE;
    int PHASE = -1;
    int COMPTAGE = -1;
    // Never filled: the match points are not part of a preset day.
    QString POINTSRENCONTRE;
    int MANCHESGAGNANTES = -1;
    QString TITREGENERAL;
    int NIVEAURENCONTRE = -1;
    int GENRERENCONTRE = -1;
    int COLONNECARTONS = -1;
    int AVECSETS = -1;
    QString DATERENCONTRE; // "dd/mm/yyyy"
    QString heure;
    QString minutes;
    QString NOMCLUBLOCAL;
    QString NUMEROCLUBLOCAL;
    QString NOMENTENTELOCAL;
    QString NUMEROENTENTELOCAL;
    QString NUMEROEQUIPELOCAL;
    QString NOMCLUBVISITEUR;
    QString NUMEROCLUBVISITEUR;
    QString NOMENTENTEVISITEUR;
    QString NUMEROENTENTEVISITEUR;
    QString NUMEROEQUIPEVISITEUR;
    QString NOMJA;
    QString PRENOMJA;
    QString VILLEJA;
    QString CODEPOSTALJA;
    QString NOMCLUBJA;
    QString NUMEROCLUBJA;
    QString NUMEROLICENCEJA;

    bool operator==(const typeRencontreCFG&) const = default;
};

// A day number of a loaded set and the key of its row.
struct PaireJournee {
    int numero = 0;
    int idJournee = 0;

    bool operator==(const PaireJournee&) const = default;
};

// A set of seven preset match days of the configuration file as its window edits it, without
// widgets: the working copy of the days, the menu of saved sets, and either the set loaded from
// the menu or a new one. Nothing reaches the tables before a save; a save or a destroy writes the
// configuration file.
class JourneesConfiguration {
public:
    static constexpr int k_journees = 7;

    std::array<typeRencontreCFG, k_journees> journeesCFG;
    // The day shown on the first tab; tab i shows day premiereJourneeCFG + i.
    int premiereJourneeCFG = 1;
    // The menu item loaded, -1 while the days form a new set.
    int indexFichierJournee = -1;
    // The menu: each item's entry and caption, by item index.
    QList<int> idTablesJournees;
    QStringList descriptions;
    // The loaded set's rows by day number, at most seven (the lowest numbers).
    QList<PaireJournee> idJourneesCFG;
    // The row each tab was read from, 0 when none: a save writes each tab back into the row it
    // showed, so a set with a gap in its day numbers or renumbered tabs keeps every day.
    std::array<int, k_journees> idJourneesOnglets{};
    QString descriptionJournees;

    // The defaults of one day: every text empty but the general title, today's date and "00" for
    // the hour and the minutes; every choice -1.
    static typeRencontreCFG journeeParDefaut();
    void effacerJourneeCFG(int n);
    // The seven days back to their defaults, read from no row.
    void initialiserJourneesCFG();
    // The configuration file opened, a new set of days 1 to 7 begun and the menu read from the
    // entries of type 1 in the order of their descriptions.
    void preparerConfiguration();
    // Loads the set of menu item index: the tabs numbered from its lowest day, each day read from
    // its row (a day without a row keeps the defaults).
    void choisirFichierJournee(int index);
    int numeroJournee(int tab) const { return premiereJourneeCFG + tab; }

    // Stores a day typed in the window; refused with its message when the home and the visiting
    // team are the same.
    bool releverJourneeCFG(int n, const typeRencontreCFG& journee);
    static bool memesEquipes(const typeRencontreCFG& journee);
    // Copies day source onto day cible.
    void copierJournee(int source, int cible);
    // Asks the position (1 to 7) to copy the day at position onto; nothing when the answer is
    // empty or cancelled.
    static std::optional<int> demanderCibleCopie(int position);
    // Asks the number of the first day (Cancel gives the proposed 8) and numbers the tabs from it.
    void demanderPremiereJournee();

    // By day number, equal numbers keeping their order.
    static void trierJourneesCFG(QList<PaireJournee>& paires);

    // Asks the description (Cancel abandons: false, nothing written), then writes the days as a
    // new set or over the loaded one and the configuration file, and says it. False, the tables
    // as before, when the file could not be written (said by the save).
    bool sauverJourneesCFG();
    // The same with the description given.
    bool enregistrer(const QString& description);
    // Deletes the loaded set (its entry and all its days) and writes the file; false when no set
    // is loaded or the file could not be written (the tables then as before).
    bool detruire();

    // The one league name of listeLigues beginning with the text in upper case; empty when no
    // name or several do.
    static QString completerLigue(const QString& texte);
};
