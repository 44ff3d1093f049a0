#pragma once

#include "data/Table.h"
#include "exchange/ReponsesBases.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The club licence bases fetched from the federation's search pages: a club's base downloaded into
// its file of "VORENbasesClubs", the workbook's registered players refreshed from fresh downloads,
// and the club search. No window: the licence-base windows call these and show the progress.

inline const QString k_pageLicences = QStringLiteral("/recherchelicence/recup_licence.php");
inline const QString k_pageClubs = QStringLiteral("/rechercheclub/recup_club.php");

// A club's base as a download writes it (the columns of CDSjoueurs): a licence listed twice is one
// row with its later values, surnames and first names trimmed with each apostrophe doubled, MAJ the
// time given, every text cut to its column.
Table tableBaseClub(const QList<LicencieRecu>& licencies, const QString& maj);

// Downloads the club's base and puts it in place of its previous file only once it was written
// whole and read back; the path written, or nothing after the one message that says why (a previous
// file then stays as it was). A base of another club never gets overwritten: the file name then
// takes the club number too. ancienChemin, when given, is the file the club's base had before: it
// goes once the new one is in place under another name. When the user ends the wait for the
// answer, that is said alone and annulee, when given, is set. A character of the answer that a
// base cannot hold is left out and the first one named once the base is written.
std::optional<QString> telechargerBaseClub(const QString& numeroClub, const QString& ancienChemin = {},
                                           bool* annulee = nullptr);

// Called before each club of a list of downloads with its index from 0.
using Avancement = std::function<void(int index)>;
// Downloads each club in list order; the path written for each (empty for a club that failed). A
// cancelled wait stops the list: the clubs after it are not asked for.
QStringList telechargerBases(const QStringList& numerosClubs, const QStringList& anciensChemins,
                             const Avancement& avancement);

// The registered players of a base file's club (and their monthly points) replaced by the file's
// players; false after its message when the file cannot be read or is no licence base.
bool remplacerInscritsClub(const QString& chemin);

// Refreshes the registered players of every club of the workbook from fresh downloads (a club whose
// base is not of the current half-year only when the user confirms). A club whose download fails
// keeps its players and monthly points. The workbook file is written once they are replaced. False
// when it stopped before any download (no workbook, no connection).
bool mettreAJourInscritsClasseur(const Avancement& avancement);

// The form field of a club search typed by the user ("dep", "numero" or "nom" and its value), or
// nothing after the message that refuses the text.
std::optional<QPair<QString, QString>> champRechercheClub(const QString& saisie);
// The clubs the server finds for the text typed; nothing after the one message that says why.
std::optional<QList<ClubTrouve>> rechercherClubs(const QString& saisie);
