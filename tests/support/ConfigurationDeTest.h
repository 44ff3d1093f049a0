#pragma once

#include "data/Tdata.h"

#include <QString>

// A row of the configuration's general table: a configuration of that file type and description.
inline void ajouterEntree(int id, int type, const QString& descriptif) {
    Table& t = *data().CDScfgTableGenerale;
    t.ajouter();
    t.fixer("IDTABLE", id);
    t.fixer("TYPEFICHIER", type);
    t.fixer("DESCRIPTIF", descriptif);
    t.poster();
}
