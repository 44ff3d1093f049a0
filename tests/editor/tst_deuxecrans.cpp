#include "editor/principale/TFprincipale.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

// The main window on a machine of two monitors, the first standing to the right of the second.
class TestDeuxEcrans : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeSurLePremierEcran() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        DossierProgrammeTemporaire dossier;
        DialoguesScriptes script;
        TFprincipale f(QStringList{"voren"});
        f.move(100, 50);
        f.show();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
        QCOMPARE(f.x(), QGuiApplication::screens().first()->geometry().left());
        QCOMPARE(f.x(), 1920);
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VOREN_TEST_DATA "/deux_ecrans.json");
    QApplication application(argc, argv);
    TestDeuxEcrans test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deuxecrans.moc"
