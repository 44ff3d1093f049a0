#include "pdf/CanevasPDF.h"

#include "preview/ApTypes.h"

#include <cmath>

int mmVersPixel(long double mm, int resolution) {
    const long double mmParPixel = 25.4L / resolution;
    return static_cast<int>(std::trunc(mm / mmParPixel));
}

double echellePourResolution(int resolutionX) {
    return resolutionX == 600 ? 1.0 : resolutionX / 600.0;
}

CanevasPDF::CanevasPDF(int resolutionX, int resolutionY)
    : resolutionX(resolutionX), resolutionY(resolutionY), echellePDF(echellePourResolution(resolutionX)) {}

CanevasPDF::~CanevasPDF() = default;

void CanevasPDF::commencerPage(const QString& police) {
    Font = PolicePDF{police, aLEchelle(48), false, false, noirPDF};
    Pen = StyloPDF{};
    Brush = PinceauPDF{};
    m_x = m_y = 0;
}

void CanevasPDF::styloPlein(int largeur) {
    Pen.visible = true;
    Pen.largeur = largeur;
}

int CanevasPDF::aLEchelle(int base) const {
    return static_cast<int>(arrondir(static_cast<long double>(echellePDF) * base));
}

void CanevasPDF::police(int base, bool gras, bool barre) {
    Font.taille = aLEchelle(base);
    Font.gras = gras;
    Font.barre = barre;
}

QRect CanevasPDF::rectanglePDF(long double gauche, long double haut, long double droite,
                               long double bas) const {
    const QPoint coin(mmVersPixelX(gauche), mmVersPixelY(haut));
    return QRect(coin, QSize(mmVersPixelX(droite) - coin.x(), mmVersPixelY(bas) - coin.y()));
}

void CanevasPDF::ecrireDansCadrePDF(const QString& texte, int drapeaux, long double gauche, long double haut,
                                    long double droite, long double bas) {
    dessinerTexte(texte, drapeaux | dtPointsSuspension, gauche, haut, droite, bas);
}

void CanevasPDF::ecrireTextePDF(const QString& texte, int drapeaux, long double x, long double y,
                                long double w, long double h) {
    ecrireDansCadrePDF(texte, drapeaux, x + 0.5L, y, x + w - 1, y + h);
}

void CanevasPDF::deplacerVersPDF(long double x, long double y) {
    m_x = x;
    m_y = y;
}

void CanevasPDF::tracerVersPDF(long double x, long double y) {
    dessinerTrait(m_x, m_y, x, y);
    m_x = x;
    m_y = y;
}

void CanevasPDF::tracerLignePDF(long double x1, long double y1, long double x2, long double y2) {
    deplacerVersPDF(x1, y1);
    tracerVersPDF(x2, y2);
}

void CanevasPDF::tracerCadrePDF(long double gauche, long double haut, long double droite, long double bas) {
    dessinerCadre(gauche, haut, droite, bas);
}

void CanevasPDF::etirerImagePDF(const QImage& image, long double gauche, long double haut, long double droite,
                                long double bas) {
    dessinerImage(image, gauche, haut, droite, bas);
}
