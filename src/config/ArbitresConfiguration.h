#pragma once

#include "data/TypesFeuille.h"

#include <QList>
#include <QString>
#include <QStringList>

// The usual potential umpires of a venue (CDScfgArbitres): read from the file into a working list
// when their window opens, edited there (added, removed), and written back whole, numbered from 1 in list
// order, with the configuration file at every close.
class ArbitresConfiguration {
public:
    // The configuration file read again, then the table's umpires in its order (surname, first
    // name, licence).
    void charger();
    const QList<typeArbitre>& arbitres() const { return m_arbitres; }

    // The umpire appended, the texts trimmed; the message that refuses it otherwise: a surname or
    // first name missing, or the same surname, first name and licence already in the list.
    QString ajouter(const QString& nom, const QString& prenom, const QString& licence);
    // The umpire at that place (from 0) removed, the later ones moved up; false when there is none.
    bool retirer(int index);
    // The list written over the table and the configuration file written; the list emptied. False
    // when the file could not be written (said to the user), the table then as it was. Over a file that was
    // not loaded, an unchanged list writes nothing.
    bool enregistrer();

    // The grid's rows: the heading, then one row per umpire (surname in capitals, first name in
    // proper case, licence), the first column left for the delete picture.
    QList<QStringList> lignesGrille() const;

private:
    QList<typeArbitre> m_arbitres;
    QList<typeArbitre> m_lus; // as read, to tell a change
};
