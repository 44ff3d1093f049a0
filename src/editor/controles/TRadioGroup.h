#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

// A titled group of exclusive radio buttons read and set by item index, -1 meaning nothing
// selected, like the radio groups of the entry windows. onClick fires when the user picks an item.
// Items fill the columns one after the other, each from the top.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& nom, const QString& titre, const QStringList& items, QWidget* parent = nullptr,
                int colonnes = 1);

    int ItemIndex() const;
    void setItemIndex(int index); // any index outside the items clears the selection
    QStringList Items() const { return m_items; }
    // New items, none selected.
    void setItems(const QStringList& items);
    QString texteItem(int index) const;
    // The index of the item with that text, -1 when none.
    int indexDe(const QString& texte) const;
    QRadioButton* bouton(int index) const;

Q_SIGNALS:
    void onClick(int index);

private:
    QStringList m_items;
    QButtonGroup* m_groupe;
    QGridLayout* m_disposition;
    int m_colonnes;
};
