#pragma once

// The full workbook the benchmarks work on: 100 sheets of one format (line-ups, every game scored,
// cards, reserves, three signature pictures per sheet; about 2.2 MB) and 300 licensees, written
// straight into the workbook tables.

#include "data/Classeur.h"
#include "data/Tdata.h"

#include <QList>
#include <QString>
#include <QVariant>

// A one-bit Windows bitmap of a signature, 400 x 120 pixels.
inline QByteArray signatureDeBench(int graine) {
    const int hauteur = 120, ligne = 52; // 400 pixels a row, padded to 4 bytes
    QByteArray bmp("BM", 2);
    bmp += QByteArray(60, '\0'); // file and information headers, palette
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < ligne; ++x)
            bmp += char((x * 7 + y * 13 + graine) % 251);
    return bmp;
}

inline void ecrireLigneDeBench(Table& t, const QString& cle, int id,
                               const QList<std::pair<const char*, QVariant>>& valeurs) {
    t.ajouter();
    t.fixer(cle, id);
    for (const auto& [colonne, valeur] : valeurs)
        t.fixer(colonne, valeur);
    t.poster();
}

inline void remplirFeuilleDeBench(Tdata& d, int f, int genre) {
    ecrireLigneDeBench(*d.CDSfeuilles, "IDFEUILLE", f,
                       {{"ONGLET", QStringLiteral("Équipe %1").arg(f)},
                        {"GENREFEUILLE", genre},
                        {"NOMJA", "Lefèvre"},
                        {"PRENOMJA", "Zoé"},
                        {"LIEURENCONTRE", "Salle Pierre-de-Coubertin"},
                        {"DATERENCONTRE", "12/12/2026"}});
    ecrireLigneDeBench(*d.CDSonglets, "IDONGLET", f,
                       {{"PLACE", f - 1}, {"LIBELLE", QStringLiteral("Équipe %1").arg(f)}});
    for (int cote = 0; cote < 2; ++cote) {
        ecrireLigneDeBench(*d.CDSequipes, "IDEQUIPE", idEquipe(f, cote),
                           {{"LETTRE", cote ? "X" : "A"},
                            {"NOMCLUB", "Association sportive de Saint-Étienne"},
                            {"NOMCAPITAINE", "Dupré"},
                            {"TOTALPOINTS", 9}});
        for (int p = 1; p <= 6; ++p)
            ecrireLigneDeBench(*d.CDSjoueurEquipe, "IDJOUEUREQUIPE", idJoueurEquipe(f, cote, p),
                               {{"NUMEROLICENCEJOUEUR", QString::number(7500000 + f * 20 + p)},
                                {"NOMJOUEUR", "Bérénice-Œuvray"},
                                {"PRENOMJOUEUR", "François"},
                                {"POINTSCLASSEMENTSJOUEUR", "1523/12"},
                                {"CATEGORIESPORTIVE", "S"}});
    }
    for (int g = 1; g <= 20; ++g) {
        ecrireLigneDeBench(*d.CDSscores, "IDSCORE", idPartie(f, g),
                           {{"SCORE0", "08"},
                            {"SCORE1", "-09"},
                            {"SCORE2", "11"},
                            {"SCORE3", "07"},
                            {"SCORE4", "-1"},
                            {"POINTSA", 1},
                            {"POINTSX", 0},
                            {"PARTIEJOUEE", 1}});
        ecrireLigneDeBench(*d.CDSpap, "IDPAP", idPartie(f, g),
                           {{"Joueur1", "A"}, {"Joueur2", "X"}, {"Arbitre", "B"}});
    }
    for (int c = 0; c < 2; ++c)
        ecrireLigneDeBench(
            *d.CDScartons, "IDCARTON", idCarton(f, c),
            {{"NOMPRENOM", "Martin Éric"}, {"JAUNE", 1}, {"MOTIF", "Comportement"}, {"NROEQUIPE", c}});
    for (int r = 0; r < 2; ++r)
        ecrireLigneDeBench(*d.CDSreserves, "IDRESERVE", idReserve(f, r),
                           {{"HEURE", 20},
                            {"NOTERESERVE", "Le filet de la table 2 n'est pas à la bonne hauteur ; "
                                            "réserve posée avant la partie 7 par le capitaine."}});
    ecrireLigneDeBench(*d.CDSverso, "IDVERSO", f,
                       {{"RAPPORTJA", "Rencontre sans incident.\rSalle conforme."}});
    ecrireLigneDeBench(*d.CDSrapportRencontre, "IDrapportRencontre", f,
                       {{"SOL", "Taraflex"}, {"MONTANT", 45.5}});
    ecrireLigneDeBench(*d.CDSrencontre, "IDficheRencontre", f,
                       {{"IDrencontre", 100000 + f}, {"MD5str", "0123456789abcdef"}});
    for (int s = 1; s <= 3; ++s)
        ecrireLigneDeBench(*d.CDSsignatures, "IDsignature", idSignatureFeuille(f, s),
                           {{"SIGNATURE", signatureDeBench(f * 3 + s)}});
}

inline void remplirClasseurDeBench(int genre) {
    creerTablesClasseur();
    creerTamponsClasseur();
    Tdata& d = data();
    ecrireLigneDeBench(*d.CDSversion, "IDVERSION", 1, {{"VERSION", "3.5"}});
    for (int f = 1; f <= 100; ++f)
        remplirFeuilleDeBench(d, f, genre);
    for (int i = 0; i < 300; ++i)
        ecrireLigneDeBench(*d.CDSinscrits, "IDLICENCIE", i,
                           {{"NOM", "Lévêque"}, {"NUMEROLICENCE", QString::number(i)}});
}
