#include "config/ModeleTable.h"

#include "data/Table.h"
#include "data/VerrouFeuille.h"

#include <QHash>

#include <functional>

namespace {

QString raisonDuRefus(int feuille, int verrou) {
    if (verrou <= k_feuilleModifiable)
        return {};
    const QString etat = verrou >= k_feuilleBloquee
                             ? QStringLiteral("bloquée")
                             : QStringLiteral("verrouillée (signée par les deux capitaines)");
    return QStringLiteral("La feuille %1 est %2 : ses lignes ne peuvent pas être modifiées ici.")
        .arg(feuille)
        .arg(etat);
}

// The strictest state among the sheets a key names, as the reason to give; empty when they all
// take changes.
QString refusDeLaCle(const Table& table, const QVariant& cle, const std::function<int(int)>& verrou) {
    int feuilleRefusee = 0;
    int plusStrict = k_feuilleModifiable;
    for (int feuille : feuillesDeLaCle(table, cle)) {
        const int v = verrou(feuille);
        if (v > plusStrict) {
            plusStrict = v;
            feuilleRefusee = feuille;
        }
    }
    return raisonDuRefus(feuilleRefusee, plusStrict);
}

} // namespace

ModeleTable::ModeleTable(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleTable::setTable(Table* table) {
    beginResetModel();
    m_table = table;
    relireRefus();
    endResetModel();
}

void ModeleTable::relireRefus() {
    m_refus.clear();
    if (!m_table || colonneCleFeuille(*m_table).isEmpty())
        return;
    const int cle = m_table->positionColonne(colonneCleFeuille(*m_table));
    // One reading of each sheet's stored state for the whole table.
    QHash<int, int> verrous;
    const auto verrou = [&verrous](int feuille) {
        auto lu = verrous.constFind(feuille);
        if (lu == verrous.constEnd())
            lu = verrous.insert(feuille, verrouEnregistre(feuille));
        return *lu;
    };
    const int lignes = m_table->nombreLignes();
    for (int ligne = 0; ligne < lignes && m_table->allerALaPosition(ligne); ++ligne)
        m_refus << refusDeLaCle(*m_table, m_table->valeur(cle), verrou);
}

QString ModeleTable::refusLigne(int ligne) const {
    return m_refus.value(ligne);
}

bool ModeleTable::refuseeParLaFeuille(const QVariant& cle) {
    const QString refus = refusDeLaCle(*m_table, cle, verrouEnregistre);
    if (refus.isEmpty())
        return false;
    Q_EMIT modificationRefusee(refus);
    return true;
}

int ModeleTable::rowCount(const QModelIndex& parent) const {
    return m_table && !parent.isValid() ? m_table->nombreLignes() : 0;
}

int ModeleTable::columnCount(const QModelIndex& parent) const {
    return m_table && !parent.isValid() ? m_table->nombreColonnes() : 0;
}

QVariant ModeleTable::data(const QModelIndex& index, int role) const {
    if (m_table && index.isValid() && role == Qt::ToolTipRole && !refusLigne(index.row()).isEmpty())
        return refusLigne(index.row());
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
    if (m_table && index.isValid() && m_table->colonnes()[index.column()].type != TypeColonne::Image &&
        refusLigne(index.row()).isEmpty())
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeleTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!m_table || !index.isValid() || role != Qt::EditRole ||
        m_table->colonnes()[index.column()].type == TypeColonne::Image)
        return false;
    if (!m_table->allerALaPosition(index.row()))
        return false;
    // The sheet's state as stored now: the row's own, and that of a sheet its new key would name.
    const QString colonneCle = colonneCleFeuille(*m_table);
    if (!colonneCle.isEmpty()) {
        const int cle = m_table->positionColonne(colonneCle);
        if (refuseeParLaFeuille(m_table->valeur(cle)) ||
            (index.column() == cle && refuseeParLaFeuille(value)))
            return false;
    }
    if (!m_table->fixer(index.column(), value))
        return false;
    m_table->poster();
    // A changed key may move the row in the table's order, a changed state lock a sheet's rows.
    beginResetModel();
    relireRefus();
    endResetModel();
    return true;
}

void ModeleTable::insererLigne() {
    if (!m_table)
        return;
    beginResetModel();
    m_table->ajouter();
    m_table->poster();
    relireRefus();
    endResetModel();
}

bool ModeleTable::supprimerLigne(int ligne) {
    if (!m_table || !m_table->allerALaPosition(ligne))
        return false;
    const QString colonneCle = colonneCleFeuille(*m_table);
    if (!colonneCle.isEmpty() && refuseeParLaFeuille(m_table->valeur(m_table->positionColonne(colonneCle))))
        return false;
    beginResetModel();
    const bool supprimee = m_table->supprimer();
    relireRefus();
    endResetModel();
    return supprimee;
}
