#pragma once

#include "editor/cartouches/FenetreCartouche.h"

class QLineEdit;
class TRadioGroup;

// The match block of a professional-league sheet (Pro A or Pro B). Unlike the other two it has
// the ordinary close button, which abandons.
class TFsaisieRencontreProAB : public FenetreCartouche {
    Q_OBJECT

public:
    explicit TFsaisieRencontreProAB(QWidget* parent = nullptr);

    TRadioGroup* RGpro;
    QLineEdit* champNumeroJournee;
    QLineEdit* champPhase;
    TRadioGroup* RadioGroupTypeRencontre;
    QLineEdit* champtitreGeneral;
    QLineEdit* EidentifiantRencontre;

    void FormShow() override;
    void afficherRencontre();
    void BTNsauvegarderRencontreClick() override;
};
