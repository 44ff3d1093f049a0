#include "editor/principale/TFprincipale.h"
#include "sheets/ModesImpression.h"
#include "support/DialoguesScriptes.h"
#include "support/DossierTemporaire.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

// The sheet font on a machine without Arial: the user is told, then chooses one.
class TestPoliceAbsente : public QObject {
    Q_OBJECT

private:
    void demarrer(std::optional<QFont> choix) {
        DossierProgrammeTemporaire dossier;
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral(
            "La police utilisée par défaut est @Arial Unicode MS ou Arial\r"
            "Celle-ci n'a pas été trouvée à la fois comme police écran et comme police imprimante.\r"
            "Vous devez changer de police"));
        script.attendrePolice(choix);
        TFprincipale f(QStringList{"voren"});
        f.show();
        QVERIFY2(script.termine(), qPrintable(script.rapport()));
    }

private Q_SLOTS:
    void policeChoisie() {
        demarrer(QFont(QStringLiteral("DejaVu Serif")));
        QCOMPARE(policeFeuille, QStringLiteral("DejaVu Serif"));
    }

    void dialogueAbandonne() {
        demarrer(std::nullopt);
        QCOMPARE(policeFeuille, QFontDatabase::families().first());
        QVERIFY(!policeFeuille.isEmpty());
    }
};

int main(int argc, char* argv[]) {
    qputenv("FONTCONFIG_FILE", VOREN_TEST_DATA "/sans_arial.conf");
    QApplication application(argc, argv);
    TestPoliceAbsente test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_policeabsente.moc"
