// The caret blinking in a score box over the preview, and a key typed there: the referee's screen
// while a game's boxes are open, the real sheet drawn in the preview at the zoom the main window fits
// it to, game 20's boxes over their row and the focus in the first. Each iteration asks the box for
// the update that a blink (a caret's strip) or a key (the whole box) asks for, then runs the event loop
// until the page image beneath has been painted over that region; beside its baseline in the same run:
// the whole page drawn again, painted the same way. A run whose paintings did not cover the region
// asked fails.

#include "EcranDeBench.h"
#include "LancementBancs.h"
#include "preview/fenetres/TApPreview.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int k_feuille = 50;
constexpr int k_partie = 20;

struct Banc : EcranDeBench {
    // Why the bench cannot run, if it cannot: each benchmark then fails with it.
    QString defaut;

    Banc() : EcranDeBench(k_feuille) {
        // The caret stays still: only the updates the benchmarks ask for paint.
        QApplication::setCursorFlashTime(0);
        defaut = preparer();
    }

    QLineEdit* caseOuverte() const { return saisie->cases()[0]; }

    // A region of the box in the page image's pixels, as far as the image goes.
    QRect dansLImage(const QRect& dansLaCase) const {
        const TApPaperImage* image = APV->PaperImage();
        const QPoint coin = image->mapFrom(&fenetre, caseOuverte()->mapTo(&fenetre, dansLaCase.topLeft()));
        return QRect(coin, dansLaCase.size()) & image->rect();
    }

    // Runs the event loop until the page image has been painted over the whole region.
    bool peindre(const QRect& region) {
        const QDeadlineTimer limite(5000);
        while (!temoin.couvre(region)) {
            if (limite.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

private:
    // Opening a game with both players present asks nothing.
    QString preparer() {
        if (const QString raison = montrer(); !raison.isEmpty())
            return raison;
        saisie->ouvrirPartie(k_partie);
        fenetre.activateWindow();
        const QDeadlineTimer limite(10000);
        while (!fenetre.windowHandle()->isExposed() || temoin.peinte().isEmpty() ||
               !caseOuverte()->hasFocus()) {
            if (limite.hasExpired())
                return QStringLiteral("the window was never painted with the score box focused");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        if (!dialogues.invite().isEmpty())
            return QStringLiteral("opening the game asked something") + dialogues.question();
        return {};
    }
};

// Each iteration asks for an update, then waits for the painting over region (in the image's pixels).
void mesurer(benchmark::State& state, Banc& b, const std::function<void()>& demander, const QRect& region) {
    if (!b.defaut.isEmpty()) {
        state.SkipWithError(qPrintable(b.defaut));
        return;
    }
    if (region.isEmpty() || !b.caseOuverte()->isVisible() || !b.caseOuverte()->hasFocus()) {
        state.SkipWithError("the score box is not open over the page with the focus");
        return;
    }
    for (auto _ : state) {
        b.temoin.recommencer();
        demander();
        if (!b.peindre(region)) {
            state.SkipWithError("the page was not painted over the region asked");
            return;
        }
    }
    state.counters["pixels"] = region.width() * region.height();
}

void BM_PageEntiere(benchmark::State& state, Banc* banc) {
    Banc& b = *banc;
    const TApPaperImage* image = b.APV->PaperImage();
    mesurer(
        state, b, [&] { b.APV->PaperImage()->Repaint(); },
        b.defaut.isEmpty() ? image->GetPageRect() & image->rect() : QRect());
}

// QLineEdit asks for its caret's rectangle at each blink: a strip two pixels wide, as tall as the text.
void BM_CurseurClignote(benchmark::State& state, Banc* banc) {
    Banc& b = *banc;
    if (!b.defaut.isEmpty())
        return mesurer(state, b, {}, QRect());
    QLineEdit& boite = *b.caseOuverte();
    const QRect curseur(boite.width() / 2, 2, 2, boite.height() - 4);
    mesurer(
        state, b, [&] { boite.update(curseur); }, b.dansLImage(curseur));
}

// A key typed changes the box's text: the whole box is painted again.
void BM_ToucheTapee(benchmark::State& state, Banc* banc) {
    Banc& b = *banc;
    if (!b.defaut.isEmpty())
        return mesurer(state, b, {}, QRect());
    QLineEdit& boite = *b.caseOuverte();
    mesurer(
        state, b, [&] { boite.update(); }, b.dansLImage(boite.rect()));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The bench's widgets go before the application does.
    Banc banc;
    benchmark::RegisterBenchmark("BM_PageEntiere", BM_PageEntiere, &banc)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_CurseurClignote", BM_CurseurClignote, &banc)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ToucheTapee", BM_ToucheTapee, &banc)->Unit(benchmark::kMicrosecond);
    return lancerBancs(argc, argv);
}
