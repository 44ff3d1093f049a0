#pragma once

#include "data/Tdata.h"

#include <QString>

// A licensee registered in the workbook (CDSinscrits), as the tests need him. The club's name, the
// update date ("dd/mm/yyyy hh:nn:ss") and the points are written only when given.
inline void inscrireLicencie(int id, const QString& club, const QString& licence, const QString& nom,
                             const QString& prenom, const QString& nomClub = {}, const QString& maj = {},
                             const QString& points = {}) {
    Table& t = *data().CDSinscrits;
    t.ajouter();
    t.fixer("IDLICENCIE", id);
    t.fixer("NOM", nom);
    t.fixer("PRENOM", prenom);
    t.fixer("NUMEROLICENCE", licence);
    t.fixer("NUMEROCLUB", club);
    if (!nomClub.isEmpty())
        t.fixer("NOMCLUB", nomClub);
    if (!maj.isEmpty())
        t.fixer("MAJ", maj);
    if (!points.isEmpty())
        t.fixer("POINTSCLASSEMENTS", points);
    t.poster();
}

// A club's base file of one licensee (IDLICENCIE 900), as the licence-base windows write it; false
// when the file could not be written.
inline bool ecrireBaseLicencie(const QString& chemin, const QString& club, const QString& licence,
                               const QString& nom, const QString& prenom, const QString& nomClub,
                               const QString& maj) {
    Table table("CDSjoueurs");
    QList<Colonne> colonnes = {colEntier("IDLICENCIE")};
    for (const char* c : {"NOM", "PRENOM", "NUMEROLICENCE", "NUMEROCLUB", "NOMCLUB", "MAJ"})
        colonnes << colTexte(c, 64);
    table.definir(colonnes);
    table.ajouter();
    table.fixer("IDLICENCIE", 900);
    table.fixer("NOM", nom);
    table.fixer("PRENOM", prenom);
    table.fixer("NUMEROLICENCE", licence);
    table.fixer("NUMEROCLUB", club);
    table.fixer("NOMCLUB", nomClub);
    table.fixer("MAJ", maj);
    table.poster();
    return table.enregistrerFichier(chemin);
}

// The registered players of the workbook, every row counted.
inline int nombreInscrits() {
    Table& t = *data().CDSinscrits;
    t.effacerFiltre();
    return t.nombreLignes();
}
