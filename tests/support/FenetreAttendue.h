#pragma once

#include <QDialog>
#include <QString>
#include <QTest>

#include <functional>

// For DialoguesScriptes::attendreModal in windows' tests: the window shown must be of that class
// and bear that title, otherwise the test fails and the window is closed with 0. The handler, when
// given, then drives it and answers its result; without one the answer is 1.
inline std::function<int(QDialog*)> fenetreAttendue(const QString& classe, const QString& titre,
                                                    std::function<int(QDialog*)> gestionnaire = {}) {
    return [classe, titre, gestionnaire](QDialog* d) {
        const QString montree = QString::fromLatin1(d->metaObject()->className());
        if (montree != classe || d->windowTitle() != titre) {
            [&] {
                QCOMPARE(montree, classe);
                QCOMPARE(d->windowTitle(), titre);
            }();
            return 0;
        }
        return gestionnaire ? gestionnaire(d) : 1;
    };
}
