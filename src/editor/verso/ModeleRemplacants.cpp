#include "editor/verso/ModeleRemplacants.h"

int ModeleRemplacants::cibleDePartie(int partie) {
    if (partie == 0)
        return 0;
    return partie >= 4 && partie <= 6 ? partie - 3 : -1;
}

int ModeleRemplacants::partieDeTexte(const QString& double1) {
    bool ok = false;
    const int partie = double1.trimmed().toInt(&ok);
    return ok ? partie : 0;
}

void ModeleRemplacants::fixerCible(int cote, int cible, const QRect& zone) {
    m_cibles[cote][cible] = zone;
    if (cible == 0 && m_panneaux[cote].isNull())
        m_panneaux[cote] = zone;
}

void ModeleRemplacants::lire(const std::array<typeEquipe, 2>& equipes) {
    m_tenu = -1;
    for (int cote = 0; cote < 2; ++cote) {
        m_parties[cote] = partieDeTexte(equipes[cote].DOUBLE1);
        const int cible = cibleDePartie(m_parties[cote]);
        if (cible >= 0)
            m_panneaux[cote] = m_cibles[cote][cible];
    }
}

void ModeleRemplacants::ecrire(std::array<typeEquipe, 2>& equipes) const {
    for (int cote = 0; cote < 2; ++cote)
        equipes[cote].DOUBLE1 = m_parties[cote] == 0 ? QString() : QString::number(m_parties[cote]);
}

int ModeleRemplacants::cibleSous(int cote, const QPoint& point) const {
    for (int cible = 0; cible < k_nombreCibles; ++cible)
        if (m_cibles[cote][cible].contains(point))
            return cible;
    return -1;
}

bool ModeleRemplacants::presser(const QPoint& point) {
    for (int cote = 0; cote < 2; ++cote) {
        if (m_panneaux[cote].contains(point)) {
            m_tenu = cote;
            m_prise = point - m_panneaux[cote].topLeft();
            m_origine = m_panneaux[cote];
            return true;
        }
    }
    return false;
}

void ModeleRemplacants::deplacer(const QPoint& point) {
    if (m_tenu >= 0)
        m_panneaux[m_tenu].moveTopLeft(point - m_prise);
}

void ModeleRemplacants::relacher(const QPoint& point) {
    if (m_tenu < 0)
        return;
    const int cote = m_tenu;
    m_tenu = -1;
    // A target of the other side refuses the panel as empty ground does.
    const int cible = cibleSous(cote, point);
    if (cible < 0) {
        m_panneaux[cote] = m_origine;
        return;
    }
    deposer(cote, cible);
}

void ModeleRemplacants::deposer(int cote, int cible) {
    m_panneaux[cote] = m_cibles[cote][cible];
    m_parties[cote] = partieDeCible(cible);
}
