#pragma once

#include "data/Table.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// For the imports of a long list of players into a table: chercher() walks the rows for each one
// and supprimer() moves every later row, which made an import grow with the square of the count.

// Every row of the table seen, in entry order, for the life of the object: no index, the filter
// switched off; both come back after.
class OrdreEntree {
public:
    explicit OrdreEntree(Table& table);
    ~OrdreEntree();
    OrdreEntree(const OrdreEntree&) = delete;
    OrdreEntree& operator=(const OrdreEntree&) = delete;

private:
    Table& m_table;
    QString m_index;
    bool m_filtrageActif;
};

// The rows of a table by the value of one column: the row of a key is found at once. For its life
// the table is in entry order (OrdreEntree); its rows are only edited or appended, the appended
// ones through ouvrir.
class LignesParCle {
public:
    LignesParCle(Table& table, const QString& colonne);
    LignesParCle(const LignesParCle&) = delete;
    LignesParCle& operator=(const LignesParCle&) = delete;

    // As ouvrirLigne: the first row whose column equals the key becomes current, or a new one
    // with the key set.
    void ouvrir(const QVariant& cle);
    Table& table() { return m_table; }

private:
    // The key as localiser compares it; nothing for one that no row can equal.
    std::optional<QByteArray> cle(const QVariant& valeur) const;
    QByteArray cleLigneCourante() const;
    void garder(const QByteArray& cle, int ligne);

    Table& m_table;
    OrdreEntree m_ordre;
    int m_colonne;
    QHash<QByteArray, int> m_lignes;
};

// Deletes, in one pass, every row of the table (filter and index ignored) for which aSupprimer,
// asked with each row current in turn, answers true. The table keeps its order of entry, its
// index, filter and name; its first row becomes current.
void supprimerLignes(Table& table, const std::function<bool()>& aSupprimer);

// The monthly points of a licence written as ecrirePointsMensuels does, through the rows of
// CDSpointsMensuels by licence.
void ecrirePointsMensuels(LignesParCle& parLicence, const QString& numeroLicence, double points);
