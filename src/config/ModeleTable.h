#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class Table;

// One of our tables as a grid: a row per row of its ordered, filtered view, a column per column,
// headed by its name. Texts, memos and numbers are edited in place and posted at once; pictures show
// their size and are not edited. No table: an empty grid.
//
// A row of a workbook table that belongs to a signed or blocked sheet (as the sheet's stored row
// says) is read-only, as it is to every other writer: its cells take no edit, it is not deleted,
// and no row is given a key of such a sheet.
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

    // A new empty row, posted; it stands where the table's order puts an empty row.
    void insererLigne();
    // The row at that place removed; false when there is none or its sheet refuses it.
    bool supprimerLigne(int ligne);

    // Why the row at that place cannot be changed here, empty when it can.
    QString refusLigne(int ligne) const;

Q_SIGNALS:
    // A change refused by the state of the sheet it would touch, with the reason to say.
    void modificationRefusee(const QString& raison);

private:
    // The rows' refusals, read again from the stored states whenever the rows may have changed.
    void relireRefus();
    // The refusal of a write to the current row (its key, or the key it would take), said.
    bool refuseeParLaFeuille(const QVariant& cle);

    Table* m_table = nullptr;
    QStringList m_refus;
};
