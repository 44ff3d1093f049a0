#pragma once

#include "data/BasesClubs.h"

#include <QDialog>
#include <QString>

#include <functional>

// Scripted answers of the club list and of the licensee searches, for DialoguesScriptes's modal
// calls (windows' tests only).

// The club list's answer: that club chosen, or a cancel when it is not listed.
inline std::function<int(QDialog*)> clubChoisi(const QString& numero) {
    return [numero](QDialog* d) {
        if (QString(d->metaObject()->className()) != "TFclubs")
            return 0;
        indexBaseChoisie = -1;
        for (size_t i = 0; i < basesClubs.size(); ++i)
            if (basesClubs[i].NUMEROCLUB == numero)
                indexBaseChoisie = int(i);
        return indexBaseChoisie < 0 ? 0 : 1;
    };
}

// A licensee search of that window class over those clubs (as clubsRecherche names them),
// answering that licence; any other window is cancelled.
inline std::function<int(QDialog*)> licenceChoisieDans(const char* classe, const QString& clubs,
                                                       const QString& licence) {
    return [classe, clubs, licence](QDialog* d) {
        if (QString(d->metaObject()->className()) != classe || clubsRecherche != clubs)
            return 0;
        licenceChoisie = licence;
        return 1;
    };
}
