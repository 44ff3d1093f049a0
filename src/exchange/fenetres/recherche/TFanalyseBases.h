#pragma once

#include <QDialog>

class QPushButton;
class QShowEvent;
class QTableWidget;

// "Analyse des problèmes de bases": the workbook's referees and teams whose club has neither
// registered players nor a base file, so that the user checks the club number or fetches its base.
class TFanalyseBases : public QDialog {
    Q_OBJECT

public:
    explicit TFanalyseBases(QWidget* parent = nullptr);

    QTableWidget* grille; // a header row, the data rows, one empty row
    QPushButton* BTNfermer;

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};
