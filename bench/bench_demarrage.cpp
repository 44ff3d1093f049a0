// Start-up: the main window constructed and shown beside a bare QMainWindow with a tool bar and a
// scroll area shown the same way, both at one size: on an empty program folder, as on the first
// start (its folders made, the configuration file written and synced), and on the folder an earlier
// start left, as on every later one (the configuration file read). Each should stay within 3 times
// the bare window.

#include "LancementBancs.h"
#include "editor/principale/TFprincipale.h"
#include "platform/Programme.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Both windows are shown at this size, as on a small screen where the main window is maximised.
const QSize k_taille(1024, 768);

// Each window is made, shown, painted once (one pass of the event loop) and destroyed.
void demarrerFprincipale() {
    TFprincipale fenetre(QStringList{QStringLiteral("voren")});
    fenetre.resize(k_taille);
    fenetre.show();
    QCoreApplication::processEvents();
}

void demarrerFenetreNue() {
    QMainWindow fenetre;
    auto* barre = fenetre.addToolBar(QStringLiteral("barre"));
    for (int i = 0; i < 14; ++i)
        barre->addAction(QStringLiteral("b%1").arg(i));
    auto* defilement = new QScrollArea;
    defilement->setWidget(new QLabel(QStringLiteral("page")));
    fenetre.setCentralWidget(defilement);
    fenetre.resize(k_taille);
    fenetre.show();
    QCoreApplication::processEvents();
}

void BM_DemarrageFprincipale(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dossier = std::make_unique<QTemporaryDir>();
        fixerDossierProgramme(dossier->path());
        state.ResumeTiming();
        demarrerFprincipale();
        state.PauseTiming();
        dossier.reset();
        state.ResumeTiming();
    }
    fixerDossierProgramme(QString());
}
BENCHMARK(BM_DemarrageFprincipale)->Unit(benchmark::kMillisecond);

void BM_DemarrageSuivant(benchmark::State& state) {
    QTemporaryDir dossier;
    fixerDossierProgramme(dossier.path());
    demarrerFprincipale(); // the first start, which leaves the folders and the configuration file
    for (auto _ : state)
        demarrerFprincipale();
    fixerDossierProgramme(QString());
}
BENCHMARK(BM_DemarrageSuivant)->Unit(benchmark::kMillisecond);

void BM_QMainWindowNu(benchmark::State& state) {
    for (auto _ : state)
        demarrerFenetreNue();
}
BENCHMARK(BM_QMainWindowNu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Qt's one-time set-up (fonts, style, icons) is done once before either is measured, so that
    // it is charged to neither, whichever runs first.
    {
        QTemporaryDir dossier;
        fixerDossierProgramme(dossier.path());
        demarrerFprincipale();
        fixerDossierProgramme(QString());
    }
    demarrerFenetreNue();
    return lancerBancs(argc, argv);
}
