#include "platform/Dialogues.h"
#include "platform/Programme.h"
#include "platform/Windows1252.h"
#include "support/DialoguesScriptes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void version() {
        QCOMPARE(versionProgramme(), QStringLiteral("3.5"));
        QCOMPARE(versionLogicielComplete(), QStringLiteral("3.5.0"));
    }

    void windows1252_data() {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("texte");
        QTest::newRow("ascii") << QByteArray("Club 42") << QStringLiteral("Club 42");
        QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral("€");
        QTest::newRow("oe") << QByteArray("c\x9Cur") << QStringLiteral("cœur");
        QTest::newRow("accents") << QByteArray("\xE9t\xE9 \xC0") << QStringLiteral("été À");
        QTest::newRow("quotes") << QByteArray("\x93x\x94") << QStringLiteral("“x”");
        QTest::newRow("undefined byte kept") << QByteArray("\x81") << QString(QChar(0x81));
    }

    void windows1252() {
        QFETCH(QByteArray, octets);
        QFETCH(QString, texte);
        QCOMPARE(Windows1252::decoder(octets), texte);
        QCOMPARE(Windows1252::encoder(texte), octets);
        QVERIFY(Windows1252::representable(texte));
    }

    void windows1252Unrepresentable() {
        QCOMPARE(Windows1252::encoder(QStringLiteral("a→b")), QByteArray("a?b"));
        QVERIFY(!Windows1252::representable(QStringLiteral("→")));
    }

    void programFolderFollowsEnvironment() {
        QTemporaryDir dossier;
        qputenv("VOREN_HOME", dossier.path().toUtf8());
        QCOMPARE(dossierProgramme(), dossier.path() + QLatin1Char('/'));
        qunsetenv("VOREN_HOME");
        QVERIFY(dossierProgramme().endsWith(QLatin1Char('/')));
    }

    void scriptedDialogsAnswerInOrder() {
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        script.attendreMessage(QStringLiteral("Est-ce normal?"), Reponse::Non);
        script.attendreSaisie(QStringLiteral("3"));
        avertir(QStringLiteral("Aucune feuille chargée.\rAbandon\r"));
        QVERIFY(!demanderOuiNon(QStringLiteral("Est-ce normal?")));
        QCOMPARE(dialogues().saisie(QString(), QStringLiteral("Copies"), QString()).value(),
                 QStringLiteral("3"));
        QVERIFY(script.termine());
    }

    void scriptedDialogsReportWrongText() {
        DialoguesScriptes script;
        script.attendreMessage(QStringLiteral("Recommencez."));
        script.attendreSaisie(QStringLiteral("1"));
        informer(QStringLiteral("Recommencez"));
        avertir(QStringLiteral("not announced"));
        QVERIFY(!script.termine());
        QVERIFY(script.rapport().contains(QStringLiteral("message text differs")));
        QVERIFY(script.rapport().contains(QStringLiteral("unexpected prompt")));
        QVERIFY(script.rapport().contains(QStringLiteral("never shown")));
        script.reinitialiser(); // this test wanted those failures
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
