#pragma once

#include <QDateTime>

#include <functional>

// The clock and the random generator of the program, replaceable by the tests.
QDateTime maintenant();
void fixerHorloge(std::function<QDateTime()> horloge); // empty function: the system clock again
// The system's tick count in milliseconds, wrapping at 32 bits: only differences of it mean anything.
quint32 compteurMillisecondes();
void fixerCompteurMillisecondes(std::function<quint32()> compteur); // empty: the system's again

void initialiserHasard(quint32 graine);
// A whole number from 0 to borne - 1, like the class library's Random(borne).
int hasard(int borne);
