#pragma once

#include "data/Tdata.h"

#include <QList>
#include <QVariantList>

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
