#pragma once

#include "pdf/CanevasPDF.h"

#include <QStringList>

#include <vector>

// The recorder's back end: each primitive kept with the drawing state it was called in, in the
// millimetres the page gave. The tests read the calls as short lines that follow the layout
// tables:
//
//   L x1,y1-x2,y2 w1 [invisible] [rouge]          line, pen width in pixels
//   R l,t-r,b w10 [invisible] vide|blanc|gris     rectangle, pen and brush
//   B l,t-r,b 48BS 0x14 |text| [rouge]            text box (before the 1 mm moved down), font
//                                                 size, Bold, Strike-out, flags as given
//   I l,t-r,b 300x100                             picture stretched, its pixel size
//
// Lengths are millimetres rounded to the hundredth.
struct AppelPDF {
    enum Genre { Texte, Trait, Cadre, Image };
    Genre genre = Texte;
    long double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the box, or the line's two ends
    QString texte;
    int drapeaux = 0;
    PolicePDF police;
    StyloPDF stylo;
    PinceauPDF pinceau;
    QImage image;
};

QString decrireAppel(const AppelPDF& appel);

class CanevasEnregistre : public CanevasPDF {
public:
    using CanevasPDF::CanevasPDF;

    const std::vector<AppelPDF>& appels() const { return m_appels; }
    QStringList lignes() const;

protected:
    void dessinerTexte(const QString& texte, int drapeaux, long double gauche, long double haut,
                       long double droite, long double bas) override;
    void dessinerTrait(long double x1, long double y1, long double x2, long double y2) override;
    void dessinerCadre(long double gauche, long double haut, long double droite, long double bas) override;
    void dessinerImage(const QImage& image, long double gauche, long double haut, long double droite,
                       long double bas) override;

private:
    AppelPDF appel(AppelPDF::Genre genre, long double x1, long double y1, long double x2,
                   long double y2) const;

    std::vector<AppelPDF> m_appels;
};
