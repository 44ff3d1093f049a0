#include "LancementBancs.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <vector>

namespace {

// Asked for the aggregates only, Google Benchmark would hand neither reporter the repetitions, nor
// a failed one among them. The two options are read here and then given to the library as false, so
// that it hands every run to RapportSurveille; the library's own reading of them stays its own.
const QByteArray k_optionsAgregats[] = {"benchmark_report_aggregates_only",
                                        "benchmark_display_aggregates_only"};

// A boolean option's value as the library's documentation gives it: true unless "false", "no",
// "off", "0", "f" or "n" (an option given without a value is true).
bool vrai(const QByteArray& valeur) {
    const QByteArray v = valeur.toLower();
    return !(v == "false" || v == "no" || v == "off" || v == "0" || v == "f" || v == "n");
}

// Whether either option asks for the aggregates only: each option's environment variable, then
// the command line, the last one given winning, as in the library.
bool agregatsDemandes(int argc, char** argv) {
    bool agregats = false;
    for (const QByteArray& option : k_optionsAgregats) {
        bool valeur = false;
        const QByteArray environnement = qgetenv(option.toUpper().constData());
        if (!environnement.isNull())
            valeur = vrai(environnement);
        for (int i = 1; i < argc; ++i) {
            QByteArray argument(argv[i]);
            while (argument.startsWith('-'))
                argument.remove(0, 1);
            if (argument == option)
                valeur = true;
            else if (argument.startsWith(option + '='))
                valeur = vrai(argument.mid(option.size() + 1));
        }
        agregats = agregats || valeur;
    }
    return agregats;
}

// The display Google Benchmark would use (its --benchmark_format), noting any run that failed.
// It shows a repeated benchmark's single runs only when they failed, when asked for the aggregates
// only (a file asked for with --benchmark_out then holds every run).
class RapportSurveille : public benchmark::BenchmarkReporter {
public:
    explicit RapportSurveille(bool agregatsSeulement) : m_agregatsSeulement(agregatsSeulement) {}

    bool echec() const { return m_echec; }

    bool ReportContext(const Context& contexte) override { return m_affichage->ReportContext(contexte); }
    void ReportRuns(const std::vector<Run>& executions) override {
        std::vector<Run> montrees;
        for (const Run& execution : executions) {
            m_echec = m_echec || execution.error_occurred;
            if (!m_agregatsSeulement || execution.run_type == Run::RT_Aggregate || execution.error_occurred ||
                execution.repetitions <= 1)
                montrees.push_back(execution);
        }
        if (!montrees.empty())
            m_affichage->ReportRuns(montrees);
    }
    void Finalize() override { m_affichage->Finalize(); }

private:
    // The library's own, kept by it for the whole program: not ours to delete.
    benchmark::BenchmarkReporter* m_affichage = benchmark::CreateDefaultDisplayReporter();
    bool m_agregatsSeulement;
    bool m_echec = false;
};

} // namespace

int lancerBancs(int argc, char** argv) {
    const bool agregatsSeulement = agregatsDemandes(argc, argv);
    // The command line, then both options as false: the last one given is the one the library keeps.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(argv[i]);
    for (const QByteArray& option : k_optionsAgregats)
        arguments.append("--" + option + "=false");
    std::vector<char*> pointeurs;
    for (QByteArray& argument : arguments)
        pointeurs.push_back(argument.data());
    pointeurs.push_back(nullptr);
    int nombre = int(arguments.size());
    benchmark::Initialize(&nombre, pointeurs.data());
    if (benchmark::ReportUnrecognizedArguments(nombre, pointeurs.data()))
        return 1;
    RapportSurveille rapport(agregatsSeulement);
    const size_t selectionnes = benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    if (selectionnes == 0) {
        std::fprintf(stderr, "no benchmark matches the filter \"%s\"\n",
                     benchmark::GetBenchmarkFilter().c_str());
        return k_aucunBanc;
    }
    return rapport.echec() ? 1 : 0;
}
