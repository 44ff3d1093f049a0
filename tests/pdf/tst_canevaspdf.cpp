// The PDF pages' primitives: millimetres to page pixels, the scale of fonts and pens, and the rules
// a text follows in its box.

#include "pdf/CanevasEnregistre.h"
#include "pdf/TexteDansCadre.h"

#include <QFontDatabase>
#include <QTest>

#include <map>

class TestCanevasPDF : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void echelle_data();
    void echelle();
    void boiteDuTexte();
    void miseEnPage_data();
    void miseEnPage();
};

// A 600 dots-per-inch printer is the reference: fonts and thick pens keep their base values.
void TestCanevasPDF::echelle_data() {
    QTest::addColumn<int>("resolution");
    QTest::addColumn<double>("echelle");
    QTest::addColumn<int>("dixMm");
    QTest::addColumn<int>("police78");
    QTest::addColumn<int>("stylo10");
    QTest::addColumn<int>("stylo6");
    QTest::addColumn<int>("base5");
    QTest::newRow("600 par pouce") << 600 << 1.0 << 236 << 78 << 10 << 6 << 5;
    QTest::newRow("300 par pouce") << 300 << 0.5 << 118 << 39 << 5 << 3 << 2;
    QTest::newRow("1200 par pouce") << 1200 << 2.0 << 472 << 156 << 20 << 12 << 10;
    QTest::newRow("900 par pouce") << 900 << 1.5 << 354 << 117 << 15 << 9 << 8;
}

void TestCanevasPDF::echelle() {
    QFETCH(int, resolution);
    QFETCH(double, echelle);
    QFETCH(int, dixMm);
    QFETCH(int, police78);
    QFETCH(int, stylo10);
    QFETCH(int, stylo6);
    QFETCH(int, base5);
    CanevasEnregistre canevas(resolution, resolution);
    QCOMPARE(canevas.echellePDF, echelle);
    // 10 mm are 236.22 pixels at 600 per inch: truncated, not rounded.
    QCOMPARE(canevas.mmVersPixelX(10), dixMm);
    QCOMPARE(canevas.mmVersPixelY(10), dixMm);
    QCOMPARE(canevas.mmVersPixelX(-10), -dixMm);
    QCOMPARE(canevas.aLEchelle(78), police78);
    QCOMPARE(canevas.aLEchelle(10), stylo10);
    QCOMPARE(canevas.aLEchelle(6), stylo6);
    // Halves go to the even neighbour (2.5 to 2, 7.5 to 8).
    QCOMPARE(canevas.aLEchelle(5), base5);
    canevas.police(48, true, true);
    QCOMPARE(canevas.Font.taille, canevas.aLEchelle(48));
    QVERIFY(canevas.Font.gras && canevas.Font.barre);
}

// The text's box is moved 1 mm down; the ellipsis flag is always added; ecrireTextePDF keeps
// 0.5 mm at the left and 1 mm at the right.
void TestCanevasPDF::boiteDuTexte() {
    CanevasEnregistre canevas(600, 600);
    canevas.ecrireDansCadrePDF(QStringLiteral("a"), 5, 10, 20, 30, 40);
    canevas.ecrireTextePDF(QStringLiteral("b"), 0x10, 8, 20, 32, 6);
    QCOMPARE(canevas.appels().at(0).drapeaux, 5 | dtPointsSuspension);
    QCOMPARE(canevas.lignes(), (QStringList{"B 10,20-30,40 0 5 |a|", "B 8.5,20-39,26 0 0x10 |b|"}));
    // From (236, 472) to (708, 944): each edge truncated on its own.
    QCOMPARE(canevas.rectanglePDF(10, 20, 30, 40), QRect(236, 472, 472, 472));
}

// Each case: the flags, the text, the box's width in pixels (its height is 400, three lines at the
// font's size, or one), the lines expected, and where they stand: g / c / d left, centred, right;
// h / m / b from the top, in the middle, at the bottom; then each line's size: = the font's (100),
// < smaller, m the smallest (60).
void TestCanevasPDF::miseEnPage_data() {
    QTest::addColumn<int>("drapeaux");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("tailles");
    const int e = dtPointsSuspension;
    const QString a16(16, QLatin1Char('a'));
    const QString a30(30, QLatin1Char('a'));
    QTest::newRow("gauche") << e << "Points" << 1000 << 400 << QStringList{"Points"} << "gh"
                            << "=";
    QTest::newRow("centre") << (e | 1) << "Points" << 1000 << 400 << QStringList{"Points"} << "ch"
                            << "=";
    QTest::newRow("droite") << (e | 2) << "Points" << 1000 << 400 << QStringList{"Points"} << "dh"
                            << "=";
    QTest::newRow("centre vertical sans ligne unique")
        << (e | 5) << "Points" << 1000 << 400 << QStringList{"Points"} << "ch"
        << "=";
    QTest::newRow("bas sans ligne unique")
        << (e | 9) << "Points" << 1000 << 400 << QStringList{"Points"} << "ch"
        << "=";
    QTest::newRow("ligne unique au milieu")
        << (e | 0x25) << "Points" << 1000 << 400 << QStringList{"Points"} << "cm"
        << "=";
    QTest::newRow("ligne unique en bas")
        << (e | 0x29) << "Points" << 1000 << 400 << QStringList{"Points"} << "cb"
        << "=";
    QTest::newRow("retours à la ligne")
        << (e | 5) << "Muté\rEtranger\r\nfin" << 1000 << 400 << QStringList{"Muté", "Etranger", "fin"} << "ch"
        << "===";
    QTest::newRow("ligne unique sans retour")
        << (e | 0x29) << "a\rb" << 1000 << 400 << QStringList{"a b"} << "cb"
        << "=";
    QTest::newRow("coupure entre les mots")
        << (e | 0x10) << "aaaa bbbb   cc" << 450 << 400 << QStringList{"aaaa", "bbbb   cc"} << "gh"
        << "==";
    // A line still too wide after the breaks is fitted on its own, the others keep their size.
    QTest::newRow("mot trop long plus petit")
        << (e | 0x10) << a16 + " b" << 600 << 400 << QStringList{a16, "b"} << "gh"
        << "<=";
    QTest::newRow("mot trop long coupé")
        << (e | 0x10) << a30 + " b" << 600 << 400 << QStringList{"aaaaaaaaaaaaaaaa...", "b"} << "gh"
        << "m=";
    QTest::newRow("retour à la ligne trop long")
        << (e | 1) << "b\r" + a16 << 600 << 400 << QStringList{"b", a16} << "ch"
        << "=<";
    QTest::newRow("plus petit sur une ligne") << (e | 4) << a16 << 600 << 400 << QStringList{a16} << "gh"
                                              << "<";
    QTest::newRow("points de suspension")
        << (e | 4) << a30 << 600 << 400 << QStringList{"aaaaaaaaaaaaaaaa..."} << "gh"
        << "m";
    // A box one line high holds a text meant for one line: fitted, not broken between its words.
    QTest::newRow("cadre d'une ligne")
        << (e | 0x10) << "aaaaaaaa aaaaaaaa" << 600 << 120 << QStringList{"aaaaaaaa aaaaaaaa"} << "gh"
        << "<";
    QTest::newRow("sans points de suspension") << 0 << a16 << 600 << 400 << QStringList{a16} << "gh"
                                               << "=";
    QTest::newRow("rien ne tient") << e << "aaaa" << 10 << 400 << QStringList{"..."} << "gh"
                                   << "m";
    QTest::newRow("lignes de trop") << (e | 0x10) << "un\rdeux\rtrois\rquatre" << 1000 << 400
                                    << QStringList{"un", "deux", "trois"} << "gh"
                                    << "===";
}

void TestCanevasPDF::miseEnPage() {
    QFETCH(int, drapeaux);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(QStringList, lignes);
    QFETCH(QString, place);
    QFETCH(QString, tailles);
    QFETCH(QString, texte);
    constexpr int taille = 100, tailleMinimale = 60;
    std::map<int, QFontMetricsF> mesures;
    const auto mesure = [&mesures](int t) -> const QFontMetricsF& {
        QFont police(QStringLiteral("Liberation Sans"));
        police.setPixelSize(t);
        return mesures.try_emplace(t, police).first->second;
    };
    const QFontMetricsF& normale = mesure(taille);
    const QRectF cadre(50, 1000, largeur, hauteur);
    const TexteMisEnPage resultat = mettreEnPage(texte, drapeaux, cadre, taille, tailleMinimale, mesure);

    QStringList textes;
    for (const LigneTexte& ligne : resultat.lignes)
        textes << ligne.texte;
    QCOMPARE(textes, lignes);
    for (qsizetype i = 0; i < resultat.lignes.size(); ++i) {
        const LigneTexte& ligne = resultat.lignes.at(i);
        const char attendue = tailles.at(i).toLatin1();
        QVERIFY2(attendue == '='   ? ligne.taille == taille
                 : attendue == 'm' ? ligne.taille == tailleMinimale
                                   : ligne.taille < taille && ligne.taille > tailleMinimale,
                 qPrintable(QStringLiteral("line %1 at %2").arg(i).arg(ligne.taille)));
        const QFontMetricsF& propre = mesure(ligne.taille);
        const qreal largeurLigne = propre.horizontalAdvance(ligne.texte);
        // A line fitted always stays inside its box.
        if (drapeaux & dtPointsSuspension && largeur > 100)
            QVERIFY2(largeurLigne <= largeur, qPrintable(ligne.texte));
        const qreal attenduX = place[0] == 'g'   ? cadre.left()
                               : place[0] == 'c' ? cadre.left() + (cadre.width() - largeurLigne) / 2
                                                 : cadre.right() - largeurLigne;
        QCOMPARE(ligne.origine.x(), attenduX);
        // A single line stands at its own size's height; a line of several drawn smaller keeps to the
        // middle of its place.
        const qreal hauteurLigne = resultat.lignes.size() == 1 ? propre.height() : normale.height();
        const qreal haut = place[1] == 'h'   ? cadre.top() + i * hauteurLigne
                           : place[1] == 'm' ? cadre.top() + (cadre.height() - hauteurLigne) / 2
                                             : cadre.bottom() - hauteurLigne;
        QCOMPARE(ligne.origine.y(), haut + (hauteurLigne - propre.height()) / 2 + propre.ascent());
    }
}

QTEST_MAIN(TestCanevasPDF)
#include "tst_canevaspdf.moc"
