#pragma once

// Text typed into a field one key press per character, with its text, as a keyboard layout sends
// it (accented letters included, which QTest's key clicks cannot type).

#include <QString>
#include <QTest>
#include <QWidget>

inline void frapper(QWidget* champ, const QString& texte) {
    for (const QChar c : texte) {
        QTest::sendKeyEvent(QTest::Press, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
