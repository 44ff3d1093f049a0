#include "editor/principale/BoutonLegende.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QToolButton>

// The main window's tool buttons draw their caption themselves: every pixel must be the one the
// style draws for a plain tool button made the same way, in each state the bar shows.
class TestBoutonLegende : public QObject {
    Q_OBJECT

    enum Etat { Normal, Desactive, Survole, Enfonce, Coche, AvecMenu };

    static void preparer(QToolButton& b, Etat etat, QMenu& menu) {
        b.setText(QStringLiteral("Gestion des\nclasseurs"));
        b.setIcon(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
        b.setIconSize(QSize(32, 32));
        b.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b.setAutoRaise(true);
        switch (etat) {
        case Normal:
            break;
        case Desactive:
            b.setEnabled(false);
            break;
        case Survole:
            b.setAttribute(Qt::WA_UnderMouse, true);
            break;
        case Enfonce:
            b.setAttribute(Qt::WA_UnderMouse, true);
            b.setDown(true);
            break;
        case Coche:
            b.setCheckable(true);
            b.setChecked(true);
            break;
        case AvecMenu:
            b.setMenu(&menu);
            b.setPopupMode(QToolButton::InstantPopup);
            break;
        }
        b.resize(b.sizeHint());
    }

private Q_SLOTS:
    void memesPixels_data() {
        QTest::addColumn<int>("etat");
        QTest::newRow("normal") << int(Normal);
        QTest::newRow("désactivé") << int(Desactive);
        QTest::newRow("survolé") << int(Survole);
        QTest::newRow("enfoncé") << int(Enfonce);
        QTest::newRow("coché") << int(Coche);
        QTest::newRow("avec menu") << int(AvecMenu);
    }

    void memesPixels() {
        QFETCH(int, etat);
        QMenu menu;
        menu.addAction(QStringLiteral("entrée"));
        QToolButton modele;
        BoutonLegende bouton;
        preparer(modele, Etat(etat), menu);
        preparer(bouton, Etat(etat), menu);
        QCOMPARE(bouton.size(), modele.size());
        const QImage attendu = modele.grab().toImage();
        const QImage vu = bouton.grab().toImage();
        QCOMPARE(vu, attendu);
        // The caption is there: the button without it differs.
        bouton.setText(QStringLiteral("Gestion des\nlicences"));
        QVERIFY(bouton.grab().toImage() != attendu);
    }
};

QTEST_MAIN(TestBoutonLegende)
#include "tst_boutonlegende.moc"
