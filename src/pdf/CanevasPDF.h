#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// The drawing surface of a PDF page as the page routines see it: millimetres from the top-left
// corner of an A4 landscape page, a drawing state (font, pen, brush) that each step leaves to the
// next, and a handful of primitives. Two back ends draw it: the PDF writer (CanevasPeintPDF) and a
// recorder of the calls (CanevasEnregistre) that the tests read.

// Colours as the sheets store them: Windows colour values (0x00BBGGRR).
constexpr quint32 noirPDF = 0x000000;
constexpr quint32 rougePDF = 0x0000FF;
constexpr quint32 blancPDF = 0xFFFFFF;
constexpr quint32 grisPDF = 0xDDDDDD;

// How a text sits in its box (the Windows DrawText flags the pages were laid out with). The
// vertical centre and the bottom act only on a single line; without it a text starts at the top.
constexpr int dtCentre = 0x1;
constexpr int dtDroite = 0x2;
constexpr int dtCentreVertical = 0x4;
constexpr int dtBas = 0x8;
constexpr int dtCoupureMots = 0x10;
constexpr int dtUneLigne = 0x20;
constexpr int dtPointsSuspension = 0x8000;

struct PolicePDF {
    QString nom;
    int taille = 0; // points of a 96-per-inch screen, already scaled by echellePDF
    bool gras = false;
    bool barre = false;
    quint32 couleur = noirPDF;
    bool operator==(const PolicePDF&) const = default;
};

struct StyloPDF {
    int largeur = 1; // device pixels
    bool visible = true;
    quint32 couleur = noirPDF;
    bool operator==(const StyloPDF&) const = default;
};

struct PinceauPDF {
    bool plein = true;
    quint32 couleur = blancPDF;
    bool operator==(const PinceauPDF&) const = default;
};

// Device pixels of a length in millimetres: the quotient 25.4 / resolution first, in extended
// precision, then the division truncated toward zero.
int mmVersPixel(long double mm, int resolution);
// The multiplier of font sizes and thick pens: the resolution over 600.
double echellePourResolution(int resolutionX);

class CanevasPDF {
public:
    CanevasPDF(int resolutionX, int resolutionY);
    virtual ~CanevasPDF();
    CanevasPDF(const CanevasPDF&) = delete;
    CanevasPDF& operator=(const CanevasPDF&) = delete;

    const int resolutionX;
    const int resolutionY;
    const double echellePDF;

    // The drawing state; the primitives only read it.
    PolicePDF Font;
    StyloPDF Pen;
    PinceauPDF Brush;

    // The state of a fresh page: the sheet font (size 48) in black, a solid black pen of one
    // pixel, a solid white brush.
    void commencerPage(const QString& police);

    // A solid pen of that many pixels.
    void styloPlein(int largeur);
    // A base value (font size, thick pen) multiplied by echellePDF, halves to even.
    int aLEchelle(int base) const;
    // The font at a base size, bold or plain (and struck out), keeping its colour.
    void police(int base, bool gras, bool barre = false);

    int mmVersPixelX(long double mm) const { return mmVersPixel(mm, resolutionX); }
    int mmVersPixelY(long double mm) const { return mmVersPixel(mm, resolutionY); }
    // The pixel rectangle of a box in millimetres; right and bottom are coordinates.
    QRect rectanglePDF(long double gauche, long double haut, long double droite, long double bas) const;

    // The text with the flags (and always the ellipsis of a line too long) in the box moved 1 mm
    // down from its top.
    void ecrireDansCadrePDF(const QString& texte, int drapeaux, long double gauche, long double haut,
                            long double droite, long double bas);
    // The box of width w and height h at (x, y), 0.5 mm in from its left and 1 mm from its right.
    void ecrireTextePDF(const QString& texte, int drapeaux, long double x, long double y, long double w,
                        long double h);
    void deplacerVersPDF(long double x, long double y);
    // A line with the pen from where it stands; the point becomes the pen's position.
    void tracerVersPDF(long double x, long double y);
    void tracerLignePDF(long double x1, long double y1, long double x2, long double y2);
    // Outlined with the pen, filled with the brush.
    void tracerCadrePDF(long double gauche, long double haut, long double droite, long double bas);
    // The picture stretched into the box (pictures are copied as they are, white included).
    void etirerImagePDF(const QImage& image, long double gauche, long double haut, long double droite,
                        long double bas);

protected:
    // The box is the one the caller gave, the flags include the ellipsis.
    virtual void dessinerTexte(const QString& texte, int drapeaux, long double gauche, long double haut,
                               long double droite, long double bas) = 0;
    virtual void dessinerTrait(long double x1, long double y1, long double x2, long double y2) = 0;
    virtual void dessinerCadre(long double gauche, long double haut, long double droite, long double bas) = 0;
    virtual void dessinerImage(const QImage& image, long double gauche, long double haut, long double droite,
                               long double bas) = 0;

private:
    long double m_x = 0;
    long double m_y = 0;
};
