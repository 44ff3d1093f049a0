#include "preview/ApClasses.h"
#include "preview/ApFontMapper.h"
#include "preview/ApFuncs.h"
#include "preview/ApResource.h"

#include <QFontInfo>
#include <QPainter>
#include <QTest>

#include <cstring>

class TestMesures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void convertValue_data() {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("de");
        QTest::addColumn<int>("vers");
        QTest::addColumn<double>("attendu");
        QTest::newRow("mm to inches") << 25.4 << int(apMillimeters) << int(apInches) << 1.0;
        QTest::newRow("inches to twips") << 1.0 << int(apInches) << int(apTwips) << 1440.0;
        QTest::newRow("units to mm") << 100.0 << int(apUnits) << int(apMillimeters) << 1.0;
        QTest::newRow("pixels to inches") << 96.0 << int(apPixels) << int(apInches) << 1.0;
        QTest::newRow("cm to mm") << 2.54 << int(apCentimeters) << int(apMillimeters) << 25.4;
    }

    void convertValue() {
        QFETCH(double, valeur);
        QFETCH(int, de);
        QFETCH(int, vers);
        QFETCH(double, attendu);
        const long double resultat = ConvertValue(valeur, TApMeasurement(de), TApMeasurement(vers));
        QVERIFY(std::fabs(resultat - attendu) < 1e-14L);
        // Equal units give the argument back bit for bit.
        const long double x = 0.1L;
        const long double meme = ConvertValue(x, TApMeasurement(de), TApMeasurement(de));
        QVERIFY(std::memcmp(&x, &meme, 10) == 0);
    }

    void roundingAndGeometry() {
        const TApValue demiPouce(0.5L, apInches);
        QCOMPARE(demiPouce.AsPixels(1), 0);
        QCOMPARE(demiPouce.AsPixels(3), 2);
        QCOMPARE(demiPouce.AsTwips(), 720);
        QCOMPARE(ScaleRect({1, 3, 5, 7}, 0.5L), (TRect{0, 2, 2, 4}));
        const TApRealSize a4 = GetPaperSizeInches(A4);
        QCOMPARE(double(a4.Width), double(210 / 25.4L));
        QCOMPARE(double(a4.Height), double(297 / 25.4L));
        QCOMPARE(double(GetPaperSizeInches(Letter).Height), 11.0);
        QCOMPARE(double(GetPaperSizeInches(A5).Width * 25.4L), 148.5);
    }

    void valueNotifications() {
        int appels = 0;
        TApValue valeur([&](TApValue&) { ++appels; });
        valeur.setAsInches(2);
        valeur.setAsInches(2);
        QCOMPARE(appels, 1);
        const TApValue egale(2, apInches);
        valeur.Assign(egale);
        QCOMPARE(appels, 2);

        TApValueSize taille;
        taille.Width().SetAsMillimeters(10);
        taille.Height().SetAsMillimeters(20);
        int paires = 0;
        TApValuePoint point([&](TApCustomValueSize&) { ++paires; });
        point.Assign(taille);
        QCOMPARE(double(point.X().GetAs(apMillimeters)), 10.0);
        QCOMPARE(double(point.Y().GetAs(apMillimeters)), 20.0);
        QCOMPARE(paires, 2);
        TApValueSize autre;
        QVERIFY_THROWS_EXCEPTION(EApErreur, autre.Assign(point));
        QCOMPARE(double(autre.Width().AsInches()), 0.0);
        TApValueRect rect;
        QVERIFY(!rect.Value(5));
        rect.Value(3)->setAsInches(4);
        QCOMPARE(double(rect.AsRealRect().Right), 4.0);
    }

    void captionTokens_data() {
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("page of pages") << "{PAGE}/{NUMPAGES}"
                                       << "3/7";
        QTest::newRow("lower case kept") << "{page} {NUMPAGES}"
                                         << "{page} 7";
        QTest::newRow("no token") << "Feuille de match"
                                  << "Feuille de match";
    }

    void captionTokens() {
        QFETCH(QString, legende);
        QFETCH(QString, attendu);
        QCOMPARE(ReplaceCaptionTokens(legende, 3, 7, QStringLiteral("dd/mm/yyyy"), QStringLiteral("hh/mm")),
                 attendu);
        QCOMPARE(
            formaterDateHeure(QStringLiteral("dd/mm/yyyy hh/mm"), QDateTime(QDate(2026, 3, 7), QTime(9, 5))),
            QStringLiteral("07/03/2026 09/05"));
    }

    // The Windows fonts the pages ask for are drawn with their metric-compatible families, whatever
    // the font system would put in their place (DejaVu Sans, wider, for Microsoft Sans Serif);
    // any other name is the font system's.
    void windowsFonts_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("famille");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Microsoft Sans Serif") << "Microsoft Sans Serif"
                                              << "Liberation Sans";
        QTest::newRow("casse de Windows") << "MICROSOFT SANS SERIF"
                                          << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
        QTest::newRow("autre") << "DejaVu Sans"
                               << "DejaVu Sans";
    }

    void windowsFonts() {
        QFETCH(QString, nom);
        QFETCH(QString, famille);
        QCOMPARE(QFontInfo(policeAResolution(nom, 10, fsBold, 600)).family(), famille);
    }

    void fontStyles() {
        QCOMPARE(FontStyleToText(fsBold | fsUnderline), QStringLiteral("b,u"));
        QCOMPARE(FontStyleToText(fsStrikeOut), QString());
        QCOMPARE(TextToFontStyle(QStringLiteral("i")), TFontStyles(fsItalic));
        QCOMPARE(TextToFontStyle(QStringLiteral("B, \"u\" x")), TFontStyles(fsBold | fsUnderline));
        QCOMPARE(TextToFontStyle(QString()), TFontStyles(0));
    }

    void namesAndVersions() {
        QCOMPARE(GetAboutText(QStringLiteral("TApGridPrint")), QStringLiteral("TApGridPrint v2.96.6"));
        QCOMPARE(GetWindowsVersionName(1, 4, 0), QStringLiteral("Windows 95"));
        QCOMPARE(GetWindowsVersionName(1, 4, 10), QStringLiteral("Windows 98"));
        QCOMPARE(GetWindowsVersionName(1, 4, 90), QStringLiteral("Windows ME"));
        QCOMPARE(GetWindowsVersionName(2, 4, 0), QStringLiteral("Windows NT"));
        QCOMPARE(GetWindowsVersionName(2, 5, 0), QStringLiteral("Windows 2000"));
        QCOMPARE(GetWindowsVersionName(2, 6, 2), QStringLiteral("Windows XP"));
        QCOMPARE(GetWindowsVersionName(7, 1, 1, QStringLiteral("inchangé")), QStringLiteral("inchangé"));
        QCOMPARE(DefaultMapperResolution, 7200);
    }

    void penWidthsPerResolution_data() {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("cosmetique");
        QTest::newRow("1 pt at 72") << 4 << 72 << 1 << true;
        QTest::newRow("quarter point at 600") << 1 << 600 << 2 << false;
        QTest::newRow("3 at 600") << 3 << 600 << 6 << false;
        QTest::newRow("1 pt at 600") << 4 << 600 << 8 << false;
    }

    void penWidthsPerResolution() {
        QFETCH(int, largeur);
        QFETCH(int, resolution);
        QFETCH(int, pixels);
        QFETCH(bool, cosmetique);
        QImage image(4, 4, QImage::Format_RGB32);
        QPainter p(&image);
        TApPen crayon;
        crayon.Width = largeur;
        crayon.ApplyTo(p, resolution);
        QCOMPARE(p.pen().width(), pixels);
        QCOMPARE(p.pen().isCosmetic(), cosmetique);
        TApBrush brosse;
        brosse.Color = clNone;
        brosse.Style = bsSolid;
        brosse.ApplyTo(p);
        QCOMPARE(p.brush().style(), Qt::NoBrush);
    }

    void stretchDrawCopyModes() {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter p(&image);
        StretchDrawDIB(p, {0, 0, 10, 10}, QImage(), SRCCOPY);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
        QImage bleu(2, 2, QImage::Format_RGB32);
        bleu.fill(Qt::blue);
        StretchDrawDIB(p, {0, 0, 10, 10}, bleu, 0); // an unknown operation copies
        p.end();
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::blue));
    }

    void charAdvancesCarryTheirFractions() {
        const QList<long double> largeurs(8, 10.75L);
        QCOMPARE(TApFontMapper::avancesEntieres(largeurs), (QList<int>{10, 11, 10, 10, 11, 10, 11, 10}));
    }

    void lineBreaks_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<bool>("coupure");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("word wider than the box") << "abcdefghij" << 5 << true << QStringList{"abcdefghij"};
        QTest::newRow("carriage return") << "ab\rcd" << 10 << true << QStringList{"ab\r", "cd"};
        QTest::newRow("line feed") << "ab\ncd" << 10 << true << QStringList{"ab\r", "cd"};
        QTest::newRow("CR LF") << "ab\r\ncd" << 10 << true << QStringList{"ab\r", "cd"};
        QTest::newRow("ending break") << "ab\r" << 10 << true << QStringList{"ab\r"};
        QTest::newRow("two breaks") << "ab\r\rcd" << 10 << true << QStringList{"ab\r", "\r", "cd"};
        QTest::newRow("no word break") << "ab\r\rcd" << 10 << false << QStringList{"ab\r\rcd"};
        QTest::newRow("exactly as wide") << "ab cd" << 5 << true << QStringList{"ab cd"};
        QTest::newRow("one wider") << "ab cd" << 4 << true << QStringList{"ab ", "cd"};
        QTest::newRow("empty") << "" << 5 << true << QStringList{};
        QTest::newRow("tab expanded") << "a\tb" << 20 << true << QStringList{"a       b"};
        QTest::newRow("long word after a break")
            << "ab\rcdefghij" << 5 << true << QStringList{"ab\r", "cdefghij"};
        // A word wider than any line ends the line it joins, after the words already there.
        QTest::newRow("long word after words")
            << "JEAN-PIERRE DUPONT-MARTIN" << 12 << true << QStringList{"JEAN-PIERRE DUPONT-MARTIN"};
        QTest::newRow("long word first") << "abcdefghij kl" << 5 << true << QStringList{"abcdefghij ", "kl"};
        QTest::newRow("long word then a break")
            << "abcdefghij\rcd" << 5 << true << QStringList{"abcdefghij\r", "cd"};
        QTest::newRow("hyphens are no break")
            << "ab cd-ef gh" << 6 << true << QStringList{"ab ", "cd-ef ", "gh"};
        QTest::newRow("two blanks") << "ab  cd" << 3 << true << QStringList{"ab ", " cd"};
        QTest::newRow("leading blank") << " ab cd" << 3 << true << QStringList{" ", "ab ", "cd"};
        QTest::newRow("trailing blanks") << "ab   " << 3 << true << QStringList{"ab ", "  "};
        QTest::newRow("accents") << QString::fromUtf8("Élodie Bérénice Ñúñez") << 8 << true
                                 << QStringList{QString::fromUtf8("Élodie Bérénice "),
                                                QString::fromUtf8("Ñúñez")};
        QTest::newRow("no-break space") << QString::fromUtf8("ab\u00a0cd ef") << 5 << true
                                        << QStringList{QString::fromUtf8("ab\u00a0cd "), "ef"};
        QTest::newRow("leading break") << "\nab" << 5 << true << QStringList{"\r", "ab"};
        QTest::newRow("break after blank") << "ab \rcd" << 5 << true << QStringList{"ab \r", "cd"};
        QTest::newRow("no word break, long") << "ab cd ef" << 2 << false << QStringList{"ab cd ef"};
        QTest::newRow("several lines")
            << "le juge a vu la partie" << 9 << true << QStringList{"le juge ", "a vu la ", "partie"};
    }

    void lineBreaks() {
        QFETCH(QString, texte);
        QFETCH(int, largeur);
        QFETCH(bool, coupure);
        QFETCH(QStringList, lignes);
        // Every character one inch wide, breaks not counted.
        auto mesure = [](const QString& t) {
            return static_cast<long double>(QString(t).remove('\r').size());
        };
        QCOMPARE(TApFontMapper::couperLignes(texte, largeur, mesure, coupure), lignes);
    }
};

QTEST_MAIN(TestMesures)
#include "tst_mesures.moc"
