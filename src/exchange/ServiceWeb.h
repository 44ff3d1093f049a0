#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The client of the federation's web service under "/mobile/pxml/": every request carries the
// serie the server accepted for the run, a time stamp and an HMAC signature of that stamp.
//
// A caller runs testerConnexionInternet first and stops when it gives false; then, while
// serieSession() is empty, requeteInitialisation, and stops with its own message when that gives
// false; then as many requeteServeur calls as it needs.

struct typeSignature {
    QString tm;  // local time "yyyyMMddhhmmsszzz", 17 digits
    QString tmc; // HMAC-SHA1 of tm, 40 lower-case hexadecimal digits
};

// The signature of a request sent at that instant: the key is the lower-case hexadecimal text of
// the MD5 of the password (its 32 characters, not the digest's bytes).
typeSignature signatureRequete(const QDateTime& instant, const QString& motDePasse);

// HMAC-SHA1 of the text keyed as the request signature, 40 lower-case hexadecimal digits.
QString hmacService(const QString& texte, const QString& motDePasse);

// n capital letters A to Z from the program's random generator; empty for n of 0 or less.
QString genererSerie(int n);

// The serie of the run; empty until an initialisation was accepted.
QString serieSession();

// The start of a run (and of each test): no serie, no remembered connection answer, no club
// identification.
void oublierSessionWeb();

// True when the exchange may go on: a connection was found in the run, or the user chose to go on
// without one. A No is not remembered: the next exchange asks again.
bool testerConnexionInternet();

// Draws a new serie and has the server accept it; false (and the serie cleared) otherwise.
bool requeteInitialisation();

// The answer of the signed GET request for the page (a name without ".php", such as
// "xml_organisme"), the extra query text appended as given ("&organisme=12"); empty after a
// failure, which has shown its one box.
QByteArray requeteServeur(const QString& service, const QString& extra);

// The verdict of an initialisation answer: the "appli" value of the root's last child ("" when
// that child has none); nothing when the answer is not XML or its root has no child.
std::optional<QString> verdictInitialisation(const QByteArray& reponse);
