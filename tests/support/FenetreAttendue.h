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

// The same for a window of class F: shown, then driven by the handler; answers 1.
template <class F>
std::function<int(QDialog*)> fenetreMenee(const QString& titre, std::function<void(F&)> travail) {
    return fenetreAttendue(QString::fromLatin1(F::staticMetaObject.className()), titre,
                           [travail](QDialog* d) {
                               auto& f = static_cast<F&>(*d);
                               f.show();
                               travail(f);
                               return 1;
                           });
}
