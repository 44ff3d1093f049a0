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

// What a save of the configuration file that failed says: by default, with a folder in the file's
// place (dossierALaPlaceDeLaConfiguration), which is no previous file.
inline QString configurationNonEnregistree(const QString& raison = QStringLiteral("un dossier porte ce nom"),
                                           bool precedent = false) {
    return QStringLiteral("Le fichier de configuration\r%1\rn'a pas pu être enregistré : %2.")
               .arg(cheminFichierConfiguration(), raison) +
           (precedent ? QStringLiteral("\rLe fichier précédent n'a pas été modifié.") : QString());
}

// The question before a save over the configuration file another copy of the program wrote since
// this one read it.
inline QString questionConfigurationModifiee(const QString& chemin) {
    return QStringLiteral(
               "Le fichier de configuration\r%1\ra été modifié par un autre programme ou une autre "
               "copie de VOREN depuis sa lecture ici.\r\rOui : il est remplacé par la "
               "configuration de cette copie ; ce que l'autre y a enregistré est perdu.\rNon : il "
               "est gardé tel quel et la modification faite ici n'est pas enregistrée ; rouvrez la "
               "fenêtre pour la refaire sur le fichier tel qu'il est.\r\rVoulez-vous le remplacer ?")
        .arg(chemin);
}
