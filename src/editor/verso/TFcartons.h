#pragma once

#include "data/Cartons.h"
#include "editor/verso/FenetreVerso.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TFsignature;
class TRadioGroup;

// "Les cartons": the ten card rows of the current sheet (yellow, yellow-red one or two points,
// red, each with its player, club and reason) and the three signatures of the cards page. Rows are
// edited in the entry panel and stored all ten by the save (with the panel's row, changed there,
// as its "ok" takes it); the signatures are stored at once by the pad.
class TFcartons : public FenetreVerso {
    Q_OBJECT

public:
    TFcartons(TFsignature& pad, QWidget* parent = nullptr);

    QWidget* PNajoutCarton;
    TRadioGroup* RGjoueurs;
    TRadioGroup* RGcarton;
    QLineEdit* Emotif;
    QPushButton* BTNok;
    QPushButton* BTNabandon;
    QWidget* PNsignatures;
    QLabel* Image1; // referee
    QLabel* Image2; // captain A
    QLabel* Image3; // captain X
    QPushButton* BTNsignatureJA;
    QPushButton* BTNsignatureA;
    QPushButton* BTNsignatureX;

    void RGcartonClick(int index);
    void BTNokClick();
    void BTNabandonClick();
    void BTNsauverClick() override;
    void BTNsignatureJAClick();
    void BTNsignatureAClick();
    void BTNsignatureXClick();

    // The rows as the grid holds them, saved or not.
    const CartonsFeuille& cartons() const { return m_cartons; }

protected:
    void FormShow() override;
    void ouvrirLigne(int ligne) override;
    QString refusPanneau() const override;
    void poserLignePanneau() override;

private:
    void afficherLigne(int ligne);
    // The card "ok" takes from the panel.
    typeCarton cartonPanneau() const;
    void signer(int signataire, QLabel* image);

    TFsignature& m_pad;
    CartonsFeuille m_cartons;
    int m_joueursParEquipe = 0;
};
