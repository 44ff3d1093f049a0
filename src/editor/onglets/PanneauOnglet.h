#pragma once

#include "preview/ApTypes.h"

#include <QDialog>
#include <QLabel>
#include <QList>

class QScrollArea;
class QToolButton;

// One tab of the workbook shown as a coloured bar in the tab order and tab colour windows: named
// "onglet_" + its place, it keeps the tab's row (IDONGLET) and, for the order window, its position
// code (place + 100). With dragging on it can be dropped on another bar.
class PanneauOnglet : public QLabel {
    Q_OBJECT

public:
    PanneauOnglet(int idOnglet, int place, const QString& libelle, TColor couleur, bool glissable,
                  QWidget* parent);

    int idOnglet() const { return m_idOnglet; }
    int code = 0;
    TColor couleur() const { return m_couleur; }
    void fixerCouleur(TColor couleur);

Q_SIGNALS:
    // Another bar (its object name) was dropped on this one.
    void depose(const QString& source);
    void doubleClic();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int m_idOnglet;
    TColor m_couleur = 0;
    bool m_glissable;
    QPoint m_depart;
};

// The bars of every CDSonglets row in PLACE order, at left 5 and top i × 30 + 5, 380 × 25, in the
// scroll box's content.
QList<PanneauOnglet*> creerPanneauxOnglets(QScrollArea* boite, bool glissables);

// The window both the tab order and the tab colour windows are: a "Fermer" button, a help line and
// the bars in a scroll box, rebuilt each time the window shows. Each window links its own bars.
class FenetreOnglets : public QDialog {
    Q_OBJECT

public:
    QToolButton* BTNfermer;
    QLabel* PNaide;
    QScrollArea* SBonglets;

    void FormShow();
    // Ends the window; the bars go with it.
    virtual void BTNfermerClick();
    const QList<PanneauOnglet*>& panneaux() const { return m_panneaux; }

    // Escape or the window manager's close end the window as BTNfermer does, so that the tab
    // order window keeps its order however it is closed.
    void reject() override { BTNfermerClick(); }

protected:
    FenetreOnglets(const QString& nom, const QString& titre, const QString& aide, bool glissables,
                   QWidget* parent);
    void showEvent(QShowEvent* event) override;
    virtual void relierPanneau(PanneauOnglet* panneau) = 0;

    QList<PanneauOnglet*> m_panneaux;

private:
    bool m_glissables;
};
