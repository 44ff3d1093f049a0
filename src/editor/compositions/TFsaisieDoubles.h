#pragma once

#include "data/SaisieDoubles.h"

#include <QDialog>
#include <QFrame>

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// One double's choice: for positions 1 to 6 a box ticked when that player plays in it (cacN) and
// the player shown (jN). No behaviour of its own.
class TFcadreSaisieDoubles : public QFrame {
    Q_OBJECT

public:
    TFcadreSaisieDoubles(const QString& nom, QWidget* parent = nullptr);

    std::array<QCheckBox*, 6> cac{};
    std::array<QLineEdit*, 6> j{};
};

// "  Saisie des doubles": the players of each side's doubles. Saving checks, writes both team
// records (and, where the per-game sheets print names, the doubles' games on them) and sets Tag 1;
// the caller writes the file. Abandon sets Tag -1 and writes nothing.
class TFsaisieDoubles : public QDialog {
    Q_OBJECT

public:
    explicit TFsaisieDoubles(QWidget* parent = nullptr);

    int Tag = 0;
    QGroupBox* GBequipeA;
    QGroupBox* GBequipeX;
    // A1, A2, X1, X2 (the order of CadreDouble) and the "Double n" boxes holding them.
    std::array<TFcadreSaisieDoubles*, 4> cadres{};
    std::array<QGroupBox*, 4> groupes{};
    QPushButton* BTNJAenregistrer;
    QPushButton* BTNabandonJA;

    void FormShow();
    void BTNJAenregistrerClick();
    void BTNabandonJAClick();
    void reject() override { BTNabandonJAClick(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    CochesDoubles coches() const;
};
