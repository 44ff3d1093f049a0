#pragma once

#include <QString>

#include <memory>

// The lock file beside a workbook (".<workbook file name>.verrou", hidden, in Qt's lock file
// format: process number, program, computer name and identifier, boot identifier) that tells which
// running copy of the program has it open, so that two copies never write their own sheets over
// each other's. The copy that holds it keeps it locked (flock) while it has the workbook open, and
// removes it when it closes the workbook. A lock file that no copy of this computer keeps locked
// is no live copy's here: left by a copy that died, or empty or cut short by a power cut, it is
// taken over. One written on another computer, or that names no copy (damaged), cannot be told
// alive or dead from here (a laptop that lost power, a USB key pulled out): the user is asked,
// with that computer, process and date, and may take it over. Only a copy that has locked the very
// file at the lock's place removes it, so that two copies never both hold a workbook.
class VerrouClasseur {
public:
    VerrouClasseur();
    ~VerrouClasseur();
    VerrouClasseur(const VerrouClasseur&) = delete;
    VerrouClasseur& operator=(const VerrouClasseur&) = delete;

    // Takes the lock of the workbook at chemin and keeps it, letting go of the one held before.
    // Nothing else beside the workbook is touched: a file named like a save's temporary file may
    // be the user's own copy.
    // False when another running copy holds it, or when its lock must be asked about
    // (tenuParAutreOrdinateur): the lock held before is then kept and detenteur names that copy
    // ("ordinateur …, processus … n° …"). A folder where no lock file can be made or removed (a
    // read-only medium) lets the workbook open without one, its lock file left as it is: nothing
    // can be written there.
    bool prendre(const QString& chemin, QString* detenteur = nullptr);
    // As prendre, also taking over a lock that tenuParAutreOrdinateur asks about, once the user has
    // said that copy no longer has the workbook open.
    bool reprendre(const QString& chemin, QString* detenteur = nullptr);
    // True when the lock of the workbook at chemin is locked by no copy of this computer and was
    // written on another computer, as Qt tells computers apart: by the machine's identifier when
    // the lock has one, else by its name; also when it names no copy (damaged, or cut short before
    // its computer's name): whether one still has the workbook open cannot be told from here
    // either. An empty lock, or one of this computer, is no live copy's: prendre takes it over.
    static bool tenuParAutreOrdinateur(const QString& chemin);
    // True when the lock file's place beside the workbook at chemin is taken by something that is
    // no lock of the program's (a folder, a link): the workbook can be neither locked nor written
    // until it is moved, and the program never removes it.
    static bool verrouPasUnFichier(const QString& chemin);
    // Lets go of the lock held, if any.
    void liberer();
    // True when this holder has the workbook at chemin.
    bool tient(const QString& chemin) const;
    // True when no other running copy holds the workbook at chemin (this holder may).
    bool libre(const QString& chemin, QString* detenteur = nullptr) const;

    // True when a and b name the same workbook file, however spelt: another path to it, a link to
    // it or to its folder.
    static bool memeClasseur(const QString& a, const QString& b);
    // The lock file of the workbook at chemin: hidden, beside it.
    static QString cheminVerrou(const QString& chemin);
    // True for the name of such a lock file.
    static bool estFichierVerrou(const QString& nom);

    // The lock file held open and locked.
    class Tenu;

private:
    bool prendre(const QString& chemin, bool reprise, QString* detenteur);

    std::unique_ptr<Tenu> m_verrou;
    QString m_chemin;
};
