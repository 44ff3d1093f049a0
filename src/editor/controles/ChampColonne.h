#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;

// The field takes at most what the column it fills holds, of the workbook or of the configuration,
// as its table is defined (longueurColonne), so that what is typed or pasted, and shown, is what is
// stored. A field whose text goes to several columns of the table takes what the smallest of them
// holds.
void limiterAColonne(QLineEdit* champ, const QString& table, const QStringList& colonnes);
