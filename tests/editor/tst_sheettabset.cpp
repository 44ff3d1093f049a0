#include "editor/TScroller.h"
#include "editor/TSheetTabSet.h"

#include <QFontMetrics>
#include <QtTest>

namespace {

// The strip as the main window sets it up, with a measuring font that every machine has.
void reglerCommeClasseur(TSheetTabSet& s) {
    s.resize(300, 30);
    s.SetTabHeight(30);
    s.SetTabOverlap(10);
    s.TabMargin().SetLeftMargin(10);
    s.TabMargin().SetTopMargin(6);
    s.TabMargin().SetRightMargin(10);
    s.SetStartMargin(1);
    s.SetLowerSelected(0);
    s.SetClosePosition(cpRight);
    s.SetBackgroundColor(15654348);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(15);
    s.SetFont(police);
    police.setBold(true);
    police.setItalic(true);
    police.setUnderline(true);
    s.SetActiveFont(police);
    s.SetActiveFontColor(8404992);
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

} // namespace

class TstSheetTabSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valeursInitiales();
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
};

void TstSheetTabSet::valeursInitiales() {
    TSheetTabSet s;
    QCOMPARE(s.TabIndex(), -1);
    QCOMPARE(s.size(), QSize(185, 21));
    QCOMPARE(s.SelectedColor(), TSheetTabModel::clBtnFace);
    QCOMPARE(s.SelectedColorTo(), TSheetTabModel::clNone);
    QCOMPARE(s.UnselectedColor(), TSheetTabModel::clWindow);
    QCOMPARE(s.TabBorderColor(), TColor(8421504));
    QCOMPARE(s.BackgroundColor(), TSheetTabModel::clBtnFace);
    QCOMPARE(s.TabHoverColor(), TSheetTabModel::clNone);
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

QTEST_MAIN(TstSheetTabSet)
#include "tst_sheettabset.moc"
