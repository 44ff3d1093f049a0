// Start-up as a user's process pays it: the main window constructed and shown beside a bare
// QMainWindow with a tool bar and a scroll area shown the same way, both at one size, each the first
// such window of a fresh process (this program run again, one start each), after Qt's one-time
// set-up done there by a small bare window: on an empty program folder, as on the first start (its
// seven folders made, the configuration file written and synced), and on the folder an earlier start
// left, as on every later one (the configuration file read). The process measures its own CPU time
// and page faults (fautes) from just before the window is made to just after it is painted and the
// window destroyed; each iteration's time is that CPU time. Each should stay within 3 times the bare
// window. Each fails, with its reason, when its start did not happen: no temporary folder for the
// program (its folders would go beside the benchmark), any of the program's seven folders or its
// configuration file not there after a start, a window not painted whole, a question asked.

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
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolBar>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <optional>

namespace {

// Both windows are shown at this size, as on a small screen where the main window is maximised.
const QSize k_taille(1024, 768);
const QSize k_tailleEchauffement(320, 200);

// The folders every start leaves beside the program, whatever it finds there.
const char* const k_dossiers[] = {"VOREN_VEXO", "VORENclasseur", "VORENhtml", "VORENbasesClubs",
                                  "VORENini",   "VORENpdf",      "VORENcsv"};

// How the benchmark runs one start: this program with the start's kind and its program folder.
const QString k_optionDemarrage = QStringLiteral("--un-demarrage=");
const QString k_optionDossier = QStringLiteral("--dossier=");

// ---- One start, in a process of its own -----------------------------------------------------------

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

bool demarrerFenetreNue(const QSize& taille = k_taille) {
    QMainWindow fenetre;
    const TemoinPeinture temoin(fenetre);
    auto* barre = fenetre.addToolBar(QStringLiteral("barre"));
    for (int i = 0; i < 14; ++i)
        barre->addAction(QStringLiteral("b%1").arg(i));
    auto* defilement = new QScrollArea;
    defilement->setWidget(new QLabel(QStringLiteral("page")));
    fenetre.setCentralWidget(defilement);
    fenetre.resize(taille);
    fenetre.show();
    QCoreApplication::processEvents();
    return temoin.couvre(fenetre.rect());
}

// Why the program's folder does not hold what a start leaves, empty when it does.
QString dossiersManquants() {
    QStringList manquants;
    for (const char* nom : k_dossiers)
        if (!QFileInfo(dossierProgramme() + QString::fromLatin1(nom)).isDir())
            manquants.append(QString::fromLatin1(nom));
    if (!manquants.isEmpty())
        return QStringLiteral("the start left no folder ") + manquants.join(QStringLiteral(", ")) +
               QStringLiteral(" in ") + dossierProgramme();
    if (!QFileInfo(cheminFichierConfiguration()).isFile())
        return QStringLiteral("the start left no configuration file at ") + cheminFichierConfiguration();
    return {};
}

// What one start cost its process.
struct Cout {
    qint64 cpuNs = 0;
    long fautes = 0;
};

Cout coutActuel() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {qint64(cpu.tv_sec) * 1000000000 + cpu.tv_nsec, usage.ru_minflt + usage.ru_majflt};
}

// The start of kind ("premier", "suivant" or "nu") in a fresh process, the program's folder given:
// writes its cost ("cpu_ns fautes") on the output and returns 0, or writes why it failed on the error
// stream and returns 1.
int unDemarrage(int argc, char** argv, const QString& genre, const QString& dossier) {
    QApplication application(argc, argv);
    AucunDialogue dialogues;
    installerDialogues(&dialogues);
    fixerDossierProgramme(dossier);
    QString raison;
    if (genre != QLatin1String("nu") && dossier.isEmpty())
        raison = QStringLiteral("no program folder given to the start");
    else if (genre == QLatin1String("premier") && !QDir(dossier).isEmpty())
        raison = QStringLiteral("the program's folder is not empty before a first start");
    else if (genre == QLatin1String("suivant"))
        raison = dossiersManquants();
    Cout avant, apres;
    if (raison.isEmpty()) {
        // Qt's one-time set-up (the platform, the style, the fonts found) through a small bare
        // window, charged to neither start; its memory is little beside a window's image, which
        // each start then takes fresh, as a user's process does.
        demarrerFenetreNue(k_tailleEchauffement);
        avant = coutActuel();
        bool peinte = true;
        if (genre == QLatin1String("nu"))
            peinte = demarrerFenetreNue();
        else
            for (int fois = 0; fois < foisTravail(); ++fois)
                peinte = demarrerFprincipale() && peinte;
        apres = coutActuel();
        if (!dialogues.invite().isEmpty())
            raison = QStringLiteral("the start asked: ") + dialogues.invite();
        else if (!peinte)
            raison = QStringLiteral("the window was not painted whole at its showing");
        else if (genre != QLatin1String("nu"))
            raison = dossiersManquants();
    }
    fixerDossierProgramme(QString());
    if (!raison.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(raison));
        return 1;
    }
    std::printf("%lld %ld\n", static_cast<long long>(apres.cpuNs - avant.cpuNs), apres.fautes - avant.fautes);
    return 0;
}

// ---- The benchmarks, each start in a process of its own -------------------------------------------

// Runs one start of kind in dossier in a fresh process; its cost, or why it failed.
std::optional<Cout> demarrer(const QString& genre, const QString& dossier, QString& raison) {
    QProcess processus;
    processus.start(QCoreApplication::applicationFilePath(),
                    {k_optionDemarrage + genre, k_optionDossier + dossier});
    if (!processus.waitForFinished(120000) || processus.exitStatus() != QProcess::NormalExit) {
        raison = QStringLiteral("the start's process did not end: ") + processus.errorString();
        return std::nullopt;
    }
    const QStringList prix =
        QString::fromLocal8Bit(processus.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
    if (processus.exitCode() != 0 || prix.size() != 2) {
        // Its reason is its last line: Qt's own warnings may come before.
        const QStringList lignes =
            QString::fromLocal8Bit(processus.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        raison = lignes.isEmpty() ? QString() : lignes.last().trimmed();
        if (raison.isEmpty())
            raison = QStringLiteral("the start's process ended with %1").arg(processus.exitCode());
        return std::nullopt;
    }
    return Cout{prix[0].toLongLong(), prix[1].toLong()};
}

// Each iteration one start of kind in a fresh process; the time is its CPU time, fautes its page
// faults. preparer gives each start's program folder, or empty and why not.
template <typename Preparer> void mesurer(benchmark::State& state, const QString& genre, Preparer preparer) {
    long fautes = 0;
    Tours tours(state);
    for (auto _ : state) {
        QString raison;
        const QString dossier = preparer(raison);
        std::optional<Cout> prix;
        if (raison.isEmpty())
            prix = demarrer(genre, dossier, raison);
        if (!prix)
            return state.SkipWithError(qPrintable(raison));
        state.SetIterationTime(double(prix->cpuNs) / 1e9);
        tours.tour(double(prix->cpuNs) / 1e9);
        fautes += prix->fautes;
    }
    state.counters["fautes"] = benchmark::Counter(double(fautes), benchmark::Counter::kAvgIterations);
}

// Why no start can be made in dossier, empty when one can.
QString raisonDossier(const QTemporaryDir& dossier) {
    if (!dossier.isValid())
        return QStringLiteral("no temporary folder for the program's folders: ") + dossier.errorString();
    return {};
}

void BM_DemarrageFprincipale(benchmark::State& state) {
    std::optional<QTemporaryDir> dossier;
    mesurer(state, QStringLiteral("premier"), [&](QString& raison) {
        dossier.emplace();
        raison = raisonDossier(*dossier);
        return dossier->path();
    });
}
BENCHMARK(BM_DemarrageFprincipale)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DemarrageSuivant(benchmark::State& state) {
    // The first start, which leaves the folders and the configuration file.
    const QTemporaryDir dossier;
    QString raison = raisonDossier(dossier);
    if (raison.isEmpty())
        demarrer(QStringLiteral("premier"), dossier.path(), raison);
    mesurer(state, QStringLiteral("suivant"), [&](QString& pourquoi) {
        pourquoi = raison;
        return dossier.path();
    });
}
BENCHMARK(BM_DemarrageSuivant)->UseManualTime()->Unit(benchmark::kMillisecond);

// The bare window writes nothing: it needs no program folder.
void BM_QMainWindowNu(benchmark::State& state) {
    mesurer(state, QStringLiteral("nu"), [](QString&) { return QString(); });
}
BENCHMARK(BM_QMainWindowNu)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QString genre, dossier;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(k_optionDemarrage))
            genre = argument.mid(k_optionDemarrage.size());
        else if (argument.startsWith(k_optionDossier))
            dossier = argument.mid(k_optionDossier.size());
    }
    if (!genre.isEmpty())
        return unDemarrage(argc, argv, genre, dossier);
    QCoreApplication application(argc, argv);
    return lancerBancs(
        argc, argv,
        {{"BM_DemarrageFprincipale", "BM_QMainWindowNu", 3}, {"BM_DemarrageSuivant", "BM_QMainWindowNu", 3}});
}
