#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the player and club search windows read, without a window: the licensees of one or two
// clubs, from the workbook's registered players or else the club's base file, and the workbook's
// clubs that have neither.

struct LicencieTrouve {
    QString nom; // as stored: each apostrophe doubled
    QString prenom;
    QString licence;
};

// The clubs of a search: "club / joint club" gives both trimmed; a text without "/" is the one
// club as it stands.
QStringList clubsDeRecherche(const QString& clubs);

// The licensees of each club of clubsRecherche whose stored surname begins with prefixeStocke
// (every licensee for an empty prefix), the first club's before the second's. False when a base
// file stopped the search (its message shown): the licensees found before it are kept.
bool chercherLicencies(const QString& clubs, const QString& prefixeStocke, QList<LicencieTrouve>& trouves);

// A stored surname or first name as the windows show it: each doubled apostrophe single again.
QString texteAffiche(const QString& stocke);

// Rows of the missing-bases report: sheet tab, referee's surname or "équipe club X" / "équipe
// entente X", referee's first name, club name, club number; the clubs of the workbook (referees,
// teams and joint teams) that have neither registered players nor a base file, in club number
// order. Teams are read through their sheet, so the current sheet is loaded back at the end.
QList<QStringList> lignesAnalyseBases();
