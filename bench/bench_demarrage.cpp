// Start-up: the main window constructed and shown beside a bare QMainWindow with a tool bar and a
// scroll area shown the same way, both at one size: on an empty program folder, as on the first
// start (its folders made, the configuration file written and synced), and on the folder an earlier
// start left, as on every later one (the configuration file read). Each should stay within 3 times
// the bare window. Each fails, with its reason, when its start did not happen: no temporary folder
// for the program (its folders would go beside the benchmark), the folders or the configuration
// file not there after a start, a window not painted whole, a question asked.

#include "DialoguesDeBanc.h"
#include "LancementBancs.h"
#include "TemoinPeinture.h"
#include "config/Configuration.h"
#include "editor/principale/TFprincipale.h"
#include "platform/Programme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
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

AucunDialogue g_dialogues;

// Each window is made, shown, painted once (one pass of the event loop) and destroyed. True when
// it was painted whole.
bool demarrerFprincipale() {
    TFprincipale fenetre(QStringList{QStringLiteral("voren")});
    const TemoinPeinture temoin(fenetre);
    fenetre.resize(k_taille);
    fenetre.show();
    QCoreApplication::processEvents();
    return temoin.couvre(fenetre.rect());
}

bool demarrerFenetreNue() {
    QMainWindow fenetre;
    const TemoinPeinture temoin(fenetre);
    auto* barre = fenetre.addToolBar(QStringLiteral("barre"));
    for (int i = 0; i < 14; ++i)
        barre->addAction(QStringLiteral("b%1").arg(i));
    auto* defilement = new QScrollArea;
    defilement->setWidget(new QLabel(QStringLiteral("page")));
    fenetre.setCentralWidget(defilement);
    fenetre.resize(k_taille);
    fenetre.show();
    QCoreApplication::processEvents();
    return temoin.couvre(fenetre.rect());
}

// The program's folder for one start, in a temporary folder of its own.
struct DossierProgramme {
    QTemporaryDir dossier;

    DossierProgramme() {
        if (dossier.isValid())
            fixerDossierProgramme(dossier.path());
    }
    ~DossierProgramme() { fixerDossierProgramme(QString()); }

    // Why no start can be made in it, empty when one can.
    QString raison() const {
        if (!dossier.isValid())
            return QStringLiteral("no temporary folder for the program's folders: ") + dossier.errorString();
        return {};
    }
};

// Why a start in that folder did not do its job, empty when it did: the window painted whole, no
// question asked, the program's folders and its configuration file there.
QString verifierDemarrage(bool peinte) {
    if (!g_dialogues.invite().isEmpty())
        return QStringLiteral("the start asked: ") + g_dialogues.invite();
    if (!peinte)
        return QStringLiteral("the main window was not painted whole at its showing");
    if (!QFileInfo(cheminFichierConfiguration()).isFile())
        return QStringLiteral("the start left no configuration file at ") + cheminFichierConfiguration();
    return {};
}

void echouer(benchmark::State& state, const QString& raison) {
    state.SkipWithError(qPrintable(raison));
}

void BM_DemarrageFprincipale(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dossier = std::make_unique<DossierProgramme>();
        QString raison = dossier->raison();
        if (raison.isEmpty() && !QDir(dossier->dossier.path()).isEmpty())
            raison = QStringLiteral("the program's folder is not empty before a first start");
        if (!raison.isEmpty()) {
            echouer(state, raison);
            break;
        }
        state.ResumeTiming();
        const bool peinte = demarrerFprincipale();
        state.PauseTiming();
        raison = verifierDemarrage(peinte);
        dossier.reset();
        state.ResumeTiming();
        if (!raison.isEmpty()) {
            echouer(state, raison);
            break;
        }
    }
}
BENCHMARK(BM_DemarrageFprincipale)->Unit(benchmark::kMillisecond);

void BM_DemarrageSuivant(benchmark::State& state) {
    const DossierProgramme dossier;
    QString raison = dossier.raison();
    // The first start, which leaves the folders and the configuration file.
    if (raison.isEmpty())
        raison = verifierDemarrage(demarrerFprincipale());
    if (!raison.isEmpty())
        return echouer(state, raison);
    for (auto _ : state) {
        if (const QString suivant = verifierDemarrage(demarrerFprincipale()); !suivant.isEmpty()) {
            echouer(state, suivant);
            break;
        }
    }
}
BENCHMARK(BM_DemarrageSuivant)->Unit(benchmark::kMillisecond);

void BM_QMainWindowNu(benchmark::State& state) {
    for (auto _ : state) {
        if (!demarrerFenetreNue()) {
            echouer(state, QStringLiteral("the bare window was not painted whole at its showing"));
            break;
        }
    }
}
BENCHMARK(BM_QMainWindowNu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installerDialogues(&g_dialogues);
    // Qt's one-time set-up (fonts, style, icons) is done once before either is measured, so that
    // it is charged to neither, whichever runs first; only in a folder of its own, which each
    // benchmark then checks for itself.
    {
        const DossierProgramme dossier;
        if (dossier.raison().isEmpty())
            demarrerFprincipale();
    }
    demarrerFenetreNue();
    return lancerBancs(argc, argv);
}
