#include "sheets/ConvDisplay.h"

#include "preview/ApTypes.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

double resolutionFixeeX = 0;
double resolutionFixeeY = 0;

struct Ecran {
    double dpiX = 96;
    double dpiY = 96;
    int largeurPixels = 0;
    int hauteurPixels = 0;
    int largeurMm = 0;
    int hauteurMm = 0;
};

// Without a screen (a program without windows) the usual 96 dots per inch stand in.
Ecran lireEcran() {
    Ecran ecran;
    const QScreen* principal = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                   ? QGuiApplication::primaryScreen()
                                   : nullptr;
    if (principal) {
        ecran.dpiX = principal->logicalDotsPerInchX();
        ecran.dpiY = principal->logicalDotsPerInchY();
        ecran.largeurPixels = principal->geometry().width();
        ecran.hauteurPixels = principal->geometry().height();
        ecran.largeurMm = qRound(principal->physicalSize().width());
        ecran.hauteurMm = qRound(principal->physicalSize().height());
    }
    if (resolutionFixeeX > 0)
        ecran.dpiX = resolutionFixeeX;
    if (resolutionFixeeY > 0)
        ecran.dpiY = resolutionFixeeY;
    return ecran;
}

qint32 arrondi(long double valeur) {
    return static_cast<qint32>(arrondir(valeur));
}

} // namespace

void GetDisplayMetrics(TDisplayMetrics& metrics) {
    const Ecran ecran = lireEcran();
    metrics.TwipsPerPixelX = 1440.0L / ecran.dpiX;
    metrics.TwipsPerPixelY = 1440.0L / ecran.dpiY;
    metrics.ScreenWidthTwips = arrondi(ecran.largeurPixels * metrics.TwipsPerPixelX);
    metrics.ScreenHeightTwips = arrondi(ecran.hauteurPixels * metrics.TwipsPerPixelY);
    metrics.ScreenWidthMm = ecran.largeurMm;
    metrics.ScreenHeightMm = ecran.hauteurMm;
}

qint32 MmToPixelsX(long double mm) {
    TDisplayMetrics metrics;
    GetDisplayMetrics(metrics);
    return arrondi(mm * (1440.0L / (metrics.TwipsPerPixelX * 25.4L)));
}

qint32 MmToPixelsY(long double mm) {
    TDisplayMetrics metrics;
    GetDisplayMetrics(metrics);
    return arrondi(mm * (1440.0L / (metrics.TwipsPerPixelY * 25.4L)));
}

void fixerResolutionEcran(double pointsParPouceX, double pointsParPouceY) {
    resolutionFixeeX = pointsParPouceX;
    resolutionFixeeY = pointsParPouceY;
}
