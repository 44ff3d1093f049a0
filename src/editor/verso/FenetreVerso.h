#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QStyle>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;

// What the back-page windows share (cards, reserves and claims, referee's remarks): a tool bar
// with save and close, a flag telling that something was changed since the last save, and the
// closing question "Voulez-vous effectuer une sauvegarde ?" (Oui saves and closes, Non closes without
// saving, Annuler, Escape and the close box keep the window open).
// The incident windows also share their grid of fixed rows, each with its push button, and the
// entry panel shown in place of the grid.
class FenetreVerso : public QDialog {
    Q_OBJECT

public:
    QToolBar* barre;
    QToolButton* BTNsauver;
    QToolButton* BTNfermer;

    virtual void BTNsauverClick() = 0;
    void BTNfermerClick();
    bool modifie() const { return m_modifie; }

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
    bool m_modifie = false;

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
    // The grid, its buttons and the tool bar, or the entry panel in their place.
    void montrerPanneau(QWidget* panneau, bool visible);
    QTableWidget* m_grille = nullptr;
    QList<QPushButton*> m_boutonsLignes;
    int m_ligne = 0; // the row whose panel is open

    // A push button with a picture, its caption and name.
    static QPushButton* boutonPanneau(const QString& nom, const QString& texte, QStyle::StandardPixmap image,
                                      QWidget* parent);

private:
    QVBoxLayout* m_corps;
};

// A stored JPEG signature fitted into 25 × 14 mm of screen in the picture control (sized to that box,
// the picture at its top left); empty when the sheet has no such signature.
void afficherSignature(QLabel* image, int idSignature);
