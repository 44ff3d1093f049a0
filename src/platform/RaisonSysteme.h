#pragma once

#include <QString>

// The system's reason for a failed file operation, said in French like every other message. It is
// read from the error number (errno) the failing call left, taken at once where the call failed:
// the words Qt or the C library would give are English, and Qt's lose the number.

// The reason of error number numero, in French ("plus de place sur le disque" for ENOSPC).
QString raisonSysteme(int numero);
