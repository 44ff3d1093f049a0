#pragma once

#include "data/VerrouClasseur.h"

#include <QString>

struct EchecEcriture;

// The open workbook, shared with the main window: the full path of its file (empty when none is
// open) and the backup folder chosen for the run (empty, or a path ending with "/").
extern QString cheminClasseur;
extern QString dossierSauvegarde;

// Loads the file chemin into the workbook tables, all of them or none: a missing, refused or damaged
// file is said to the user and leaves the tables as they were. True when loaded. A file of a version
// this program cannot read closes the open workbook when it is that workbook (cheminClasseur emptied).
bool chargerClasseur(const QString& chemin);
// Loads the open workbook, cheminClasseur.
bool chargerClasseur();
// What a write of the workbook tables is: the open workbook, whose lock this copy then holds, or a
// copy of them into another file (a one-sheet export), which leaves the lock where it is.
enum class EcritureClasseur { ClasseurOuvert, Copie };
// Writes the workbook tables to chemin (and to the backup folder when one is set). False when nothing
// was written: an empty path, a workbook's lock file (by its name or through a link, as
// cibleRemplacable tells), a read-only file, a file whose
// load failed (never overwritten with other tables), a file another running copy of the program has
// open (the open workbook's lock taken first, also by a copy that opened it without one, and asked
// about as verrouillerClasseur asks), the open workbook's file replaced or rewritten by another program since
// it was loaded or saved here (unless the user says to replace it), a copy aimed at the open workbook's own
// file, or a write that failed (each said to the user). A file put in place whose folder could not be synced
// is said, and counts as written. The open workbook written to another path and refused there keeps its
// own lock, held again before the refusal is said.
bool enregistrerClasseur(const QString& chemin, EcritureClasseur ecriture);
// Writes the open workbook, cheminClasseur; nothing when none is open.
bool enregistrerClasseur(EcritureClasseur ecriture = EcritureClasseur::ClasseurOuvert);
// Takes the lock of the workbook at chemin, which is about to become the open one, and lets go of
// the one opened before. False, said to the user with the machine and process that hold it, when
// another running copy of the program has that workbook open: it must not be opened here. When
// the lock cannot be judged from here (another computer's, one that names no copy, one that cannot
// be read or removed), the user is asked (No by default, with the reason) whether to open it
// anyway, which takes its lock over, or opens it without one where it cannot be removed.
bool verrouillerClasseur(const QString& chemin);
// No workbook open any more: its lock is let go.
void deverrouillerClasseur();
// True when chemin names the open workbook's file, however spelt (another path, a link to it or to
// its folder).
bool estClasseurOuvert(const QString& chemin);
// The warning that a file is not written over the open workbook's file at chemin, which would
// keep only what replaced it (remplacement: "la feuille exportée").
QString messageCopieSurClasseurOuvert(const QString& chemin, const QString& remplacement);
// What a one-sheet export puts in place of a workbook, as the warnings name it.
QString feuilleExportee();
// True when a file may be put at cible in place of what is there: neither the open workbook's own
// file, however spelt, nor a workbook another copy of the program has open, nor a workbook's lock
// file (its name, or the name of a file a link on the way points to, there or not). Otherwise said, naming
// what would have replaced it (remplacement: "la feuille exportée"), and false.
bool cibleRemplacable(const QString& cible, const QString& remplacement);
// True when no other running copy of the program has the workbook at chemin open; otherwise said,
// with what is not done because of it (suite), and false.
bool libreAilleurs(const QString& chemin, const QString& suite);
// True when the tables in memory are those of that file: it was loaded or written in this run.
bool tablesDuClasseur(const QString& chemin);
// True when the open workbook's file holds what the tables in memory hold: this run loaded it (the
// version and the blocks of an older file put in by the load aside) or wrote it, the tables are the
// same since (changed and put back counts as the same), and the file is still the one loaded or
// written (neither removed nor replaced since). A save then has nothing to write.
bool classeurAJour();
// Writes the open workbook unless its file holds it already: a command that changed nothing
// writes nothing (a large workbook is not written again for nothing, and a read-only one is not
// said unwritable). True when the file holds the tables.
bool enregistrerClasseurModifie();
// The version rule on the first row of CDSversion.
bool versionClasseurCompatible();
// The version rule on one text: from version 2.0 on.
bool versionCompatible(const QString& version);
// The warning that another running copy of the program (detenteur, as the lock names it) has the
// workbook at chemin open; suite says what is not done because of it. When something that is not
// the program's (a folder) is in the place of its lock file, that instead, and how to get past it.
QString messageClasseurOccupe(const QString& chemin, const QString& detenteur, const QString& suite);
// The warning that the lock of the workbook at chemin keeps this copy from what suite says it does
// not do: refus as VerrouClasseur gives it (held by another copy, as messageClasseurOccupe says; or
// not to be judged here for want of this copy's own means, with that reason).
QString messageVerrouRefuse(const QString& chemin, const VerrouClasseur::Refus& refus, const QString& suite);
// The question whether to open here the workbook at chemin that a copy on another computer
// (detenteur, as the lock names it) has open.
QString questionClasseurAilleurs(const QString& chemin, const QString& detenteur);
// The question whether to open here the workbook at chemin whose lock cannot be judged from here:
// detenteur, as the lock names it, and raison, why (a French clause).
QString questionVerrouDouteux(const QString& chemin, const QString& detenteur, const QString& raison);
// The question whether to leave the workbook at chemin, whose file could not be written, losing
// the sheets shown since its last save.
QString questionClasseurNonEnregistre(const QString& chemin);
// True when a workbook (or what remplacement names: "les résultats exportés") may be written at
// cible, the name the user chose in the save dialog (choisi) or that name with its extension
// changed: asked, No by default, when cible is a file (no folder, pipe, device or socket, which the
// write refuses) and not the open workbook. The save dialog asks nothing itself, so that this
// question comes after the refusals of the caller.
bool remplacementAccepte(const QString& choisi, const QString& cible,
                         const QString& remplacement = QStringLiteral("ce classeur"));
// Tells the user that a file was not written, with the reason, and that the previous one is intact
// where there was one; or, when the new file is in place but its folder was not synced, just that.
// debut names it ("Le classeur", "La copie de sauvegarde", "Le fichier").
void avertirEchecEcriture(const QString& debut, const QString& chemin, const EchecEcriture& echec);
// The text of that warning, for a message that speaks of more than one file.
QString texteEchecEcriture(const QString& debut, const QString& chemin, const EchecEcriture& echec);
