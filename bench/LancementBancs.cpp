#include "LancementBancs.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace benchmark {
// Set by Initialize from the command line; this version's header does not declare them.
extern bool FLAGS_benchmark_report_aggregates_only;
extern bool FLAGS_benchmark_display_aggregates_only;
} // namespace benchmark

namespace {

// The display Google Benchmark would use (its --benchmark_format), noting any run that failed.
// Asked for the aggregates only, the library would hand neither reporter the repetitions, nor a
// failed one among them: it hands them all here, and this shows a repeated benchmark's single runs
// only when they failed (a file asked for with --benchmark_out then holds every run).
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const bool agregatsSeulement = benchmark::FLAGS_benchmark_report_aggregates_only ||
                                   benchmark::FLAGS_benchmark_display_aggregates_only;
    benchmark::FLAGS_benchmark_report_aggregates_only = false;
    benchmark::FLAGS_benchmark_display_aggregates_only = false;
    RapportSurveille rapport(agregatsSeulement);
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return rapport.echec() ? 1 : 0;
}
