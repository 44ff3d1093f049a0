// Validating one game of a sheet in a 100-sheet workbook as the score entry does it after Enter on
// the deciding set (the game's record, both teams' totals, the whole workbook saved atomically, the
// front page drawn again), then one pass of the event loop, in which the shown window paints the
// page in the preview as a referee's screen does, at the zoom the main window fits it to; beside its
// baseline in the same run: the same workbook saved, the same page drawn and the same pass of the
// event loop. Each counts the page's paintings whole and fails, with its reason, when the workbook
// was not saved or cannot be read back, when a change was not followed by a painting of the whole
// page, or when the screen does not show the page drawn at the fitted size, or not the sheet as the
// program records it afresh (each object painted alone, TemoinPage).

#include "Attente.h"
#include "EcranDeBench.h"
#include "LancementBancs.h"
#include "data/Classeur.h"
#include "data/Enregistrements.h"
#include "preview/fenetres/TApPreview.h"

#include <QApplication>
#include <QLineEdit>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int k_feuille = 50;
constexpr int k_partie = 20;

struct Banc : EcranDeBench {
    // Why the benchmarks cannot run, empty when they can.
    QString raison;

    Banc() : EcranDeBench(k_feuille) { raison = preparer(); }

    // What the screen shows after a change: one pass of the event loop, in which it is painted.
    void peindre() { QCoreApplication::processEvents(); }
    // Why the page was not painted whole since temoin.recommencer(), empty when it was.
    QString pagePeinte() const {
        if (temoin.couvre(page()))
            return {};
        const QRect peinte = (temoin.peinte() & page()).boundingRect();
        return QStringLiteral("the page (%1x%2) was not painted whole after the change: only within %3x%4")
            .arg(page().width())
            .arg(page().height())
            .arg(peinte.width())
            .arg(peinte.height());
    }

private:
    QString preparer() {
        if (const QString raison = montrer(); !raison.isEmpty())
            return raison;
        // The window paints once it is exposed, which the platform says through the event loop.
        if (!attendre([&] { return fenetre.windowHandle()->isExposed() && temoin.couvre(page()); }, 10000))
            return QStringLiteral("the page was not painted within 10 s of the window's showing");
        return {};
    }
};

// Why the screen does not show the page as it is drawn at this size, empty when it does: what the
// window last painted (the platform keeps it) against the page rendered afresh, the score boxes
// over it left out (their caret blinks on its own).
QString differenceEcran(const Banc& b) {
    const QImage vu = b.ecranPage();
    const QImage attendu =
        b.APV->PaperImage()->grab(b.page()).toImage().convertToFormat(QImage::Format_RGB32);
    if (vu.size() != b.page().size() || attendu.size() != b.page().size())
        return QStringLiteral("the window's painted image could not be read");
    const QRegion comparee = QRegion(QRect(QPoint(0, 0), b.page().size())) - b.boites();
    int differents = 0;
    for (const QRect& r : comparee)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                differents += vu.pixel(x, y) != attendu.pixel(x, y);
    if (differents > 0)
        return QStringLiteral(
                   "the screen does not show the page drawn at the main window's fit (%1 pixels differ)")
            .arg(differents);
    return {};
}

// Why the page last painted whole (peinte, where it stood) is not the one the main window's fit
// gives in this preview, empty when it is: the page where the fit puts it, the screen showing the
// page drawn there, and that page the sheet as recorded now, each object of it seen.
QString verifierPage(benchmark::State& state, Banc& b, const QRect& peinte) {
    state.counters["zoom"] = b.APV->Zoom();
    TApPaperImage& image = *b.APV->PaperImage();
    fixerLimitesZoom(*b.APV);
    if (peinte != image.GetPageRect())
        return QStringLiteral("the page was painted at %1x%2, not at the main window's fit (%3x%4)")
            .arg(peinte.width())
            .arg(peinte.height())
            .arg(image.GetPageRect().width())
            .arg(image.GetPageRect().height());
    if (const QString raison = differenceEcran(b); !raison.isEmpty())
        return raison;
    return b.ecranFaux();
}

void echouer(benchmark::State& state, const QString& raison) {
    state.SkipWithError(qPrintable(raison));
}

// Runs the change (which says whether it was done) at each iteration, then one pass of the event
// loop; why a run failed (the bench's own reason first), empty when each change was done, asked
// nothing and was followed by a painting of the whole page, and the screen shows the page where the
// main window's fit puts it.
QString changerEtPeindre(benchmark::State& state, Banc& b, const std::function<bool()>& changer,
                         const QString& nonFait) {
    if (!b.raison.isEmpty())
        return b.raison;
    QRect peinte;
    Tours tours(state);
    for (auto _ : state) {
        b.temoin.recommencer();
        const bool fait = changer();
        b.peindre();
        if (!fait || !b.dialogues.invite().isEmpty())
            return nonFait + b.dialogues.question();
        if (const QString raison = b.pagePeinte(); !raison.isEmpty())
            return raison;
        peinte = b.page();
        tours.tour();
    }
    return verifierPage(state, b, peinte);
}

void BM_ValiderUnePartie(benchmark::State& state, BancAuBesoin<Banc>* banc) {
    Banc& b = banc->banc();
    const QString raison = changerEtPeindre(
        state, b,
        [&b] {
            b.saisie->ouvrirPartie(k_partie);
            for (int i = 0; i < 5; ++i)
                b.saisie->cases()[size_t(i)]->setText(i < 3 ? QStringLiteral("0%1").arg(5 + i) : QString());
            bool valide = b.saisie->BTNsauverSaisieClick();
            // The validation's save made again, when the job is asked to do its work twice.
            for (int fois = 1; fois < foisTravail(); ++fois)
                valide = enregistrerClasseur() && valide;
            return valide;
        },
        QStringLiteral("the game was not validated and saved"));
    if (!raison.isEmpty())
        return echouer(state, raison);
    // Read back from the file: the game is there as validated.
    if (!chargerClasseur() || lireScore(idPartie(k_feuille, k_partie)).SCORE[2] != QLatin1String("07"))
        echouer(state, QStringLiteral("the game read back from the saved workbook is not the one validated"));
}

void BM_EnregistrerEtRedessiner(benchmark::State& state, BancAuBesoin<Banc>* banc) {
    Banc& b = banc->banc();
    const QString raison = changerEtPeindre(
        state, b,
        [&b] {
            const bool enregistre = b.services.sauverClasseur();
            b.services.afficherFeuilleActive();
            return enregistre;
        },
        QStringLiteral("the workbook was not saved"));
    if (!raison.isEmpty())
        return echouer(state, raison);
    if (!chargerClasseur())
        echouer(state, QStringLiteral("the saved workbook could not be read back"));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The bench's widgets go before the application does.
    BancAuBesoin<Banc> banc;
    benchmark::RegisterBenchmark("BM_ValiderUnePartie", BM_ValiderUnePartie, &banc)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_EnregistrerEtRedessiner", BM_EnregistrerEtRedessiner, &banc)
        ->Unit(benchmark::kMillisecond);
    return lancerBancs(argc, argv,
                       {{"BM_ValiderUnePartie", "BM_EnregistrerEtRedessiner", 1.3, k_processeurMoyen},
                        {"BM_ValiderUnePartie", "BM_EnregistrerEtRedessiner", 1.5, k_octetsTour}});
}
