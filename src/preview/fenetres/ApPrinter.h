#pragma once

#include "preview/ApClasses.h"
#include "preview/ApTypes.h"

#include <QList>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class TApPageList;

// The one printer of the program, shared by every preview, the print dialogs and the PDF-file
// printing of the tests, as Windows programs share one printer object and its device mode.
QPrinter& imprimante();
// Its dots per inch, for the copies made as it prints (PDF); 0 when no printer is installed or
// the printer is not a usable one.
int resolutionImprimante();

// The job settings of the printer, as a device mode holds them: each field with its flag in dmFields.
struct TDeviceMode {
    quint32 dmFields = 0;
    qint16 dmOrientation = 1;
    qint16 dmPaperSize = 9;
    qint16 dmCopies = 1;
    qint16 dmPrintQuality = -3;
    qint16 dmColor = 2;
    qint16 dmDuplex = 1;
    qint16 dmCollate = 0;
    quint32 dmDitherType = 0;
};
constexpr quint32 DM_ORIENTATION = 0x1;
constexpr quint32 DM_PAPERSIZE = 0x2;
constexpr quint32 DM_COPIES = 0x100;
constexpr quint32 DM_PRINTQUALITY = 0x400;
constexpr quint32 DM_COLOR = 0x800;
constexpr quint32 DM_DUPLEX = 0x1000;
constexpr quint32 DM_COLLATE = 0x8000;
constexpr quint32 DM_DITHERTYPE = 0x4000000;
TDeviceMode& modeImprimante();

// Scale in percent of pages printed one to a sheet; the main window sets it from its print-scale panel.
extern int PrintScale;

// Where page k of a job lands on its sheet, and at what scale in percent.
struct TApPageCell {
    TRect Cell;
    int Scale = 100;
};
TApPageCell PageMapping(int k, TApPagesPerSheet pagesPerSheet, TApOrientation orientation, int width,
                        int height);

// The measurements of the current printer, with a 300-dpi A4 page when there is no usable printer:
// the paper of the documents it prints.
class TApPrinterInfo : public TApPaperMeasures {
public:
    TApPrinterInfo();

    bool IsAvailable() const override;
    // Unprintable margins (left, top, right, bottom) in pixels or inches for an orientation.
    TRect OffsetsPixels(TApOrientation orientation);
    TApRealRect OffsetsInches(TApOrientation orientation) override;
    long double PageWidthInches() override;
    long double PageHeightInches() override;
    int PixelsPerInchX();
    int PixelsPerInchY();
    bool LockDeviceMode();
    void UnlockDeviceMode();
    void Refresh();
    void Measure();

    bool NoInformationContext = false;
    bool Printing = false; // a job runs: the printer keeps its orientation

private:
    void mesurerSiBesoin();
    void mesurer(bool imprimantes);
    bool paysage() const;

    bool m_measured = false;
    TApPaperPixels m_page;
};

class TApPrinter {
public:
    TApPrinter();
    ~TApPrinter();

    bool Collate();
    void setCollate(bool value);
    TApDitherType DitherType();
    void setDitherType(TApDitherType value);
    TApDuplexType Duplex();
    void setDuplex(TApDuplexType value);
    TApPrintColor PrintColor();
    void setPrintColor(TApPrintColor value);
    int PrintCopies();
    void setPrintCopies(int value);
    TApPrintQuality PrintQuality();
    void setPrintQuality(TApPrintQuality value);

    TApOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TApOrientation orientation);
    // The orientation, pages per sheet and paper of a job of the document from its page
    // firstPage, handed to the printer: its dialog then shows the paper as it will be printed.
    void PrepareFor(const TApPageList& document, int firstPage = 1);
    void SetPaperSize(TApPaperSize paperSize);
    void SetPrinterIndex(int index);
    void BeginDoc();
    void NewPage();
    void EndDoc();
    void Abort() { m_aborted = true; }
    bool Aborted() const { return m_aborted; }
    bool Printing() const { return m_printing; }
    // The painter of the running job.
    QPainter* Canvas() const { return m_canvas.get(); }
    TApPrinterInfo& Info() { return m_info; }

    TApPagesPerSheet PagesPerSheet = apOnePage;
    bool ReversePrintOrder = false;
    QString Title = QStringLiteral("<document>");
    std::function<void()> OnAbortPrint, AfterPrint, BeforePrint, OnChangePrinter;

private:
    template <class Lire>
    auto lireMode(quint32 champ, bool marquer, Lire lire, decltype(lire(TDeviceMode())) defaut);
    template <class Ecrire> void ecrireMode(quint32 champ, Ecrire ecrire);
    void placerPage(int k);
    // The sheets' orientation given to the printer with the other settings of the device mode.
    void appliquerOrientation(TApOrientation feuille);

    TApOrientation m_orientation = apPortrait;
    bool m_aborted = false;
    bool m_printing = false;
    int m_sheetPage = 0;
    TApPrinterInfo m_info;
    std::unique_ptr<QPainter> m_canvas;
};

// The printing of a document's pages on a printer (the document's pages per sheet, paper size and
// margins), the document's paper being the printer's.
void PrintPages(TApPageList& document, TApPrinter& printer, const QList<int>& numbers);
void PrintRange(TApPageList& document, TApPrinter& printer, int from, int to);
