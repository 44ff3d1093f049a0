#pragma once

#include <QString>
#include <QStringList>

// The federation's regional leagues and departmental committees, fixed lists that fill the league
// field and the league and committee menus. A club number begins with its league's code.

// The league names, filled by remplirLigues.
extern QStringList listeLigues;
// The committees, "D" + number on two characters + "/" + name ("D01/AIN"), filled by
// remplirDepartements.
extern QStringList listeDepartements;

void remplirLigues();
void remplirDepartements();
// The two-digit code of the league of that exact name in listeLigues; "00" when none.
QString codeLigue(const QString& nomLigue);
// The name in listeLigues of the league of that code; empty when none.
QString ligueDeCode(const QString& code);
