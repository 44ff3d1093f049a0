#pragma once

#include "editor/verso/FenetreVerso.h"

class QPlainTextEdit;

// "Rapport du Juge Arbitre": the referee's free-text remarks printed on the back page of the
// current sheet.
class TFrapportJA : public FenetreVerso {
    Q_OBJECT

public:
    explicit TFrapportJA(QWidget* parent = nullptr);

    QPlainTextEdit* Memo;

    void BTNsauverClick() override;

protected:
    void FormShow() override;
};
