#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Up and down arrows beside an edit (its buddy): each click steps the number the edit shows by
// Increment within Min and Max and writes it back; a text that is not a number steps from Position.
class TUpDown : public QWidget {
public:
    TUpDown(QLineEdit* associe, QWidget* parent = nullptr);

    int Min = 0;
    int Max = 100;
    int Position = 0;
    int Increment = 1;

    void setPosition(int position);
    void cliquer(bool haut);

private:
    QLineEdit* m_associe;
};
