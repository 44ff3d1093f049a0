#pragma once

#include "data/TypesFeuille.h"

#include <QPoint>
#include <QRect>

#include <array>

// The substitutes of a professional-league sheet without their window. Each side's substitute
// plays from game 4, 5 or 6 in place of that game's starter, or not at all (0); the team record's
// DOUBLE1 keeps that game as text, empty for 0. The user drags a side's substitute panel with the
// mouse onto one of the side's four targets: 0 the parking place, 1 to 3 the starters of games 4
// to 6.
class ModeleRemplacants {
public:
    static constexpr int k_nombreCibles = 4;

    // Where a target stands in the window; a panel not placed yet stands on its side's parking place.
    void fixerCible(int cote, int cible, const QRect& zone);
    // The working values from the team records, each panel over the target of its game; a game
    // other than 0, 4, 5 or 6 leaves the panel where it stands.
    void lire(const std::array<typeEquipe, 2>& equipes);
    // DOUBLE1 of both sides from the working values.
    void ecrire(std::array<typeEquipe, 2>& equipes) const;

    int partie(int cote) const { return m_parties[cote]; }
    QRect zonePanneau(int cote) const { return m_panneaux[cote]; }
    // The target of a side under a point, -1 when none.
    int cibleSous(int cote, const QPoint& point) const;

    // The mouse: a press on a panel takes it, moves carry it, the release drops it on the target
    // under the pointer when that target is of the panel's own side; anywhere else it goes back.
    // True when the press took a panel.
    bool presser(const QPoint& point);
    void deplacer(const QPoint& point);
    void relacher(const QPoint& point);
    int panneauTenu() const { return m_tenu; }

    // The game from which a side's substitute plays once dropped on target n, and the target of a game
    // (-1 for a game that has none).
    static int partieDeCible(int cible) { return cible == 0 ? 0 : cible + 3; }
    static int cibleDePartie(int partie);
    // DOUBLE1's text as a game number: an empty text (or one that is no number) counts as 0.
    static int partieDeTexte(const QString& double1);

private:
    void deposer(int cote, int cible);

    std::array<std::array<QRect, k_nombreCibles>, 2> m_cibles{};
    std::array<QRect, 2> m_panneaux{};
    std::array<int, 2> m_parties{0, 0};
    int m_tenu = -1;
    QPoint m_prise;  // where the held panel was taken, from its top-left corner
    QRect m_origine; // where the held panel stood
};
