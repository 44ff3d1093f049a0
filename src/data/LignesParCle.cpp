#include "data/LignesParCle.h"

#include "platform/Windows1252.h"

OrdreEntree::OrdreEntree(Table& table)
    : m_table(table), m_index(table.indexChoisi()), m_filtrageActif(table.filtrageActif()) {
    m_table.choisirIndex(QString());
    m_table.filtrer(false);
}

OrdreEntree::~OrdreEntree() {
    m_table.choisirIndex(m_index);
    m_table.filtrer(m_filtrageActif);
}

LignesParCle::LignesParCle(Table& table, const QString& colonne)
    : m_table(table), m_ordre(table), m_colonne(table.positionColonne(colonne)) {
    int ligne = 0;
    for (bool encore = m_table.premier(); encore; encore = m_table.suivant())
        garder(cleLigneCourante(), ligne++);
}

void LignesParCle::garder(const QByteArray& cle, int ligne) {
    // The first row of a key is the one found.
    if (!m_lignes.contains(cle))
        m_lignes.insert(cle, ligne);
}

std::optional<QByteArray> LignesParCle::cle(const QVariant& valeur) const {
    // A number as a number, a text as its Windows-1252 bytes.
    if (m_table.colonnes().at(m_colonne).type != TypeColonne::Entier)
        return Windows1252::encoder(valeur.toString());
    bool ok = false;
    const int nombre = valeur.toInt(&ok);
    if (!ok && !valeur.toString().isEmpty())
        return std::nullopt;
    return QByteArray::number(nombre);
}

QByteArray LignesParCle::cleLigneCourante() const {
    if (m_table.colonnes().at(m_colonne).type == TypeColonne::Entier)
        return QByteArray::number(m_table.entier(m_colonne));
    return m_table.octets(m_colonne);
}

void LignesParCle::ouvrir(const QVariant& valeur) {
    const std::optional<QByteArray> recherchee = cle(valeur);
    const auto trouvee = recherchee ? m_lignes.constFind(*recherchee) : m_lignes.constEnd();
    if (trouvee != m_lignes.constEnd()) {
        m_table.allerALaPosition(*trouvee);
    } else {
        m_table.ajouter();
    }
    m_table.fixer(m_colonne, valeur);
    if (trouvee == m_lignes.constEnd())
        garder(cleLigneCourante(), m_table.nombreLignes() - 1);
}

void supprimerLignes(Table& table, const std::function<bool()>& aSupprimer) {
    // The rows kept are copied into a table of the same columns, which then takes the place of
    // the rows: one pass, whatever number goes.
    Table gardees = table.structure();
    {
        const OrdreEntree ordre(table);
        const int colonnes = table.nombreColonnes();
        for (bool ligne = table.premier(); ligne; ligne = table.suivant()) {
            if (aSupprimer())
                continue;
            gardees.ajouter();
            for (int k = 0; k < colonnes; ++k)
                gardees.fixer(k, table.valeur(k));
            gardees.poster();
        }
    }
    table.remplacerPar(std::move(gardees));
}

void ecrirePointsMensuels(LignesParCle& parLicence, const QString& numeroLicence, double points) {
    parLicence.ouvrir(numeroLicence);
    parLicence.table().fixer("POINTSMENSUELS", points);
    parLicence.table().poster();
}
