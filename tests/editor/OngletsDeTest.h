#pragma once

// What the workbook and tab tests share: tab rows written and read back in place order, and the
// message the opening of a workbook gives when its clubs have no licence base.

#include "data/Tdata.h"
#include "preview/ApTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// A tab row of the sheet at that place.
inline void ajouterOnglet(int idOnglet, int place, const QString& libelle, TColor couleur = clWhite) {
    Table& onglets = *data().CDSonglets;
    onglets.ajouter();
    onglets.fixer("IDONGLET", idOnglet);
    onglets.fixer("PLACE", place);
    onglets.fixer("LIBELLE", libelle);
    onglets.fixer("COULEUR", couleur);
    onglets.poster();
}

// The tab rows' identifiers in the order of their places.
inline QList<int> ongletsParPlace() {
    Table& onglets = *data().CDSonglets;
    onglets.effacerFiltre();
    onglets.choisirIndex("idxONGLET");
    QList<int> ids;
    for (bool ligne = onglets.premier(); ligne; ligne = onglets.suivant())
        ids << onglets.entier("IDONGLET");
    return ids;
}

// The opening's message for clubs whose licence base is not in VORENbasesClubs.
inline QString messageBasesManquantes(const QStringList& clubs) {
    QString texte =
        QStringLiteral("la ou les bases suivantes n'ont pas pu être chargées dans le classeur.\r"
                       "elles ne sont pas présentes dans le dossier VORENbasesClubs.\r\r"
                       "1 - vous devez les télécharger\r"
                       "2 - recharger ce classeur pour qu'elles y soient incluses automatiquement.\r\r");
    for (const QString& club : clubs)
        texte += QStringLiteral("club n° ") + club + QStringLiteral("\r");
    return texte;
}

// The same for the two clubs of the test sheets (data/FeuillesDeTest.h).
inline QString messageBasesManquantes() {
    return messageBasesManquantes({QStringLiteral("01750001"), QStringLiteral("01750002")});
}
