#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

// A text laid out in a box by the rules the sheets were drawn with (the Windows DrawText flags of
// CanevasPDF.h): lines broken at "\r" and "\n", and between words with the word-break flag; the
// horizontal alignment on each line; the vertical centre and bottom only for a single line; after
// the first, only the lines the box holds whole. With the ellipsis flag a line too wide for the box
// is fitted by the sheets' own rule (platform/AjustementTexte.h), as on the printed pages: a text
// meant for one line (no break of its own, and no word break or a box one line high) is drawn
// smaller, then cut with "..."; in a text of several lines, each line still too wide after the
// breaks is fitted so on its own, in the middle of its line's height.
struct LigneTexte {
    QString texte;
    QPointF origine; // left end of the base line
    int taille = 0;  // the font size it is drawn at
};

struct TexteMisEnPage {
    QList<LigneTexte> lignes;
    // The line runs out of the box (above or below it): it is cut at its edges.
    bool deborde = false;
};

// The measures of the box's font at a size, in the unit of the box.
using MesureATaille = std::function<const QFontMetricsF&(int taille)>;

// taille: the font's size; tailleMinimale: the smallest a line too wide is drawn at.
TexteMisEnPage mettreEnPage(const QString& texte, int drapeaux, const QRectF& cadre, int taille,
                            int tailleMinimale, const MesureATaille& mesure);
