#include "config/ModeleTable.h"

#include "data/Table.h"

ModeleTable::ModeleTable(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleTable::setTable(Table* table) {
    beginResetModel();
    m_table = table;
    endResetModel();
}

int ModeleTable::rowCount(const QModelIndex& parent) const {
    return m_table && !parent.isValid() ? m_table->nombreLignes() : 0;
}

int ModeleTable::columnCount(const QModelIndex& parent) const {
    return m_table && !parent.isValid() ? m_table->nombreColonnes() : 0;
}

QVariant ModeleTable::data(const QModelIndex& index, int role) const {
    if (!m_table || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (!m_table->allerALaPosition(index.row()))
        return {};
    const Colonne& colonne = m_table->colonnes()[index.column()];
    switch (colonne.type) {
    case TypeColonne::Entier:
        return m_table->entier(index.column());
    case TypeColonne::Reel:
        return m_table->reel(index.column());
    case TypeColonne::Image: {
        const qsizetype taille = m_table->octets(index.column()).size();
        return taille == 0 ? QString() : QStringLiteral("(image de %1 octets)").arg(taille);
    }
    default:
        return m_table->texte(index.column());
    }
}

QVariant ModeleTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !m_table)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < m_table->nombreColonnes() ? m_table->colonnes()[section].nom : QString();
}

Qt::ItemFlags ModeleTable::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_table && index.isValid() && m_table->colonnes()[index.column()].type != TypeColonne::Image)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeleTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!m_table || !index.isValid() || role != Qt::EditRole ||
        m_table->colonnes()[index.column()].type == TypeColonne::Image)
        return false;
    if (!m_table->allerALaPosition(index.row()) || !m_table->fixer(index.column(), value))
        return false;
    m_table->poster();
    // A changed key may move the row in the table's order.
    beginResetModel();
    endResetModel();
    return true;
}

void ModeleTable::insererLigne() {
    if (!m_table)
        return;
    beginResetModel();
    m_table->ajouter();
    m_table->poster();
    endResetModel();
}

bool ModeleTable::supprimerLigne(int ligne) {
    if (!m_table || !m_table->allerALaPosition(ligne))
        return false;
    beginResetModel();
    const bool supprimee = m_table->supprimer();
    endResetModel();
    return supprimee;
}
