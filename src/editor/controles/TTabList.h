#pragma once

#include <QStringList>

class TSheetTabModel;

// The display texts of the visible tabs, one per display position. Deleting or inserting a text
// keeps the strip's selection in step.
class TTabList {
public:
    explicit TTabList(TSheetTabModel& strip);

    int Count() const { return int(m_textes.size()); }
    const QString& Strings(int i) const { return m_textes.at(i); }
    void Put(int i, const QString& texte);
    void Add(const QString& texte);
    void AddStrings(const QStringList& textes);
    void Clear();
    void Delete(int i);
    void Insert(int i, const QString& texte);
    // Replaces a text without repainting (the caller repaints once for all).
    void Remplacer(int i, const QString& texte) { m_textes[i] = texte; }

private:
    TSheetTabModel& m_strip;
    QStringList m_textes;
};
