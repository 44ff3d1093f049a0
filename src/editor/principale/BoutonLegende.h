#pragma once

#include <QToolButton>

// A button of the main window's tool bar: its picture over a caption of one or two lines, which
// always fits, since the bar sizes each button from its caption. The style would measure the whole
// caption on every painting to see whether to shorten it, then lay it out again to draw it; this
// button lets the style draw the rest and draws the caption where the style puts it, laid out once.
class BoutonLegende : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
