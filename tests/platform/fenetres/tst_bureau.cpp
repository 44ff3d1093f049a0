#include "platform/fenetres/Bureau.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestBureau : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void centrage() {
        const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
        QWidget fenetre;
        fenetre.resize(301, 201);
        centrerFenetre(&fenetre);
        QCOMPARE(fenetre.pos(), QPoint((ecran.width() - 301) / 2, (ecran.height() - 201) / 2));
        fenetre.resize(ecran.width() + 201, ecran.height() + 101);
        centrerFenetre(&fenetre);
        QCOMPARE(fenetre.pos(), QPoint(-100, -50));
    }
};

QTEST_MAIN(TestBureau)
#include "tst_bureau.moc"
