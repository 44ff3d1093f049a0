#include "exchange/md5.h"
#include "support/Programmes.h"

#include <QTest>

class TestMd5 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void digestText_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        // RFC 1321's test suite, written with upper-case digits.
        QTest::newRow("empty") << ""
                               << "D41D8CD98F00B204E9800998ECF8427E";
        QTest::newRow("a") << "a"
                           << "0CC175B9C0F1B6A831C399E269772661";
        QTest::newRow("abc") << "abc"
                             << "900150983CD24FB0D6963F7D28E17F72";
        QTest::newRow("message digest") << "message digest"
                                        << "F96B697D7CB7938D525A2F31AAF161D0";
        QTest::newRow("alphabet") << "abcdefghijklmnopqrstuvwxyz"
                                  << "C3FCD3D76192E4007DFB496CCA67E13B";
        QTest::newRow("alphanumeric") << "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                      << "D174AB98D277D9F5A5611C2C9F419D9F";
        QTest::newRow("eight times 1234567890")
            << QString(QStringLiteral("1234567890")).repeated(8) << "57EDF4A22BE3C955AC49DA2E2107B67A";
        // The padding boundary: 55 bytes take one block, 56 two.
        QTest::newRow("55 bytes") << QString(55, u'x') << "04364420E25C512FD958A70738AA8F72";
        QTest::newRow("56 bytes") << QString(56, u'x') << "668A72D5BA17F08E62DABCAFAD6DB14B";
        // The text's Windows-1252 bytes, not its UTF-8 ones.
        QTest::newRow("windows-1252") << QStringLiteral("été€") << "C8E2AC2A4DF90BCA5B6BA93A914D2277";
    }

    void digestText() {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(Md5DigestToHex(Md5OfText(texte)), attendu);
    }

    // Every length that crosses one and two block boundaries, against Python's hashlib.
    void everyLengthAgainstHashlib() {
        QByteArray octets;
        for (int i = 0; i < 200; ++i)
            octets.append(char((i * 37 + 11) % 256));
        const QStringList attendus =
            executer(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import hashlib\n"
                                     "b = bytes((i * 37 + 11) % 256 for i in range(200))\n"
                                     "for n in range(201): print(hashlib.md5(b[:n]).hexdigest())")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(attendus.size(), 201);
        for (int n = 0; n <= 200; ++n)
            QCOMPARE(Md5DigestToHex(Md5OfBuffer(octets, n)), attendus.at(n).toUpper());
    }
};

QTEST_GUILESS_MAIN(TestMd5)
#include "tst_md5.moc"
