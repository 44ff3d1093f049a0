#pragma once

#include <QString>

#include <memory>
#include <sys/types.h>

// The lock file beside a workbook (".<workbook file name>.verrou", hidden, readable by every user,
// in Qt's lock file format: process number, program, computer name and identifier, boot
// identifier) that tells which running copy of the program has it open, so that two copies never
// write their own sheets over each other's. The copy that holds it keeps it locked (flock) while
// it has the workbook open, and removes it when it closes the workbook.
// A lock is held when another copy keeps it locked, or when it names a running copy of the program
// on this computer since its last start (that process alive and running the program the lock
// names), whether or not a lock can be seen on it (a file system without flock, a lock file put
// back by a USB key plugged in again); only then is the workbook refused, naming that copy. One
// of this computer that names no live copy is a dead copy's and is taken over; so is one left
// empty where a copy keeps its lock locked (a power cut between its making and its writing). One
// written on another computer, one that names no copy, one left empty where no lock can be seen,
// and one that cannot be read, or that no live copy holds but cannot be removed, cannot be told
// held or free from here: the user is asked, with that copy and the reason, and may open the
// workbook anyway (taking the lock over, or without a lock where it cannot be removed). A lock
// file is removed only once it is known that no live copy holds it, and only while its place
// still names it: locked (flock) by the copy removing it where locks work; elsewhere under a
// short hidden file of the removal's own, which only a removal under way makes and which never
// refuses anything.
class VerrouClasseur {
public:
    VerrouClasseur();
    ~VerrouClasseur();
    VerrouClasseur(const VerrouClasseur&) = delete;
    VerrouClasseur& operator=(const VerrouClasseur&) = delete;

    // Why a workbook's lock was not taken.
    struct Refus {
        enum Genre {
            // Held by a live copy, named by detenteur ("ordinateur …, processus … n° …").
            Occupe,
            // Cannot be told held or free from here: the user is asked, with detenteur (the copy
            // it names, with its date) and raison (empty for a lock of another computer or one
            // that names no copy; else why it cannot be judged, a French clause).
            Question,
            // Something that is no lock of the program's is in its place (verrouPasUnFichier).
            PasUnFichier,
        };
        Genre genre = Occupe;
        QString detenteur;
        QString raison;
    };

    // Takes the lock of the workbook at chemin and keeps it, letting go of the one held before.
    // A holder that has the workbook open without a lock tries again to take it. Nothing else
    // beside the workbook is touched: a file named like a save's temporary file may be the user's
    // own copy. False when the lock is refused (refus says why): the lock held before is then
    // kept. A folder where no lock file can be made (a read-only or full medium) lets the
    // workbook open without one, its lock file left as it is.
    bool prendre(const QString& chemin, Refus* refus);
    bool prendre(const QString& chemin, QString* detenteur = nullptr);
    // As prendre, also taking over a lock that it asks about (Refus::Question), once the user has
    // said that no other copy has the workbook open; one that cannot be removed is left, and the
    // workbook opens without a lock (that very lock file is not asked about again).
    bool reprendre(const QString& chemin, Refus* refus = nullptr);
    // True when the lock file's place beside the workbook at chemin is taken by something that is
    // no lock of the program's (a folder, a link): the workbook can be neither locked nor written
    // until it is moved, and the program never removes it.
    static bool verrouPasUnFichier(const QString& chemin);
    // Lets go of the lock held, if any.
    void liberer();
    // True when this holder has the workbook at chemin, with its lock or without one.
    bool tient(const QString& chemin) const;
    // True when no other running copy holds the workbook at chemin (this holder may).
    bool libre(const QString& chemin, QString* detenteur = nullptr) const;

    // True when a and b name the same workbook file, however spelt: another path to it, a link to
    // it or to its folder, another spelling that the folder's file system takes for its name.
    static bool memeClasseur(const QString& a, const QString& b);
    // The lock file of the workbook at chemin: hidden, beside it, named after the workbook's name
    // as its folder lists it.
    static QString cheminVerrou(const QString& chemin);
    // The hidden file beside it that serialises the removals of that lock where flock does not
    // work: short, made only during a removal.
    static QString cheminRetrait(const QString& chemin);
    // True for the name of such a lock file, or of that removal's file.
    static bool estFichierVerrou(const QString& nom);

    // The lock file held open and locked.
    class Tenu;

private:
    bool prendre(const QString& chemin, bool reprise, Refus* refus);

    std::unique_ptr<Tenu> m_verrou;
    QString m_chemin;
    // The lock file the user let this holder open its workbook past (device and inode), which
    // could not be removed.
    dev_t m_accepteDispositif = 0;
    ino_t m_accepteInode = 0;
};
