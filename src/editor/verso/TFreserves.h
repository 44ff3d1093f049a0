#pragma once

#include "data/Reserves.h"
#include "editor/verso/FenetreVerso.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFsignature;
class TRadioGroup;

// "Réserves - Réclamations": up to four reserves or claims of the current sheet, each with its
// time, the score at that moment and its notes, and the captains' signatures under each. Rows are
// edited in the entry panel and stored by the save (with the panel's row, changed there, as its
// "ok" takes it), renumbered without gaps; the signatures are stored at once by the pad and follow
// their reserve.
class TFreserves : public FenetreVerso {
    Q_OBJECT

public:
    TFreserves(TFsignature& pad, QWidget* parent = nullptr);

    QWidget* PNsaisie;
    TRadioGroup* RG;
    QLineEdit* Eheures;
    QLineEdit* Eminutes;
    QLineEdit* EscoreA;
    QLineEdit* EscoreX;
    QPlainTextEdit* Memo;
    QLabel* Image1; // captain A
    QLabel* Image2; // captain X
    QPushButton* BTNok;
    QPushButton* BTNabandon;
    QPushButton* BTNsignatureA;
    QPushButton* BTNsignatureX;

    void BTNokClick();
    void BTNabandonClick();
    void BTNsauverClick() override;
    void BTNsignatureAClick();
    void BTNsignatureXClick();

    // The rows as the grid holds them, saved or not.
    const ReservesFeuille& reserves() const { return m_reserves; }

protected:
    void FormShow() override;
    void ouvrirLigne(int ligne) override;
    QString refusPanneau() const override;
    void poserLignePanneau() override;

private:
    void afficherGrille();
    void afficherLigne(int ligne);
    // The row "ok" takes from the panel.
    typeReserve reservePanneau() const;
    void signer(int cote, QLabel* image);

    TFsignature& m_pad;
    ReservesFeuille m_reserves;
};
