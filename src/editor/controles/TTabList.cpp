#include "editor/controles/TTabList.h"

#include "editor/controles/TSheetTabModel.h"

TTabList::TTabList(TSheetTabModel& strip) : m_strip(strip) {}

void TTabList::Put(int i, const QString& texte) {
    m_textes[i] = texte;
    m_strip.Invalider();
}

void TTabList::Add(const QString& texte) {
    m_textes.append(texte);
    m_strip.Invalider();
}

void TTabList::AddStrings(const QStringList& textes) {
    // One repaint for the lot.
    m_textes.append(textes);
    m_strip.Invalider();
}

void TTabList::Clear() {
    m_textes.clear();
    m_strip.m_tabIndex = -1;
    m_strip.Invalider();
}

void TTabList::Delete(int i) {
    m_textes.removeAt(i);
    m_strip.texteRetire(i);
}

void TTabList::Insert(int i, const QString& texte) {
    m_textes.insert(i, texte);
    if (m_strip.m_tabIndex >= i)
        ++m_strip.m_tabIndex;
}
