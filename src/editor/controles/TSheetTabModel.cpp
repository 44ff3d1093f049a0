#include "editor/controles/TSheetTabModel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <stdexcept>

QColor couleurEcran(TColor couleur) {
    if (couleur == clNone)
        return QColor(Qt::transparent);
    if ((couleur & 0xFF000000u) == 0xFF000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (couleur & 0xFF) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::WindowText);
        case 15:
            return palette.color(QPalette::Button);
        case 16:
            return palette.color(QPalette::Dark);
        case 20:
            return palette.color(QPalette::Light);
        case 21:
            return palette.color(QPalette::Shadow);
        default:
            return QColor(Qt::black);
        }
    }
    return couleurQt(couleur);
}

namespace {

// The relative luminance of a colour, as the accessibility guidelines define it.
double luminance(const QColor& c) {
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor couleurTexteLisible(const QColor& texte, const QColor& fond) {
    constexpr double k_contrasteLisible = 3.0;
    if (fond.alpha() == 0 || contraste(texte, fond) >= k_contrasteLisible)
        return texte;
    const QColor noir(Qt::black), blanc(Qt::white);
    return contraste(noir, fond) >= contraste(blanc, fond) ? noir : blanc;
}

bool contient(const TRect& r, QPoint p) {
    return r.versQt().contains(p);
}

TImageList::TImageList(int largeur, int hauteur, QObject* parent)
    : QObject(parent), m_largeur(largeur), m_hauteur(hauteur) {}

TTabMargin::TTabMargin(std::function<void()> changement) : m_changement(std::move(changement)) {}

void TTabMargin::Assign(const TTabMargin& source) {
    SetLeftMargin(source.m_left);
    SetTopMargin(source.m_top);
    SetRightMargin(source.m_right);
}

void TTabMargin::changer(int& champ, int marge) {
    if (champ == marge)
        return;
    champ = marge;
    if (m_changement)
        m_changement();
}

void TTabMargin::SetLeftMargin(int marge) {
    changer(m_left, marge);
}

void TTabMargin::SetTopMargin(int marge) {
    changer(m_top, marge);
}

void TTabMargin::SetRightMargin(int marge) {
    changer(m_right, marge);
}

TSheetTabModel::TSheetTabModel()
    : m_tabs(*this), m_tabTexts(*this), m_tabMargin([this] { margesChangees(); }) {
    // Tahoma 8 as the strip's own font, whatever the parent's.
    m_font = QFont(QStringLiteral("Tahoma"));
    m_font.setPixelSize(11);
    m_activeFont = m_font;
}

TSheetTabModel::~TSheetTabModel() {
    m_destruction = true;
    QObject::disconnect(m_suiviImages);
}

TTabCollectionItem* TSheetTabModel::ItemAt(int position) const {
    if (position < 0 || position >= int(m_indexItems.size()))
        return nullptr;
    const int index = m_indexItems[position];
    return index >= 0 && index < m_tabs.Count() ? m_tabs.m_items[index].get() : nullptr;
}

// ---- Selection ----

void TSheetTabModel::SelectTab(int n) {
    if (n == m_tabIndex || n < 0 || n >= m_tabTexts.Count())
        return;
    TTabCollectionItem* item = ItemAt(n);
    if (!item || !item->Enable())
        return;
    bool allowChange = true;
    if (OnChange)
        OnChange(item->Index(), allowChange);
    // The handler may have changed the tabs under us.
    if (!allowChange || n >= m_tabTexts.Count())
        return;
    m_tabIndex = n;
    EnsureSelectedVisible();
    if (OnClick)
        OnClick();
    Invalider();
    if (OnChanged && ItemAt(n))
        OnChanged(ItemAt(n)->Index());
}

void TSheetTabModel::SelectAdjacentTab(bool suivant) {
    const int nombre = m_tabTexts.Count();
    if (nombre < 2)
        return;
    int n = m_tabIndex + (suivant ? 1 : -1);
    if (n >= nombre)
        n = 0;
    else if (n < 0)
        n = nombre - 1;
    SelectTab(n);
}

// ---- Collection bookkeeping ----

TTabCollectionItem* TSheetTabModel::itemAjoute() {
    auto& items = m_tabs.m_items;
    items.push_back(std::make_unique<TTabCollectionItem>(&m_tabs));
    TTabCollectionItem* item = items.back().get();
    const int index = int(items.size()) - 1;
    item->m_displayIndex = item->m_homeIndex = m_tabTexts.Count();
    m_tabTexts.Add(item->m_caption);
    m_indexItems.insert(m_indexItems.begin() + item->m_displayIndex, index);
    // The main window relies on this: every tab added brings the selection back to the first one.
    SelectTab(0);
    RefreshTabTexts();
    item->m_orderKey = item->Index();
    return item;
}

void TSheetTabModel::itemRetire(TTabCollectionItem* item, int index) {
    if (m_destruction)
        return;
    int position = -1;
    if (item->m_visible) {
        position = item->m_displayIndex;
        m_indexItems.erase(m_indexItems.begin() + position);
        for (auto& autre : m_tabs.m_items) {
            if (autre->m_visible && autre->m_displayIndex > position)
                --autre->m_displayIndex;
            if (autre->m_homeIndex > item->m_homeIndex)
                --autre->m_homeIndex;
        }
    }
    for (int& i : m_indexItems)
        if (i > index)
            --i;
    // The text goes last, so that OnClick sees the strip in order.
    if (position >= 0) {
        m_couleurSelectionSuivante = position == m_tabIndex && m_selectedColor == item->m_tabColor;
        m_tabTexts.Delete(position);
    }
}

void TSheetTabModel::retirerAffichage(TTabCollectionItem* item, bool disparait) {
    const int position = item->m_displayIndex;
    m_indexItems.erase(m_indexItems.begin() + position);
    for (auto& autre : m_tabs.m_items)
        if (autre.get() != item && autre->m_visible && autre->m_displayIndex > position)
            --autre->m_displayIndex;
    m_couleurSelectionSuivante = disparait && position == m_tabIndex && m_selectedColor == item->m_tabColor;
    m_tabTexts.Delete(position);
}

void TSheetTabModel::afficherA(TTabCollectionItem* item, int position) {
    for (auto& autre : m_tabs.m_items)
        if (autre.get() != item && autre->m_visible && autre->m_displayIndex >= position)
            ++autre->m_displayIndex;
    item->m_displayIndex = position;
    m_tabTexts.Insert(position, item->m_caption);
    m_indexItems.insert(m_indexItems.begin() + position, item->Index());
}

void TSheetTabModel::texteRetire(int position) {
    const bool etaitSelection = position == m_tabIndex;
    // A tab removed before the selected one leaves the same tab selected.
    if (position < m_tabIndex)
        --m_tabIndex;
    else
        m_tabIndex = qMin(m_tabIndex, m_tabTexts.Count() - 1);
    if (etaitSelection) {
        // The tab that slides into the selected position is selected silently; keep it in view,
        // and never leave the departed tab's colour on it.
        m_ensureSelectedVisiblePending = true;
        if (m_couleurSelectionSuivante)
            m_selectedColor = ItemAt(m_tabIndex) ? ItemAt(m_tabIndex)->m_tabColor : clBtnFace;
    }
    m_couleurSelectionSuivante = false;
    Invalider();
    if (etaitSelection && OnClick)
        OnClick();
}

bool TSheetTabModel::SetDisplayIndex(TTabCollectionItem* item, int position) {
    if (position < 0 || position >= m_tabTexts.Count())
        throw std::out_of_range("Invalid Index");
    if (position == item->m_displayIndex)
        return false;
    retirerAffichage(item, false);
    afficherA(item, position);
    item->m_displayIndex = item->m_homeIndex = item->m_orderKey = position;
    RefreshTabTexts();
    return true;
}

void TSheetTabModel::ReorderVisible() {
    auto& items = m_tabs.m_items;
    for (size_t i = 0; i < items.size(); ++i) {
        TTabCollectionItem* item = items[i].get();
        if (!item->m_visible)
            continue;
        TTabCollectionItem* candidat = item;
        for (size_t j = i + 1; j < items.size(); ++j) {
            TTabCollectionItem* autre = items[j].get();
            if (autre->m_visible && autre->m_orderKey > candidat->m_orderKey &&
                autre->m_displayIndex <= candidat->m_displayIndex)
                candidat = autre;
        }
        if (candidat != item)
            SetDisplayIndex(candidat, item->m_displayIndex);
    }
}

void TSheetTabModel::RebuildIndexMap() {
    for (int i = 0; i < m_tabs.Count(); ++i) {
        const TTabCollectionItem* item = m_tabs.m_items[i].get();
        if (item->m_visible && item->m_displayIndex < int(m_indexItems.size()))
            m_indexItems[item->m_displayIndex] = i;
    }
}

void TSheetTabModel::RefreshTabTexts() {
    for (int p = 0; p < m_tabTexts.Count(); ++p) {
        QString texte = m_tabTexts.Strings(p).trimmed();
        // Room for the close button in the measured width.
        const TTabCollectionItem* item = ItemAt(p);
        if (m_closeButtonAt == cbTabs && item && item->ShowClose())
            texte += QStringLiteral("      ");
        m_tabTexts.Remplacer(p, texte);
    }
    Invalider();
}

// ---- Strip properties with more than store and repaint ----

void TSheetTabModel::margesChangees() {
    RefreshTabTexts();
}

void TSheetTabModel::SetTabStyle(TTabStyle style) {
    if (style == m_tabStyle)
        return;
    m_tabStyle = style;
    if (style == tsDotNet && !horizontal() && m_tabMargin.TopMargin() == 0)
        m_tabMargin.SetTopMargin(2);
    Invalider();
}

void TSheetTabModel::SetTabPosition(TTabPosition position) {
    if (position == m_tabPosition)
        return;
    m_tabPosition = position;
    m_scroller.vertical = !horizontal();
    if (m_tabStyle == tsDotNet && !horizontal() && m_tabMargin.TopMargin() == 0)
        m_tabMargin.SetTopMargin(2);
    EnsureSelectedVisible();
    Invalider();
}

void TSheetTabModel::SetAutoScroll(bool v) {
    m_autoScroll = v;
    m_scroller.visible = false;
    Invalider();
}

void TSheetTabModel::SetCloseGlyph(const QImage& glyphe) {
    m_closeGlyph = glyphe;
    m_closeGlyphDisabled = QImage();
    if (!glyphe.isNull()) {
        QImage gris = glyphe.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < gris.height(); ++y)
            for (int x = 0; x < gris.width(); ++x) {
                const QRgb p = gris.pixel(x, y);
                const int v = ((qRed(p) + qGreen(p) + qBlue(p)) / 3) / 2 + 128;
                gris.setPixel(x, y, qRgb(v, v, v));
            }
        m_closeGlyphDisabled = gris;
    }
    Invalider();
}

void TSheetTabModel::SetImages(TImageList* images) {
    QObject::disconnect(m_suiviImages);
    m_images = images;
    if (images)
        m_suiviImages = QObject::connect(images, &QObject::destroyed, [this] {
            m_images = nullptr;
            RefreshTabTexts();
        });
    RefreshTabTexts();
}

void TSheetTabModel::SetTabBackGround(const QImage& image) {
    m_tabBackGround = image;
    Invalider();
}

void TSheetTabModel::SetTabBackGroundSelected(const QImage& image) {
    m_tabBackGroundSelected = image;
    Invalider();
}

void TSheetTabModel::SetActiveFont(const QFont& police) {
    m_activeFont = police;
    Invalider();
}

void TSheetTabModel::SetFont(const QFont& police) {
    m_font = police;
    Invalider();
}

// ---- Layout ----

void TSheetTabModel::MeasureTab(int position, int& largeur) {
    if (OnMeasureTab)
        OnMeasureTab(position, largeur);
}

int TSheetTabModel::MeasureTabWidth(int position) {
    const TTabCollectionItem* item = ItemAt(position);
    int image = 0;
    if (m_images && item && item->ImageIndex() >= 0)
        image = horizontal() ? m_images->Width() : m_images->Height();
    QString texte = m_tabTexts.Strings(position);
    if (texte.isEmpty())
        texte = QStringLiteral(" ");
    const int debut = horizontal() ? m_tabMargin.LeftMargin() : m_tabMargin.TopMargin();
    const int marges = m_tabMargin.RightMargin() + debut - 4 + image;
    int largeur = qMax(QFontMetrics(m_font).horizontalAdvance(texte) + marges,
                       QFontMetrics(m_activeFont).horizontalAdvance(texte) + marges);
    MeasureTab(position, largeur);
    return largeur;
}

int TSheetTabModel::compterTabs(int premier, int debut, int fin, std::vector<TTabPlace>* places) {
    int x = debut;
    int p = premier;
    while (x < fin && p < m_tabTexts.Count()) {
        const int largeur = MeasureTabWidth(p);
        // Once one tab does not fit, no later one can.
        if (x + largeur + 9 > fin)
            break;
        if (places)
            places->push_back({x, largeur});
        ++p;
        x += largeur + 9;
    }
    return p - premier;
}

void TSheetTabModel::LayoutTabs(int debut, int fin) {
    m_layout.clear();
    compterTabs(m_firstVisibleTab, debut, fin, &m_layout);
}

void TSheetTabModel::CalculerGeometrie() {
    const int L = longueur();
    const int debut = m_startMargin + 9;
    int fin = finDisposition(false);

    m_scroller.vertical = !horizontal();
    if (horizontal())
        m_scroller.geometrie = QRect(L - 23 - 2 - (m_closeButtonAt == cbTabSet ? 16 : 0), 3, 23, 13);
    else
        m_scroller.geometrie = QRect(3, L - 23 - 2 - (m_closeButtonAt == cbTabSet ? 15 : 0), 13, 23);

    LayoutTabs(debut, fin);
    const int nombre = m_tabTexts.Count();
    if (m_autoScroll && (m_showScroller == ssAlways || VisibleTabs() < nombre)) {
        if (m_showScroller == ssAuto) {
            fin = finDisposition(true);
            LayoutTabs(debut, fin);
        }
        m_scroller.visible = true;
        m_scroller.min = 0;
        m_scroller.max = nombre - VisibleTabs();
        m_scroller.position = m_firstVisibleTab;
    } else if (VisibleTabs() == nombre && m_showScroller == ssAuto) {
        m_scroller.visible = false;
    }
    if (m_ensureSelectedVisiblePending) {
        EnsureSelectedVisible();
        LayoutTabs(debut, fin);
        m_scroller.position = m_firstVisibleTab;
        m_ensureSelectedVisiblePending = false;
    }
}

void TSheetTabModel::SetFirstVisibleTab(int premier) {
    if (premier < 0 || premier >= m_tabTexts.Count() || premier == m_firstVisibleTab)
        return;
    m_firstVisibleTab = premier;
    Invalider();
}

int TSheetTabModel::finDisposition(bool avecDefileur) const {
    int fin = longueur() - m_endMargin;
    if (m_showScroller == ssAlways)
        fin -= m_tabOverlap + 24;
    if (m_closeButtonAt == cbTabSet)
        fin -= horizontal() ? 14 : 15;
    if (avecDefileur && m_autoScroll && m_showScroller == ssAuto)
        fin -= 23 + m_tabOverlap;
    return fin;
}

int TSheetTabModel::AvailableExtent() const {
    // The room the layout gives once the arrows are there: measured any larger, the selected
    // tab could end up behind them.
    return finDisposition(true);
}

int TSheetTabModel::FirstVisibleFor(int x, int debut, int n) {
    int p = n;
    x -= MeasureTabWidth(n) + 9;
    while (p > 0) {
        const int suivant = x - (MeasureTabWidth(p - 1) + 9);
        if (suivant < debut)
            break;
        x = suivant;
        --p;
    }
    return p;
}

void TSheetTabModel::EnsureSelectedVisible() {
    if (m_tabTexts.Count() < 1)
        return;
    if (m_tabIndex > m_firstVisibleTab + VisibleTabs() - 1)
        m_firstVisibleTab = FirstVisibleFor(AvailableExtent(), m_startMargin + 9, m_tabIndex);
    else if (m_tabIndex >= 0 && m_tabIndex < m_firstVisibleTab)
        m_firstVisibleTab = m_tabIndex;
}

void TSheetTabModel::AdjustAfterResize() {
    const int nombre = m_tabTexts.Count();
    if (nombre >= 2) {
        const int k = compterTabs(0, m_startMargin + 9, longueur() - m_endMargin, nullptr);
        if (k > VisibleTabs() || k == nombre)
            SetFirstVisibleTab(nombre - k);
        m_ensureSelectedVisiblePending = true;
    }
    Invalider();
}

void TSheetTabModel::Redimensionner(int largeur, int hauteur) {
    m_largeur = largeur;
    m_hauteur = hauteur;
    AdjustAfterResize();
}

// ---- Mouse and keyboard ----

TRect TSheetTabModel::rectangleTab(const TTabPlace& place, int supplement) const {
    const int fin = place.start + place.width + supplement;
    return horizontal() ? TRect{place.start, 0, fin, m_tabHeight} : TRect{0, place.start, m_tabHeight, fin};
}

TCloseBox TSheetTabModel::boiteFermeture(const TRect& r, int decalage, bool pourSouris) const {
    const int gauche = m_tabMargin.LeftMargin();
    const int haut = m_tabMargin.TopMargin();
    const int droite = m_tabMargin.RightMargin();
    const bool aGauche = m_closePosition == cpLeft;
    switch (m_tabPosition) {
    case pRight:
        return {r.Left + gauche - decalage + 2, aGauche ? r.Top + haut : r.Bottom - droite - 13, false};
    case pLeft: {
        int fin = aGauche ? r.Bottom - haut : r.Top + droite + 13;
        // The selected bitmap reaches TabOverlap further along.
        if (!pourSouris && aGauche && !m_tabBackGroundSelected.isNull())
            fin += m_tabOverlap;
        return {r.Left + gauche + decalage, fin, true};
    }
    default:
        return {aGauche ? r.Left + gauche : (pourSouris ? r.Right + 4 : r.Right - 6) - droite - 14,
                r.Top + haut + decalage, false};
    }
}

TRect TSheetTabModel::boiteFermetureStrip() const {
    const int W = ClientWidth(), H = ClientHeight();
    return horizontal() ? TRect{W - 15, 3, W - 3, 15} : TRect{3, H - 13, 15, H - 1};
}

bool TSheetTabModel::selectionFermable() const {
    const TTabCollectionItem* item = ItemAt(m_tabIndex);
    return item && item->ShowClose();
}

bool TSheetTabModel::surBoutonFermeture(QPoint point) const {
    if (!selectionFermable())
        return false;
    if (m_closeButtonAt == cbTabSet)
        return contient(boiteFermetureStrip(), point);
    const int rang = m_tabIndex - m_firstVisibleTab;
    return rang >= 0 && rang < VisibleTabs() &&
           contient(boiteFermeture(rectangleTab(m_layout[rang], 0), 0, true).boite(), point);
}

bool TSheetTabModel::dansBande(QPoint point) const {
    const int travers = en_travers(point);
    return travers >= 0 && travers <= m_tabHeight;
}

int TSheetTabModel::TabAtPoint(QPoint point) const {
    if (!QRect(0, 0, ClientWidth(), ClientHeight()).contains(point))
        return -1;
    const int c = le_long(point);
    for (size_t r = 0; r < m_layout.size(); ++r)
        if (c >= m_layout[r].start && c <= m_layout[r].start + m_layout[r].width + 9)
            return m_firstVisibleTab + int(r);
    return -1;
}

void TSheetTabModel::SourisEnfoncee(QPoint point) {
    m_glissementArme = m_glissement = false;
    bool touche = false;
    if (dansBande(point)) {
        const int tolerance = en_travers(point) < m_tabHeight / 2 ? 3 : 4;
        const int c = le_long(point);
        for (size_t r = 0; r < m_layout.size(); ++r) {
            const TTabPlace& place = m_layout[r];
            if (c >= place.start - tolerance && c <= place.start + place.width + tolerance) {
                SelectTab(m_firstVisibleTab + int(r));
                touche = true;
                break;
            }
        }
    }
    bool surFermeture = false;
    if (surBoutonFermeture(point)) {
        if (m_closeButtonAt == cbTabSet) {
            m_fermetureStripEnfoncee = true;
        } else {
            m_lookFermeture = clkPressed;
            surFermeture = true;
        }
        Invalider();
    }
    if (m_tabRearrange && touche && !surFermeture) {
        m_glissementArme = true;
        m_origineGlissement = point;
    }
}

void TSheetTabModel::SourisDeplacee(QPoint point) {
    if (m_glissementArme && !m_glissement) {
        const QPoint d = point - m_origineGlissement;
        m_glissement = qAbs(d.x()) >= 6 || qAbs(d.y()) >= 6;
    }
    if (!dansBande(point) || m_tabs.Count() == 0)
        return;
    if (m_tabBackGround.isNull() && (m_tabHoverColor != clNone || m_tabHoverColorTo != clNone)) {
        const int survol = TabAtPoint(point);
        if (survol != m_hoverTab) {
            m_hoverTab = survol;
            Invalider();
        }
    }
    if (!selectionFermable())
        return;
    if (m_closeButtonAt == cbTabs) {
        const bool dessus = surBoutonFermeture(point);
        const TCloseLook look = dessus ? (m_lookFermeture == clkPressed ? clkPressed : clkHot) : clkNormal;
        if (look != m_lookFermeture) {
            m_lookFermeture = look;
            Invalider();
        }
    } else if (m_fermetureStripEnfoncee && !surBoutonFermeture(point)) {
        m_fermetureStripEnfoncee = false;
        Invalider();
    }
}

void TSheetTabModel::SourisRelachee(QPoint point) {
    m_glissementArme = false;
    const bool depot = m_glissement;
    m_glissement = false;
    const bool fermer = !depot && dansBande(point) && surBoutonFermeture(point);
    if (m_lookFermeture == clkPressed || m_fermetureStripEnfoncee) {
        m_lookFermeture = clkNormal;
        m_fermetureStripEnfoncee = false;
        Invalider();
    }
    if (depot)
        deposer(point);
    else if (fermer)
        CloseSelectedTab();
}

void TSheetTabModel::SourisSortie() {
    if (!m_tabBackGround.isNull())
        return;
    m_hoverTab = -1;
    m_lookFermeture = clkNormal;
    Invalider();
}

void TSheetTabModel::deposer(QPoint point) {
    if (!dansBande(point) || m_tabIndex < 0)
        return;
    const int cible = TabAtPoint(point);
    if (cible < 0 || cible == m_tabIndex)
        return;
    const TTabPlace& place = m_layout[cible - m_firstVisibleTab];
    const int milieu = place.start + (place.width + 9) / 2;
    int position = cible;
    if (le_long(point) < milieu && m_tabIndex < cible)
        position = cible - 1;
    else if (le_long(point) >= milieu && m_tabIndex > cible)
        position = cible + 1;
    const int ancienne = m_tabIndex;
    if (SetDisplayIndex(ItemAt(ancienne), position)) {
        SelectTab(position);
        if (OnTabMoved)
            OnTabMoved(ancienne, position);
    }
}

bool TSheetTabModel::CanCloseTab(int index) {
    if (index < 0)
        return false;
    bool canClose = true;
    if (OnCanClose)
        OnCanClose(index, canClose);
    return canClose;
}

TTabCloseAction TSheetTabModel::TabClosed(TTabCollectionItem*, TTabCloseAction action) {
    return action;
}

void TSheetTabModel::CloseSelectedTab() {
    TTabCollectionItem* item = ItemAt(m_tabIndex);
    const int index = item ? item->Index() : -1;
    if (!CanCloseTab(index))
        return;
    SelectAdjacentTab(false);
    const int avant = m_tabs.Count();
    if (OnTabClose)
        OnTabClose(index);
    if (m_tabs.Count() < avant)
        return;
    const TTabCloseAction action = TabClosed(item, tcaFree);
    if (m_freeOnClose && action == tcaFree)
        m_tabs.Delete(item->Index());
    else if (action != tcaKeep)
        item->SetVisible(false);
    Invalider();
}

static bool estAccelerateur(QChar caractere, const QString& texte) {
    for (int i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i] != u'&')
            continue;
        if (texte[i + 1] == u'&') {
            ++i;
            continue;
        }
        return texte[i + 1].toUpper() == caractere.toUpper();
    }
    return false;
}

bool TSheetTabModel::Accelerateur(QChar caractere) {
    for (int p = 0; p < m_tabTexts.Count(); ++p)
        if (estAccelerateur(caractere, m_tabTexts.Strings(p))) {
            if (p != m_tabIndex)
                SelectTab(p);
            return true;
        }
    return false;
}
