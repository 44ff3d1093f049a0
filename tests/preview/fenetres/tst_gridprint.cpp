#include "preview/ApCanvas.h"
#include "preview/ApFuncs.h"
#include "preview/ApObjects.h"
#include "preview/fenetres/TApGridPrint.h"
#include "preview/fenetres/TApPreview.h"
#include "support/DialoguesScriptes.h"

#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <stdexcept>

namespace {

// A table of the given rows; each row's cells hold the given texts.
void remplir(QTableWidget& grille, const QList<QStringList>& lignes) {
    grille.setRowCount(int(lignes.size()));
    grille.setColumnCount(int(lignes.value(0).size()));
    for (int r = 0; r < lignes.size(); ++r)
        for (int c = 0; c < lignes.at(r).size(); ++c)
            if (!lignes.at(r).at(c).isEmpty())
                grille.setItem(r, c, new QTableWidgetItem(lignes.at(r).at(c)));
}

struct Place {
    int page = 0;
    long double top = 0;
};

// Where the text boxes holding a text were recorded, in page order.
QList<Place> places(TApPreview& preview, const QString& texte) {
    QList<Place> trouvees;
    for (int n = 1; n <= preview.PageCount(); ++n)
        for (TApTextBoxObject* boite : preview.Pages().GetPage(n)->objetsDe<TApTextBoxObject>())
            if (boite->Text() == texte)
                trouvees << Place{n, boite->Top(apInches)};
    return trouvees;
}

// The document's footer 0.2 inch high and its bottom margin 0.5 inch when the printer is given the
// preview: 0.7 inch kept above the footer, so rows end by 11.693 - 0.9 inches on A4 portrait.
void piedDePage(TApPreview& preview, TApGridPrint& impression) {
    preview.Footer().HeightValue.setAsInches(0.2L);
    preview.Margins().Bottom.setAsInches(0.5L);
    impression.setPreview(&preview);
}

} // namespace

class TstGridPrint : public QObject {
    Q_OBJECT
private slots:
    void columnWidths_data();
    void columnWidths();
    void tableOfNoWidth();
    void pageBreak_data();
    void pageBreak();
    void firstRowHeadsEveryPage();
    void cellsAndLines();
    void missingPreviewOrGrid();
    void bracketClosedAfterHandlerThrows();
};

void TstGridPrint::columnWidths_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("100 mm") << 100.0 << QList<double>{50, 25, 25};
    QTest::newRow("screen size") << 0.0 << QList<double>{100 * 25.4 / 96, 50 * 25.4 / 96, 50 * 25.4 / 96};
}

void TstGridPrint::columnWidths() {
    QFETCH(double, width);
    QFETCH(QList<double>, expected);
    QTableWidget grille;
    QCOMPARE(grille.logicalDpiX(), 96);
    remplir(grille, {{"a", "b", "c"}});
    grille.setColumnWidth(0, 100);
    grille.setColumnWidth(1, 50);
    grille.setColumnWidth(2, 50);
    TApPreview preview;
    TApGridPrint impression;
    impression.setPreview(&preview);
    impression.setGrid(&grille);
    impression.PrintGrid(10, 20, width, apMillimeters);
    for (int c = 0; c < 3; ++c)
        QVERIFY(qAbs(impression.GetColumnWidth(c, apMillimeters) - expected.at(c)) < 1e-9);
    // The lines between the columns stand at their printed widths.
    QList<double> verticales;
    for (TApLineObject* ligne : preview.CurrentPage()->objetsDe<TApLineObject>())
        verticales << double(ligne->Left(apMillimeters));
    QCOMPARE(verticales.size(), 2);
    QVERIFY(qAbs(verticales.at(0) - (10 + expected.at(0))) < 1e-9);
    QVERIFY(qAbs(verticales.at(1) - (10 + expected.at(0) + expected.at(1))) < 1e-9);
}

void TstGridPrint::tableOfNoWidth() {
    // Columns of no width asked to fill 100 mm stay at no width: nothing is divided by zero.
    QTableWidget grille;
    remplir(grille, {{"a", "b"}});
    grille.setColumnWidth(0, 0);
    grille.setColumnWidth(1, 0);
    TApPreview preview;
    TApGridPrint impression;
    impression.setPreview(&preview);
    impression.setGrid(&grille);
    impression.PrintGrid(10, 20, 100, apMillimeters);
    QCOMPARE(double(impression.GetColumnWidth(1, apMillimeters)), 0.0);
    const auto lignes = preview.CurrentPage()->objetsDe<TApLineObject>();
    QCOMPARE(lignes.size(), 1);
    QVERIFY(std::isfinite(double(lignes.at(0)->Left(apMillimeters))));
}

void TstGridPrint::pageBreak_data() {
    QTest::addColumn<double>("rowTop"); // where row 1 would start, in inches; 0: ending on the limit
    QTest::addColumn<int>("page");
    QTest::newRow("at 10.4 it stays") << 10.4 << 1;
    QTest::newRow("at 10.5 it moves") << 10.5 << 2;
    QTest::newRow("ending on the limit it stays") << 0.0 << 1;
}

void TstGridPrint::pageBreak() {
    QFETCH(double, rowTop);
    QFETCH(int, page);
    TApPreview preview;
    TApGridPrint impression;
    piedDePage(preview, impression);
    QVERIFY(qAbs(impression.GetAvailableBottom() - (297 / 25.4L - 0.9L)) < 1e-12L);
    QTableWidget grille;
    remplir(grille, {{"Nom", "Points"}, {"A", "1"}});
    impression.setGrid(&grille);
    // Row 0 is 0.25 inch high, row 1 0.3 inch; a new page starts its rows at 1 inch.
    impression.OnGetRowHeight = [](TApAbstractGridPrint*, int row, TApValue& hauteur) {
        hauteur.setAsInches(row == 0 ? 0.25L : 0.3L);
    };
    impression.OnGridNewPage = [](TApAbstractGridPrint*, TApValue& haut, TApValue&) { haut.setAsInches(1); };
    long double y = rowTop - 0.25L;
    if (rowTop == 0) {
        // The start from which row 1 ends exactly on the limit, summed as the rows are.
        const long double limite = impression.GetAvailableBottom();
        y = limite - 0.55L;
        for (int pas = 0; pas < 16 && (y + 0.25L) + 0.3L != limite; ++pas)
            y = std::nextafter(y, (y + 0.25L) + 0.3L < limite ? limite : 0.0L);
        QVERIFY((y + 0.25L) + 0.3L == limite);
    }
    impression.PrintGrid(1, y, 0, apInches);
    const QList<Place> ligne1 = places(preview, QStringLiteral("A"));
    QCOMPARE(ligne1.size(), 1);
    QCOMPARE(ligne1.at(0).page, page);
    QCOMPARE(preview.PageCount(), page);
    if (page == 1) {
        QCOMPARE(double(ligne1.at(0).top), double(y + 0.25L));
        return;
    }
    // On the new page row 0 comes first, at the top the handler gave, then the row that did not fit.
    const QList<Place> entete = places(preview, QStringLiteral("Nom"));
    QCOMPARE(entete.size(), 2);
    QCOMPARE(entete.at(1).page, 2);
    QCOMPARE(double(entete.at(1).top), 1.0);
    QCOMPARE(double(ligne1.at(0).top), 1.25);
}

void TstGridPrint::firstRowHeadsEveryPage() {
    TApPreview preview;
    preview.NewPage(); // an existing following page is drawn over, not added to
    preview.FirstPage();
    TApGridPrint impression;
    piedDePage(preview, impression);
    QTableWidget grille;
    QList<QStringList> lignes{{"Nom", "Points"}};
    for (int i = 1; i <= 50; ++i)
        lignes << QStringList{QStringLiteral("Joueur %1").arg(i), QString::number(i)};
    remplir(grille, lignes);
    impression.setGrid(&grille);
    impression.OnGetRowHeight = [](TApAbstractGridPrint*, int, TApValue& hauteur) {
        hauteur.setAsInches(0.25L);
    };
    QList<long double> progression;
    impression.OnDrawProgress = [&](TApAbstractGridPrint*, long double pourcent) { progression << pourcent; };
    QList<int> avant, apres;
    impression.BeforeDrawRow = [&](TApAbstractGridPrint*, int row) { avant << row; };
    impression.AfterDrawRow = [&](TApAbstractGridPrint*, int row) { apres << row; };
    long double fin = -1;
    impression.OnFinishGrid = [&](TApAbstractGridPrint*, TApValue& y) { fin = y.AsInches(); };
    impression.PrintGrid(1, 1, 0, apInches);

    // 1 to 10.793 inches holds 39 rows of 0.25 inch: rows 0 to 38 on page 1, row 0 and 39 to 50 on page 2.
    QCOMPARE(preview.PageCount(), 2);
    const QList<Place> entetes = places(preview, QStringLiteral("Nom"));
    QCOMPARE(entetes.size(), 2);
    for (int n = 0; n < 2; ++n) {
        QCOMPARE(entetes.at(n).page, n + 1);
        QCOMPARE(double(entetes.at(n).top), 1.0);
    }
    QCOMPARE(places(preview, QStringLiteral("Joueur 38")).at(0).page, 1);
    const Place suite = places(preview, QStringLiteral("Joueur 39")).at(0);
    QCOMPARE(suite.page, 2);
    QCOMPARE(double(suite.top), 1.25);
    QCOMPARE(double(fin), 1.25 + 12 * 0.25);
    // Events once per row of the table, not for the repeated heading.
    QCOMPARE(progression.size(), 51);
    QCOMPARE(double(progression.last()), 100.0);
    QCOMPARE(avant.size(), 51);
    QCOMPARE(apres, avant);
    // Each page's frame closes its part of the table.
    for (int n = 1; n <= 2; ++n) {
        const auto cadres = preview.Pages().GetPage(n)->objetsDe<TApRectangleShape>();
        QVERIFY(!cadres.isEmpty());
        QCOMPARE(double(cadres.last()->Top(apInches)), 1.0);
        QCOMPARE(double(cadres.last()->Bottom(apInches)), n == 1 ? 1 + 39 * 0.25 : 1.25 + 12 * 0.25);
    }
}

void TstGridPrint::cellsAndLines() {
    TApPreview preview;
    TApGridPrint impression;
    impression.setPreview(&preview);
    QTableWidget grille;
    remplir(grille, {{"Nom", "Points"}, {"A", ""}, {"B", "3"}});
    grille.setProperty("FixedCols", 0);
    grille.setProperty("FixedColor", QColor(0xE0, 0xE0, 0xE0));
    impression.setGrid(&grille);
    impression.FixedCellFont.Style = fsBold;
    impression.PrintGrid(10, 10, 0, apMillimeters);
    TApPage& page = *preview.CurrentPage();

    // No text box for the empty cell; fixed cells in the fixed font, the others in the plain one.
    const auto boites = page.objetsDe<TApTextBoxObject>();
    QStringList textes;
    for (TApTextBoxObject* boite : boites)
        textes << boite->Text();
    QCOMPARE(textes, QStringList({"Nom", "Points", "A", "B", "3"}));
    QCOMPARE(boites.at(0)->Font()->Style, TFontStyles(fsBold));
    QCOMPARE(boites.at(2)->Font()->Style, TFontStyles(0));
    QVERIFY(boites.at(2)->ClipText());
    // Only the two fixed cells get a background, in the table's fixed colour; then the frame.
    const auto rectangles = page.objetsDe<TApRectangleShape>();
    QCOMPARE(rectangles.size(), 3);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(rectangles.at(i)->Brush()->Color, TColor(0xE0E0E0));
    // Lines: one vertical per row, one horizontal above rows 1 and 2.
    int horizontales = 0, verticales = 0;
    for (TApLineObject* ligne : page.objetsDe<TApLineObject>())
        ++(ligne->Top(apInches) == ligne->Bottom(apInches) ? horizontales : verticales);
    QCOMPARE(horizontales, 2);
    QCOMPARE(verticales, 3);

    // Monochrome draws no background at all.
    preview.Clear();
    impression.Monochrome = true;
    impression.PrintGrid(10, 10, 0, apMillimeters);
    QCOMPARE(preview.CurrentPage()->objetsDe<TApRectangleShape>().size(), 1);
}

void TstGridPrint::missingPreviewOrGrid() {
    DialoguesScriptes script;
    TApPreview preview;
    QTableWidget grille;
    remplir(grille, {{"a"}});
    TApGridPrint impression;
    impression.setGrid(&grille);
    script.attendreMessage(QStringLiteral(
        "TApGridPrint Error!\r\rThe \"Preview\" property must be set to a TApPreview component"));
    impression.PrintGrid(0, 0, 0, apMillimeters);
    impression.setPreview(&preview);
    impression.setGrid(nullptr);
    script.attendreMessage(QStringLiteral(
        "TApGridPrint Error!\r\rThe \"Grid\" property must be set to a valid grid component\""));
    impression.PrintGrid(0, 0, 0, apMillimeters);
    QVERIFY2(script.termine(), qPrintable(script.rapport()));
    QCOMPARE(preview.CurrentPage()->Objects().Count(), 0);
    QVERIFY(!preview.IsUpdating());
    // A grid destroyed after being given is forgotten.
    {
        QTableWidget passagere;
        impression.setGrid(&passagere);
    }
    QCOMPARE(impression.Grid(), nullptr);
}

void TstGridPrint::bracketClosedAfterHandlerThrows() {
    TApPreview preview;
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    TApGridPrint impression;
    impression.setPreview(&preview);
    QTableWidget grille;
    remplir(grille, {{"Nom"}, {"A"}});
    grille.setProperty("FixedColor", QColor(Qt::blue));
    impression.setGrid(&grille);
    impression.AfterDrawRow = [](TApAbstractGridPrint*, int row) {
        if (row == 1)
            throw std::runtime_error("handler failed");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, impression.PrintGrid(10, 10, 0, apMillimeters));
    QVERIFY(!preview.IsUpdating());
    QVERIFY(!preview.PaperImage()->Locked());
    // The preview repaints: the heading's background shows.
    preview.setZoom(100);
    const QImage image = preview.PaperImage()->grab().toImage();
    QCOMPARE(image.pixelColor(preview.MillimetresToPixels(10, 10) + QPoint(1, 1)), QColor(Qt::blue));
}

QTEST_MAIN(TstGridPrint)
#include "tst_gridprint.moc"
