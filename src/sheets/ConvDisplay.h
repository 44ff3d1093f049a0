#pragma once

#include <QtGlobal>

// Screen metrics: millimetres to screen pixels. Signature pictures are sized in screen pixels, so
// a signature prints larger on a screen with more dots per inch.

struct TDisplayMetrics {
    long double TwipsPerPixelX = 0;
    long double TwipsPerPixelY = 0;
    qint32 ScreenWidthTwips = 0;
    qint32 ScreenHeightTwips = 0;
    qint32 ScreenWidthMm = 0;
    qint32 ScreenHeightMm = 0;
};

// Read from the primary screen at every call (or from the resolution set below).
void GetDisplayMetrics(TDisplayMetrics& metrics);
qint32 MmToPixelsX(long double mm);
qint32 MmToPixelsY(long double mm);

// The dots per inch used in place of the primary screen's (tests pin 96); 0 gives the screen back.
void fixerResolutionEcran(double pointsParPouceX, double pointsParPouceY);
