#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class Table;

// One of our tables as a grid: a row per row of its ordered, filtered view, a column per column,
// headed by its name. Texts, memos and numbers are edited in place and posted at once; pictures show
// their size and are not edited. No table: an empty grid.
//
// Every row is edited, the rows of a signed or blocked sheet too: this is the administrator's way
// out of a blocked sheet and his repair tool for a damaged record. Such a row is only marked, with
// its sheet's state as stored in the sheet's row.
//
// The views are told of each change for just what it changed (a cell, a row that moved, came or
// went, the marks of a sheet's rows): they keep their scroll, their current cell and the editor
// they have open. Only another table resets them.
class ModeleTable : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ModeleTable(QObject* parent = nullptr);

    Table* table() const { return m_table; }
    void setTable(Table* table);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // False, and nothing written, for a value the column cannot hold.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The characters a text column holds, as the table defines it; 0 for any other column (a memo
    // has no length). The grid's editor takes no more.
    int longueurTexte(int colonne) const;

    // A new empty row, posted; it stands where the table's order puts an empty row. Its place,
    // or -1 when the table's filter does not show it.
    int insererLigne();
    // The row at that place removed; false when there is none.
    bool supprimerLigne(int ligne);

    // The signed or blocked sheet the row at that place belongs to, said; empty for any other row.
    QString etatLigne(int ligne) const;

private:
    // After an edit of the row at that place: where it went (a changed key moves it in the
    // table's order, the filter may no longer show it), then the edited cell redrawn.
    void suivreLigneModifiee(const QModelIndex& modifiee);
    // The rows' states as stored now.
    QStringList etatsLus() const;
    // The rows' states read again, those held till now standing for the rows as they now stand:
    // the rows whose mark changed are redrawn.
    void relireEtats();

    Table* m_table = nullptr;
    // The rows the views know of: changed only between the begin and the end of a change told.
    int m_lignes = 0;
    QStringList m_etats;
};
