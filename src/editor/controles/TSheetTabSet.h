#pragma once

#include "editor/controles/TSheetTabModel.h"

#include <QWidget>

class TScroller;
class TraitsGdi;

// The workbook's tab strip: the tab model of TSheetTabModel, painted by itself through one
// off-screen image, with its scroll arrows.
class TSheetCustomTabSet : public QWidget, public TSheetTabModel {
    Q_OBJECT

public:
    explicit TSheetCustomTabSet(QWidget* parent = nullptr);

    void Invalider() override;
    // Also before the window is shown and gets its resize events.
    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    void SetBackgroundColor(TColor couleur) override;
    TScroller* Defileur() const { return m_defileur; }
    // The strip as the next paint shows it, scroll arrows and own close button apart.
    QImage Dessiner();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    struct Couleurs {
        TColor de;
        TColor a;
        TGradientDirection direction;
    };

    void appliquerDefileur();
    void dessinerContour(TraitsGdi& t, const TRect& r, bool selectionne, bool dernier, bool avantSelection);
    // fond: the tab's fill under its name (clNone under a bitmap).
    void dessinerContenu(QPainter& p, TraitsGdi& t, const TTabCollectionItem& item, const TRect& r,
                         bool selectionne, int retraitFocus, TColor fond);
    void dessinerBoutonTab(QPainter& p, TraitsGdi& t, const TCloseBox& b, TCloseLook look);
    void dessinerTexte(QPainter& p, const TTabCollectionItem& item, const TRect& r, bool selectionne,
                       TColor fond);
    void dessinerLigneDeBase(TraitsGdi& t, const TRect& dernier, int debut, int fin, QSize taille);
    void dessinerFermetureStrip(QPainter& p);

    TScroller* m_defileur;
    bool m_filtreInstalle = false;
    bool m_appliqueDefileur = false;
};

class TSheetTabSet : public TSheetCustomTabSet {
    Q_OBJECT

public:
    using TSheetCustomTabSet::TSheetCustomTabSet;
};

// The looks the main window gives its workbook strip: 30 pixels high with tabs as high, overlap 10,
// margins 10, 6, 10, start margin 1, the close box on the right, the strip's background in the
// window's colour, the tabs in Tahoma 15 pixels grey, the active one bold, italic and underlined
// in its own colour, and the hand cursor.
void reglerOngletsClasseur(TSheetTabSet& onglets);

// The fill of a tab: from one colour to the other in bands, left to right or top to bottom.
void DrawGradient(TraitsGdi& t, TColor de, TColor a, bool horizontal, const TRect& r, int bandes);
// A tab background stretched along by its two middle columns (rows), its ends kept as drawn.
void DrawSlicedBitmap(QPainter& p, const QImage& image, int debut, int longueur, int travers,
                      bool horizontal);
