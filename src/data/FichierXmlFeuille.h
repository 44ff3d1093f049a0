#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The sheet XML file: the sheet shown in the main window written for other software
// ("VORENxml/<workbook>_<tab caption>.xml", XML 1.0 in ISO-8859-1, root "liste", one element per
// value), and such a file brought back as a new sheet of the open workbook. The commands that ask
// and tell the user are the editor's (editor/principale/CommandesXmlFeuille.h).

// The export's file for the tab caption, in the folder given, named by nomCopieFeuille (the
// workbook's name without its extension, "_", the caption without accents and punctuation, ".xml",
// the workbook's name cut where the whole would be too long).
QString cheminFeuilleXML(const QString& dossier, const QString& libelleOnglet);
// The document of the current sheet with the personal note; reads the current-sheet records and
// the sheet's cards, reserves, umpires and report, and changes nothing.
QByteArray documentFeuilleXML(const QString& note);
// Adds the sheet of a document to the workbook tables as sheet idFeuille, with its CDSonglets row
// after the others; answers the caption for its tab. A document that is not such a file, or holds
// an unknown format code, a set that is no score, a number that does not parse or lacks the
// format code is refused whole: nothing is written and erreur gets the reason in French. Its texts
// are kept as the workbook can hold them (Windows1252::texteSaisi): refuse gets the
// characters left out of the first text that lost any, empty when none did.
std::optional<QString> ajouterFeuilleXML(const QByteArray& document, int idFeuille, QString* erreur = nullptr,
                                         QString* refuse = nullptr);
// The same from the file at chemin, which must be a regular file of at most 16 MB; on refusal,
// message holds what to tell the user, and on success the warning naming those characters, empty
// when none was left out.
std::optional<QString> ajouterFichierFeuilleXML(const QString& chemin, int idFeuille, QString& message);
