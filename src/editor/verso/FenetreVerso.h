#pragma once

#include "editor/controles/EntreesEnregistrees.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QStyle>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;

// What the back-page windows share (cards, reserves and claims, referee's remarks): a tool bar
// with save and close, and the closing question "Voulez-vous effectuer une sauvegarde ?", asked
// only when what the window would save differs from what its file held at the opening or took at
// the last save (Oui saves and closes, Non closes without saving, Annuler, Escape and the close box
// keep the window open).
// The incident windows also share their grid of fixed rows, each with its push button, and the
// entry panel shown in place of the grid; a row open in the panel and changed there is saved by Oui
// as its "ok" would take it.
class FenetreVerso : public QDialog {
    Q_OBJECT

public:
    QToolBar* barre;
    QToolButton* BTNsauver;
    QToolButton* BTNfermer;

    virtual void BTNsauverClick() = 0;
    void BTNfermerClick();
    // Whether what the window would save differs from what its file holds.
    bool modifie() const { return m_entrees.modifiees(); }

protected:
    FenetreVerso(const QString& nom, const QString& legende, const QString& bulleFermer, QWidget* parent);

    // The window's body, under the tool bar.
    QVBoxLayout* corps() const { return m_corps; }
    void showEvent(QShowEvent* event) override;
    void reject() override;
    // Each showing starts from the current sheet's records.
    virtual void FormShow() = 0;
    // Whether the window may close: with entries not saved, Oui saves them (a save the file
    // refuses keeps the window open with them), Non leaves them, Escape keeps the window open.
    bool FormCloseQuery();
    // The end of a save: the workbook file written; the window stays "changed" while the file has
    // not taken it (read-only, full disk), so that closing still asks.
    void enregistrerFichier();
    // Each window gives it the reader of what its save would write (suivre), from its constructor.
    EntreesEnregistrees m_entrees;

    // ---- Incident grid -------------------------------------------------------------------------
    // The grid "grille": a title row, then rows of the given height whose column 0 holds the push
    // buttons BTN0, BTN1, ...; titles drawn white bold on blue, cells black on light blue. A
    // click on a row button opens the entry panel on its row (ouvrirLigne).
    QTableWidget* creerGrille(const QStringList& titres, const QList<int>& largeurs, int lignes, int hauteur,
                              bool retourALaLigne);
    // The shared handler of the row buttons: the row comes from the button's name; the panel opens.
    void BTN0Click(const QPushButton* bouton);
    // The text of a cell of data row n (from 0); the row buttons' column is never written.
    void ecrireCellule(int ligne, int colonne, const QString& texte);
    QString texteCellule(int ligne, int colonne) const;
    virtual void ouvrirLigne(int) {}
    // Why "ok" refuses the panel's row, empty when it takes it; the row taken into the window's
    // rows and shown in the grid.
    virtual QString refusPanneau() const { return {}; }
    virtual void poserLignePanneau() {}
    // "ok": the panel's row into the grid, the grid shown again; false, said, when it is refused.
    bool prendreLigne();
    // What an incident window's save would write: its rows, the row changed in the panel as "ok"
    // takes it (nothing while "ok" refuses it), each row's key left to the save (cle).
    template <typename Lignes, typename Cle, typename LirePanneau>
    std::optional<Lignes> lignesAEnregistrer(Lignes lignes, Cle cle, LirePanneau lignePanneau) const {
        if (panneauTouche()) {
            if (!refusPanneau().isEmpty())
                return std::nullopt;
            lignes[size_t(m_ligne)] = lignePanneau();
        }
        for (auto& ligne : lignes)
            ligne.*cle = 0;
        return lignes;
    }
    // The grid, its buttons and the tool bar, or the entry panel in their place.
    void montrerPanneau(QWidget* panneau, bool visible);
    // Whether a row's panel is open and its controls no longer hold what they showed at its
    // opening: until then the row stays as the grid holds it.
    bool panneauTouche() const;
    QTableWidget* m_grille = nullptr;
    QList<QPushButton*> m_boutonsLignes;
    int m_ligne = 0; // the row whose panel is open

    // A push button with a picture, its caption and name.
    static QPushButton* boutonPanneau(const QString& nom, const QString& texte, QStyle::StandardPixmap image,
                                      QWidget* parent);

private:
    QVBoxLayout* m_corps;
    QWidget* m_panneau = nullptr; // the row's panel while it is open
    QStringList m_etatPanneau;    // what its controls held at its opening
};

// A stored JPEG signature fitted into 25 × 14 mm of screen in the picture control (sized to that box,
// the picture at its top left); empty when the sheet has no such signature.
void afficherSignature(QLabel* image, int idSignature);
