#pragma once

#include "editor/cartouches/FenetreCartouche.h"

#include <QTime>

class QComboBox;
class QLineEdit;

// "Rencontre de Coupe de France des Clubs": the match block of a cup relay sheet. It only writes the
// sheet's row: its caller saves the workbook and reloads the sheet.
class TFsaisieRencontreCDF : public FenetreCartouche {
    Q_OBJECT

public:
    explicit TFsaisieRencontreCDF(QWidget* parent = nullptr);

    QLineEdit* champPouleRencontre;
    QComboBox* champNiveau;
    QLineEdit* champRencontre;
    QLineEdit* champtitreGeneral;

    void FormShow() override;
    void afficherRencontre();
    void BTNsauvegarderRencontreClick() override;

private:
    // The cup keeps the time of day in its date; the picker shows the day only.
    QTime m_heureDuJour;
};
