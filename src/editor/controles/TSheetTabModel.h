#pragma once

#include "editor/controles/TTabCollection.h"
#include "editor/controles/TTabList.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

enum TTabStyle { tsClassic, tsDotNet };
enum TTabPosition { pLeft, pRight, pTop, pBottom };
enum TShowScroller { ssAuto, ssAlways };
enum TCloseButtonAt { cbTabs, cbTabSet };
enum TClosePosition { cpLeft, cpRight };
// What becomes of a closed tab: freed (with FreeOnClose), hidden, or kept as it is.
enum TTabCloseAction { tcaFree, tcaHide, tcaKeep };
// Looks of a close button.
enum TCloseLook { clkNormal, clkHot, clkPressed };

// Screen colour of a colour value; system colours come from the desktop's palette, clNone is clear.
QColor couleurEcran(TColor couleur);

// The colour a tab's name is written in over its fill: its own while it reads there (a contrast
// of 3 to 1 at least, what accessibility asks of large text), otherwise black or white, whichever
// reads better, so that a name shows on any tab colour. A clear fill keeps the name's colour.
QColor couleurTexteLisible(const QColor& texte, const QColor& fond);

// Images drawn before the tab texts, all of one size.
class TImageList : public QObject {
public:
    TImageList(int largeur, int hauteur, QObject* parent = nullptr);
    int Width() const { return m_largeur; }
    int Height() const { return m_hauteur; }
    int Count() const { return int(m_images.size()); }
    void Add(const QImage& image) { m_images.append(image); }
    const QImage& Image(int i) const { return m_images.at(i); }

private:
    int m_largeur;
    int m_hauteur;
    QList<QImage> m_images;
};

class TTabMargin {
public:
    explicit TTabMargin(std::function<void()> changement = {});
    void Assign(const TTabMargin& source);
    int LeftMargin() const { return m_left; }
    void SetLeftMargin(int marge);
    int TopMargin() const { return m_top; }
    void SetTopMargin(int marge);
    int RightMargin() const { return m_right; }
    void SetRightMargin(int marge);

private:
    void changer(int& champ, int marge);

    int m_left = 2;
    int m_top = 2;
    int m_right = 0;
    std::function<void()> m_changement;
};

// A tab as laid out: its start along the strip and its measured width (it is drawn 10 pixels
// longer, so that neighbours 9 pixels apart overlap by one).
struct TTabPlace {
    int start;
    int width;
};

// Whether a point lies in a rectangle whose right and bottom are just outside it.
bool contient(const TRect& r, QPoint p);

// Where a close button of a tab sits: its box spans (x + 2, y + 2) to (x + 14, y + 13), or on a
// left strip the same measured upward from y, the box's end.
struct TCloseBox {
    int x;
    int y;
    bool montant;
    TRect boite() const {
        return montant ? TRect{x + 2, y - 13, x + 14, y - 2} : TRect{x + 2, y + 2, x + 14, y + 13};
    }
    QPoint point(int dx, int dy) const { return montant ? QPoint(x + dx, y - dy) : QPoint(x + dx, y + dy); }
};

// Where the scroll arrows go and what they show, decided by each layout.
struct TScrollerState {
    bool visible = false;
    bool vertical = false;
    QRect geometrie;
    int min = 0;
    int max = 0;
    int position = 0;
};

// The tab strip without its window: the tabs, the selection and its events, the layout, the
// mouse and the keyboard. The window (TSheetCustomTabSet) paints it and feeds it the mouse.
class TSheetTabModel {
public:
    // System colours: $FF000000 + the colour's number.
    static constexpr TColor clWindow = 0xFF000005;
    static constexpr TColor clBtnFace = 0xFF00000F;
    static constexpr TColor cl3DDkShadow = 0xFF000015;

    TSheetTabModel();
    virtual ~TSheetTabModel();
    TSheetTabModel(const TSheetTabModel&) = delete;
    TSheetTabModel& operator=(const TSheetTabModel&) = delete;

    // Events. NewTab and the closing indexes are collection indexes; the moves display positions.
    std::function<void(int NewTab, bool& AllowChange)> OnChange;
    std::function<void()> OnClick;
    std::function<void(int NewTab)> OnChanged;
    std::function<void(int TabIndex, bool& CanClose)> OnCanClose;
    std::function<void(int TabIndex)> OnTabClose;
    std::function<void(int FromPos, int ToPos)> OnTabMoved;
    std::function<void(int Index, int& TabWidth)> OnMeasureTab;
    std::function<void(QPainter& canvas, const QRect& rect)> OnDrawTabSetBackground;

    TTabCollection* SheetTabs() { return &m_tabs; }
    const TTabList& TabTexts() const { return m_tabTexts; }
    // The item shown at a display position, or nullptr.
    TTabCollectionItem* ItemAt(int position) const;
    int TabIndex() const { return m_tabIndex; }
    void SetTabIndex(int n) { SelectTab(n); }
    virtual void SelectTab(int n);
    void SelectAdjacentTab(bool suivant);
    // Moves an item among the visible tabs; throws "Invalid Index" past the last one.
    bool SetDisplayIndex(TTabCollectionItem* item, int position);

    int FirstVisibleTab() const { return m_firstVisibleTab; }
    void SetFirstVisibleTab(int premier);
    int VisibleTabs() const { return int(m_layout.size()); }
    const std::vector<TTabPlace>& TabLayout() const { return m_layout; }
    int HoverTab() const { return m_hoverTab; }
    const TScrollerState& Scroller() const { return m_scroller; }

    TColor SelectedColor() const { return m_selectedColor; }
    void SetSelectedColor(TColor c) { changer(m_selectedColor, c); }
    TColor SelectedColorTo() const { return m_selectedColorTo; }
    void SetSelectedColorTo(TColor c) { changer(m_selectedColorTo, c); }
    TColor UnselectedColor() const { return m_unselectedColor; }
    void SetUnselectedColor(TColor c) { changer(m_unselectedColor, c); }
    TColor UnSelectedColorTo() const { return m_unselectedColorTo; }
    void SetUnSelectedColorTo(TColor c) { changer(m_unselectedColorTo, c); }
    TColor TextColor() const { return m_textColor; }
    void SetTextColor(TColor c) { changer(m_textColor, c); }
    TColor TabBorderColor() const { return m_tabBorderColor; }
    void SetTabBorderColor(TColor c) { changer(m_tabBorderColor, c); }
    TColor BackgroundColor() const { return m_backgroundColor; }
    virtual void SetBackgroundColor(TColor c) { changer(m_backgroundColor, c); }
    TColor TabHoverColor() const { return m_tabHoverColor; }
    void SetTabHoverColor(TColor c) { changer(m_tabHoverColor, c); }
    TColor TabHoverColorTo() const { return m_tabHoverColorTo; }
    void SetTabHoverColorTo(TColor c) { changer(m_tabHoverColorTo, c); }
    TColor TabHoverBorder() const { return m_tabHoverBorder; }
    void SetTabHoverBorder(TColor c) { changer(m_tabHoverBorder, c); }
    TGradientDirection GradientDirection() const { return m_gradientDirection; }
    void SetGradientDirection(TGradientDirection d) { changer(m_gradientDirection, d); }
    TGradientDirection HoverGradientDirection() const { return m_hoverGradientDirection; }
    void SetHoverGradientDirection(TGradientDirection d) { m_hoverGradientDirection = d; }
    TTabStyle TabStyle() const { return m_tabStyle; }
    void SetTabStyle(TTabStyle style);
    TTabPosition TabPosition() const { return m_tabPosition; }
    void SetTabPosition(TTabPosition position);
    int TabHeight() const { return m_tabHeight; }
    void SetTabHeight(int hauteur) { changer(m_tabHeight, hauteur); }
    TTabMargin& TabMargin() { return m_tabMargin; }
    const TTabMargin& TabMargin() const { return m_tabMargin; }
    void SetTabMargin(const TTabMargin& marges) { m_tabMargin.Assign(marges); }
    int TabOverlap() const { return m_tabOverlap; }
    void SetTabOverlap(int v) { changer(m_tabOverlap, qBound(0, v, 255)); }
    int LowerSelected() const { return m_lowerSelected; }
    void SetLowerSelected(int v) { changer(m_lowerSelected, v); }
    int StartMargin() const { return m_startMargin; }
    void SetStartMargin(int v) { changer(m_startMargin, v); }
    int EndMargin() const { return m_endMargin; }
    void SetEndMargin(int v) { changer(m_endMargin, v); }
    bool AutoScroll() const { return m_autoScroll; }
    void SetAutoScroll(bool v);
    TShowScroller ShowScroller() const { return m_showScroller; }
    void SetShowScroller(TShowScroller v) { changer(m_showScroller, v); }
    TCloseButtonAt CloseButtonAt() const { return m_closeButtonAt; }
    void SetCloseButtonAt(TCloseButtonAt v) { changer(m_closeButtonAt, v); }
    TClosePosition ClosePosition() const { return m_closePosition; }
    void SetClosePosition(TClosePosition v) { changer(m_closePosition, v); }
    const QImage& CloseGlyph() const { return m_closeGlyph; }
    void SetCloseGlyph(const QImage& glyphe);
    const QImage& CloseGlyphDisabled() const { return m_closeGlyphDisabled; }
    bool FreeOnClose() const { return m_freeOnClose; }
    void SetFreeOnClose(bool v) { m_freeOnClose = v; }
    bool TabRearrange() const { return m_tabRearrange; }
    void SetTabRearrange(bool v) { m_tabRearrange = v; }
    bool ShowFocus() const { return m_showFocus; }
    void SetShowFocus(bool v) { changer(m_showFocus, v); }
    TImageList* Images() const { return m_images; }
    void SetImages(TImageList* images);
    const QImage& TabBackGround() const { return m_tabBackGround; }
    void SetTabBackGround(const QImage& image);
    const QImage& TabBackGroundSelected() const { return m_tabBackGroundSelected; }
    void SetTabBackGroundSelected(const QImage& image);
    const QFont& ActiveFont() const { return m_activeFont; }
    void SetActiveFont(const QFont& police);
    TColor ActiveFontColor() const { return m_activeFontColor; }
    void SetActiveFontColor(TColor c) { changer(m_activeFontColor, c); }
    const QFont& Font() const { return m_font; }
    void SetFont(const QFont& police);
    static QString Version() { return QStringLiteral("1.0.0.0"); }

    virtual int ClientWidth() const { return m_largeur; }
    virtual int ClientHeight() const { return m_hauteur; }
    // The window's size changed.
    void Redimensionner(int largeur, int hauteur);
    // The layout done before each paint: tabs laid out, scroll arrows placed.
    void CalculerGeometrie();
    int MeasureTabWidth(int position);
    void RefreshTabTexts();

    // Mouse, in client coordinates; only the left button reaches these.
    void SourisEnfoncee(QPoint point);
    void SourisDeplacee(QPoint point);
    void SourisRelachee(QPoint point);
    void SourisSortie();
    // A tab under the point, as a display position, or -1.
    int TabAtPoint(QPoint point) const;
    // An "&" letter of a tab text; true when the character was the accelerator of a tab.
    bool Accelerateur(QChar caractere);
    void CloseSelectedTab();
    bool DragEnCours() const { return m_glissement; }
    TCloseLook LookFermeture() const { return m_lookFermeture; }
    bool FermetureStripEnfoncee() const { return m_fermetureStripEnfoncee; }

    // Repaint request; the window schedules one.
    virtual void Invalider() {}

protected:
    virtual void MeasureTab(int position, int& largeur);
    virtual TTabCloseAction TabClosed(TTabCollectionItem* item, TTabCloseAction action);
    virtual bool CanCloseTab(int index);

    bool horizontal() const { return m_tabPosition == pTop || m_tabPosition == pBottom; }
    int longueur() const { return horizontal() ? ClientWidth() : ClientHeight(); }
    bool selectionFermable() const;
    // The close button of a tab rectangle, as drawn (with the selected tab's offset) or as the
    // mouse sees it (from the rectangle without the 10 extra pixels, no offset).
    TCloseBox boiteFermeture(const TRect& rectangle, int decalage, bool pourSouris) const;
    TRect boiteFermetureStrip() const;
    // The rectangle of a laid-out tab, `supplement` pixels longer than its width.
    TRect rectangleTab(const TTabPlace& place, int supplement) const;

private:
    friend class TTabList;
    friend class TTabCollection;
    friend class TTabCollectionItem;

    template <typename T> void changer(T& champ, T valeur) {
        if (champ == valeur)
            return;
        champ = valeur;
        Invalider();
    }

    // Collection and item bookkeeping.
    TTabCollectionItem* itemAjoute();
    void itemRetire(TTabCollectionItem* item, int index);
    void retirerAffichage(TTabCollectionItem* item, bool disparait);
    void afficherA(TTabCollectionItem* item, int position);
    void texteRetire(int position);
    void ReorderVisible();
    void margesChangees();
    void RebuildIndexMap();

    int compterTabs(int premier, int debut, int fin, std::vector<TTabPlace>* places);
    void LayoutTabs(int debut, int fin);
    void EnsureSelectedVisible();
    int AvailableExtent() const;
    int finDisposition(bool avecDefileur) const;
    int FirstVisibleFor(int x, int debut, int n);
    void AdjustAfterResize();
    void deposer(QPoint point);
    bool dansBande(QPoint point) const;
    // On the close button of the selected tab, or of the strip with cbTabSet.
    bool surBoutonFermeture(QPoint point) const;
    int le_long(QPoint point) const { return horizontal() ? point.x() : point.y(); }
    int en_travers(QPoint point) const { return horizontal() ? point.y() : point.x(); }

    TTabCollection m_tabs;
    TTabList m_tabTexts;
    std::vector<int> m_indexItems; // collection index per display position
    int m_tabIndex = -1;
    int m_firstVisibleTab = 0;
    std::vector<TTabPlace> m_layout;
    int m_hoverTab = -1;
    bool m_ensureSelectedVisiblePending = false;
    bool m_destruction = false;
    // The selected entry just deleted was drawn in its own colour.
    bool m_couleurSelectionSuivante = false;
    TScrollerState m_scroller;
    int m_largeur = 185;
    int m_hauteur = 21;

    TColor m_selectedColor = clBtnFace;
    TColor m_selectedColorTo = clNone;
    TColor m_unselectedColor = clWindow;
    TColor m_unselectedColorTo = clNone;
    TColor m_textColor = clBlack;
    TColor m_tabBorderColor = 8421504;
    TColor m_backgroundColor = clBtnFace;
    TColor m_tabHoverColor = clNone;
    TColor m_tabHoverColorTo = clNone;
    TColor m_tabHoverBorder = clNone;
    TColor m_activeFontColor = clBlack;
    TGradientDirection m_gradientDirection = gdVertical;
    TGradientDirection m_hoverGradientDirection = gdVertical;
    TTabStyle m_tabStyle = tsClassic;
    TTabPosition m_tabPosition = pTop;
    int m_tabHeight = 20;
    TTabMargin m_tabMargin;
    int m_tabOverlap = 0;
    int m_lowerSelected = 2;
    int m_startMargin = 5;
    int m_endMargin = 5;
    bool m_autoScroll = true;
    TShowScroller m_showScroller = ssAlways;
    TCloseButtonAt m_closeButtonAt = cbTabs;
    TClosePosition m_closePosition = cpLeft;
    QImage m_closeGlyph;
    QImage m_closeGlyphDisabled;
    bool m_freeOnClose = false;
    bool m_tabRearrange = false;
    bool m_showFocus = false;
    QPointer<TImageList> m_images;
    QMetaObject::Connection m_suiviImages;
    QImage m_tabBackGround;
    QImage m_tabBackGroundSelected;
    QFont m_activeFont;
    QFont m_font;

    // Mouse.
    bool m_glissementArme = false;
    bool m_glissement = false;
    QPoint m_origineGlissement;
    TCloseLook m_lookFermeture = clkNormal;
    bool m_fermetureStripEnfoncee = false;
};
