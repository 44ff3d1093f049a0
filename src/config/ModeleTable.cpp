#include "config/ModeleTable.h"

#include "data/Table.h"
#include "data/VerrouFeuille.h"

#include <QHash>

#include <functional>

namespace {

QString etatDite(int feuille, int verrou) {
    if (verrou <= k_feuilleModifiable)
        return {};
    const QString etat = verrou >= k_feuilleBloquee
                             ? QStringLiteral("bloquée")
                             : QStringLiteral("verrouillée (signée par les deux capitaines)");
    return QStringLiteral("Ligne de la feuille %1, %2.").arg(feuille).arg(etat);
}

// The strictest state among the sheets a key names, said; empty when they are all editable.
QString etatDeLaCle(const Table& table, const QVariant& cle, const std::function<int(int)>& verrou) {
    int feuilleDite = 0;
    int plusStrict = k_feuilleModifiable;
    for (int feuille : feuillesDeLaCle(table, cle)) {
        const int v = verrou(feuille);
        if (v > plusStrict) {
            plusStrict = v;
            feuilleDite = feuille;
        }
    }
    return etatDite(feuilleDite, plusStrict);
}

} // namespace

ModeleTable::ModeleTable(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleTable::setTable(Table* table) {
    beginResetModel();
    m_table = table;
    m_lignes = m_table ? m_table->nombreLignes() : 0;
    m_etats = etatsLus();
    endResetModel();
}

QStringList ModeleTable::etatsLus() const {
    QStringList etats;
    if (!m_table || colonneCleFeuille(*m_table).isEmpty())
        return etats;
    const int cle = m_table->positionColonne(colonneCleFeuille(*m_table));
    // One reading of each sheet's stored state for the whole table.
    QHash<int, int> verrous;
    const auto verrou = [&verrous](int feuille) {
        auto lu = verrous.constFind(feuille);
        if (lu == verrous.constEnd())
            lu = verrous.insert(feuille, verrouEnregistre(feuille));
        return *lu;
    };
    for (int ligne = 0; ligne < m_lignes && m_table->allerALaPosition(ligne); ++ligne)
        etats << etatDeLaCle(*m_table, m_table->valeur(cle), verrou);
    return etats;
}

void ModeleTable::relireEtats() {
    const QStringList avant = m_etats;
    m_etats = etatsLus();
    int premiere = -1;
    int derniere = -1;
    for (int ligne = 0; ligne < m_lignes; ++ligne) {
        if (m_etats.value(ligne) == avant.value(ligne))
            continue;
        premiere = premiere < 0 ? ligne : premiere;
        derniere = ligne;
    }
    if (premiere >= 0)
        emit dataChanged(index(premiere, 0), index(derniere, columnCount() - 1), {Qt::ToolTipRole});
}

QString ModeleTable::etatLigne(int ligne) const {
    return m_etats.value(ligne);
}

int ModeleTable::rowCount(const QModelIndex& parent) const {
    return m_table && !parent.isValid() ? m_lignes : 0;
}

int ModeleTable::columnCount(const QModelIndex& parent) const {
    return m_table && !parent.isValid() ? m_table->nombreColonnes() : 0;
}

QVariant ModeleTable::data(const QModelIndex& index, int role) const {
    if (m_table && index.isValid() && role == Qt::ToolTipRole && !etatLigne(index.row()).isEmpty())
        return etatLigne(index.row());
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
    suivreLigneModifiee(index);
    return true;
}

void ModeleTable::suivreLigneModifiee(const QModelIndex& modifiee) {
    const int avant = modifiee.row();
    if (m_table->nombreLignes() < m_lignes) {
        beginRemoveRows({}, avant, avant);
        --m_lignes;
        if (avant < m_etats.size())
            m_etats.removeAt(avant);
        endRemoveRows();
        relireEtats();
        return;
    }
    const int apres = m_table->position();
    if (apres != avant) {
        beginMoveRows({}, avant, avant, {}, apres > avant ? apres + 1 : apres);
        if (avant < m_etats.size() && apres < m_etats.size())
            m_etats.move(avant, apres);
        endMoveRows();
    }
    relireEtats();
    const QModelIndex cellule = index(apres, modifiee.column());
    emit dataChanged(cellule, cellule);
}

int ModeleTable::longueurTexte(int colonne) const {
    if (!m_table || colonne < 0 || colonne >= m_table->nombreColonnes())
        return 0;
    const Colonne& c = m_table->colonnes()[colonne];
    return c.type == TypeColonne::Texte ? c.taille : 0;
}

int ModeleTable::insererLigne() {
    if (!m_table)
        return -1;
    m_table->ajouter();
    m_table->poster();
    if (m_table->nombreLignes() == m_lignes) {
        relireEtats();
        return -1;
    }
    // Where the new row stands is known once it is in the table.
    const int ligne = m_table->position();
    beginInsertRows({}, ligne, ligne);
    ++m_lignes;
    if (ligne <= m_etats.size() && !m_etats.isEmpty())
        m_etats.insert(ligne, QString());
    endInsertRows();
    relireEtats();
    return ligne;
}

bool ModeleTable::supprimerLigne(int ligne) {
    if (!m_table || ligne < 0 || ligne >= m_lignes || !m_table->allerALaPosition(ligne))
        return false;
    beginRemoveRows({}, ligne, ligne);
    m_table->supprimer();
    --m_lignes;
    if (ligne < m_etats.size())
        m_etats.removeAt(ligne);
    endRemoveRows();
    relireEtats();
    return true;
}
