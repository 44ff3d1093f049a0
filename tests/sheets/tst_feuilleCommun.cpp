// The drawing helpers every sheet shares: screen metrics, boxed texts, frames, pictures.

#include "PageDecrite.h"

#include "sheets/ConvDisplay.h"
#include "sheets/FeuilleCommun.h"
#include "sheets/FeuilleCoupe.h"
#include "sheets/FeuilleCourante.h"
#include "sheets/FeuillePro.h"
#include "sheets/TFimages.h"

#include <QtTest>

class TestFeuilleCommun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { preparerClasseurDeTest(); }
    void cleanup() { fixerResolutionEcran(96, 96); }

    void mmEnPixels_data();
    void mmEnPixels();
    void texteDansCadre_data();
    void texteDansCadre();
    void texteTropLong_data();
    void texteTropLong();
    void ligneTropLongue_data();
    void ligneTropLongue();
    void nomsLongs_data();
    void nomsLongs();
    void tracerCadre_();
    void images();
    void signature_data();
    void signature();
};

void TestFeuilleCommun::mmEnPixels_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("longueur");
    QTest::addColumn<int>("pixelsX");
    QTest::addColumn<int>("pixelsY");
    QTest::newRow("25 mm à 96") << 96.0 << 25.0 << 94 << 94;
    QTest::newRow("14 mm à 96") << 96.0 << 14.0 << 53 << 53;
    QTest::newRow("25 mm à 120") << 120.0 << 25.0 << 118 << 118;
    QTest::newRow("un pouce à 96") << 96.0 << 25.4 << 96 << 96;
}

void TestFeuilleCommun::mmEnPixels() {
    QFETCH(double, dpi);
    QFETCH(double, longueur);
    QFETCH(int, pixelsX);
    QFETCH(int, pixelsY);
    fixerResolutionEcran(dpi, dpi);
    QCOMPARE(MmToPixelsX(longueur), pixelsX);
    QCOMPARE(MmToPixelsY(longueur), pixelsY);
    TDisplayMetrics metrics;
    GetDisplayMetrics(metrics);
    QCOMPARE(static_cast<double>(metrics.TwipsPerPixelX), 1440 / dpi);
}

// The box is widened by 30 mm away from the alignment and clipped back to its own edges.
void TestFeuilleCommun::texteDansCadre_data() {
    QTest::addColumn<int>("alignement");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("gauche") << 0 << QStringList{"C 10,20-50,26", "B 10,20-80,26 8 g m |Texte|", "RC"};
    QTest::newRow("droite") << 1 << QStringList{"C 10,20-50,26", "B -20,20-50,26 8 d m |Texte|", "RC"};
    QTest::newRow("centre") << 2 << QStringList{"C 10,20-50,26", "B -20,20-80,26 8 c m |Texte|", "RC"};
    QTest::newRow("autre") << 3 << QStringList{"C 10,20-50,26", "RC"};
}

void TestFeuilleCommun::texteDansCadre() {
    QFETCH(int, alignement);
    QFETCH(QStringList, attendus);
    PageDeTest page;
    TApCanvas& canvas = page.canvas();
    canvas.Font.Size = 8;
    canvas.Pen.Style = psDash;
    ecrireDansCadre(canvas, QStringLiteral("Texte"), alignement, 10, 20, 50, 26, apMiddle, apMillimeters);
    QCOMPARE(page.objets(), attendus);
    QCOMPARE(canvas.Pen.Style, psDash);
}

// A text too long for its box is drawn in it on one line, smaller down to 5 points, then cut with
// "..."; a text that fits is drawn as ever. Through both helpers that draw sheet texts.
void TestFeuilleCommun::texteTropLong_data() {
    QTest::addColumn<bool>("cadre"); // ecrireDansCadre, else ecrireTexte
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("taille");    // of the text as drawn
    QTest::addColumn<QString>("trace"); // the text as drawn
    const QString club = QStringLiteral("ASSOCIATION PONGISTE DE SAINT-JEAN");
    const QString tresLong =
        QStringLiteral("UNION SPORTIVE ET CULTURELLE DES CHEMINOTS DE VILLENEUVE-SAINT-GEORGES");
    for (const bool cadre : {false, true}) {
        const char* aide = cadre ? "dans cadre" : "texte";
        QTest::addRow("%s qui tient", aide) << cadre << QStringLiteral("PING ANGERS") << 8 << "PING ANGERS";
        QTest::addRow("%s réduit", aide) << cadre << club << 6 << club;
        QTest::addRow("%s coupé", aide)
            << cadre << tresLong << 5 << "UNION SPORTIVE ET CULTURELLE DES CHEMINOTS...";
    }
}

void TestFeuilleCommun::texteTropLong() {
    QFETCH(bool, cadre);
    QFETCH(QString, texte);
    QFETCH(int, taille);
    QFETCH(QString, trace);
    PageDeTest page;
    TApCanvas& canvas = page.canvas();
    commencerPage(canvas);
    choisirPolice(canvas, 8, true);
    if (cadre)
        ecrireDansCadre(canvas, texte, taLeftJustify, 10, 20, 60, 25, apMiddle, apMillimeters);
    else
        ecrireTexte(canvas, texte, taLeftJustify, 10, 20, 60, 25);
    QCOMPARE(canvas.Font.Size, 8);
    const QStringList objets = page.objets();
    const QString attendu = QStringLiteral("B 10,20-%1,25 %2B g m |%3|")
                                .arg(cadre && taille == 8 ? 90 : 60)
                                .arg(taille)
                                .arg(trace);
    verifierContient(objets, {attendu});
    QCOMPARE(textesHorsCadre(page.document()), QStringList());
}

// A text breaking into lines in a box three lines tall: a line still wider than the box after the
// breaks (a word longer than a line joins the line it comes to) is drawn on its own, smaller down to
// 5 points, then cut with "..."; the other lines keep their size. Each drawn text as its size and text.
void TestFeuilleCommun::ligneTropLongue_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("traces");
    const QString mot =
        QStringLiteral("MONTMORENCY-LAVAL-ROCHEFOUCAULD-DOUDEAUVILLE-CLERMONT-TONNERRE-CHATEAUBRIAND-SAY");
    QTest::newRow("qui tient") << QStringLiteral("PING ANGERS") << QStringList{"8B |PING ANGERS|"};
    QTest::newRow("plus court que le cadre")
        << QStringLiteral("MONTMORENCY-LAVAL") << QStringList{"8B |MONTMORENCY-LAVAL|"};
    QTest::newRow("mot seul") << mot << QStringList{"5B |MONTMORENCY-LAVAL-ROCHEFOUCAULD-DOUDEA...|"};
    QTest::newRow("réduit") << QStringLiteral("MONTMORENCY-LAVAL-ROCHEFOUCAULD")
                            << QStringList{"6B |MONTMORENCY-LAVAL-ROCHEFOUCAULD|"};
    QTest::newRow("après un prénom") << QStringLiteral("Jean ") + mot
                                     << QStringList{"5B |Jean MONTMORENCY-LAVAL-ROCHEFOUCAULD-DO...|"};
    QTest::newRow("entre deux lignes")
        << QStringLiteral("Le juge a vu ") + mot + QStringLiteral(" finir la partie")
        << QStringList{"5B |Le juge a vu MONTMORENCY-LAVAL-ROCHEFOUCAU...|", "8B |finir la partie|"};
    QTest::newRow("après un retour") << QStringLiteral("Rapport :\r") + mot
                                     << QStringList{"8B |Rapport :|",
                                                    "5B |MONTMORENCY-LAVAL-ROCHEFOUCAULD-DOUDEA...|"};
}

void TestFeuilleCommun::ligneTropLongue() {
    QFETCH(QString, texte);
    QFETCH(QStringList, traces);
    PageDeTest page;
    TApCanvas& canvas = page.canvas();
    commencerPage(canvas);
    choisirPolice(canvas, 8, true);
    ecrireTexte(canvas, texte, taLeftJustify, 10, 20, 60, 33, apTop);
    QCOMPARE(canvas.Font.Size, 8);
    QStringList dessines;
    for (const QString& objet : page.objets()) {
        if (objet.startsWith(QLatin1String("B ")))
            dessines << objet.section(QLatin1Char(' '), 2, 2) + QStringLiteral(" |") + texteObjet(objet) +
                            '|';
    }
    QCOMPARE(dessines, traces);
    const QStringList defauts = defautsDesTextes(page.document());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

// Every page of a sheet whose names are as long as their fields take: each text stays in its box,
// on the lines its box holds, and none prints over another. So too with names, place, reserve and
// report holding an 80-letter word, wider than any of their boxes: its line is fitted on its own.
void TestFeuilleCommun::nomsLongs_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("presentation");
    QTest::addColumn<bool>("recto");
    QTest::addColumn<bool>("motSansBlanc");
    for (const bool motSansBlanc : {false, true}) {
        const char* noms = motSansBlanc ? "mot sans blanc" : "noms";
        for (const int code : {205, 6500, 7000}) {
            for (const int presentation : {0, 2})
                QTest::addRow("%d recto %d, %s", code, presentation, noms)
                    << code << presentation << true << motSansBlanc;
            QTest::addRow("%d verso, %s", code, noms) << code << 0 << false << motSansBlanc;
        }
    }
}

void TestFeuilleCommun::nomsLongs() {
    QFETCH(int, code);
    QFETCH(int, presentation);
    QFETCH(bool, recto);
    QFETCH(bool, motSansBlanc);
    remplirFeuilleType(code, presentation);
    remplirNomsLongs(motSansBlanc);
    PageDeTest page;
    // The professional league has its own pages, the cup relay its own front page.
    if (recto)
        (code == 6500   ? feuilleProRecto
         : code == 7000 ? feuilleCDFRecto
                        : feuilleCouranteRecto)(page.canvas());
    else
        (code == 6500 ? feuilleProVerso : feuilleCouranteVerso)(page.canvas());
    const QStringList defauts = defautsDesTextes(page.document());
    QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QLatin1Char('\n'))));
}

void TestFeuilleCommun::tracerCadre_() {
    PageDeTest page;
    page.canvas().Pen.Width = 4;
    tracerCadre(page.canvas(), 10, 16, 142, 36);
    QCOMPARE(page.objets(), (QStringList{"L 10,16-142,16 w4", "L 142,16-142,36 w4", "L 142,36-10,36 w4",
                                         "L 10,36-10,16 w4"}));
}

void TestFeuilleCommun::images() {
    QCOMPARE(Fimages().logoZOLK.Width(), 283);
    QCOMPARE(Fimages().logoZOLK.Height(), 165);
    QCOMPARE(Fimages().logoTolvane.Width(), 300);
    QCOMPARE(Fimages().logoTolvane.Height(), 167);
    QCOMPARE(Fimages().Cadenas.Width(), 256);
    QCOMPARE(Fimages().Cadenas.Height(), 256);
    QCOMPARE(Fimages().Cadenas.genre(), TGraphic::Jpeg);
}

// A signature fits its box in screen pixels: 300 × 100 pixels into 25 × 14 mm is scaled by 94 / 300
// at 96 dots per inch; at 120 the same box holds 118 pixels and the signature prints larger.
void TestFeuilleCommun::signature_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("enregistree");
    QTest::addColumn<QStringList>("attendus");
    const QByteArray bitmap = imageSignature(300, 100, "BMP");
    QTest::newRow("96 dpi") << 96.0 << bitmap << true << QStringList{"I 62,185-86.87,193.29 8800c6 300x100"};
    QTest::newRow("120 dpi") << 120.0 << bitmap << true
                             << QStringList{"I 62,185-93.22,195.41 8800c6 300x100"};
    QTest::newRow("image illisible") << 96.0 << QByteArray("BM\0\0") << true << QStringList{};
    QTest::newRow("pas de signature") << 96.0 << bitmap << false << QStringList{};
}

void TestFeuilleCommun::signature() {
    QFETCH(double, dpi);
    QFETCH(QByteArray, octets);
    QFETCH(bool, enregistree);
    QFETCH(QStringList, attendus);
    fixerResolutionEcran(dpi, dpi);
    if (enregistree)
        ecrireSignatureDeTest(702, octets);
    PageDeTest page;
    dessinerSignature(page.canvas(), 702, FormatSignature::Bitmap, 62, 185, 25, 14);
    QCOMPARE(page.objets(), attendus);
}

QTEST_MAIN(TestFeuilleCommun)
#include "tst_feuilleCommun.moc"
