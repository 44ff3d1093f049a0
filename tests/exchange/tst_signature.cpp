#include "exchange/ServiceWeb.h"
#include "platform/Horloge.h"
#include "support/Programmes.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString motDePasse = QStringLiteral("QoMuW7TRk3");

// The stamp is local time: run away from UTC (Paris's rules, written out so that no zone file is
// needed), where a stamp in UTC would pass unseen. Set before the program reads any time.
const bool k_fuseauParis = qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");

QDateTime instant(const QString& tm) {
    return QDateTime::fromString(tm, QStringLiteral("yyyyMMddhhmmsszzz"));
}

} // namespace

class TestSignature : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(k_fuseauParis);
        QCOMPARE(QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC).toLocalTime().time(), QTime(14, 0));
    }

    void timeStampIsLocalSeventeenDigits_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("tm");
        QTest::newRow("local time") << QDateTime(QDate(2024, 3, 5), QTime(9, 4, 7, 8), Qt::LocalTime)
                                    << "20240305090407008";
        QTest::newRow("last millisecond of a year")
            << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::LocalTime) << "19991231235959999";
        QTest::newRow("given in UTC, summer")
            << QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC) << "20240701140000000";
        QTest::newRow("given in UTC, next day in winter")
            << QDateTime(QDate(2024, 12, 31), QTime(23, 30, 0, 5), Qt::UTC) << "20250101003000005";
    }

    void timeStampIsLocalSeventeenDigits() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, tm);
        const typeSignature signature = signatureRequete(moment, motDePasse);
        QCOMPARE(signature.tm, tm);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{17}$")).match(signature.tm).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(signature.tmc).hasMatch());
    }

    // Python's hmac keyed with the lower-case hex text of the password's MD5; the raw digest and the
    // upper-case text as keys give other values.
    void tmcAgainstPythonHmac() {
        const QStringList tms = {QStringLiteral("20240315093005123"), QStringLiteral("20240315093005124"),
                                 QStringLiteral("19991231235959999"), QStringLiteral("20000101000000000")};
        const QStringList lignes =
            executer(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral(
                          "import hashlib, hmac, sys\n"
                          "d = hashlib.md5(b'QoMuW7TRk3')\n"
                          "for tm in sys.argv[1:]:\n"
                          "    m = tm.encode()\n"
                          "    print(*(hmac.new(k, m, hashlib.sha1).hexdigest() for k in\n"
                          "          (d.hexdigest().encode(), d.digest(), d.hexdigest().upper().encode())))"),
                      tms[0], tms[1], tms[2], tms[3]})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), tms.size());
        for (int i = 0; i < tms.size(); ++i) {
            const QStringList python = lignes.at(i).split(QLatin1Char(' '));
            const QString tmc = signatureRequete(instant(tms.at(i)), motDePasse).tmc;
            QCOMPARE(tmc, python.at(0));
            QVERIFY(tmc != python.at(1));
            QVERIFY(tmc != python.at(2));
        }
    }

    void sameMillisecondSameSignature() {
        const QDateTime t = instant(QStringLiteral("20240315093005123"));
        QCOMPARE(signatureRequete(t, motDePasse).tmc, signatureRequete(t, motDePasse).tmc);
        QVERIFY(signatureRequete(t, motDePasse).tmc != signatureRequete(t.addMSecs(1), motDePasse).tmc);
        QVERIFY(signatureRequete(t, motDePasse).tmc != signatureRequete(t, QStringLiteral("autre")).tmc);
    }

    void serieOfCapitals_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("longueur");
        QTest::newRow("serie") << 15 << 15;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("negative") << -3 << 0;
    }

    void serieOfCapitals() {
        QFETCH(int, n);
        QFETCH(int, longueur);
        initialiserHasard(42);
        const QString serie = genererSerie(n);
        QCOMPARE(serie.size(), longueur);
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]*$")).match(serie).hasMatch());
    }

    // Over many draws every letter from A to Z comes, and nothing else.
    void serieDrawsEveryLetter() {
        initialiserHasard(7);
        QString lettres = genererSerie(2000);
        std::sort(lettres.begin(), lettres.end());
        lettres.erase(std::unique(lettres.begin(), lettres.end()), lettres.end());
        QCOMPARE(lettres, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    }
};

QTEST_GUILESS_MAIN(TestSignature)
#include "tst_signature.moc"
