#include "editor/controles/TRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& nom, const QString& titre, const QStringList& items, QWidget* parent,
                         int colonnes)
    : QGroupBox(titre, parent), m_groupe(new QButtonGroup(this)), m_disposition(new QGridLayout(this)),
      m_colonnes(qMax(1, colonnes)) {
    setObjectName(nom);
    setItems(items);
    connect(m_groupe, &QButtonGroup::idClicked, this, &TRadioGroup::onClick);
}

void TRadioGroup::setItems(const QStringList& items) {
    for (QAbstractButton* b : m_groupe->buttons()) {
        m_groupe->removeButton(b);
        delete b;
    }
    m_items = items;
    const int lignes = int(items.size() + m_colonnes - 1) / m_colonnes;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        m_groupe->addButton(b, i);
        m_disposition->addWidget(b, i % lignes, i / lignes);
    }
}

int TRadioGroup::ItemIndex() const {
    return m_groupe->checkedId();
}

void TRadioGroup::setItemIndex(int index) {
    if (QAbstractButton* b = m_groupe->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: let go of it to clear the selection.
    m_groupe->setExclusive(false);
    for (QAbstractButton* b : m_groupe->buttons())
        b->setChecked(false);
    m_groupe->setExclusive(true);
}

QString TRadioGroup::texteItem(int index) const {
    return index >= 0 && index < m_items.size() ? m_items.at(index) : QString();
}

int TRadioGroup::indexDe(const QString& texte) const {
    return int(m_items.indexOf(texte));
}

QRadioButton* TRadioGroup::bouton(int index) const {
    return qobject_cast<QRadioButton*>(m_groupe->button(index));
}
