#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// A text laid out in a box by the rules the sheets were drawn with (the Windows DrawText flags of
// CanevasPDF.h): lines broken at "\r" and "\n", and between words with the word-break flag; the
// horizontal alignment on each line; the vertical centre and bottom only for a single line; a
// line too wide for the box cut and ended with "..." when the ellipsis flag is given; after the
// first, only the lines the box holds whole.
struct LigneTexte {
    QString texte;
    QPointF origine; // left end of the base line
};

struct TexteMisEnPage {
    QList<LigneTexte> lignes;
    // The line runs out of the box (above or below it): it is cut at its edges.
    bool deborde = false;
};

// largeurUneLigne: the width of a text of one line, when the caller has measured it already.
TexteMisEnPage mettreEnPage(const QString& texte, int drapeaux, const QRectF& cadre,
                            const QFontMetricsF& mesure, std::optional<qreal> largeurUneLigne = std::nullopt);
