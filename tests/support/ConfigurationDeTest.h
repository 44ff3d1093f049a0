#pragma once

#include "config/Configuration.h"
#include "data/Tdata.h"

#include <QDir>
#include <QFile>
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

// A folder made in the configuration file's place, so that no save can replace it; false when it
// could not be made.
inline bool dossierALaPlaceDeLaConfiguration() {
    const QString chemin = cheminFichierConfiguration();
    return QFile::remove(chemin) && QDir().mkpath(chemin);
}

// What a configuration file that could not be loaded says.
inline QString configurationNonChargee(const QString& chemin) {
    return QStringLiteral("Le fichier de configuration\r%1\rest endommagé ou illisible : il n'est pas chargé "
                          "et n'est pas modifié.\rAbandon")
        .arg(chemin);
}

// What a save of the configuration file that failed says.
inline QString configurationNonEnregistree() {
    return QStringLiteral("Le fichier de configuration\r%1\rn'a pas pu être enregistré : dossier absent, "
                          "disque plein ou accès refusé ?\rLe fichier précédent n'a pas été modifié.")
        .arg(cheminFichierConfiguration());
}
