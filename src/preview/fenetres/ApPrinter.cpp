#include "preview/fenetres/ApPrinter.h"

#include "platform/Dialogues.h"
#include "preview/ApFuncs.h"
#include "preview/ApPageList.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

int PrintScale = 100;

QPrinter& imprimante() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

TDeviceMode& modeImprimante() {
    static TDeviceMode mode;
    return mode;
}

namespace {

bool imprimantesInstallees() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

// A PDF file is a printer too: the tests and the PDF copies print to one.
bool sortiePdf() {
    return imprimante().outputFormat() == QPrinter::PdfFormat && !imprimante().outputFileName().isEmpty();
}

bool listeVide() {
    return !imprimantesInstallees() && !sortiePdf();
}

QPageSize::PageSizeId formatQt(qint16 dmPaperSize) {
    switch (dmPaperSize) {
    case 8:
        return QPageSize::A3;
    case 11:
        return QPageSize::A5;
    case 70:
        return QPageSize::A6;
    case 13:
        return QPageSize::B5;
    case 28:
        return QPageSize::C5E;
    case 5:
        return QPageSize::Legal;
    case 1:
        return QPageSize::Letter;
    case 12:
        return QPageSize::B4;
    case 19:
        return QPageSize::Envelope9;
    case 20:
        return QPageSize::Envelope10;
    case 21:
        return QPageSize::Envelope11;
    case 22:
        return QPageSize::Envelope12;
    case 23:
        return QPageSize::Envelope14;
    case 3:
        return QPageSize::Tabloid;
    case 4:
        return QPageSize::Ledger;
    case 7:
        return QPageSize::Executive;
    default:
        return QPageSize::A4;
    }
}

// The device mode handed back to the printer: what Qt's printer knows of it.
void appliquerMode(const TDeviceMode& mode) {
    QPrinter& p = imprimante();
    p.setCopyCount(mode.dmCopies);
    p.setCollateCopies(mode.dmCollate == 1);
    p.setDuplex(mode.dmDuplex == 3   ? QPrinter::DuplexShortSide
                : mode.dmDuplex == 2 ? QPrinter::DuplexLongSide
                                     : QPrinter::DuplexNone);
    p.setColorMode(mode.dmColor == 1 ? QPrinter::GrayScale : QPrinter::Color);
    p.setPageSize(QPageSize(formatQt(mode.dmPaperSize)));
    p.setPageOrientation(mode.dmOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

int resolutionImprimante() {
    if (!imprimantesInstallees())
        return 0;
    const QPrinter& printer = imprimante();
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat)
        return 0;
    return qMax(0, printer.resolution());
}

// ---- measurements

// Nothing is asked of the printer system until a measurement is read: a preview that never prints
// never waits for the printer list.
TApPrinterInfo::TApPrinterInfo() = default;

namespace {

// The printer list is asked of the printer system once per measurement: it is a round trip to it.
bool disponible(bool imprimantes) {
    return sortiePdf() || (imprimantes && imprimante().isValid());
}

} // namespace

bool TApPrinterInfo::IsAvailable() const {
    return disponible(imprimantesInstallees());
}

void TApPrinterInfo::Refresh() {
    const bool imprimantes = imprimantesInstallees();
    if (imprimantes || sortiePdf())
        NoInformationContext = !disponible(imprimantes);
    mesurer(imprimantes);
}

void TApPrinterInfo::Measure() {
    mesurer(imprimantesInstallees());
}

void TApPrinterInfo::mesurer(bool imprimantes) {
    m_measured = true;
    if (!disponible(imprimantes)) {
        m_page = TApPaperPixels(); // no printer: an A4 page at 300 dots per inch
        return;
    }
    QPrinter& p = imprimante();
    const QPageLayout::Orientation avant = p.pageLayout().orientation();
    p.setPageOrientation(QPageLayout::Portrait);
    const QPageLayout page = p.pageLayout();
    TApPaperPixels& m = m_page;
    m.ResolutionX = m.ResolutionY = p.resolution();
    const QRect papier = page.fullRectPixels(m.ResolutionX);
    const QMarginsF marges = page.minimumMargins() * (m.ResolutionX / 72.0); // points to pixels
    m.PaperWidth = papier.width();
    m.PaperHeight = papier.height();
    m.OffsetLeft = qRound(marges.left());
    m.OffsetTop = qRound(marges.top());
    m.PrintableWidth = m.PaperWidth - m.OffsetLeft - qRound(marges.right());
    m.PrintableHeight = m.PaperHeight - m.OffsetTop - qRound(marges.bottom());
    m.OffsetRight = m.OffsetLeft;
    m.OffsetBottom = m.PaperHeight - m.PrintableHeight - m.OffsetTop;
    if (!Printing)
        p.setPageOrientation(avant);
}

void TApPrinterInfo::mesurerSiBesoin() {
    if (!m_measured)
        Refresh();
}

bool TApPrinterInfo::paysage() const {
    return imprimante().pageLayout().orientation() == QPageLayout::Landscape;
}

TRect TApPrinterInfo::OffsetsPixels(TApOrientation orientation) {
    mesurerSiBesoin();
    return m_page.Offsets(orientation);
}

TApRealRect TApPrinterInfo::OffsetsInches(TApOrientation orientation) {
    const TRect o = OffsetsPixels(orientation);
    const long double x = PixelsPerInchX(), y = PixelsPerInchY();
    return {o.Left / x, o.Top / y, o.Right / x, o.Bottom / y};
}

long double TApPrinterInfo::PageWidthInches() {
    mesurerSiBesoin();
    return paysage() ? static_cast<long double>(m_page.PaperHeight) / m_page.ResolutionY
                     : static_cast<long double>(m_page.PaperWidth) / m_page.ResolutionX;
}

long double TApPrinterInfo::PageHeightInches() {
    mesurerSiBesoin();
    return paysage() ? static_cast<long double>(m_page.PaperWidth) / m_page.ResolutionX
                     : static_cast<long double>(m_page.PaperHeight) / m_page.ResolutionY;
}

int TApPrinterInfo::PixelsPerInchX() {
    mesurerSiBesoin();
    return paysage() ? m_page.ResolutionY : m_page.ResolutionX;
}

int TApPrinterInfo::PixelsPerInchY() {
    mesurerSiBesoin();
    return paysage() ? m_page.ResolutionX : m_page.ResolutionY;
}

bool TApPrinterInfo::LockDeviceMode() {
    return !listeVide();
}

void TApPrinterInfo::UnlockDeviceMode() {
    if (!Printing)
        appliquerMode(modeImprimante());
}

// ---- job settings

TApPrinter::TApPrinter() = default;

TApPrinter::~TApPrinter() = default;

template <class Lire>
auto TApPrinter::lireMode(quint32 champ, bool marquer, Lire lire, decltype(lire(TDeviceMode())) defaut) {
    if (!m_info.LockDeviceMode())
        return defaut;
    if (marquer)
        modeImprimante().dmFields |= champ;
    const auto valeur = lire(modeImprimante());
    m_info.UnlockDeviceMode();
    return valeur;
}

template <class Ecrire> void TApPrinter::ecrireMode(quint32 champ, Ecrire ecrire) {
    if (!m_info.LockDeviceMode())
        return;
    modeImprimante().dmFields |= champ;
    ecrire(modeImprimante());
    m_info.UnlockDeviceMode();
}

bool TApPrinter::Collate() {
    return lireMode(
        DM_COLLATE, true, [](const TDeviceMode& m) { return m.dmCollate == 1; }, false);
}

void TApPrinter::setCollate(bool value) {
    ecrireMode(DM_COLLATE, [&](TDeviceMode& m) { m.dmCollate = value ? 1 : 0; });
}

TApDitherType TApPrinter::DitherType() {
    return lireMode(
        DM_DITHERTYPE, true,
        [](const TDeviceMode& m) {
            switch (m.dmDitherType) {
            case 2:
                return apCourse;
            case 3:
                return apFine;
            case 4:
                return apLineArt;
            case 10:
                return apGrayScale;
            default:
                return apNone;
            }
        },
        apNone);
}

void TApPrinter::setDitherType(TApDitherType value) {
    static const quint32 valeurs[] = {1, 2, 3, 4, 10};
    ecrireMode(DM_DITHERTYPE, [&](TDeviceMode& m) { m.dmDitherType = valeurs[value]; });
}

TApDuplexType TApPrinter::Duplex() {
    return lireMode(
        DM_DUPLEX, false,
        [](const TDeviceMode& m) {
            return m.dmDuplex == 3 ? apHorzDuplex : m.dmDuplex == 2 ? apVertDuplex : apSimplex;
        },
        apSimplex);
}

void TApPrinter::setDuplex(TApDuplexType value) {
    static const qint16 valeurs[] = {1, 3, 2};
    ecrireMode(DM_DUPLEX, [&](TDeviceMode& m) { m.dmDuplex = valeurs[value]; });
}

TApPrintColor TApPrinter::PrintColor() {
    return lireMode(
        DM_COLOR, true, [](const TDeviceMode& m) { return m.dmColor == 1 ? apMonochrome : apColor; },
        apColor);
}

void TApPrinter::setPrintColor(TApPrintColor value) {
    ecrireMode(DM_COLOR, [&](TDeviceMode& m) { m.dmColor = value == apMonochrome ? 1 : 2; });
}

int TApPrinter::PrintCopies() {
    return lireMode(
        DM_COPIES, true, [](const TDeviceMode& m) { return int(m.dmCopies); }, 1);
}

void TApPrinter::setPrintCopies(int value) {
    ecrireMode(DM_COPIES, [&](TDeviceMode& m) { m.dmCopies = qint16(value & 0xFFFF); });
}

TApPrintQuality TApPrinter::PrintQuality() {
    return lireMode(
        DM_PRINTQUALITY, true,
        [](const TDeviceMode& m) {
            switch (m.dmPrintQuality) {
            case -4:
                return apHigh;
            case -2:
                return apLow;
            case -1:
                return apDraft;
            default:
                return apMedium;
            }
        },
        apMedium);
}

void TApPrinter::setPrintQuality(TApPrintQuality value) {
    static const qint16 valeurs[] = {-1, -2, -3, -4};
    ecrireMode(DM_PRINTQUALITY, [&](TDeviceMode& m) { m.dmPrintQuality = valeurs[value]; });
    m_info.Measure();
}

void TApPrinter::SetOrientation(TApOrientation orientation) {
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    if (!listeVide())
        imprimante().setPageOrientation(orientation == apLandscape ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
    m_info.Measure();
}

void TApPrinter::PrepareFor(const TApPageList& document, int firstPage) {
    SetOrientation(firstPage >= 1 && firstPage <= document.Count()
                       ? document.GetPage(firstPage)->Orientation()
                       : document.Orientation());
    PagesPerSheet = document.PagesPerSheet();
    SetPaperSize(document.PaperSize());
    // Two pages on a sheet turn the sheet.
    appliquerOrientation(PagesPerSheet == apTwoPage ? (m_orientation == apPortrait ? apLandscape : apPortrait)
                                                    : m_orientation);
}

void TApPrinter::appliquerOrientation(TApOrientation feuille) {
    modeImprimante().dmOrientation = feuille == apLandscape ? 2 : 1;
    modeImprimante().dmFields |= DM_ORIENTATION;
    appliquerMode(modeImprimante());
}

void TApPrinter::SetPaperSize(TApPaperSize paperSize) {
    static const qint16 codes[] = {8, 9, 11, 70, 13, 28, 5, 1, 0, 12, 19, 20, 21, 22, 23, 3, 4, 7};
    if (paperSize == Custom)
        return;
    ecrireMode(DM_PAPERSIZE, [&](TDeviceMode& m) { m.dmPaperSize = codes[paperSize]; });
}

void TApPrinter::SetPrinterIndex(int index) {
    const QStringList noms = QPrinterInfo::availablePrinterNames();
    if (index >= 0 && index < noms.size())
        imprimante().setPrinterName(noms.at(index));
    m_info.Measure();
    if (OnChangePrinter)
        OnChangePrinter();
}

void TApPrinter::BeginDoc() {
    if (!m_info.IsAvailable()) {
        informer(QStringLiteral("Unable to print... No Printer available."));
        return;
    }
    // The printing system takes a job for a queue removed since it was chosen and drops it unsaid.
    if (imprimante().outputFormat() == QPrinter::NativeFormat &&
        !QPrinterInfo::availablePrinterNames().contains(imprimante().printerName())) {
        avertir(QStringLiteral("L'imprimante « %1 » n'est plus installée : rien n'a été imprimé.\r"
                               "Choisissez une autre imprimante par « propriétés de l'imprimante » "
                               "dans « Les éditions ».")
                    .arg(imprimante().printerName()));
        return;
    }
    if (m_printing || listeVide())
        return;
    m_printing = true;
    m_aborted = false;
    const QString avant = imprimante().printerName();
    if (BeforePrint)
        BeforePrint();
    if (m_aborted) {
        // Nothing was started: the next job must be able to start.
        m_printing = false;
        return;
    }
    if (imprimante().printerName() != avant)
        SetPrinterIndex(int(QPrinterInfo::availablePrinterNames().indexOf(imprimante().printerName())));
    if (PagesPerSheet == apTwoPage)
        m_orientation = m_orientation == apPortrait ? apLandscape : apPortrait;
    appliquerOrientation(m_orientation);
    m_info.Measure();
    imprimante().setDocName(Title);
    imprimante().setFullPage(true); // pages are placed from the paper's edge
    m_info.Printing = true;
    m_canvas = std::make_unique<QPainter>();
    if (!m_canvas->begin(&imprimante())) {
        signalerErreur(QStringLiteral("Impossible d'imprimer le document."));
        m_canvas.reset();
        m_info.Printing = false;
        m_printing = false;
        // A job refused at its start ends as any other: the windows take back their hourglass and
        // progress bar there.
        if (AfterPrint)
            AfterPrint();
        return;
    }
    m_sheetPage = 1;
    placerPage(1);
}

void TApPrinter::NewPage() {
    const int c = m_sheetPage;
    m_sheetPage = c + 1;
    const bool nouvelleFeuille = PagesPerSheet == apOnePage || (PagesPerSheet == apTwoPage && c % 2 == 0) ||
                                 (PagesPerSheet == apFourPage && c % 4 == 0);
    if (nouvelleFeuille) {
        imprimante().setPageOrientation(m_orientation == apLandscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
        imprimante().newPage();
    }
    placerPage(m_sheetPage);
}

TApPageCell PageMapping(int k, TApPagesPerSheet pagesPerSheet, TApOrientation orientation, int width,
                        int height) {
    const int W = width, H = height;
    switch (pagesPerSheet) {
    case apOnePage:
        return {{0, 0, W, H}, PrintScale};
    case apTwoPage: {
        const int echelle = int(100.0L * MinValue(W, H) / MaxValue(W, H));
        const bool premiere = k % 2 == 1;
        if (orientation == apPortrait)
            return {premiere ? TRect{0, 0, W, H / 2} : TRect{0, H / 2, W, H}, echelle};
        return {premiere ? TRect{0, 0, W / 2, H} : TRect{W / 2, 0, W, H}, echelle};
    }
    case apFourPage:
        switch (k % 4) {
        case 1:
            return {{0, 0, W / 2, H / 2}, 49};
        case 2:
            return {{W / 2, 0, W, H / 2}, 49};
        case 3:
            return {{0, H / 2, W / 2, H}, 49};
        default:
            return {{W / 2, H / 2, W, H}, 49};
        }
    }
    return {{0, 0, W, H}, 100};
}

void TApPrinter::placerPage(int k) {
    const int W = int(arrondir(m_info.PixelsPerInchX() * m_info.PageWidthInches()));
    const int H = int(arrondir(m_info.PixelsPerInchY() * m_info.PageHeightInches()));
    const TApPageCell place = PageMapping(k, PagesPerSheet, m_orientation, W, H);
    // The page lands at its cell's corner, measured from the paper's edge, scaled about that corner.
    m_canvas->resetTransform();
    m_canvas->setClipping(false);
    m_canvas->translate(place.Cell.Left, place.Cell.Top);
    m_canvas->scale(place.Scale / 100.0, place.Scale / 100.0);
}

void TApPrinter::EndDoc() {
    if (!m_printing)
        return;
    if (m_canvas)
        m_canvas->end();
    m_canvas.reset();
    m_info.Printing = false;
    m_printing = false;
    if (AfterPrint)
        AfterPrint();
}

// ---- printing a document

void PrintRange(TApPageList& document, TApPrinter& printer, int from, int to) {
    QList<int> numeros;
    if (from < to)
        for (int n = from; n <= to; ++n)
            numeros << n;
    else
        for (int n = from; n >= to; --n)
            numeros << n;
    PrintPages(document, printer, numeros);
}

void PrintPages(TApPageList& document, TApPrinter& printer, const QList<int>& numbers) {
    if (numbers.isEmpty())
        return;
    printer.PrepareFor(document, numbers.first());
    printer.BeginDoc();
    if (!printer.Printing() || printer.Aborted())
        return;
    for (int i = 0; i < numbers.size(); ++i) {
        TApPage* page = document.GetPage(numbers.at(i));
        const int x = printer.Info().PixelsPerInchX();
        const int y = printer.Info().PixelsPerInchY();
        const TApRealSize taille = page->PageSize(apInches);
        QPainter& canvas = *printer.Canvas();
        const TApMargins& marges = document.Margins();
        const TApRealRect zone = marges.ClipMargins
                                     ? TApRealRect{marges.Left.AsInches(), marges.Top.AsInches(),
                                                   taille.Width - marges.Right.AsInches(),
                                                   taille.Height - marges.Bottom.AsInches()}
                                     : TApRealRect{0, 0, taille.Width, taille.Height};
        const TRect clip{int(arrondir(zone.Left * x)), int(arrondir(zone.Top * y)),
                         int(arrondir(zone.Right * x)), int(arrondir(zone.Bottom * y))};
        canvas.setClipRect(clip.versQt(), Qt::ReplaceClip);
        page->Draw(canvas, x, y, 0);
        if (i + 1 < numbers.size())
            printer.NewPage();
        if (document.Events.OnPrintProgress)
            document.Events.OnPrintProgress(i + 1, int(numbers.size()));
        if (printer.Aborted())
            break;
    }
    printer.EndDoc();
}
