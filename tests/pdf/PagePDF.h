#pragma once

// What the PDF page tests share: the sheets' test sheet and checks (sheets/PageDecrite.h), and the
// calls a page routine makes on a recorder, one line each (pdf/CanevasEnregistre.h).

#include "sheets/PageDecrite.h"

#include "pdf/CanevasEnregistre.h"

// The calls of the page routine on a fresh page of a printer at that resolution.
inline QStringList appelsPage(void (*page)(CanevasPDF&), int resolution = 600) {
    CanevasEnregistre canevas(resolution, resolution);
    canevas.commencerPage(policeFeuille);
    page(canevas);
    return canevas.lignes();
}
