#pragma once

#include <QPoint>
#include <QRect>

#include <array>

// The placement of a team type's players, without widgets: eight player panels with a home place
// each, six line-up slots and the captain's slot, in the window's coordinates. A panel is pressed,
// moved and released; where it is released decides:
// - on a shown slot: the panel sits on it and the slot holds its player, whom any other slot gives
//   up; a player the slot held before goes back home;
// - on the captain's slot: its player becomes the captain, the panel goes back where it was;
// - anywhere else: the panel goes home and the slot that held it is empty.
// The keyboard puts a panel on the same places without moving it first (deposer).
class ModeleEquipeType {
public:
    static constexpr int k_panneaux = 8;
    static constexpr int k_buts = 6;

    // Home of panel i (1 to 8): left 40, top 160 + 48 × (i − 1).
    static QRect zoneDepart(int panneau, QSize taille);

    void fixerBut(int but, const QRect& zone); // but 1 to 6
    void fixerCapitaine(const QRect& zone);
    void fixerTaillePanneau(QSize taille) { m_taille = taille; }
    // Slots 1 to n shown, the others not.
    void montrerButs(int nombre) { m_butsMontres = nombre; }
    // Every panel home, hidden, without player; nothing placed, no captain.
    void reinitialiser();
    // Panel i (1 to 8) shown with a licensee's id.
    void fixerPanneau(int panneau, int idLicencie);
    void fixerCapitaineId(int idLicencie) { m_capitaine = idLicencie; }

    bool presser(const QPoint& point);
    void deplacer(const QPoint& point);
    // What a drop did: Rien, Pose on a slot, Capitaine, Retour home.
    enum class Depot { Rien, Pose, Capitaine, Retour };
    // Where a panel is put: home, a slot 1 to 6, or the captain's slot.
    static constexpr int k_maison = 0;
    static constexpr int k_capitaine = -1;
    // Ends the move: the panel is put where the point lies.
    Depot relacher(const QPoint& point);
    // Puts shown panel i at a place; a slot the format does not show takes nothing (Rien).
    Depot deposer(int panneau, int cible);
    int panneauTenu() const { return m_tenu; }

    bool panneauVisible(int panneau) const { return m_ids[panneau - 1] > 0; }
    int idPanneau(int panneau) const { return m_ids[panneau - 1]; }
    QRect zonePanneau(int panneau) const { return m_zones[panneau - 1]; }
    // The panel on slot k, 0 for none.
    int panneauSurBut(int but) const { return m_surBut[but - 1]; }
    // Element 0 the captain's id, 1 to 6 the id on each slot; -1 for nothing placed.
    std::array<int, 7> placement() const;

private:
    int butSous(const QPoint& point) const;
    int cibleSous(const QPoint& point) const;
    void liberer(int panneau);

    QSize m_taille{300, 40};
    std::array<QRect, k_buts> m_buts{};
    QRect m_zoneCapitaine;
    int m_butsMontres = k_buts;
    std::array<int, k_panneaux> m_ids{};
    std::array<QRect, k_panneaux> m_zones{};
    std::array<int, k_buts> m_surBut{};
    int m_capitaine = -1;
    int m_tenu = 0; // panel held, 0 none
    QPoint m_prise;
    QRect m_avantPrise;
};
