#pragma once

#include "editor/verso/FenetreVerso.h"

class QPlainTextEdit;

// "Rapport du Juge Arbitre": the referee's free-text remarks printed on the back page of the
// current sheet. Opening counts as a change, so every closing without a save asks.
class TFrapportJA : public FenetreVerso {
    Q_OBJECT

public:
    explicit TFrapportJA(QWidget* parent = nullptr);

    QPlainTextEdit* Memo;

    void BTNsauverClick() override;

protected:
    void FormShow() override;
};
