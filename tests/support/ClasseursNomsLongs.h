#pragma once

#include "support/SupportReduit.h"

#include <QString>
#include <QTest>

// Workbook names too long for the name of a sheet's copy beside them (250 bytes and more), for the
// copies whose name ends in 13 bytes after the workbook's ("_Equipe1.html", "_Feuille1.xml"): the
// workbook's part is cut between two characters so that the copy's name holds in 255 bytes. On an
// ext4 disk, a tmpfs and a USB key's FAT (which fusefat takes only in ASCII).

// The rows, in the columns "systeme", "classeur" (the workbook's file name) and "copie" (the copy's
// name expected after the workbook's part cut, before fin).
inline void lignesClasseursNomsLongs() {
    QTest::addColumn<SystemeFichiers>("systeme");
    QTest::addColumn<QString>("classeur");
    QTest::addColumn<QString>("copie");
    QTest::newRow("ext4, 250 bytes") << SystemeFichiers::Ext4 << QString(246, 'c') + ".ren"
                                     << QString(242, 'c');
    QTest::newRow("tmpfs, accents, the cut between two")
        << SystemeFichiers::Tmpfs << "a" + QString(124, u'é') + ".ren"
        << "a" + QString(120, u'é');
    QTest::newRow("FAT, 250 bytes") << SystemeFichiers::Fat << QString(246, 'c') + ".ren"
                                    << QString(242, 'c');
}
