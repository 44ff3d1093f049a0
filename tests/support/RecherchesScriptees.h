#pragma once

#include "data/BasesClubs.h"
#include "exchange/fenetres/recherche/TFclubs.h"
#include "exchange/fenetres/recherche/TFsaisieVexo.h"
#include "exchange/fenetres/recherche/TFsaisieVexoDroit.h"

#include <QDialog>
#include <QString>

#include <functional>

// Scripted answers of the club list and of the licensee searches, for DialoguesScriptes's modal
// calls (windows' tests only).

// The club list's answer: that club chosen (its last entry, as the window picks it), or a cancel
// when it is not listed.
inline std::function<int(QDialog*)> clubChoisi(const QString& numero) {
    return [numero](QDialog* d) {
        auto* fenetre = qobject_cast<TFclubs*>(d);
        if (!fenetre)
            return 0;
        int index = -1;
        for (size_t i = 0; i < basesClubs.size(); ++i)
            if (basesClubs[i].NUMEROCLUB == numero)
                index = int(i);
        if (index < 0)
            return 0;
        fenetre->choisir(index);
        return 1;
    };
}

// A licensee search of that window class over those clubs (as the caller names them), answering
// that licence; any other window is cancelled.
inline std::function<int(QDialog*)> licenceChoisieDans(const char* classe, const QString& clubs,
                                                       const QString& licence) {
    return [classe, clubs, licence](QDialog* d) {
        if (QString(d->metaObject()->className()) != classe)
            return 0;
        if (auto* f = qobject_cast<TFsaisieVexo*>(d); f && f->clubs() == clubs) {
            f->choisir(licence);
            return 1;
        }
        if (auto* f = qobject_cast<TFsaisieVexoDroit*>(d); f && f->clubs() == clubs) {
            f->choisir(licence);
            return 1;
        }
        return 0;
    };
}
