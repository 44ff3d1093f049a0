#include "platform/fenetres/Bureau.h"
#include "platform/fenetres/EntreesMenu.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace {

// What the menu shows, one line per entry: its text ("-" for a separator), its sub-menu's entries
// after it, indented.
QStringList lignes(const QMenu& menu, const QString& retrait = QString()) {
    QStringList l;
    for (const QAction* a : menu.actions()) {
        l << retrait + (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (const QMenu* sous = a->menu<QMenu*>())
            l << lignes(*sous, retrait + QStringLiteral("  "));
    }
    return l;
}

} // namespace

class TestEntreesMenu : public QObject {
    Q_OBJECT

    QWidget* m_fenetre = nullptr;
    QToolButton* m_bouton = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_premier = nullptr;
    QAction* m_profond = nullptr;

private Q_SLOTS:
    void init() {
        m_fenetre = new QWidget;
        m_fenetre->resize(300, 300);
        m_bouton = new QToolButton(m_fenetre);
        m_bouton->setGeometry(10, 10, 40, 40);
        m_menu = new QMenu(m_fenetre);
        attacherMenuDeroulant(m_bouton, m_menu);
        EntreesMenu m(m_menu);
        m_premier = m.element("premier", QStringLiteral("Premier"));
        m.separateur();
        EntreesMenu sous = m.sousMenu("sous", QStringLiteral("Sous-menu"));
        sous.element("a", QStringLiteral("A"));
        EntreesMenu encore = sous.sousMenu("encore", QStringLiteral("Encore"));
        m_profond = encore.element("profond", QStringLiteral("Profond"));
        sous.separateur();
        sous.element("b", QStringLiteral("B"));
        m.element("dernier", QStringLiteral("Dernier"));
    }

    void cleanup() { delete m_fenetre; }

    // Before the menu ever shows, every entry is an action found by its name under the window, and
    // works as one; the menu itself is still empty.
    void avantLaPremiereFois() {
        for (const char* nom : {"premier", "sous", "a", "encore", "profond", "b", "dernier"})
            QVERIFY2(m_fenetre->findChild<QAction*>(QLatin1String(nom)), nom);
        QVERIFY(m_menu->actions().isEmpty());
        QSignalSpy declenche(m_profond, &QAction::triggered);
        m_profond->setEnabled(false);
        m_profond->trigger();
        QCOMPARE(declenche.count(), 0);
        m_profond->setEnabled(true);
        m_profond->trigger();
        QCOMPARE(declenche.count(), 1);
    }

    // Dropped down from its button, the menu shows every entry in order, sub-menus named as their
    // actions, at its whole size below the button; shown again, nothing is added twice.
    void deroule() {
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
        const QStringList attendu{"Premier",     "-",   "Sous-menu", "  A",    "  Encore",
                                  "    Profond", "  -", "  B",       "Dernier"};
        for (int fois = 0; fois < 2; ++fois) {
            QStringList vu;
            QRect place;
            QTimer::singleShot(50, m_menu, [&] {
                vu = lignes(*m_menu);
                place = m_menu->geometry();
                m_menu->hide();
            });
            QTest::mousePress(m_bouton, Qt::LeftButton, {}, m_bouton->rect().center());
            QCOMPARE(vu, attendu);
            QCOMPARE(place.size(), m_menu->sizeHint());
            QCOMPARE(place.topLeft(), m_bouton->mapToGlobal(QPoint(0, m_bouton->height())));
        }
        QCOMPARE(m_fenetre->findChild<QMenu*>(QStringLiteral("sous"))->title(), QStringLiteral("Sous-menu"));
        QCOMPARE(m_fenetre->findChild<QMenu*>(QStringLiteral("encore"))->actions(), {m_profond});
        // An entry of the shown menu is the action made at the start.
        QCOMPARE(m_menu->actions().first(), m_premier);
    }

    // Popped up at a point (the right click on a button), the menu is whole from its first showing,
    // at its whole size where it was asked.
    void surgit() {
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
        const QPoint point = m_fenetre->mapToGlobal(QPoint(20, 20));
        m_menu->popup(point);
        QVERIFY(m_menu->isVisible());
        QCOMPARE(lignes(*m_menu).size(), 9);
        QCOMPARE(m_menu->geometry(), QRect(point, m_menu->sizeHint()));
        m_menu->hide();
    }
};

QTEST_MAIN(TestEntreesMenu)
#include "tst_entreesmenu.moc"
