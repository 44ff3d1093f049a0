#pragma once

#include "preview/ApTypes.h"

#include <QString>

#include <memory>
#include <vector>

enum TGradientDirection { gdVertical, gdHorizontal };

class TSheetTabModel;
class TTabCollection;

// One tab of the strip. Its setters keep the strip's display lists in step.
class TTabCollectionItem {
public:
    explicit TTabCollectionItem(TTabCollection* collection);
    TTabCollectionItem(const TTabCollectionItem&) = delete;
    TTabCollectionItem& operator=(const TTabCollectionItem&) = delete;

    // Copies everything shown but Enable.
    void Assign(const TTabCollectionItem& source);
    QString DisplayName() const;

    int Index() const;
    void SetIndex(int index);

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    bool Enable() const { return m_enable; }
    void SetEnable(bool enable);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool ShowClose() const { return m_showClose; }
    void SetShowClose(bool showClose);
    TColor TextColor() const { return m_textColor; }
    void SetTextColor(TColor couleur);
    TColor TabColor() const { return m_tabColor; }
    void SetTabColor(TColor couleur);
    TColor TabColorTo() const { return m_tabColorTo; }
    void SetTabColorTo(TColor couleur);
    TGradientDirection TabGradientDirection() const { return m_tabGradientDirection; }
    void SetTabGradientDirection(TGradientDirection direction);
    TGradientDirection HoverGradientDirection() const { return m_hoverGradientDirection; }
    void SetHoverGradientDirection(TGradientDirection direction);
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // Position among the visible tabs; stale while the item is hidden.
    int DisplayIndex() const { return m_displayIndex; }

private:
    friend class TSheetTabModel;
    friend class TTabCollection;

    TSheetTabModel& strip() const;
    // Stores a value of the look and repaints when it changed.
    template <typename T> void changer(T& champ, T valeur);

    TTabCollection* m_collection;
    QString m_caption;
    bool m_enable = true;
    bool m_visible = true;
    bool m_showClose = false;
    TColor m_textColor;
    TColor m_tabColor;
    TColor m_tabColorTo;
    TGradientDirection m_tabGradientDirection;
    TGradientDirection m_hoverGradientDirection;
    int m_imageIndex = 0;
    int m_tag = 0;
    int m_displayIndex = 0;
    int m_homeIndex = 0;
    int m_orderKey = 0;
};

// The tabs of the strip, in collection order (which the display order may differ from).
class TTabCollection {
public:
    explicit TTabCollection(TSheetTabModel& owner);
    ~TTabCollection();

    TSheetTabModel& Owner() const { return m_owner; }
    // Appends a tab; the strip selects its first tab meanwhile.
    TTabCollectionItem* Add();
    // Throws std::out_of_range outside 0..Count() - 1.
    TTabCollectionItem* Items(int i) const;
    int Count() const { return int(m_items.size()); }
    void Delete(int i);
    // Frees from the last to the first, so the selection falls back step by step.
    void Clear();
    int IndexOf(const TTabCollectionItem* item) const;

private:
    friend class TTabCollectionItem;
    friend class TSheetTabModel;

    TSheetTabModel& m_owner;
    std::vector<std::unique_ptr<TTabCollectionItem>> m_items;
};
