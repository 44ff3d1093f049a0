// The caret blinking in a score box over the preview, and a key typed there (a digit, then a
// deletion, sent to the box as the keyboard's events, its text checked): the referee's screen
// while a game's boxes are open, the real sheet drawn in the preview at the zoom the main window fits
// it to, game 20's boxes over their row and the focus in the first. A blink is the box's own: its
// caret timer fires at the application's flash time, the box asks for its caret's region and the
// event loop paints it; each iteration waits for one, then checks that the caret's pixels on the
// window's screen changed. Beside it in the same run: the whole page drawn again and painted the same
// way, and a bare line edit blinking alone in a window of the same size (the same box's size, font,
// colours, text and caret). Each measures the CPU time of the whole process over the iteration: for
// a blink, everything the process does in half a flash period. A run whose blink did not come, did
// not repaint the caret's region or did not change its pixels fails; so does one whose paintings did
// not cover the region asked.

#include "Attente.h"
#include "EcranDeBench.h"
#include "LancementBancs.h"
#include "preview/fenetres/TApPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

constexpr int k_feuille = 50;
constexpr int k_partie = 20;

// A line edit whose caret blinks, and what its window painted (temoin watches the window).
struct BoiteClignotante {
    QLineEdit& boite;
    TemoinPeinture& temoin;

    // The caret's region as the box asks for it at each blink, in its own coordinates.
    QRect curseur() const { return boite.inputMethodQuery(Qt::ImCursorRectangle).toRect() & boite.rect(); }
    QRect dansFenetre(const QRect& r) const {
        return QRect(boite.mapTo(boite.window(), r.topLeft()), r.size());
    }

    // Its window made the active one and the box focused, as the referee's typing leaves it; why
    // not, empty when it is.
    QString activer() {
        QWidget& fenetre = *boite.window();
        fenetre.activateWindow();
        boite.setFocus();
        if (!attendre(
                [&] {
                    return fenetre.windowHandle()->isExposed() && fenetre.isActiveWindow() &&
                           boite.hasFocus();
                },
                10000))
            return QStringLiteral("the box's window never became active with the box focused");
        return {};
    }
};

struct Banc : EcranDeBench {
    // Why the bench cannot run, if it cannot: each benchmark then fails with it.
    QString defaut;
    // The second baseline: a bare line edit, alone in a window of the bench's size.
    QWidget fenetreNue;
    QLineEdit* ligneNue = new QLineEdit(&fenetreNue);
    TemoinPeinture temoinNu{fenetreNue};
    // What the bench's window painted, the boxes over the page included.
    TemoinPeinture temoinFenetre{fenetre};

    Banc() : EcranDeBench(k_feuille) { defaut = preparer(); }

    QLineEdit* caseOuverte() const { return saisie->cases()[0]; }
    BoiteClignotante caseScore() { return {*caseOuverte(), temoinFenetre}; }
    BoiteClignotante boiteNue() { return {*ligneNue, temoinNu}; }

    // A region of the box in the page image's pixels, as far as the image goes.
    QRect dansLImage(const QRect& dansLaCase) const {
        const TApPaperImage* image = APV->PaperImage();
        const QPoint coin = image->mapFrom(&fenetre, caseOuverte()->mapTo(&fenetre, dansLaCase.topLeft()));
        return QRect(coin, dansLaCase.size()) & image->rect();
    }

private:
    // Opening a game with both players present asks nothing.
    QString preparer() {
        if (const QString raison = montrer(); !raison.isEmpty())
            return raison;
        saisie->ouvrirPartie(k_partie);
        fenetre.activateWindow();
        if (!attendre(
                [&] {
                    return fenetre.windowHandle()->isExposed() && !temoin.peinte().isEmpty() &&
                           caseOuverte()->hasFocus();
                },
                10000))
            return QStringLiteral("the window was never painted with the score box focused");
        if (!dialogues.invite().isEmpty())
            return QStringLiteral("opening the game asked something") + dialogues.question();
        const QLineEdit& boite = *caseOuverte();
        fenetreNue.resize(fenetre.size());
        ligneNue->setGeometry(boite.geometry());
        ligneNue->setFont(boite.font());
        ligneNue->setPalette(boite.palette());
        ligneNue->setText(boite.text());
        ligneNue->setCursorPosition(boite.cursorPosition());
        fenetreNue.show();
        return {};
    }
};

// Runs the event loop until the paintings watched by temoin cover region.
bool peindre(const TemoinPeinture& temoin, const QRect& region) {
    return attendre([&] { return temoin.couvre(region); }, 5000);
}

void BM_PageEntiere(benchmark::State& state, BancAuBesoin<Banc>* banc) {
    Banc& b = banc->banc();
    if (!b.defaut.isEmpty())
        return state.SkipWithError(qPrintable(b.defaut));
    TApPaperImage& image = *b.APV->PaperImage();
    const QRect page = image.GetPageRect() & image.rect();
    for (auto _ : state) {
        b.temoin.recommencer();
        image.Repaint();
        if (!peindre(b.temoin, page))
            return state.SkipWithError("the page was not painted whole");
    }
    state.counters["pixels"] = page.width() * page.height();
}

// Each iteration waits for the box's next blink, at the application's flash time, and its painting;
// then (not timed) checks that the caret's pixels on the screen changed since the one before.
void mesurerClignotement(benchmark::State& state, BoiteClignotante boite) {
    const int periode = QApplication::cursorFlashTime();
    if (periode <= 0)
        return state.SkipWithError("the caret does not blink (no flash time)");
    if (const QString raison = boite.activer(); !raison.isEmpty())
        return state.SkipWithError(qPrintable(raison));
    const QRect curseur = boite.curseur();
    if (curseur.isEmpty())
        return state.SkipWithError("the box has no caret");
    // A blink every half period: three halves leave room for a busy machine.
    const auto clignoter = [&] {
        boite.temoin.recommencer();
        return attendre([&] { return boite.temoin.couvre(boite.dansFenetre(curseur)); }, periode * 3 / 2);
    };
    const QString absent = QStringLiteral("the caret's region was not painted within %1 ms of the last blink")
                               .arg(periode * 3 / 2);
    // The focus shows the caret at once: the timer's blinks come after.
    if (!clignoter())
        return state.SkipWithError(qPrintable(absent));
    QImage vu = ecran(*boite.boite.window(), boite.dansFenetre(curseur));
    qint64 peints = 0;
    for (auto _ : state) {
        if (!clignoter())
            return state.SkipWithError(qPrintable(absent));
        state.PauseTiming();
        for (const QRect& r : boite.temoin.peinte())
            peints += qint64(r.width()) * r.height();
        const QImage apres = ecran(*boite.boite.window(), boite.dansFenetre(curseur));
        const bool change = apres != vu;
        vu = apres;
        state.ResumeTiming();
        if (!change)
            return state.SkipWithError("the caret's region was painted but its pixels did not change");
    }
    state.counters["pixels"] = curseur.width() * curseur.height();
    // What the window painted for each blink, the box and what lies beneath it counted once each.
    state.counters["peints"] = benchmark::Counter(double(peints), benchmark::Counter::kAvgIterations);
    state.counters["periode_ms"] = periode;
}

void BM_CurseurClignote(benchmark::State& state, BancAuBesoin<Banc>* banc) {
    Banc& b = banc->banc();
    if (!b.defaut.isEmpty())
        return state.SkipWithError(qPrintable(b.defaut));
    mesurerClignotement(state, b.caseScore());
}

void BM_LigneNueClignote(benchmark::State& state, BancAuBesoin<Banc>* banc) {
    Banc& b = banc->banc();
    if (!b.defaut.isEmpty())
        return state.SkipWithError(qPrintable(b.defaut));
    mesurerClignotement(state, b.boiteNue());
}

// One key pressed and released in the focused box, as the keyboard gives it.
void taper(QLineEdit& boite, Qt::Key touche, const QString& texte) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QCoreApplication::sendEvent(&boite, &appui);
    QCoreApplication::sendEvent(&boite, &relache);
}

// A key typed in the box, a digit then a deletion in turn, so that its text comes back: each changes
// the text, which is painted again. Fails when the text did not change as typed or the box's region
// was not painted.
void BM_ToucheTapee(benchmark::State& state, BancAuBesoin<Banc>* banc) {
    Banc& b = banc->banc();
    if (!b.defaut.isEmpty())
        return state.SkipWithError(qPrintable(b.defaut));
    QLineEdit& boite = *b.caseOuverte();
    if (const QString raison = b.caseScore().activer(); !raison.isEmpty())
        return state.SkipWithError(qPrintable(raison));
    boite.end(false);
    const QString texte = boite.text();
    const QRect region = b.dansLImage(boite.rect());
    bool chiffre = true;
    for (auto _ : state) {
        b.temoin.recommencer();
        if (chiffre)
            taper(boite, Qt::Key_1, QStringLiteral("1"));
        else
            taper(boite, Qt::Key_Backspace, QString());
        if (boite.text() != (chiffre ? texte + u'1' : texte))
            return state.SkipWithError(
                qPrintable(QStringLiteral("the box holds \"%1\" after the key").arg(boite.text())));
        if (!peindre(b.temoin, region))
            return state.SkipWithError("the page was not painted over the box after the key");
        chiffre = !chiffre;
    }
    if (!chiffre)
        taper(boite, Qt::Key_Backspace, QString());
    state.counters["pixels"] = region.width() * region.height();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The bench's widgets go before the application does.
    BancAuBesoin<Banc> banc;
    // The whole process's CPU: what each costs the program, whichever thread does it.
    using Fonction = void (*)(benchmark::State&, BancAuBesoin<Banc>*);
    const auto enregistrer = [&](const char* nom, Fonction fonction) {
        benchmark::RegisterBenchmark(nom, fonction, &banc)
            ->Unit(benchmark::kMicrosecond)
            ->MeasureProcessCPUTime();
    };
    enregistrer("BM_PageEntiere", BM_PageEntiere);
    enregistrer("BM_CurseurClignote", BM_CurseurClignote);
    enregistrer("BM_LigneNueClignote", BM_LigneNueClignote);
    enregistrer("BM_ToucheTapee", BM_ToucheTapee);
    return lancerBancs(argc, argv);
}
