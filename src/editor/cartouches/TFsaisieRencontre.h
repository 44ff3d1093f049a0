#pragma once

#include "editor/cartouches/FenetreCartouche.h"

class FenetresEditeur;
class QLineEdit;
class QMenu;
class QPushButton;
class TRadioGroup;

// The match block of a sheet of any standard format: where, when and in which competition the
// match is played, how game points count and the title of the sheet. It alone offers the preset
// match days of the configuration file.
class TFsaisieRencontre : public FenetreCartouche {
    Q_OBJECT

public:
    // The preset days' validation window is reached through fenetres.
    explicit TFsaisieRencontre(FenetresEditeur& fenetres, QWidget* parent = nullptr);
    // The points field would call champPointsRencontreExit on a half-destroyed window as its focus
    // leaves it while the window goes.
    ~TFsaisieRencontre() override;

    QLineEdit* champDivisionRencontre;
    QLineEdit* champPouleRencontre;
    QLineEdit* champNumeroJournee;
    QLineEdit* champPhase;
    TRadioGroup* RGcomptage;
    QLineEdit* champPointsRencontre;
    TRadioGroup* RGmanches;
    QLineEdit* champtitreGeneral;
    TRadioGroup* RadioGroupNiveau;
    TRadioGroup* RadioGroupTypeRencontre;
    QLineEdit* EidentifiantRencontre;
    QPushButton* ButtonCFG;
    QMenu* PopupMenuSelCFG;

    void FormShow() override;
    void afficherRencontre();
    void BTNsauvegarderRencontreClick() override;
    void RGcomptageClick();
    void champPointsRencontreExit();
    void ButtonCFGClick();
    // The menu of preset match days, one item per set and one sub-item per day.
    void construireMenuJournees();
    // A day picked in that menu (its IDJOURNEE): the block takes its values and the teams, referee
    // and presentation are confirmed in the validation window.
    void choisirJourneeConfiguree(int idJournee);

private:
    FenetresEditeur& m_fenetres;
};
