// The front page of a fully played six-player sheet: recording its objects and painting them on
// a 600 pixels-per-inch A4 landscape page, beside the same primitives painted straight with
// QPainter. The first is held to 1.5 times the second in CPU. Each fails, with its reason, when
// its page image does not show the recorded page (TemoinPage, bench/TemoinPage.h): each object's
// own pixels as that painting paints it alone, the lines in their pen's colour, the texts' glyphs in
// their font's, the rest white.

#include "LancementBancs.h"
#include "PageRecto.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace recto;

QImage& pageImage() {
    static QImage image(taillePage(), QImage::Format_RGB32);
    return image;
}

// The page recorded once, before the runs: what the witnesses take the page from. Each witness is
// made the first time its benchmark runs (a few seconds: every object painted alone).
struct Reference {
    TApPageList document;
    TApPage* page = enregistrerRecto(document);
    Primitives primitives = page ? primitivesDeLaPage(*page) : Primitives();
    std::optional<TemoinPage> temoinEnregistre, temoinDirect;

    const TemoinPage& enregistre() {
        if (!temoinEnregistre)
            temoinEnregistre.emplace(*page, taillePage(), QTransform(), [this](QPainter& peintre, int objet) {
                peindreObjetSeul(document, *page, peintre, objet);
            });
        return *temoinEnregistre;
    }
    const TemoinPage& direct() {
        if (!temoinDirect)
            temoinDirect.emplace(*page, taillePage(), QTransform(), [this](QPainter& peintre, int objet) {
                peindrePrimitivesSeules(primitives, peintre, objet);
            });
        return *temoinDirect;
    }
};

void verifierPage(benchmark::State& etat, const TemoinPage& temoin) {
    if (etat.error_occurred())
        return;
    if (pageImage().isNull())
        return etat.SkipWithError(
            qPrintable(QStringLiteral("no page image to paint on (%1 MB)")
                           .arg(qint64(taillePage().width()) * taillePage().height() * 4 / 1000000)));
    if (const QString raison = temoin.pageFausse(pageImage()); !raison.isEmpty())
        etat.SkipWithError(qPrintable(raison));
}

void BM_RectoEnregistreEtPeint(benchmark::State& etat, Reference* reference) {
    if (!reference->page)
        return etat.SkipWithError("the page recorded no object");
    const TemoinPage& temoin = reference->enregistre();
    TApPageList document;
    Tours tours(etat);
    for (auto _ : etat) {
        for (int fois = 0; fois < foisTravail(); ++fois) {
            TApPage* page = enregistrerRecto(document);
            if (!page)
                return etat.SkipWithError("the page recorded no object");
            pageImage().fill(Qt::white);
            QPainter peintre(&pageImage());
            page->Draw(peintre, ppp, ppp, 0);
        }
        tours.tour();
    }
    verifierPage(etat, temoin);
}

void BM_QPainterDirect(benchmark::State& etat, Reference* reference) {
    if (!reference->page)
        return etat.SkipWithError("the page recorded no object");
    const TemoinPage& temoin = reference->direct();
    const std::vector<Primitive>& primitives = reference->primitives.liste;
    Tours tours(etat);
    for (auto _ : etat) {
        {
            pageImage().fill(Qt::white);
            QPainter peintre(&pageImage());
            for (const Primitive& primitive : primitives)
                peindrePrimitive(peintre, primitive);
        }
        tours.tour();
    }
    verifierPage(etat, temoin);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    remplirFeuilleJouee();
    // The page image is touched once before timing, so that neither side pays for its memory.
    pageImage().fill(Qt::white);
    // Made and freed within the application's life.
    Reference reference;
    benchmark::RegisterBenchmark("BM_RectoEnregistreEtPeint", BM_RectoEnregistreEtPeint, &reference)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_QPainterDirect", BM_QPainterDirect, &reference)
        ->Unit(benchmark::kMillisecond);
    return lancerBancs(argc, argv, {{"BM_RectoEnregistreEtPeint", "BM_QPainterDirect", 1.5}});
}
