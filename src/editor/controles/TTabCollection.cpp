#include "editor/controles/TTabCollection.h"

#include "editor/controles/TSheetTabModel.h"

#include <stdexcept>

TTabCollectionItem::TTabCollectionItem(TTabCollection* collection) : m_collection(collection) {
    const TSheetTabModel& s = collection->Owner();
    m_textColor = s.TextColor();
    m_tabColor = s.UnselectedColor();
    m_tabColorTo = s.UnSelectedColorTo();
    m_tabGradientDirection = s.GradientDirection();
    m_hoverGradientDirection = s.HoverGradientDirection();
}

template <typename T> void TTabCollectionItem::changer(T& champ, T valeur) {
    if (champ == valeur)
        return;
    champ = valeur;
    strip().Invalider();
}

TSheetTabModel& TTabCollectionItem::strip() const {
    return m_collection->Owner();
}

void TTabCollectionItem::Assign(const TTabCollectionItem& source) {
    SetCaption(source.m_caption);
    SetVisible(source.m_visible);
    SetShowClose(source.m_showClose);
    SetTextColor(source.m_textColor);
    SetTabColor(source.m_tabColor);
    SetTabColorTo(source.m_tabColorTo);
    SetHoverGradientDirection(source.m_hoverGradientDirection);
    SetTabGradientDirection(source.m_tabGradientDirection);
    SetImageIndex(source.m_imageIndex);
    SetTag(source.m_tag);
}

QString TTabCollectionItem::DisplayName() const {
    return QStringLiteral("Tab %1 : %2").arg(Index()).arg(m_caption);
}

int TTabCollectionItem::Index() const {
    return m_collection->IndexOf(this);
}

void TTabCollectionItem::SetIndex(int index) {
    auto& items = m_collection->m_items;
    const int ancien = Index();
    index = qBound(0, index, int(items.size()) - 1);
    if (index == ancien)
        return;
    auto moi = std::move(items[ancien]);
    items.erase(items.begin() + ancien);
    items.insert(items.begin() + index, std::move(moi));
    strip().RebuildIndexMap();
    m_orderKey = index;
}

void TTabCollectionItem::SetCaption(const QString& caption) {
    m_caption = caption;
    TSheetTabModel& s = strip();
    // A hidden item has no text among the visible ones: its stale position belongs to another tab.
    if (m_visible)
        s.m_tabTexts.Put(m_displayIndex, caption);
    s.RefreshTabTexts();
    s.AdjustAfterResize();
}

void TTabCollectionItem::SetEnable(bool enable) {
    TSheetTabModel& s = strip();
    if (!enable && m_visible && m_displayIndex == s.TabIndex())
        throw std::runtime_error("Can not disable active tab");
    if (!enable && !m_visible)
        return;
    m_enable = enable;
    s.Invalider();
}

void TTabCollectionItem::SetVisible(bool visible) {
    if (visible == m_visible)
        return;
    TSheetTabModel& s = strip();
    m_visible = visible;
    if (visible) {
        s.afficherA(this, qMin(m_homeIndex, s.m_tabTexts.Count()));
        s.ReorderVisible();
        s.RefreshTabTexts();
    } else {
        s.retirerAffichage(this, true);
    }
    s.Invalider();
}

void TTabCollectionItem::SetShowClose(bool showClose) {
    m_showClose = showClose;
    strip().RefreshTabTexts();
    strip().Invalider();
}

void TTabCollectionItem::SetTextColor(TColor couleur) {
    changer(m_textColor, couleur);
}

void TTabCollectionItem::SetTabColor(TColor couleur) {
    changer(m_tabColor, couleur);
}

void TTabCollectionItem::SetTabColorTo(TColor couleur) {
    changer(m_tabColorTo, couleur);
}

void TTabCollectionItem::SetTabGradientDirection(TGradientDirection direction) {
    changer(m_tabGradientDirection, direction);
}

void TTabCollectionItem::SetHoverGradientDirection(TGradientDirection direction) {
    changer(m_hoverGradientDirection, direction);
}

void TTabCollectionItem::SetImageIndex(int index) {
    m_imageIndex = index;
    strip().Invalider();
}

TTabCollection::TTabCollection(TSheetTabModel& owner) : m_owner(owner) {}

TTabCollection::~TTabCollection() = default;

TTabCollectionItem* TTabCollection::Add() {
    return m_owner.itemAjoute();
}

TTabCollectionItem* TTabCollection::Items(int i) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range("List index out of bounds");
    return m_items[i].get();
}

void TTabCollection::Delete(int i) {
    TTabCollectionItem* item = Items(i);
    auto garde = std::move(m_items[i]);
    m_items.erase(m_items.begin() + i);
    m_owner.itemRetire(item, i);
}

void TTabCollection::Clear() {
    while (!m_items.empty())
        Delete(Count() - 1);
}

int TTabCollection::IndexOf(const TTabCollectionItem* item) const {
    for (int i = 0; i < Count(); ++i)
        if (m_items[i].get() == item)
            return i;
    return -1;
}
