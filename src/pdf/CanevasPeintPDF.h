#pragma once

#include "pdf/CanevasPDF.h"

#include <QFont>
#include <QFontMetricsF>

#include <map>
#include <optional>

class QPainter;

// The PDF writer's back end: each primitive painted in device pixels with the painter of the page,
// the millimetres truncated to pixels, texts laid out by TexteDansCadre without a background (a line
// too wide for its box fitted by the sheets' own rule, platform/AjustementTexte.h).
class CanevasPeintPDF : public CanevasPDF {
public:
    // The painter works on a page of resolutionX × resolutionY pixels per inch whose origin is the
    // top-left corner of the paper.
    CanevasPeintPDF(QPainter& peintre, int resolutionX, int resolutionY);

protected:
    void dessinerTexte(const QString& texte, int drapeaux, long double gauche, long double haut,
                       long double droite, long double bas) override;
    void dessinerTrait(long double x1, long double y1, long double x2, long double y2) override;
    void dessinerCadre(long double gauche, long double haut, long double droite, long double bas) override;
    void dessinerImage(const QImage& image, long double gauche, long double haut, long double droite,
                       long double bas) override;

private:
    QFont policeQt(const PolicePDF& police) const;
    void appliquerPolice(const PolicePDF& police);
    // The measures of the font at a size on the page, kept while the font stays the same but for
    // its size.
    const QFontMetricsF& mesure(PolicePDF police, int taille);
    void appliquerStylo();
    QPointF point(long double x, long double y) const;

    QPainter& m_peintre;
    std::optional<PolicePDF> m_policeAppliquee;
    std::optional<PolicePDF> m_policeMesuree;
    std::map<int, QFontMetricsF> m_mesures;
};
