#pragma once

#include <QWidget>

class QLabel;

// The banner shown over the main window at start-up, until a command closes it.
class TFvoren : public QWidget {
    Q_OBJECT

public:
    explicit TFvoren(QWidget* parent = nullptr);

    // Shown and kept above the other windows.
    void montrerAuPremierPlan();
    // Closes the banner when it is showing; a command calls it once it goes on, given up it leaves
    // the banner as it was.
    void fermerSiVisible();

protected:
    void showEvent(QShowEvent* event) override;
    // A click on the picture opens the product's web site when the connection test passes.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* Image1;
};
