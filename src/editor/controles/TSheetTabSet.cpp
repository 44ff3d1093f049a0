#include "editor/controles/TSheetTabSet.h"

#include "editor/controles/TScroller.h"
#include "editor/controles/TraitsGdi.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <climits>
#include <cmath>
#include <optional>

namespace {

constexpr TColor gris = 8421504;

// The bottom-left pixel's colour shows what lies underneath.
QImage transparente(const QImage& image) {
    QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb cle = resultat.pixel(0, resultat.height() - 1);
    for (int y = 0; y < resultat.height(); ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x)
            if (ligne[x] == cle)
                ligne[x] = 0;
    }
    return resultat;
}

} // namespace

void DrawGradient(TraitsGdi& t, TColor de, TColor a, bool horizontal, const TRect& r, int bandes) {
    bandes = qMax(1, bandes);
    const QColor c1 = couleurEcran(de), c2 = couleurEcran(a);
    const int longueur = horizontal ? r.Right - r.Left : r.Bottom - r.Top;
    const double f = double(longueur) / bandes;
    const auto canal = [bandes](int n, int v1, int v2) {
        return v1 + arrondir(double(n) * (v2 - v1) / bandes);
    };
    for (int n = 0; n < bandes; ++n) {
        const QColor c(canal(n, c1.red(), c2.red()), canal(n, c1.green(), c2.green()),
                       canal(n, c1.blue(), c2.blue()));
        const int o = arrondir(n * f);
        const int fin = o + arrondir(f) + 1;
        const TRect bande = horizontal ? TRect{r.Left + o, r.Top, r.Left + fin, r.Bottom}
                                       : TRect{r.Left, r.Top + o, r.Right, r.Top + fin};
        t.FillRect(bande, couleurWindows(c));
    }
}

void DrawSlicedBitmap(QPainter& p, const QImage& image, int debut, int longueur, int travers,
                      bool horizontal) {
    if (image.isNull())
        return;
    const QImage source = transparente(image);
    const int w = image.width(), h = image.height();
    if (horizontal) {
        const int moitie = w / 2, droite = moitie + w % 2;
        p.drawImage(QPoint(debut, travers), source, QRect(0, 0, moitie, h));
        if (longueur - w > 0)
            p.drawImage(QRect(debut + moitie, travers, longueur - w, h), source, QRect(moitie - 1, 0, 2, h));
        p.drawImage(QPoint(debut + moitie + longueur - w, travers), source, QRect(droite, 0, w - droite, h));
    } else {
        const int moitie = h / 2, bas = moitie + h % 2;
        p.drawImage(QPoint(travers, debut), source, QRect(0, 0, w, moitie));
        if (longueur - h > 0)
            p.drawImage(QRect(travers, debut + moitie, w, longueur - h), source, QRect(0, moitie - 1, w, 2));
        p.drawImage(QPoint(travers, debut + moitie + longueur - h), source, QRect(0, bas, w, h - bas));
    }
}

TSheetCustomTabSet::TSheetCustomTabSet(QWidget* parent) : QWidget(parent), m_defileur(new TScroller(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    m_defileur->hide();
    m_defileur->SetColor(BackgroundColor());
    m_defileur->OnClick = [this] {
        if (!m_appliqueDefileur)
            SetFirstVisibleTab(m_defileur->Position());
    };
    resize(185, 21);
}

void TSheetCustomTabSet::Invalider() {
    update();
}

void TSheetCustomTabSet::SetBackgroundColor(TColor couleur) {
    TSheetTabModel::SetBackgroundColor(couleur);
    m_defileur->SetColor(couleur);
}

void TSheetCustomTabSet::resizeEvent(QResizeEvent*) {
    Redimensionner(width(), height());
}

void TSheetCustomTabSet::changeEvent(QEvent* event) {
    // System colours come from the palette: a new palette repaints with them. A font given to the
    // strip becomes the tabs' font, and the tabs are laid out and drawn again with it.
    if (event->type() == QEvent::PaletteChange)
        update();
    else if (event->type() == QEvent::FontChange)
        SetFont(font());
    QWidget::changeEvent(event);
}

void TSheetCustomTabSet::showEvent(QShowEvent*) {
    // Alt + the "&" letter of a tab text selects it, wherever the focus is in the window (Qt drops
    // the filter by itself when the strip goes).
    if (!m_filtreInstalle && window() != this) {
        window()->installEventFilter(this);
        m_filtreInstalle = true;
    }
}

bool TSheetCustomTabSet::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        if (touche->modifiers() == Qt::AltModifier && touche->text().size() == 1 && isEnabled() &&
            isVisible() && Accelerateur(touche->text().at(0)))
            return true;
    }
    return QWidget::eventFilter(objet, event);
}

void TSheetCustomTabSet::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        SourisEnfoncee(event->position().toPoint());
}

void TSheetCustomTabSet::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TSheetCustomTabSet::mouseMoveEvent(QMouseEvent* event) {
    SourisDeplacee(event->position().toPoint());
}

void TSheetCustomTabSet::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        SourisRelachee(event->position().toPoint());
}

void TSheetCustomTabSet::leaveEvent(QEvent*) {
    SourisSortie();
}

void TSheetCustomTabSet::appliquerDefileur() {
    const TScrollerState& etat = Scroller();
    m_appliqueDefileur = true;
    m_defileur->SetScrollPosition(etat.vertical ? spVertical : spHorizontal);
    m_defileur->move(etat.geometrie.topLeft());
    m_defileur->SetMax(etat.max);
    m_defileur->SetMin(etat.min);
    m_defileur->SetPosition(etat.position);
    m_appliqueDefileur = false;
    m_defileur->setVisible(etat.visible);
}

void TSheetCustomTabSet::paintEvent(QPaintEvent*) {
    const QImage image = Dessiner();
    QPainter p(this);
    p.drawImage(0, 0, image);
    if (CloseButtonAt() == cbTabSet)
        dessinerFermetureStrip(p);
}

QImage TSheetCustomTabSet::Dessiner() {
    CalculerGeometrie();
    appliquerDefileur();
    const bool h = horizontal();
    const QSize taille =
        h ? QSize(width(), qMax(height(), TabHeight() + 5)) : QSize(qMax(width(), TabHeight() + 5), height());
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(Font());
    TraitsGdi t(p);

    if (OnDrawTabSetBackground)
        OnDrawTabSetBackground(p, QRect(QPoint(0, 0), taille));
    else
        t.FillRect(TRect{0, 0, taille.width(), taille.height()}, BackgroundColor());

    const bool sansBitmap = TabBackGround().isNull();
    TRect dernier = rectangleTab({0, 0}, 10);
    int debut = INT_MAX, fin = INT_MIN;
    std::optional<TRect> survole, selectionLaissee;
    const auto& places = TabLayout();
    for (size_t rang = 0; rang < places.size(); ++rang) {
        const int position = FirstVisibleTab() + int(rang);
        const TTabCollectionItem* item = ItemAt(position);
        if (!item)
            continue;
        const bool selectionne = position == TabIndex();
        const TRect r = rectangleTab(places[rang], 10);
        dernier = r;

        Couleurs couleurs{item->TabColor(), item->TabColorTo(), item->TabGradientDirection()};
        if (selectionne) {
            couleurs = {SelectedColor(), SelectedColorTo(), item->TabGradientDirection()};
        } else if (position == HoverTab() && (TabHoverColor() != clNone || TabHoverColorTo() != clNone)) {
            couleurs = {TabHoverColor(), TabHoverColorTo(), item->HoverGradientDirection()};
            survole = r;
        }

        if (sansBitmap) {
            TRect remplissage = r;
            if (TabStyle() == tsDotNet && selectionne && h)
                ++remplissage.Bottom;
            if (couleurs.a == clNone) {
                t.FillRect(remplissage, couleurs.de);
            } else {
                const bool horizontale = couleurs.direction == gdHorizontal;
                (horizontale ? remplissage.Right : remplissage.Bottom) -= 1;
                DrawGradient(t, couleurs.de, couleurs.a, horizontale, remplissage, 16);
            }
            dessinerContour(t, r, selectionne, rang + 1 == places.size(), position + 1 == TabIndex());
            if (TabStyle() == tsDotNet) {
                debut = qMin(debut, h ? r.Left : r.Top);
                fin = qMax(fin, h ? r.Right : r.Bottom);
            }
        } else if (selectionne && !TabBackGroundSelected().isNull()) {
            selectionLaissee = r;
            continue;
        } else {
            const int longueurTab = (h ? r.Right - r.Left : r.Bottom - r.Top) + TabOverlap();
            DrawSlicedBitmap(p, TabBackGround(), h ? r.Left : r.Top, longueurTab, 0, h);
        }
        dessinerContenu(p, t, *item, r, selectionne, 0, sansBitmap ? couleurs.de : clNone);
    }

    if (selectionLaissee) {
        TRect r = *selectionLaissee;
        const int decalage = LowerSelected() > 0 ? (TabPosition() == pRight ? -1 : 1) : 0;
        DrawSlicedBitmap(p, TabBackGroundSelected(), h ? r.Left : r.Top,
                         h ? r.Right - r.Left : r.Bottom - r.Top, decalage, h);
        dessinerContenu(p, t, *ItemAt(TabIndex()), r, true, 2, clNone);
    } else if (sansBitmap && TabBackGroundSelected().isNull()) {
        dessinerLigneDeBase(t, dernier, debut, fin, taille);
    }

    if (survole && TabHoverBorder() != clNone) {
        t.SetPen(TabHoverBorder());
        t.Rectangle(*survole, clNone);
    }
    return image;
}

void TSheetCustomTabSet::dessinerContour(TraitsGdi& t, const TRect& r, bool selectionne, bool dernier,
                                         bool avantSelection) {
    t.SetPen(TabBorderColor());
    if (TabStyle() == tsClassic) {
        t.Rectangle(r, clNone);
        return;
    }
    // plain copies: lambdas below capture them, which clang does not allow for structured bindings
    const int l = r.Left, haut = r.Top, droite = r.Right, b = r.Bottom;
    const auto separateur = [&](bool vertical) {
        if (avantSelection)
            return;
        t.SetPen(SelectedColor());
        for (int d : {2, 3}) {
            if (vertical) {
                t.MoveTo(droite - d, b - 3);
                t.LineTo(droite - d, haut + 2);
            } else {
                t.MoveTo(droite - 3, b - d);
                t.LineTo(l + 2, b - d);
            }
        }
    };
    switch (TabPosition()) {
    case pTop:
    case pBottom: {
        const bool enHaut = TabPosition() == pTop;
        const int base = enHaut ? b : haut, sommet = enHaut ? haut : b;
        if (selectionne) {
            const int x = dernier ? droite - 1 : droite - 2;
            t.MoveTo(l, base);
            t.LineTo(l, sommet);
            t.LineTo(x, sommet);
            t.LineTo(x, enHaut ? b + 1 : haut - 1);
        } else {
            t.MoveTo(l, base);
            t.LineTo(droite, base);
            separateur(true);
        }
        break;
    }
    case pLeft:
    case pRight: {
        const bool aGauche = TabPosition() == pLeft;
        const int base = aGauche ? droite : l, sommet = aGauche ? l : droite;
        if (selectionne) {
            const int y = dernier ? b : b - 2;
            t.MoveTo(base, haut);
            t.LineTo(sommet, haut);
            t.LineTo(sommet, y);
            t.LineTo(base, y);
        } else {
            t.MoveTo(base, haut);
            t.LineTo(base, b);
            separateur(false);
        }
        break;
    }
    }
}

void TSheetCustomTabSet::dessinerContenu(QPainter& p, TraitsGdi& t, const TTabCollectionItem& item,
                                         const TRect& r, bool selectionne, int retraitFocus, TColor fond) {
    const TTabMargin& marges = TabMargin();
    const int abaisse = selectionne ? LowerSelected() : 0;
    const bool aGauche = ClosePosition() == cpLeft;
    TRect texte = r;
    if (CloseButtonAt() == cbTabs && item.ShowClose()) {
        dessinerBoutonTab(p, t, boiteFermeture(r, abaisse, false), selectionne ? LookFermeture() : clkNormal);
        switch (TabPosition()) {
        case pRight:
            (aGauche ? texte.Top += 16 : texte.Bottom -= 16);
            break;
        case pLeft:
            (aGauche ? texte.Bottom -= 16 : texte.Top += 16);
            break;
        default:
            (aGauche ? texte.Left += 17 : texte.Right -= 17);
        }
    }
    switch (TabPosition()) {
    case pRight:
        texte.Left += marges.LeftMargin() + 2 - abaisse;
        texte.Top += marges.TopMargin();
        break;
    case pLeft:
        texte.Bottom -= marges.TopMargin();
        texte.Left += marges.LeftMargin() + abaisse;
        break;
    default:
        texte.Left += marges.LeftMargin();
        texte.Top += marges.TopMargin() + abaisse;
    }
    const TImageList* images = Images();
    if (images && item.ImageIndex() >= 0 && item.ImageIndex() < images->Count()) {
        const QImage& image = images->Image(item.ImageIndex());
        switch (TabPosition()) {
        case pRight:
            p.drawImage(texte.Left, texte.Top, image);
            texte.Top += images->Height() + 2;
            break;
        case pLeft:
            p.drawImage(texte.Left, texte.Bottom - images->Height(), image);
            texte.Bottom -= images->Height() + 2;
            break;
        default:
            p.drawImage(texte.Left, texte.Top, image);
            texte.Left += images->Width() + 2;
        }
    }
    dessinerTexte(p, item, texte, selectionne, fond);
    if (ShowFocus() && selectionne) {
        // A dotted frame, every other pixel.
        const TRect cadre{r.Left + 5, r.Top + 3, r.Right - 5 - retraitFocus, r.Bottom - 3};
        p.setPen(Qt::black);
        for (int x = cadre.Left; x < cadre.Right; x += 2) {
            p.drawPoint(x, cadre.Top);
            p.drawPoint(x, cadre.Bottom - 1);
        }
        for (int y = cadre.Top; y < cadre.Bottom; y += 2) {
            p.drawPoint(cadre.Left, y);
            p.drawPoint(cadre.Right - 1, y);
        }
    }
}

void TSheetCustomTabSet::dessinerTexte(QPainter& p, const TTabCollectionItem& item, const TRect& r,
                                       bool selectionne, TColor fond) {
    const QFont& police = selectionne ? ActiveFont() : Font();
    const TColor couleur = selectionne ? ActiveFontColor() : item.TextColor();
    p.save();
    p.setFont(police);
    // A disabled tab's grey says so whatever its fill.
    p.setPen(item.Enable() ? couleurTexteLisible(couleurEcran(couleur), couleurEcran(fond))
                           : couleurEcran(gris));
    const QFontMetrics mesure(police);
    switch (TabPosition()) {
    case pRight:
        // Reading downward, from the text's top edge turned to the right.
        p.translate(r.Left + mesure.height(), r.Top);
        p.rotate(90);
        p.drawText(0, mesure.ascent(), item.Caption());
        break;
    case pLeft:
        p.translate(r.Left, r.Bottom);
        p.rotate(-90);
        p.drawText(0, mesure.ascent(), item.Caption());
        break;
    default: {
        const QRect boite(r.Left, r.Top, qMax(0, r.Right - r.Left), qMax(0, r.Bottom - r.Top));
        p.setClipRect(boite);
        p.drawText(boite, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                   item.Caption());
    }
    }
    p.restore();
}

void TSheetCustomTabSet::dessinerBoutonTab(QPainter& p, TraitsGdi& t, const TCloseBox& b, TCloseLook look) {
    if (!CloseGlyph().isNull()) {
        const QPoint coin = b.montant ? QPoint(b.x + 2, b.y - 13) : b.point(2, 2);
        p.drawImage(coin, transparente(CloseGlyph()), QRect(0, 0, 12, 11));
        return;
    }
    const TColor fond = look == clkPressed ? clSilver : clWhite;
    t.SetPen(look == clkNormal ? gris : clBlack);
    t.Rectangle(b.boite(), fond);
    t.SetPen(look == clkHot ? gris : clBlack);
    const int traits[4][4] = {{5, 9, 11, 4}, {6, 9, 10, 4}, {5, 5, 11, 10}, {6, 5, 10, 10}};
    for (const auto& trait : traits) {
        t.MoveTo(b.point(trait[0], trait[1]));
        t.LineTo(b.point(trait[2], trait[3]));
    }
}

void TSheetCustomTabSet::dessinerLigneDeBase(TraitsGdi& t, const TRect& dernier, int debut, int fin,
                                             QSize taille) {
    const bool h = horizontal();
    const int bout = h ? taille.width() : taille.height();
    int travers = 0;
    switch (TabPosition()) {
    case pTop:
        travers = TabStyle() == tsClassic ? dernier.Bottom - 1 : dernier.Bottom;
        break;
    case pBottom:
        travers = dernier.Top;
        break;
    case pLeft:
        travers = TabStyle() == tsClassic ? dernier.Right - 1 : dernier.Right;
        break;
    case pRight:
        travers = dernier.Left;
        break;
    }
    const auto ligne = [&](int de, int a) {
        t.MoveTo(h ? QPoint(de, travers) : QPoint(travers, de));
        t.LineTo(h ? QPoint(a, travers) : QPoint(travers, a));
    };
    t.SetPen(TabBorderColor());
    // In the dotNet look the line stops where the tabs are.
    if (TabStyle() == tsDotNet && debut <= fin) {
        ligne(0, debut);
        ligne(fin, bout);
    } else {
        ligne(0, bout);
    }
}

void TSheetCustomTabSet::dessinerFermetureStrip(QPainter& p) {
    TraitsGdi t(p);
    const bool actif = selectionFermable();
    const int W = width(), H = height();
    const bool h = horizontal();
    const TRect cadre = h ? TRect{W - 15, 3, W - 2, 16} : TRect{3, H - 13, 16, H};
    if (!CloseGlyph().isNull()) {
        p.drawImage(cadre.Left, cadre.Top, actif ? CloseGlyph() : CloseGlyphDisabled());
        return;
    }
    t.SetPen(BackgroundColor());
    t.Rectangle(cadre, clNone);
    const int l = h ? W - 14 : 4, b = h ? 15 : H - 1;
    const auto croix = [&](bool pleine) {
        t.SetPen(cl3DDkShadow);
        const int traits[6][4] = {{2, 4, 8, 10}, {3, 3, 9, 9},  {2, 8, 8, 2},
                                  {3, 9, 9, 3},  {2, 3, 9, 10}, {2, 9, 9, 2}};
        for (int i = 0; i < (pleine ? 6 : 4); ++i) {
            t.MoveTo(l + traits[i][0], b - traits[i][1]);
            t.LineTo(l + traits[i][2], b - traits[i][3]);
        }
    };
    if (FermetureStripEnfoncee()) {
        const TRect r = h ? TRect{W - 15, 3, W - 3, 15} : TRect{3, H - 13, 15, H - 1};
        t.SetPen(clBlack);
        t.MoveTo(r.Left, r.Bottom - 1);
        t.LineTo(r.Left, r.Top);
        t.LineTo(r.Right, r.Top);
        t.SetPen(clWhite);
        t.MoveTo(r.Right - 1, r.Top + 1);
        t.LineTo(r.Right - 1, r.Bottom - 1);
        t.LineTo(r.Left, r.Bottom - 1);
        croix(true);
    } else {
        croix(actif);
    }
}

void reglerOngletsClasseur(TSheetTabSet& onglets) {
    constexpr TColor couleurFond = 15654348;
    constexpr TColor couleurActive = 8404992;
    onglets.setFixedHeight(30);
    onglets.SetTabHeight(30);
    onglets.SetTabOverlap(10);
    onglets.TabMargin().SetLeftMargin(10);
    onglets.TabMargin().SetTopMargin(6);
    onglets.TabMargin().SetRightMargin(10);
    onglets.SetStartMargin(1);
    onglets.SetLowerSelected(0);
    onglets.SetClosePosition(cpRight);
    onglets.SetBackgroundColor(couleurFond);
    QFont police(QStringLiteral("Tahoma"));
    police.setPixelSize(15);
    onglets.setFont(police);
    onglets.SetTextColor(clGray);
    QFont active = police;
    active.setBold(true);
    active.setItalic(true);
    active.setUnderline(true);
    onglets.SetActiveFont(active);
    onglets.SetActiveFontColor(couleurActive);
    onglets.setCursor(Qt::PointingHandCursor);
}
