#pragma once

#include "data/Classeur.h"
#include "data/Tdata.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QVariantList>

#include <algorithm>

// Every row of every workbook table, every cell as read back: two of them compare equal when a
// step changed nothing in the workbook.
using Instantane = QList<QList<QVariantList>>;

inline Instantane instantane() {
    Instantane tout;
    for (Table* t : data().tablesClasseur()) {
        QList<QVariantList> lignes;
        t->effacerFiltre();
        for (bool l = t->premier(); l; l = t->suivant()) {
            QVariantList cellules;
            for (int c = 0; c < t->nombreColonnes(); ++c)
                cellules << t->valeur(c);
            lignes << cellules;
        }
        tout << lignes;
    }
    return tout;
}

// Every workbook table's rows, each table's in one order whatever index it was left on: the tables
// in memory and those read back from a file compare equal when the file holds what memory holds.
inline QList<QList<QByteArray>> lignesTriees() {
    QList<QList<QByteArray>> tout;
    for (const QList<QVariantList>& table : instantane()) {
        QList<QByteArray> lignes;
        for (const QVariantList& cellules : table) {
            QByteArray ligne;
            QDataStream flux(&ligne, QIODevice::WriteOnly);
            flux << cellules;
            lignes << ligne;
        }
        std::sort(lignes.begin(), lignes.end());
        tout << lignes;
    }
    return tout;
}

// What the workbook file at chemin holds, as lignesTriees gives it: the file is loaded into the
// tables, in place of what they held. Nothing when it does not load.
inline QList<QList<QByteArray>> lignesDuFichier(const QString& chemin) {
    return chargerClasseur(chemin) ? lignesTriees() : QList<QList<QByteArray>>();
}

// The first workbook table whose rows differ between a and b ("CDSscores"), empty when none does.
inline QString tableDifferente(const QList<QList<QByteArray>>& a, const QList<QList<QByteArray>>& b) {
    const auto& tables = data().tablesClasseur();
    for (size_t i = 0; i < tables.size(); ++i)
        if (qsizetype(i) >= a.size() || qsizetype(i) >= b.size() || a[qsizetype(i)] != b[qsizetype(i)])
            return tables[i]->nom();
    return QString();
}
