#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QShowEvent;

// "Identification Ostrane": the club number of the receiving side, the VEXO password and the team
// pass; "Identification" keeps the three trimmed values for the run (identificationVexo) and
// closes. Shown modally before the results are sent.
class TFidentification : public QDialog {
    Q_OBJECT

public:
    explicit TFidentification(QWidget* parent = nullptr);

    QLineEdit* EnroClub;
    QLineEdit* Epassword;
    QLineEdit* EpassEquipe;
    QPushButton* BTNidentification;

    void BTNidentificationClick();

protected:
    void showEvent(QShowEvent* event) override;
};
