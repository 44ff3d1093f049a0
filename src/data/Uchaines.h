#pragma once

// Small stateless routines on texts, dates, files and windows, shared by every part of the program.
// Positions in texts count from 1 where a routine speaks of positions; comparisons are exact and
// case-sensitive; a separator or affix may be any text, and an empty separator is never found.

#include "platform/FichierBorne.h" // IdentiteFichier
#include "platform/Programme.h"    // versionProgramme()

#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

#include <optional>

// Texts split at a separator (its first occurrence, searched from the left).
QString texteAvant(const QString& separateur, const QString& texte);
QString texteApres(const QString& separateur, const QString& texte);
QString texteApresNieme(const QString& separateur, const QString& texte, int n);
QString texteApresDernier(const QString& separateur, const QString& texte);
QString texteEntre(const QString& premier, const QString& second, const QString& texte);
QString texteEntreApresNieme(const QString& premier, const QString& second, const QString& texte, int n);
// Field n (from 0) of the text cut at the separator; field 0 when n is negative.
QString niemeChamp(const QString& separateur, const QString& texte, int n);

// Tests.
bool contientTexte(const QString& cherche, const QString& texte);
bool commencePar(const QString& texte, const QString& prefixe);
bool finitPar(const QString& texte, const QString& suffixe);
// Digits 0 to 9 only once trimmed; an empty or blank text counts as numeric.
bool estNumerique(const QString& texte);
// A date "dd/mm/yyyy" of the years 2013 to 3000 (the days of the month are not checked).
bool estDateValide(const QString& texte);
bool estLectureSeule(const QString& chemin);

// Texts rewritten. The two removal routines change the text they are given and tell whether they did.
bool retirerPrefixe(const QString& prefixe, QString& texte);
bool retirerSuffixe(const QString& suffixe, QString& texte);
// The folder path ending with exactly one "/" (an empty path, or one made only of "/", unchanged).
QString barreFinale(const QString& dossier);
QString sansExtension(const QString& nomOuChemin);
QString sansEspaces(const QString& texte);
QString sansPonctuation(const QString& texte);
QString sansAccents(const QString& texte);
// A name for a file made from a sheet's texts: blanks made "_", the accented letters of the table
// of sansAccents their base letter, apostrophes, dashes, ";", ",", brackets and what a USB key's FAT
// refuses left out.
QString nomFichierValide(const QString& texte);
// The text without what a file name on a USB key's FAT refuses: " * / : < > ? \ | and the control
// characters (tabs and line breaks among them), so that a name made from a sheet is written there
// as on any disk.
QString sansCaracteresInterdits(const QString& texte);
// The file name of a copy of a sheet (its HTML page, its XML file): the workbook's file name
// without its extension, "_", the tab's caption without accents nor punctuation, the extension;
// what a USB key refuses left out. Where the whole would not hold in a file name, the workbook's
// part is cut (nomTenant), so that the tab's part still tells the sheets of one workbook apart.
QString nomCopieFeuille(const QString& cheminClasseur, const QString& onglet, const QString& extension);
QString doublerApostrophes(const QString& texte);
QString encoderEntitesXML(const QString& texte);
// A memo's line breaks: stored as "\r\n" (any "\r", "\n" or "\r\n" counts as one), shown by the edit
// controls as "\n".
QString memoStocke(const QString& texteAffiche);
QString memoAffiche(const QString& texteStocke);
QString nomPropre(const QString& nom);
// A surname as the sheets and forms show it: in capitals, the apostrophes doubled for storage in the
// licence bases made single.
QString nomAffiche(const QString& nom);
QString initiales(const QString& nom);
QChar majusculeAscii(QChar c);
QChar minusculeAscii(QChar c);

// Numbers and dates.
// The n-th run of digits (from 1) as an integer, negative when a "-" stands just before it; the
// default when there is no such run or when the run does not fit 32 bits.
int extraireNombre(const QString& texte, int n, int defaut);
// Whole days between two dates "dd/mm/yyyy" (or with "-"), never negative; nothing when either
// text is no calendar date.
std::optional<int> joursEntreDates(const QString& premiere, const QString& seconde);
// Days from the first date to the second, negative when the second comes first.
std::optional<int> joursEcoules(const QString& debut, const QString& fin);

// Files and windows.
// Why a file was not written, as the write met it.
struct EchecEcriture {
    // The error number (errno) of the system call that failed; 0 for a reason of the program's own.
    int numero = 0;
    // The program's own reason, in French, when numero is 0.
    QString propre = {};
    // A file was at the path before the write: it is as it was.
    bool precedent = false;
    // The new file is in place, but its folder could not be synced (numero says why): the previous
    // file is gone, and the new one may not survive a power cut.
    bool dossierNonSynchronise = false;

    // The reason in French: the system's, from its number, or the program's own.
    QString raison() const;
};
// Writes the whole file through a temporary file renamed at the end, so that the previous file
// stays intact when anything fails, then syncs its folder, so that the new file survives a power
// cut; why it failed goes into echec when given. Links are written through to the file they lead
// to; a path the system cannot follow, a folder, a pipe, a device or a socket is refused. Once the new file
// is in place (the folder synced or not), ecrit, when given, receives its identity as it was written, taken
// from the file itself before the rename (which keeps its size and date): not from whatever another program
// may have put at the path since.
bool enregistrerFichierAtomique(const QString& chemin, const QByteArray& octets,
                                EchecEcriture* echec = nullptr,
                                std::optional<IdentiteFichier>* ecrit = nullptr);
// The longest file name, in bytes, that the folder's file system takes: 255 at most, fewer where
// it says so (a USB key's FAT counts UTF-16 units, never more than the bytes).
qsizetype octetsNomMaximum(const QString& dossier);
// The files a path leads to as the system follows its links: the path first, then the file each
// link names (one not there yet included), each its folder's real path and its name, the last
// being the one a save writes (where the system reaches it: a save refuses a path it cannot
// follow). A link's ".." climbs from the folder the link really lies in, not from a linked folder
// it was reached by. Links that loop end with a link.
QStringList fichiersParLesLiens(const QString& chemin);
// Creates the folder with every missing level, the one the system reaches at that path (a ".."
// after a link climbs from where the link leads); false, with the system's reason, when it could
// not.
bool creerDossier(const QString& chemin, EchecEcriture* echec = nullptr);
// Renames a file over another in one step (the destination is never missing or half written),
// then syncs its folder; false, with the reason, when the rename failed. The rename done but the
// folder not synced, it answers true and says so in echec.
bool remplacerFichier(const QString& source, const QString& destination, EchecEcriture* echec = nullptr);

struct stat;

// True while chemin names the file seen as vu (its stat), not another one put at that name since.
bool placeNomme(const struct stat& vu, const QByteArray& chemin);
// True while chemin names the very file open as fd.
bool memeFichier(int fd, const QByteArray& chemin);
// Creates the destination's folder when missing, as creerDossier does. Asked to refuse an existing
// destination, it never replaces a file, even one put there during the copy, and the copy and its
// folder are synced before it answers true; a copy it could not finish is removed. Why it failed
// goes into echec when given.
bool copierFichier(const QString& source, const QString& destination, bool echecSiExiste,
                   EchecEcriture* echec = nullptr);
// Copies the folder and everything in it, replacing files that exist and creating folders; why it
// failed goes into echec when given.
bool copierDossier(const QString& source, const QString& destination, EchecEcriture* echec = nullptr);
// Entries of a folder matching one file mask as the Windows file search reads it (letters in any
// case, "*.*" for every entry), in name order.
QFileInfoList entreesSelonMasque(const QString& dossier, const QString& masque, QDir::Filters filtres);
// Size of the first entry matching the path ("*" and "?" allowed in its name); -1 when none.
qint64 tailleFichier(const QString& chemin);
