#pragma once

#include <QString>

// The system's reasons for a failed file operation, said in French like every other message: the
// system gives them in English (Qt's own words for a few, the C library's in the run's language for
// the others).

// A reason as Qt or the C library worded it ("File name too long"), in French; any other text (one
// of the program's own) as it is.
QString raisonSystemeEnFrancais(const QString& raison);
