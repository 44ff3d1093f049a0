#include "platform/fenetres/Bureau.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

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

    // A message opens over the scoreboard only while a window kept on top is on screen.
    void messageAuDessusDesFenetresFixes_data() {
        QTest::addColumn<bool>("fixeVisible");
        QTest::addColumn<bool>("fixeCachee");
        QTest::addColumn<bool>("auDessus");
        QTest::newRow("aucune fenêtre fixe") << false << false << false;
        QTest::newRow("fenêtre fixe cachée") << false << true << false;
        QTest::newRow("fenêtre fixe à l'écran") << true << false << true;
    }
    void messageAuDessusDesFenetresFixes() {
        QFETCH(bool, fixeVisible);
        QFETCH(bool, fixeCachee);
        QFETCH(bool, auDessus);
        QWidget principale;
        principale.show();
        QWidget fixe(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        if (fixeVisible)
            fixe.show();
        QWidget autre(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        if (fixeCachee) {
            autre.show();
            autre.hide();
        }
        QWidget message(&principale, Qt::Dialog);
        auDessusDesFenetresFixes(&message);
        QCOMPARE(message.windowFlags().testFlag(Qt::WindowStaysOnTopHint), auDessus);
    }

    // A window its owner keeps and shows again (a modal window) is on top while the scoreboard is
    // on screen, belonging to it, and an ordinary window of its parent again once the scoreboard is
    // closed.
    void fenetreReutiliseeApresLaFenetreFixe() {
        QWidget principale;
        principale.show();
        QWidget fixe(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        fixe.show();
        fixe.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixe));
        QWidget message(&principale, Qt::Dialog);
        auDessusDesFenetresFixes(&message);
        message.show();
        QVERIFY(message.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(message.windowHandle()->transientParent(), fixe.windowHandle());
        message.hide();
        fixe.close();
        auDessusDesFenetresFixes(&message);
        message.show();
        QVERIFY(!message.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(message.windowHandle()->transientParent(), principale.windowHandle());
        QVERIFY(message.isVisible());
    }

    // A drop-down button hovered when pressed, its menu closed with the mouse elsewhere: the
    // button is drawn at rest, neither pressed nor hovered; over the button it stays hovered.
    void menuDeroulantAuRepos_data() {
        QTest::addColumn<bool>("sourisSurLeBouton");
        QTest::newRow("souris ailleurs") << false;
        QTest::newRow("souris sur le bouton") << true;
    }
    void menuDeroulantAuRepos() {
        QFETCH(bool, sourisSurLeBouton);
        QWidget fenetre;
        fenetre.resize(300, 300);
        auto* bouton = new QToolButton(&fenetre);
        bouton->setGeometry(10, 10, 40, 40);
        auto* menu = new QMenu(bouton);
        QAction* choix = menu->addAction(QStringLiteral("choix"));
        attacherMenuDeroulant(bouton, menu);
        QCOMPARE(bouton->popupMode(), QToolButton::InstantPopup);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        bouton->setAttribute(Qt::WA_UnderMouse, true);
        QTimer::singleShot(50, menu, [&] {
            const QPoint ou = sourisSurLeBouton ? bouton->rect().center() : QPoint(200, 200);
            QCursor::setPos(bouton->mapToGlobal(ou));
            choix->trigger();
            menu->hide();
        });
        QTest::mousePress(bouton, Qt::LeftButton, {}, bouton->rect().center());
        QVERIFY(!menu->isVisible());
        QVERIFY(!bouton->isDown());
        QCOMPARE(bouton->underMouse(), sourisSurLeBouton);
    }
};

QTEST_MAIN(TestBureau)
#include "tst_bureau.moc"
