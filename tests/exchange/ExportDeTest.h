#pragma once

#include "data/FeuillesDeTest.h"

#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "exchange/ExportResultats.h"
#include "platform/Windows1252.h"
#include "support/LireFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QtEndian>

// What the results-export tests share: sheets with games, workbook files, and the worksheet read
// back.

inline ColonnesExport colonnesCochees(const QList<int>& optionnelles = {}) {
    ColonnesExport colonnes;
    colonnes[0] = colonnes[1] = colonnes[2] = true;
    for (int c : optionnelles)
        colonnes[size_t(c)] = true;
    return colonnes;
}

inline void ecrirePartie(int idFeuille, int partie, int pointsA, int pointsX, int jouee = 1) {
    typeScore s;
    s.SCORE = {pointsA > pointsX ? "05" : "-05", "07", "-09", "-1", "-1"};
    s.POINTSA = pointsA;
    s.POINTSX = pointsX;
    s.PARTIEJOUEE = jouee;
    ecrireScore(s, idFeuille * 100 + partie - 1);
}

// A five-game sheet for two (the double is game 3) dated 12/10/2024: side A wins games 1, 3 and 4,
// side X game 2, game 5 as given.
inline int feuille205(int pointsA5 = -1, int pointsX5 = -1) {
    const int id = creerFeuilleDeTest(205);
    feuilleCourante.DATERENCONTRE = QStringLiteral("12/10/2024");
    enregistrerFeuille(id);
    ecrirePartie(id, 1, 1, 0);
    ecrirePartie(id, 2, 0, 1);
    ecrirePartie(id, 3, 1, 0);
    ecrirePartie(id, 4, 1, 0);
    if (pointsA5 >= 0)
        ecrirePartie(id, 5, pointsA5, pointsX5, pointsA5 == pointsX5 ? 2 : 1);
    chargerFeuille(id);
    remplirLettresParties(205);
    return id;
}

// Writes the workbook tables to a file (its folder made) and answers its path.
inline QString enregistrerClasseurDeTest(const QString& chemin) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    cheminClasseur = chemin;
    enregistrerClasseur();
    return chemin;
}

// The worksheet's rows after the headings, each its cells from column 0 joined by "|" ("#" for a
// column left without a cell); "not a worksheet" when the bytes are not BOF, labels and EOF, when
// a row number is skipped, or when row 0 is not the three headings.
inline QStringList lignesFeuilleDeCalcul(const QByteArray& octets) {
    const QByteArray bof = QByteArray::fromHex("090808000000100000000000");
    const QByteArray eof = QByteArray::fromHex("0a000000");
    const QStringList refus{QStringLiteral("not a worksheet")};
    if (!octets.startsWith(bof) || !octets.endsWith(eof))
        return refus;
    auto mot = [&](qsizetype p) { return int(qFromLittleEndian<quint16>(octets.constData() + p)); };
    QMap<int, QMap<int, QString>> cellules;
    for (qsizetype p = bof.size(); p < octets.size() - eof.size();) {
        if (p + 12 > octets.size() || mot(p) != 0x0204 || mot(p + 8) != 0 || mot(p + 2) != mot(p + 10) + 8)
            return refus;
        const int longueur = mot(p + 10);
        cellules[mot(p + 4)][mot(p + 6)] = Windows1252::decoder(octets.mid(p + 12, longueur));
        p += 12 + longueur;
    }
    QStringList lignes;
    for (auto ligne = cellules.cbegin(); ligne != cellules.cend(); ++ligne) {
        if (ligne.key() != lignes.size())
            return refus; // rows follow one another from 0
        QStringList textes;
        for (int c = 0; c <= ligne->lastKey(); ++c)
            textes << ligne->value(c, QStringLiteral("#"));
        lignes << textes.join('|');
    }
    if (lignes.value(0) != QStringLiteral("Licence V|Licence P|Date"))
        return refus;
    return lignes.mid(1);
}
