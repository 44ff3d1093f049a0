#pragma once

#include "preview/Graphic.h"

// The two header logos and the padlock of a blocked sheet, drawn by every sheet layout. They are
// shipped as JPEG pictures in the program's resources and loaded once.
class TFimages {
public:
    TFimages();

    TGraphic logoZOLK;    // 283 × 165
    TGraphic logoTolvane; // 300 × 167
    TGraphic Cadenas;     // 256 × 256
};

const TFimages& Fimages();
