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

    // A letter outside the code page becomes its base letter; anything else outside it is refused,
    // the first such character named.
    void texteSaisi_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QString>("refuse");
        QTest::newRow("Windows-1252 tel quel") << "Gaëlle Œuvray-Müller 12 € ß"
                                               << "Gaëlle Œuvray-Müller 12 € ß"
                                               << "";
        QTest::newRow("barre") << "Łukasz Wałęsa Đorđević"
                               << "Lukasz Walesa Dordevic"
                               << "";
        QTest::newRow("deux accents") << "Nguyễn ỄN"
                                      << "Nguyen EN"
                                      << "";
        QTest::newRow("ligature") << "ﬁlet"
                                  << "filet"
                                  << "";
        QTest::newRow("emoji") << "Jo😀"
                               << "Jo😀"
                               << "😀";
        QTest::newRow("autre alphabet") << "Иван"
                                        << "Иван"
                                        << "И";
        QTest::newRow("symbole") << "a→b"
                                 << "a→b"
                                 << "→";
        QTest::newRow("le premier refusé") << "Ł→😀"
                                           << "L→😀"
                                           << "→";
    }

    void texteSaisi() {
        QFETCH(QString, texte);
        QFETCH(QString, stocke);
        QFETCH(QString, refuse);
        const Windows1252::TexteSaisi saisi = Windows1252::texteSaisi(texte);
        QCOMPARE(saisi.texte, stocke);
        QCOMPARE(saisi.refuse, refuse);
        QCOMPARE(Windows1252::representable(saisi.texte), refuse.isEmpty());
    }

    void messageCaractereRefuse() {
        QCOMPARE(Windows1252::messageCaractereRefuse(QStringLiteral("😀")),
                 QStringLiteral("Le caractère « 😀 » (U+1F600) ne peut pas être enregistré dans le classeur.\r"
                                "Il n'est pas pris en compte."));
        QCOMPARE(Windows1252::messageCaractereRefuse(QStringLiteral("→")).left(27),
                 QStringLiteral("Le caractère « → » (U+2192)"));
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
