#include "editor/compositions/ModeleEquipeType.h"

QRect ModeleEquipeType::zoneDepart(int panneau, QSize taille) {
    return {QPoint(40, 160 + 48 * (panneau - 1)), taille};
}

void ModeleEquipeType::fixerBut(int but, const QRect& zone) {
    m_buts[but - 1] = zone;
}

void ModeleEquipeType::fixerCapitaine(const QRect& zone) {
    m_zoneCapitaine = zone;
}

void ModeleEquipeType::reinitialiser() {
    for (int i = 1; i <= k_panneaux; ++i) {
        m_ids[i - 1] = 0;
        m_zones[i - 1] = zoneDepart(i, m_taille);
    }
    m_surBut.fill(0);
    m_capitaine = -1;
    m_tenu = 0;
}

void ModeleEquipeType::fixerPanneau(int panneau, int idLicencie) {
    m_ids[panneau - 1] = idLicencie;
}

bool ModeleEquipeType::presser(const QPoint& point) {
    m_tenu = 0;
    // The panel drawn last (the highest number) is on top.
    for (int i = k_panneaux; i >= 1; --i)
        if (panneauVisible(i) && m_zones[i - 1].contains(point)) {
            m_tenu = i;
            m_prise = point - m_zones[i - 1].topLeft();
            m_avantPrise = m_zones[i - 1];
            return true;
        }
    return false;
}

void ModeleEquipeType::deplacer(const QPoint& point) {
    if (m_tenu != 0)
        m_zones[m_tenu - 1].moveTopLeft(point - m_prise);
}

int ModeleEquipeType::butSous(const QPoint& point) const {
    for (int k = 1; k <= m_butsMontres && k <= k_buts; ++k)
        if (m_buts[k - 1].contains(point))
            return k;
    return 0;
}

void ModeleEquipeType::liberer(int panneau) {
    for (int& p : m_surBut)
        if (p == panneau)
            p = 0;
}

int ModeleEquipeType::cibleSous(const QPoint& point) const {
    return m_zoneCapitaine.contains(point) ? k_capitaine : butSous(point);
}

ModeleEquipeType::Depot ModeleEquipeType::relacher(const QPoint& point) {
    const int panneau = m_tenu;
    m_tenu = 0;
    if (panneau == 0)
        return Depot::Rien;
    // Put where it stood before the move, then placed as the keyboard would place it.
    m_zones[panneau - 1] = m_avantPrise;
    return deposer(panneau, cibleSous(point));
}

ModeleEquipeType::Depot ModeleEquipeType::deposer(int panneau, int cible) {
    if (panneau < 1 || panneau > k_panneaux || !panneauVisible(panneau) || cible < k_capitaine ||
        cible > qMin(m_butsMontres, k_buts))
        return Depot::Rien;
    if (cible == k_capitaine) {
        m_capitaine = m_ids[panneau - 1];
        return Depot::Capitaine;
    }
    if (cible != k_maison) {
        const int deplace = m_surBut[cible - 1];
        liberer(panneau);
        if (deplace != 0 && deplace != panneau)
            m_zones[deplace - 1] = zoneDepart(deplace, m_taille);
        m_surBut[cible - 1] = panneau;
        m_zones[panneau - 1] = m_buts[cible - 1];
        return Depot::Pose;
    }
    liberer(panneau);
    m_zones[panneau - 1] = zoneDepart(panneau, m_taille);
    return Depot::Retour;
}

std::array<int, 7> ModeleEquipeType::placement() const {
    std::array<int, 7> p{};
    p[0] = m_capitaine;
    for (int k = 1; k <= k_buts; ++k)
        p[k] = m_surBut[k - 1] != 0 ? m_ids[m_surBut[k - 1] - 1] : -1;
    return p;
}
