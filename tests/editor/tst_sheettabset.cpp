#include "editor/controles/TScroller.h"
#include "editor/controles/TSheetTabSet.h"
#include "editor/controles/TraitsGdi.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtTest>

namespace {

// The strip as the main window sets it up, with a measuring font that every machine has.
void reglerCommeClasseur(TSheetTabSet& s) {
    reglerOngletsClasseur(s);
    s.setMinimumHeight(0);
    s.setMaximumHeight(QWIDGETSIZE_MAX);
    s.resize(300, 30);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(15);
    s.setFont(police);
    police.setBold(true);
    police.setItalic(true);
    police.setUnderline(true);
    s.SetActiveFont(police);
}

// Records the selection events in the order they come.
struct Journal {
    QStringList lignes;
    bool refuser = false;

    void suivre(TSheetTabModel& s) {
        s.OnChange = [this](int n, bool& permis) {
            lignes << QStringLiteral("change(%1)").arg(n);
            permis = !refuser;
        };
        s.OnClick = [this] { lignes << QStringLiteral("click"); };
        s.OnChanged = [this](int n) { lignes << QStringLiteral("changed(%1)").arg(n); };
    }
};

void ajouter(TSheetTabModel& s, const QStringList& legendes) {
    for (const QString& legende : legendes)
        s.SheetTabs()->Add()->SetCaption(legende);
}

QColor rgb(TColor c) {
    // Palette colours keep more precision than an image's pixels.
    return QColor(couleurEcran(c).rgb());
}

// The box around the pixels of a zone that differ from its fill.
QRect encre(const QImage& image, const QRect& zone, const QColor& fond) {
    QRect boite;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (image.pixelColor(x, y) != fond)
                boite |= QRect(x, y, 1, 1);
    return boite;
}

int encreDeLaLigne(const QImage& image, const QRect& zone, int y, const QColor& fond) {
    int n = 0;
    for (int x = zone.left(); x <= zone.right(); ++x)
        n += image.pixelColor(x, y) != fond;
    return n;
}

} // namespace

class TstSheetTabSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valeursInitiales();
    void reglagesDuClasseur();
    void evenements_data();
    void evenements();
    void couleurSelectionApresSuppression();
    void visibiliteEtDeplacements();
    void largeursEtPremierOngletVisible();
    void defilementParLesFleches();
    void suiviDeLaSelectionEtRedimensionnement();
    void survol();
    void fermetureEtGlissement();
    void accelerateur();
    void dessinClassiqueEnHaut();
    void dessinDotNetAGaucheEnDegrade();
    void dessinBoutonDeFermeture();
    void dessinLegendeTournee_data();
    void dessinLegendeTournee();
    void dessinFlechesEtOngletDesactive();
    void legendeLisible_data();
    void legendeLisible();
    void traitSansSonDernierPoint_data();
    void traitSansSonDernierPoint();
};

void TstSheetTabSet::valeursInitiales() {
    TSheetTabSet s;
    QCOMPARE(s.TabIndex(), -1);
    QCOMPARE(s.size(), QSize(185, 21));
    QCOMPARE(s.SelectedColor(), TSheetTabModel::clBtnFace);
    QCOMPARE(s.SelectedColorTo(), clNone);
    QCOMPARE(s.UnselectedColor(), TSheetTabModel::clWindow);
    QCOMPARE(s.TabBorderColor(), TColor(8421504));
    QCOMPARE(s.BackgroundColor(), TSheetTabModel::clBtnFace);
    QCOMPARE(s.TabHoverColor(), clNone);
    QCOMPARE(s.TabStyle(), tsClassic);
    QCOMPARE(s.TabPosition(), pTop);
    QCOMPARE(s.TabHeight(), 20);
    QCOMPARE(s.TabMargin().LeftMargin(), 2);
    QCOMPARE(s.TabMargin().TopMargin(), 2);
    QCOMPARE(s.TabMargin().RightMargin(), 0);
    QCOMPARE(s.TabOverlap(), 0);
    QCOMPARE(s.LowerSelected(), 2);
    QCOMPARE(s.StartMargin(), 5);
    QCOMPARE(s.EndMargin(), 5);
    QVERIFY(s.AutoScroll());
    QCOMPARE(s.ShowScroller(), ssAlways);
    QCOMPARE(s.CloseButtonAt(), cbTabs);
    QCOMPARE(s.ClosePosition(), cpLeft);
    QVERIFY(!s.FreeOnClose() && !s.TabRearrange() && !s.ShowFocus());
    QCOMPARE(s.Font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(s.Version(), QStringLiteral("1.0.0.0"));
    QVERIFY(s.Defileur()->isHidden());

    // New items take the strip's colours and directions of the moment.
    s.SetUnselectedColor(0x00FF00);
    s.SetTextColor(0x0000FF);
    s.SetGradientDirection(gdHorizontal);
    TTabCollectionItem* item = s.SheetTabs()->Add();
    QCOMPARE(item->TabColor(), TColor(0x00FF00));
    QCOMPARE(item->TextColor(), TColor(0x0000FF));
    QCOMPARE(item->TabGradientDirection(), gdHorizontal);
    QVERIFY(item->Enable() && item->Visible() && !item->ShowClose());
    QCOMPARE(item->ImageIndex(), 0);
    item->SetCaption(QStringLiteral("Poule A"));
    QCOMPARE(item->DisplayName(), QStringLiteral("Tab 0 : Poule A"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, item->SetEnable(false));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.SheetTabs()->Items(1));
}

// Script: "+3" adds three tabs (captions a, b, c...), "i2" sets TabIndex, "d2" deletes item 2,
// "c" clears, "x1" disables item 1, "r" refuses the changes, "|" starts the journal.
// The main window's strip: its settings, and a font given to the strip lays the tabs out anew.
void TstSheetTabSet::reglagesDuClasseur() {
    TSheetTabSet s;
    reglerOngletsClasseur(s);
    QCOMPARE(s.height(), 30);
    QCOMPARE(s.TabHeight(), 30);
    QCOMPARE(s.TabOverlap(), 10);
    QCOMPARE((QList<int>{s.TabMargin().LeftMargin(), s.TabMargin().TopMargin(), s.TabMargin().RightMargin()}),
             (QList<int>{10, 6, 10}));
    QCOMPARE(s.StartMargin(), 1);
    QCOMPARE(s.ClosePosition(), cpRight);
    QCOMPARE(s.BackgroundColor(), TColor(15654348));
    QCOMPARE(s.Font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(s.Font().pixelSize(), 15);
    QCOMPARE(s.TextColor(), clGray);
    QVERIFY(s.ActiveFont().bold() && s.ActiveFont().italic() && s.ActiveFont().underline());
    QCOMPARE(s.ActiveFont().pixelSize(), 15);
    QCOMPARE(s.ActiveFontColor(), TColor(8404992));
    QCOMPARE(s.cursor().shape(), Qt::PointingHandCursor);

    ajouter(s, {"Pomarez 2"});
    QCOMPARE(s.SheetTabs()->Items(0)->TextColor(), clGray);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(9);
    s.setFont(police);
    QCOMPARE(s.Font().pixelSize(), 9);
    const int largeur = s.MeasureTabWidth(0);
    police.setPixelSize(30);
    s.setFont(police);
    QVERIFY(s.MeasureTabWidth(0) > largeur);
}

void TstSheetTabSet::evenements_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("journal");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<QString>("legende");

    QTest::newRow("trois ajouts") << "| +3"
                                  << "change(0) click changed(0)" << 0 << "a";
    QTest::newRow("choix ensuite") << "+3 | i2"
                                   << "change(2) click changed(2)" << 2 << "c";
    QTest::newRow("ajout re-choisit 0") << "+3 i2 | +1"
                                        << "change(0) click changed(0)" << 0 << "a";
    QTest::newRow("deja choisi") << "+3 | i0"
                                 << "" << 0 << "a";
    QTest::newRow("moins un") << "+3 | i-1"
                              << "" << 0 << "a";
    QTest::newRow("hors limites") << "+3 | i3"
                                  << "" << 0 << "a";
    QTest::newRow("desactive") << "+3 x1 | i1"
                               << "" << 0 << "a";
    QTest::newRow("refuse") << "+3 r | i1"
                            << "change(1)" << 0 << "a";
    QTest::newRow("suppression du dernier choisi") << "+3 i2 | d2"
                                                   << "click" << 1 << "b";
    QTest::newRow("suppression du choisi au milieu") << "+3 i1 | d1"
                                                     << "click" << 1 << "c";
    QTest::newRow("suppression du seul") << "+1 | d0"
                                         << "click" << -1 << "";
    QTest::newRow("suppression avant le choisi") << "+3 i2 | d0"
                                                 << "" << 1 << "c";
    QTest::newRow("suppression apres le choisi") << "+3 i1 | d2"
                                                 << "" << 1 << "b";
    QTest::newRow("vider, le dernier choisi") << "+3 i2 | c"
                                              << "click click click" << -1 << "";
    QTest::newRow("vider, le premier choisi") << "+3 | c"
                                              << "click" << -1 << "";
}

void TstSheetTabSet::evenements() {
    QFETCH(QString, script);
    QFETCH(QString, journal);
    QFETCH(int, tabIndex);
    QFETCH(QString, legende);

    TSheetTabModel s;
    Journal j;
    j.suivre(s);
    char suivante = 'a';
    bool enregistrer = false;
    for (const QString& pas : script.split(u' ', Qt::SkipEmptyParts)) {
        const int n = pas.mid(1).toInt();
        switch (pas.at(0).toLatin1()) {
        case '|':
            enregistrer = true;
            j.lignes.clear();
            break;
        case '+':
            for (int i = 0; i < n; ++i)
                s.SheetTabs()->Add()->SetCaption(QString(QChar(suivante++)));
            break;
        case 'i':
            s.SetTabIndex(n);
            break;
        case 'd':
            s.SheetTabs()->Delete(n);
            break;
        case 'c':
            s.SheetTabs()->Clear();
            break;
        case 'x':
            s.SheetTabs()->Items(n)->SetEnable(false);
            break;
        case 'r':
            j.refuser = true;
            break;
        }
        if (!enregistrer)
            j.lignes.clear();
    }
    QCOMPARE(j.lignes.join(u' '), journal);
    QCOMPARE(s.TabIndex(), tabIndex);
    QCOMPARE(s.ItemAt(s.TabIndex()) ? s.ItemAt(s.TabIndex())->Caption() : QString(), legende);
}

void TstSheetTabSet::couleurSelectionApresSuppression() {
    // The main window paints the selected tab in the tab's own colour, on every OnChanged; a
    // deletion changes the selection without it.
    TSheetTabModel s;
    s.OnChanged = [&s](int n) { s.SetSelectedColor(s.SheetTabs()->Items(n)->TabColor()); };
    ajouter(s, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const TColor couleurs[] = {0x0000FF, 0x00FF00, 0xFF0000};
    for (int i = 0; i < 3; ++i)
        s.SheetTabs()->Items(i)->SetTabColor(couleurs[i]);
    s.SetTabIndex(2);
    QCOMPARE(s.SelectedColor(), couleurs[2]);
    s.SheetTabs()->Delete(2);
    QCOMPARE(s.SelectedColor(), couleurs[1]);
    s.SheetTabs()->Clear();
    QCOMPARE(s.SelectedColor(), TSheetTabModel::clBtnFace);

    // A selected colour of its own is left alone.
    TSheetTabModel fixe;
    ajouter(fixe, {QStringLiteral("a"), QStringLiteral("b")});
    fixe.SetSelectedColor(0x123456);
    fixe.SheetTabs()->Delete(0);
    QCOMPARE(fixe.SelectedColor(), TColor(0x123456));
}

void TstSheetTabSet::visibiliteEtDeplacements() {
    TSheetTabModel s;
    ajouter(s, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    const auto textes = [&s] {
        QStringList t;
        for (int p = 0; p < s.TabTexts().Count(); ++p)
            t << s.TabTexts().Strings(p) + QString::number(s.ItemAt(p)->Index());
        return t.join(u' ');
    };
    // Hidden, then shown again at its place.
    s.SheetTabs()->Items(1)->SetVisible(false);
    QCOMPARE(textes(), QStringLiteral("a0 c2 d3"));
    s.SheetTabs()->Items(1)->SetCaption(QStringLiteral("B"));
    QCOMPARE(textes(), QStringLiteral("a0 c2 d3"));
    s.SheetTabs()->Items(1)->SetVisible(true);
    QCOMPARE(textes(), QStringLiteral("a0 B1 c2 d3"));

    // Moving among the visible tabs, and past them.
    QVERIFY(s.SetDisplayIndex(s.SheetTabs()->Items(0), 2));
    QCOMPARE(textes(), QStringLiteral("B1 c2 a0 d3"));
    QVERIFY(!s.SetDisplayIndex(s.SheetTabs()->Items(0), 2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.SetDisplayIndex(s.SheetTabs()->Items(0), 4));

    // The collection order changes, the display stays.
    s.SheetTabs()->Items(3)->SetIndex(0);
    QCOMPARE(textes(), QStringLiteral("B2 c3 a1 d0"));

    // Deleting renumbers what follows.
    s.SheetTabs()->Delete(1);
    QCOMPARE(textes(), QStringLiteral("B1 c2 d0"));

    // Close buttons take room in the measured text, on the tabs that show one.
    s.SheetTabs()->Items(1)->SetShowClose(true);
    QCOMPARE(s.TabTexts().Strings(0), QStringLiteral("B      "));
    s.SetCloseButtonAt(cbTabSet);
    s.RefreshTabTexts();
    QCOMPARE(s.TabTexts().Strings(0), QStringLiteral("B"));
}

void TstSheetTabSet::largeursEtPremierOngletVisible() {
    TSheetTabSet s;
    reglerCommeClasseur(s);
    ajouter(s, {QStringLiteral("A"), QString(), QStringLiteral("C")});
    const QFontMetrics normale(s.Font()), active(s.ActiveFont());
    const auto attendue = [&](const QString& t) {
        return qMax(normale.horizontalAdvance(t), active.horizontalAdvance(t)) + 16;
    };
    QCOMPARE(s.MeasureTabWidth(0), attendue(QStringLiteral("A")));
    QCOMPARE(s.MeasureTabWidth(1), attendue(QStringLiteral(" ")));

    // Tabs start 9 pixels apart after the start margin.
    s.CalculerGeometrie();
    QCOMPARE(s.VisibleTabs(), 3);
    QCOMPARE(s.TabLayout()[0].start, 10);
    QCOMPARE(s.TabLayout()[1].start, 10 + s.TabLayout()[0].width + 9);
    QCOMPARE(s.TabLayout()[2].start, s.TabLayout()[1].start + s.TabLayout()[1].width + 9);

    // OnMeasureTab has the last word.
    s.OnMeasureTab = [](int, int& largeur) { largeur = 100; };
    s.CalculerGeometrie();
    // end = 300 - 5 - (10 + 24) = 261: two tabs of 109 from 10.
    QCOMPARE(s.VisibleTabs(), 2);
    QVERIFY(s.Scroller().visible);
    QCOMPARE(s.Scroller().max, 1);
    QCOMPARE(s.Scroller().geometrie, QRect(300 - 25, 3, 23, 13));
}

void TstSheetTabSet::defilementParLesFleches() {
    TSheetTabSet s;
    reglerCommeClasseur(s);
    s.OnMeasureTab = [](int, int& largeur) { largeur = 100; };
    ajouter(s, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.grab();
    TScroller* fleches = s.Defileur();
    QVERIFY(fleches->isVisible());
    QCOMPARE(fleches->Max(), 2);

    // The first arrow cannot go back from the first tab.
    QTest::mouseClick(fleches, Qt::LeftButton, {}, QPoint(4, 6));
    QCOMPARE(s.FirstVisibleTab(), 0);
    QTest::mouseClick(fleches, Qt::LeftButton, {}, QPoint(18, 6));
    QCOMPARE(s.FirstVisibleTab(), 1);
    QTest::mouseClick(fleches, Qt::LeftButton, {}, QPoint(18, 6));
    QTest::mouseClick(fleches, Qt::LeftButton, {}, QPoint(18, 6));
    QCOMPARE(s.FirstVisibleTab(), 2);
    // A press released off the arrow does nothing.
    QTest::mousePress(fleches, Qt::LeftButton, {}, QPoint(4, 6));
    QTest::mouseRelease(fleches, Qt::LeftButton, {}, QPoint(18, 6));
    QCOMPARE(s.FirstVisibleTab(), 2);
    QTest::mouseClick(fleches, Qt::LeftButton, {}, QPoint(4, 6));
    QCOMPARE(s.FirstVisibleTab(), 1);

    // With ssAuto the arrows go when every tab fits.
    s.OnMeasureTab = nullptr;
    s.SetShowScroller(ssAuto);
    s.SetFirstVisibleTab(0);
    s.grab();
    QVERIFY(!fleches->isVisible());
}

void TstSheetTabSet::suiviDeLaSelectionEtRedimensionnement() {
    TSheetTabSet s;
    reglerCommeClasseur(s);
    ajouter(s, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.CalculerGeometrie();
    QCOMPARE(s.VisibleTabs(), 4);

    // A caption longer than the free space: the strip scrolls to keep the selected tab drawn.
    s.SetTabIndex(3);
    s.SheetTabs()->Items(3)->SetCaption(QStringLiteral("Poule unique du samedi"));
    s.CalculerGeometrie();
    QVERIFY(s.FirstVisibleTab() > 0);
    QVERIFY(s.FirstVisibleTab() + s.VisibleTabs() - 1 >= 3);

    // Selecting a tab before the first shown brings it back in view.
    s.SetTabIndex(0);
    QCOMPARE(s.FirstVisibleTab(), 0);

    // Room for every tab again: the first tab returns after a resize.
    s.SetTabIndex(3);
    s.CalculerGeometrie();
    QVERIFY(s.FirstVisibleTab() > 0);
    s.resize(900, 30);
    s.CalculerGeometrie();
    QCOMPARE(s.FirstVisibleTab(), 0);
    QCOMPARE(s.VisibleTabs(), 4);
}

void TstSheetTabSet::survol() {
    TSheetTabSet s;
    reglerCommeClasseur(s);
    ajouter(s, {QStringLiteral("a"), QStringLiteral("b")});
    s.CalculerGeometrie();
    const int xB = s.TabLayout()[1].start + 3;

    // No hover colour: no tracking.
    s.SourisDeplacee(QPoint(xB, 10));
    QCOMPARE(s.HoverTab(), -1);

    s.SetTabHoverColor(0x00FFFF);
    s.SourisDeplacee(QPoint(xB, 10));
    QCOMPARE(s.HoverTab(), 1);
    QCOMPARE(s.TabAtPoint(QPoint(5, 10)), -1);
    s.SourisSortie();
    QCOMPARE(s.HoverTab(), -1);
}

void TstSheetTabSet::fermetureEtGlissement() {
    TSheetTabSet s;
    reglerCommeClasseur(s);
    ajouter(s, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QList<int> fermes;
    s.OnTabClose = [&fermes](int n) { fermes << n; };
    s.SheetTabs()->Items(1)->SetShowClose(true);
    s.CalculerGeometrie();

    // A press on a tab selects it; the close button of the selected tab closes it.
    const TTabPlace b = s.TabLayout()[1];
    s.SourisEnfoncee(QPoint(b.start + 2, 10));
    s.SourisRelachee(QPoint(b.start + 2, 10));
    QCOMPARE(s.TabIndex(), 1);
    // Its box: ((start + width + 4) - 10 - 14) + 2 to + 14, rows 6 + 2 to 6 + 13.
    const QPoint croix(b.start + b.width + 4 - 24 + 8, 14);
    s.SourisEnfoncee(croix);
    QCOMPARE(s.LookFermeture(), clkPressed);
    s.SourisRelachee(croix);
    QCOMPARE(fermes, QList<int>{1});
    QCOMPARE(s.TabIndex(), 0);
    QVERIFY(!s.SheetTabs()->Items(1)->Visible());
    QCOMPARE(s.SheetTabs()->Count(), 3);

    // FreeOnClose frees it; OnCanClose may refuse.
    s.SheetTabs()->Items(1)->SetVisible(true);
    s.SetFreeOnClose(true);
    s.SetTabIndex(1);
    bool permis = false;
    s.OnCanClose = [&permis](int, bool& peut) { peut = permis; };
    s.CloseSelectedTab();
    QCOMPARE(s.SheetTabs()->Count(), 3);
    permis = true;
    s.CloseSelectedTab();
    QCOMPARE(s.SheetTabs()->Count(), 2);

    // Dragging tab 0 onto the second half of the last tab puts it after.
    ajouter(s, {QStringLiteral("d")});
    s.SetTabRearrange(true);
    QList<QPair<int, int>> mouvements;
    s.OnTabMoved = [&mouvements](int de, int a) { mouvements << qMakePair(de, a); };
    s.CalculerGeometrie();
    const TTabPlace premier = s.TabLayout()[0], dernier = s.TabLayout()[2];
    s.SourisEnfoncee(QPoint(premier.start + 5, 10));
    s.SourisDeplacee(QPoint(premier.start + 8, 10));
    QVERIFY(!s.DragEnCours());
    s.SourisDeplacee(QPoint(premier.start + 20, 10));
    QVERIFY(s.DragEnCours());
    s.SourisRelachee(QPoint(dernier.start + dernier.width, 10));
    QCOMPARE(mouvements, (QList<QPair<int, int>>{{0, 2}}));
    QCOMPARE(s.TabIndex(), 2);
    QCOMPARE(s.ItemAt(2)->Caption(), QStringLiteral("a"));
    QCOMPARE(s.ItemAt(0)->Caption(), QStringLiteral("c"));
}

void TstSheetTabSet::accelerateur() {
    TSheetTabModel s;
    ajouter(s, {QStringLiteral("&Poule A"), QStringLiteral("Poule &B")});
    QVERIFY(s.Accelerateur(u'b'));
    QCOMPARE(s.TabIndex(), 1);
    QVERIFY(!s.Accelerateur(u'x'));
    QCOMPARE(s.TabIndex(), 1);
}

void TstSheetTabSet::dessinClassiqueEnHaut() {
    TSheetTabSet s;
    reglerCommeClasseur(s);
    ajouter(s, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    const TColor couleurTab = 0xC0FFC0, couleurChoisie = 0x80C0FF, gris = 8421504;
    for (int i = 0; i < 3; ++i)
        s.SheetTabs()->Items(i)->SetTabColor(couleurTab);
    s.SetSelectedColor(couleurChoisie);
    s.SetTabIndex(1);
    QImage image = s.Dessiner();
    const TTabPlace a = s.TabLayout()[0], b = s.TabLayout()[1];

    // Grey rectangles 10 pixels longer than the width, filled with the tab's colour.
    QCOMPARE(image.pixelColor(a.start, 15), rgb(gris));
    QCOMPARE(image.pixelColor(a.start + 5, 0), rgb(gris));
    QCOMPARE(image.pixelColor(a.start + a.width + 9, 15), rgb(gris));
    QCOMPARE(image.pixelColor(a.start + 3, 3), rgb(couleurTab));
    QCOMPARE(image.pixelColor(b.start + 3, 3), rgb(couleurChoisie));
    QCOMPARE(image.pixelColor(2, 10), rgb(15654348));
    // The base line at y = 29 across the strip.
    QCOMPARE(image.pixelColor(2, 29), rgb(gris));
    QCOMPARE(image.pixelColor(295, 29), rgb(gris));
    QCOMPARE(image.pixelColor(2, 28), rgb(15654348));
    // Captions from 10 pixels after the start and 6 below the top.
    for (const auto& [place, fond] : {std::pair{a, couleurTab}, std::pair{b, couleurChoisie}}) {
        const QRect texte = encre(image, QRect(place.start + 1, 1, place.width + 8, 27), rgb(fond));
        QVERIFY(!texte.isEmpty());
        QVERIFY2(texte.left() >= place.start + 10 && texte.left() <= place.start + 13,
                 qPrintable(QString::number(texte.left() - place.start)));
        QVERIFY2(texte.top() >= 6 && texte.top() <= 10, qPrintable(QString::number(texte.top())));
    }

    // A gradient of one colour is a plain fill, to the last row and column.
    s.SetSelectedColorTo(couleurChoisie);
    image = s.Dessiner();
    QCOMPARE(image.pixelColor(b.start + 1, 28), rgb(couleurChoisie));
    QCOMPARE(image.pixelColor(b.start + b.width + 8, 1), rgb(couleurChoisie));

    // Hover fill and outline; the focus frame on the selected tab only.
    s.SetTabHoverColor(0x00FFFF);
    s.SetTabHoverBorder(0x0000FF);
    s.SetShowFocus(true);
    const TTabPlace c = s.TabLayout()[2];
    s.SourisDeplacee(QPoint(c.start + 3, 10));
    image = s.Dessiner();
    QCOMPARE(image.pixelColor(c.start + 3, 3), rgb(0x00FFFF));
    QCOMPARE(image.pixelColor(c.start, 15), rgb(0x0000FF));
    QCOMPARE(image.pixelColor(b.start + 5, 3), QColor(Qt::black));
    QCOMPARE(image.pixelColor(a.start + 5, 3), rgb(couleurTab));

    // Bitmap backgrounds replace fill, outline and base line.
    QImage fond(12, 30, QImage::Format_RGB32);
    fond.fill(QColor(0, 160, 0));
    fond.setPixelColor(0, 29, QColor(255, 0, 255));
    s.SetTabBackGround(fond);
    image = s.Dessiner();
    QCOMPARE(image.pixelColor(a.start + 3, 3), QColor(0, 160, 0));
    QCOMPARE(image.pixelColor(a.start, 29), rgb(15654348));
    QCOMPARE(image.pixelColor(2, 29), rgb(15654348));
}

void TstSheetTabSet::dessinDotNetAGaucheEnDegrade() {
    TSheetTabSet s;
    s.resize(30, 200);
    s.SetTabPosition(pLeft);
    s.SetTabStyle(tsDotNet);
    s.SetSelectedColor(0x0000FF);
    s.SetSelectedColorTo(0xFF0000);
    s.OnMeasureTab = [](int, int& largeur) { largeur = 55; };
    ajouter(s, {QStringLiteral("A"), QStringLiteral("B")});
    const QImage image = s.Dessiner();
    const TTabPlace a = s.TabLayout()[0], b = s.TabLayout()[1];
    QCOMPARE(a.start, 14);

    // 16 bands of 4 rows from red to blue; band 8 takes the half rounded to even (127.5 -> 128).
    // (Column 18: beside the caption.)
    QCOMPARE(image.pixelColor(18, a.start + 1), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(18, a.start + 33), QColor(127, 0, 128));
    QCOMPARE(image.pixelColor(18, a.start + 61), QColor(16, 0, 239));
    // The selected tab: open on the base side, closed 2 pixels before its end.
    QCOMPARE(image.pixelColor(0, a.start + 30), rgb(8421504));
    QCOMPARE(image.pixelColor(10, a.start), rgb(8421504));
    QCOMPARE(image.pixelColor(10, a.start + 63), rgb(8421504));
    QVERIFY(image.pixelColor(20, a.start + 30) != rgb(8421504));
    // The other tab: its base side, and the separator in the selected colour.
    const int fin = b.start + b.width + 10;
    QCOMPARE(image.pixelColor(20, b.start + 30), rgb(8421504));
    QCOMPARE(image.pixelColor(10, fin - 2), rgb(0x0000FF));
    QCOMPARE(image.pixelColor(10, fin - 3), rgb(0x0000FF));
    // The base line stops where the tabs are.
    QCOMPARE(image.pixelColor(20, 2), rgb(8421504));
    QCOMPARE(image.pixelColor(20, 195), rgb(8421504));
}

void TstSheetTabSet::dessinBoutonDeFermeture() {
    TSheetTabSet s;
    s.resize(200, 21);
    ajouter(s, {QStringLiteral("A"), QStringLiteral("B")});
    s.SheetTabs()->Items(0)->SetShowClose(true);
    QImage image = s.Dessiner();
    const TTabPlace a = s.TabLayout()[0];
    // Box (x + 2, y + 2) to (x + 14, y + 13) with x = start + 2, y = 2 + 2 lowered.
    const int x = a.start + 2, y = 4;
    const QColor fond = image.pixelColor(a.start + 1, 1);
    QCOMPARE(image.pixelColor(x + 2, y + 6), rgb(8421504));
    QCOMPARE(image.pixelColor(x + 13, y + 6), rgb(8421504));
    QCOMPARE(image.pixelColor(x + 8, y + 12), rgb(8421504));
    QCOMPARE(image.pixelColor(x + 4, y + 3), QColor(Qt::white));
    QCOMPARE(image.pixelColor(x + 5, y + 9), QColor(Qt::black));
    QCOMPARE(image.pixelColor(x + 5, y + 5), QColor(Qt::black));
    QCOMPARE(image.pixelColor(x + 14, y + 6), fond);
    // The caption gives the button 17 pixels.
    const QRect texte = encre(image, QRect(x + 15, 1, a.width - 8, 18), fond);
    QVERIFY(texte.left() >= a.start + 17 + 2);

    // Hot under the mouse (which sees the box without the lowering), pressed on a press.
    s.SourisDeplacee(QPoint(x + 8, 8));
    image = s.Dessiner();
    QCOMPARE(image.pixelColor(x + 2, y + 6), QColor(Qt::black));
    QCOMPARE(image.pixelColor(x + 5, y + 9), rgb(8421504));
    s.SourisEnfoncee(QPoint(x + 8, 8));
    image = s.Dessiner();
    QCOMPARE(image.pixelColor(x + 4, y + 3), rgb(clSilver));
}

void TstSheetTabSet::dessinLegendeTournee_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("a droite, vers le bas") << int(pRight);
    QTest::newRow("a gauche, vers le haut") << int(pLeft);
}

void TstSheetTabSet::dessinLegendeTournee() {
    QFETCH(int, position);
    TSheetTabSet s;
    s.resize(40, 200);
    s.SetTabHeight(30);
    s.SetTabPosition(TTabPosition(position));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(20);
    s.SetFont(police);
    s.SetActiveFont(police);
    ajouter(s, {QStringLiteral("L"), QStringLiteral("B")});
    s.SetTabIndex(1);
    const QImage image = s.Dessiner();
    const TTabPlace a = s.TabLayout()[0];
    const QRect tab(1, a.start + 1, 28, a.width + 8);
    const QColor fond = image.pixelColor(1, a.start + 1);
    const QRect l = encre(image, tab, fond);
    QVERIFY(!l.isEmpty());
    // The L's stem lies along the strip: at the top when reading downward, at the bottom upward.
    const int haut = encreDeLaLigne(image, l, l.top(), fond);
    const int bas = encreDeLaLigne(image, l, l.bottom(), fond);
    if (position == pRight) {
        QVERIFY2(haut > 2 * bas, qPrintable(QStringLiteral("%1 %2").arg(haut).arg(bas)));
        QVERIFY(l.top() >= a.start + 2);
        QVERIFY(l.left() >= 2 + 2);
    } else {
        QVERIFY2(bas > 2 * haut, qPrintable(QStringLiteral("%1 %2").arg(haut).arg(bas)));
        QVERIFY(l.bottom() <= a.start + a.width + 10 - 2);
        QVERIFY(l.left() >= 2);
    }
}

void TstSheetTabSet::dessinFlechesEtOngletDesactive() {
    TSheetTabSet s;
    s.resize(200, 21);
    ajouter(s, {QStringLiteral("Alpha"), QStringLiteral("Beta")});
    s.SheetTabs()->Items(1)->SetTextColor(0x0000FF);
    s.SheetTabs()->Items(1)->SetEnable(false);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    const QImage image = s.grab().toImage();

    // Every tab fits, the arrows show all the same, only outlined as neither way scrolls.
    const QPoint f = s.Defileur()->pos();
    QCOMPARE(f, QPoint(200 - 25, 3));
    const QColor fleche = rgb(TSheetTabModel::cl3DDkShadow), fond = rgb(TSheetTabModel::clBtnFace);
    QCOMPARE(image.pixelColor(f + QPoint(8, 5)), fleche);
    QCOMPARE(image.pixelColor(f + QPoint(7, 5)), fond);
    QCOMPARE(image.pixelColor(f + QPoint(16, 5)), fleche);
    QCOMPARE(image.pixelColor(f + QPoint(17, 5)), fond);
    // More tabs than room: the second arrow filled.
    ajouter(s, {QStringLiteral("Gamma"), QStringLiteral("Delta"), QStringLiteral("Epsilon")});
    s.SetTabIndex(0);
    const QImage defilant = s.grab().toImage();
    QCOMPARE(defilant.pixelColor(f + QPoint(7, 5)), fond);
    QCOMPARE(defilant.pixelColor(f + QPoint(17, 5)), fleche);

    // A disabled tab writes in grey whatever its colour.
    const TTabPlace b = s.TabLayout()[1];
    const QRect zone(b.start + 4, 2, b.width, 16);
    bool encreGrise = false;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY(c.red() == c.green() && c.green() == c.blue());
            encreGrise |= c.red() <= 140;
        }
    QVERIFY(encreGrise);
}

void TstSheetTabSet::legendeLisible_data() {
    QTest::addColumn<TColor>("couleurTab");
    QTest::addColumn<QColor>("encre");
    // The strip's grey where it reads; black or white where it would not.
    QTest::newRow("vert clair") << TColor(0xC0FFC0) << rgb(clGray);
    QTest::newRow("noir") << TColor(0x000000) << rgb(clGray);
    QTest::newRow("bleu marine") << TColor(0x800000) << rgb(clGray);
    QTest::newRow("gris") << TColor(clGray) << QColor(Qt::black);
    QTest::newRow("rouge sombre") << TColor(0x000080) << QColor(Qt::white);
}

// An unselected tab's name reads on any colour of the tab.
void TstSheetTabSet::legendeLisible() {
    QFETCH(TColor, couleurTab);
    QFETCH(QColor, encre);
    TSheetTabSet s;
    reglerCommeClasseur(s);
    ajouter(s, {QStringLiteral("Poule"), QStringLiteral("Gymnase")});
    s.SheetTabs()->Items(1)->SetTabColor(couleurTab);
    s.SetTabIndex(0);
    const QImage image = s.Dessiner();
    const TTabPlace b = s.TabLayout()[1];
    const QRect zone(b.start + 1, 1, b.width + 8, 27);
    const QColor fond = rgb(couleurTab);
    QSet<QRgb> encres;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (image.pixelColor(x, y) != fond)
                encres << image.pixel(x, y);
    QVERIFY(encres.contains(encre.rgb()));
    QVERIFY(encre == rgb(clGray) || !encres.contains(rgb(clGray).rgb()));
}

void TstSheetTabSet::traitSansSonDernierPoint_data() {
    QTest::addColumn<QPoint>("debut");
    QTest::addColumn<QPoint>("fin");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<int>("nombre");
    QTest::newRow("vers la droite") << QPoint(2, 5) << QPoint(9, 5) << QRect(2, 5, 7, 1) << 7;
    QTest::newRow("vers la gauche") << QPoint(9, 5) << QPoint(2, 5) << QRect(3, 5, 7, 1) << 7;
    QTest::newRow("vers le bas") << QPoint(4, 1) << QPoint(4, 8) << QRect(4, 1, 1, 7) << 7;
    QTest::newRow("vers le haut") << QPoint(4, 8) << QPoint(4, 1) << QRect(4, 2, 1, 7) << 7;
    QTest::newRow("diagonale") << QPoint(1, 1) << QPoint(6, 6) << QRect(1, 1, 5, 5) << 5;
    QTest::newRow("pente douce") << QPoint(10, 2) << QPoint(1, 5) << QRect(2, 2, 9, 4) << 9;
    QTest::newRow("sur place") << QPoint(3, 3) << QPoint(3, 3) << QRect() << 0;
}

void TstSheetTabSet::traitSansSonDernierPoint() {
    QFETCH(QPoint, debut);
    QFETCH(QPoint, fin);
    QFETCH(QRect, pixels);
    QFETCH(int, nombre);
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TraitsGdi t(p);
        t.SetPen(0x0000FF); // red in the window system's BGR order
        t.MoveTo(debut);
        t.LineTo(fin);
    }
    const QRect zone = image.rect();
    QCOMPARE(encre(image, zone, Qt::white), pixels);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += encreDeLaLigne(image, zone, y, Qt::white);
    QCOMPARE(n, nombre);
    if (nombre > 0)
        QCOMPARE(image.pixelColor(debut), QColor(Qt::red));
}

QTEST_MAIN(TstSheetTabSet)
#include "tst_sheettabset.moc"
