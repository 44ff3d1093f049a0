#pragma once

#include <QByteArray>
#include <QString>

// The HTML copy of the sheet shown: an XHTML 1.0 Transitional page in "VORENhtml" with the match
// block, the two line-ups and the games with their sets, for a club's web site. Lines end with
// CR LF; the text is ISO-8859-1 as the page declares, the sheet's values escaped and the
// characters beyond ISO-8859-1 written as character references.

// The command "Exporter la feuille au format HTML" for the caption of the active tab: refuses the
// cup relay and an empty workbook, writes the page of the current sheet and says where it is;
// every failure is said to the user.
void exporterFeuilleHTML(const QString& libelleOnglet);

// The pieces of the command.
// The page's file in the folder given, named by nomCopieFeuille: the workbook's name without its
// extension, "_", the tab caption without its "(id) " prefix, accents and punctuation, ".html", the
// workbook's name cut where the whole would be too long.
QString cheminFeuilleHTML(const QString& dossier, const QString& libelleOnglet);
// The page of the current sheet; reads the current-sheet records and the team rows, changes nothing.
QByteArray documentFeuilleHTML();
