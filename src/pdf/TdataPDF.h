#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class CanevasPDF;
struct typeRapportJA;

// The PDF files of a sheet: A4 landscape pages drawn in millimetres by the page routines, at the
// printer's resolution.

// A page routine: draws one page of the current sheet on the canvas.
using PagePDF = void (*)(CanevasPDF& canevasPDF);
// Any drawing of a page, such as a page routine given the values it shows.
using DessinPagePDF = std::function<void(CanevasPDF& canevasPDF)>;

// The dots per inch of a PDF (across and down).
struct ResolutionPDF {
    int x = 600;
    int y = 600;
};
// A copy is made at the resolution of the printer it stands for, which the window that asks for it
// reads and hands in (0 when no usable printer is installed): 600 without one, so that a PDF can
// always be written.
ResolutionPDF resolutionPDF(int resolutionImprimante);

// The PDF document of the pages, one after the other, each started with the drawing state of a
// fresh page; nothing, with the reason, when it could not be built.
std::optional<QByteArray> construireDocumentPDF(const QList<PagePDF>& pages, ResolutionPDF resolution,
                                                QString* erreur = nullptr);

// The document written to the file through a temporary file renamed once complete: an earlier file
// of that name is replaced only by a whole one. A failure says "Le fichier PDF n'a pas pu être
// créé : " and why (a file that could not be written, by its path), and answers false.
bool ecrireDocumentPDF(const QString& fichier, const QList<PagePDF>& pages, ResolutionPDF resolution);
// The same for any drawings of pages.
std::optional<QByteArray> construireDessinsPDF(const QList<DessinPagePDF>& pages, ResolutionPDF resolution,
                                               QString* erreur = nullptr);
bool ecrireDessinsPDF(const QString& fichier, const QList<DessinPagePDF>& pages, ResolutionPDF resolution);

// The two pages of the current sheet by its format: the professional league and the cup relay have
// their own front pages, the professional league its own back page.
QList<PagePDF> pagesFeuillePDF(int codeFormat);

// The PDF of the current sheet, front and back, written to the file at the printer's resolution;
// with afficherMessage 1, a written file is announced by its name. False when nothing was written.
bool editerFeuillePDF(const QString& fichier, int afficherMessage, int resolutionImprimante);

// Where the current sheet's PDF goes: "VORENpdf" in the program's folder, the file named from the
// sheet's phase, day, division and pool (the professional league and the cup relay by their own
// prefixes) and the two teams, the receiving one first, made safe for a file name. A name longer than
// the disk takes (255 bytes) has its team names shortened alike, then its end cut.
QString nomFichierPdfFeuille();

// The command "Exporter la feuille au format PDF": a sheet not locked by the captains' signatures,
// or without the referee's, is written only when the user goes on; the file is nomFichierPdfFeuille,
// an earlier one of that name replaced, "VORENpdf" made again when it has gone.
void exporterFeuillePDF(int resolutionImprimante);

// Where a report PDF goes: "VORENpdf" in the program's folder, the file named by the prefix, "_" and
// the open workbook's name without its last extension (what a USB key refuses left out), its end
// cut where the disk needs it.
QString nomFichierRapportPDF(int mode);
// The referee's report PDF with the report as the window holds it: mode 2 the report page then the
// sheet's front and back pages ("RapportJAcomplet_..."), any other mode the report page alone
// ("RapportJAseul_..."), "VORENpdf" made again when it has gone; a written file is announced by its
// name. False when nothing was written.
bool editerRapportPDF(const typeRapportJA& rapport, int mode, int resolutionImprimante);
