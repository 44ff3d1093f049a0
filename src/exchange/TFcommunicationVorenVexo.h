#pragma once

#include "exchange/FormulaireResultats.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QShowEvent;
class QTableWidget;

// "Communication Voren - Vexo": the result form of the current sheet shown read-only, field by
// field, as it will be posted; "Envoyer" posts it to the federation's result page and reads the
// answer: accepted, its report is shown and the window can be closed; refused, the warning with
// the page's error and the window closes. The caller puts the control identifier in place with
// preparer() before showing it modally.
class TFcommunicationVorenVexo : public QDialog {
    Q_OBJECT

public:
    explicit TFcommunicationVorenVexo(QWidget* parent = nullptr);

    int Tag = 0;

    QGroupBox* GBresultats;
    QTableWidget* Tchamps;
    QPushButton* BTNenvoyer;
    QPushButton* BTNfermer;

    // The form of the current sheet for that control identifier.
    void preparer(const QString& idControle);
    const QList<ChampResultat>& champs() const { return m_champs; }
    void BTNenvoyerClick();
    void BTNfermerClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<ChampResultat> m_champs;
};
