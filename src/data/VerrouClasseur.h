#pragma once

#include <QString>

#include <memory>
#include <sys/types.h>

// The lock file beside a workbook (".<workbook file name>.verrou", hidden, readable by every user,
// in Qt's lock file format: process number, program, computer name and identifier, boot
// identifier) that tells which running copy of the program has it open, so that two copies never
// write their own sheets over each other's. The copy that holds it keeps it locked (flock) while
// it has the workbook open, checks before each save that it is still the file in the lock's place,
// and removes it when it lets the workbook go.
// A lock is held when another copy keeps it locked, or when it names another running copy of the
// program on this computer since its last start (that process alive, not ended and waiting to be
// reaped, and running the program the lock names under its file's name or the name it was started
// under), whether or not a lock can be seen on it (a file system without flock, a lock file put
// back by a USB key plugged in again); only then is the workbook refused, naming that copy. One
// that names this very copy (its process, this computer, this start) and that it does not keep
// open is its own (a copy of its lock put back): taken again at once, and removed when it lets the
// workbook go. One of this computer that names no live copy is a dead copy's and is taken over; so
// is one left empty where a copy keeps its lock locked (a power cut between its making and its
// writing). One written on another computer (told by its identifier, or by a cut identifier and
// its name), one that names no copy, one left empty where no lock can be seen, one that cannot be
// read, a dead copy's that cannot be removed, and one that another copy looks at or removes for
// longer than that takes (a slow medium, a stopped copy) cannot be told held or free from here:
// the user is asked, with that copy and the reason, and may open the workbook anyway (past a look,
// only once it has let go where locks work: see below). A lock that cannot be made is no way past
// the one in its place, which is judged all the same: the workbook opens without a lock only where
// none stands and none can be made (a full medium), on a medium that cannot be written (a lock
// there that no live copy holds stays), or, on the user's word, past one it cannot remove.
// One that this copy cannot read or judge for want of its own means (no descriptor left to it or to
// the system, no memory) may be a live copy's: it is neither asked about nor touched, and refused
// with that reason.
// A lock file is removed only once it is known that no live copy holds it, and only while its
// place still names it: locked (flock) by the copy removing it where locks work; elsewhere under a
// short hidden file of the removal's own, which only a removal under way makes. Where locks work,
// one that another copy keeps locked is removed by no other copy, its maker included, nor gone past
// on the user's word: after Oui it is refused in that copy's name until that copy lets it go. A copy
// that has locked a file no longer in the lock's place (removed or replaced since it opened it)
// looks again at what is there now.
// Every wait is bounded, and each has one reason:
// - A look locks a lock file for milliseconds: a look, or the making of a lock, that meets
//   another's look waits for it up to 2 s; a look still locked then is asked about, naming that
//   copy (a lock just made and still locked by it is left as it is, empty).
// - Where flock works, an empty lock not locked is left 100 ms to the copy that may have just made
//   it (it locks it before writing it).
// - Without flock, a removal waits up to 2 s for a live copy's removal under way, then asks,
//   naming that copy; a removal's file that names no live copy and stays as it is 200 ms was left
//   by a copy that ended during a removal, and is removed.
// - A lock's place that keeps changing under a copy is tried 20 times, then asked about.
class VerrouClasseur {
public:
    VerrouClasseur();
    ~VerrouClasseur();
    VerrouClasseur(const VerrouClasseur&) = delete;
    VerrouClasseur& operator=(const VerrouClasseur&) = delete;

    // Why a workbook's lock was not taken.
    struct Refus {
        enum Genre {
            // Held by a live copy, named by detenteur ("ordinateur …, processus … n° …"); or, after
            // the user's Oui, kept locked by another copy's look, stopped or slowed, named so.
            Occupe,
            // Cannot be told held or free from here: the user is asked, with detenteur (the copy
            // it names, with its date) and raison (empty for a lock of another computer or one
            // that names no copy; else why it cannot be judged, a French clause).
            Question,
            // Something that is no lock of the program's is in its place (verrouPasUnFichier).
            PasUnFichier,
            // Something in its place that this copy could not read or judge for want of its own
            // means (no descriptor left to it or to the system, no memory): raison says which (a
            // French clause). Left as it is, reprendre included.
            Manque,
        };
        Genre genre = Occupe;
        QString detenteur;
        QString raison;
    };

    // Takes the lock of the workbook at chemin and keeps it, letting go of the one held before.
    // A holder of that workbook (before each save) checks that its lock is still the one in its
    // place, and takes it again where it is not, as one that has the workbook open without a lock
    // does. Nothing else beside the workbook is touched: a file named like a save's temporary file
    // may be the user's own copy. False when the lock is refused (refus says why): the lock held
    // before is then kept. A folder where no lock file can be made (a read-only or full medium)
    // and none stands lets the workbook open without one; on a read-only medium a lock no live
    // copy holds is left as it is.
    bool prendre(const QString& chemin, Refus* refus);
    bool prendre(const QString& chemin, QString* detenteur = nullptr);
    // As prendre, also taking over a lock that it asks about (Refus::Question), once the user has
    // said that no other copy has the workbook open; one that cannot be removed is left, and the
    // workbook opens without a lock (that very lock file is not asked about again). One that another
    // copy keeps locked where locks work is neither: refused in that copy's name (Refus::Occupe).
    bool reprendre(const QString& chemin, Refus* refus = nullptr);
    // True when the lock file's place beside the workbook at chemin is taken by something that is
    // no lock of the program's (a folder, a link): the workbook can be neither locked nor written
    // until it is moved, and the program never removes it.
    static bool verrouPasUnFichier(const QString& chemin);
    // Lets go of the lock held, if any.
    void liberer();
    // True when this holder has the workbook at chemin, with its lock or without one.
    bool tient(const QString& chemin) const;
    // True when no other running copy holds the workbook at chemin (this holder may); otherwise
    // refus says why, as for prendre.
    bool libre(const QString& chemin, Refus* refus) const;
    bool libre(const QString& chemin, QString* detenteur = nullptr) const;

    // True when a and b name the same workbook file, however spelt: another path to it, a link to
    // it or to its folder, another spelling that the folder's file system takes for its name.
    static bool memeClasseur(const QString& a, const QString& b);
    // The lock file of the workbook at chemin: hidden, beside the file a save writes there (through
    // the links, whether that file exists yet or not), named after the workbook's name as its folder
    // lists it; where that name is too long for the lock's to fit the file system, after its start
    // and a digest of the whole name.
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
