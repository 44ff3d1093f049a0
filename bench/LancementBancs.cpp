#include "LancementBancs.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numeric>
#include <optional>
#include <time.h>
#include <vector>

namespace {

// Asked for the aggregates only, Google Benchmark would hand neither reporter the repetitions, nor
// a failed one among them. The two options are read here and then given to the library as false, so
// that it hands every run to RapportSurveille; the library's own reading of them stays its own.
const QByteArray k_optionsAgregats[] = {"benchmark_report_aggregates_only",
                                        "benchmark_display_aggregates_only"};

// A boolean option's value as the library's documentation gives it: true unless "false", "no",
// "off", "0", "f" or "n" (an option given without a value, empty, is true).
bool vrai(const QByteArray& valeur) {
    const QByteArray v = valeur.toLower();
    return !(v == "false" || v == "no" || v == "off" || v == "0" || v == "f" || v == "n");
}

// An option of the library's as given: its environment variable, then the command line, the last
// one given winning, as in the library (empty for an option given without a value); none when it is
// not given.
std::optional<QByteArray> optionDonnee(int argc, char** argv, const QByteArray& option) {
    std::optional<QByteArray> valeur;
    if (const QByteArray environnement = qgetenv(option.toUpper().constData()); !environnement.isNull())
        valeur = environnement;
    for (int i = 1; i < argc; ++i) {
        QByteArray argument(argv[i]);
        while (argument.startsWith('-'))
            argument.remove(0, 1);
        if (argument == option)
            valeur = QByteArray();
        else if (argument.startsWith(option + '='))
            valeur = argument.mid(option.size() + 1);
    }
    return valeur;
}

// Whether either option asks for the aggregates only.
bool agregatsDemandes(int argc, char** argv) {
    for (const QByteArray& option : k_optionsAgregats)
        if (const std::optional<QByteArray> valeur = optionDonnee(argc, argv, option);
            valeur && vrai(*valeur))
            return true;
    return false;
}

double horloge(clockid_t quelle) {
    timespec t{};
    clock_gettime(quelle, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The bytes this process has written so far, -1 when the system does not say.
qint64 octetsEcrits() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : io.readAll().split('\n'))
        if (ligne.startsWith("wchar:"))
            return ligne.mid(6).trimmed().toLongLong();
    return -1;
}

// The display Google Benchmark would use (its --benchmark_format), noting any run that failed and
// keeping the counters of each successful repetition. It shows a repeated benchmark's single runs
// only when they failed, when asked for the aggregates only (a file asked for with --benchmark_out
// then holds every run).
class RapportSurveille : public benchmark::BenchmarkReporter {
public:
    explicit RapportSurveille(bool agregatsSeulement) : m_agregatsSeulement(agregatsSeulement) {}

    bool echec() const { return m_echec; }
    // Each counter of each successful repetition of a benchmark, by its name (with its argument) and
    // the counter's; and the names of the benchmarks that had one.
    const QHash<QByteArray, std::vector<double>>& tours() const { return m_tours; }
    const QSet<QByteArray>& reussis() const { return m_reussis; }

    bool ReportContext(const Context& contexte) override { return m_affichage->ReportContext(contexte); }
    void ReportRuns(const std::vector<Run>& executions) override {
        std::vector<Run> montrees;
        for (const Run& execution : executions) {
            m_echec = m_echec || execution.error_occurred;
            if (execution.run_type == Run::RT_Iteration && !execution.error_occurred) {
                QByteArray nom = QByteArray::fromStdString(execution.run_name.function_name);
                if (!execution.run_name.args.empty())
                    nom += '/' + QByteArray::fromStdString(execution.run_name.args);
                for (const auto& [compteur, valeur] : execution.counters)
                    m_tours[nom + ' ' + QByteArray::fromStdString(compteur)].push_back(valeur.value);
                m_reussis.insert(nom);
            }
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
    QHash<QByteArray, std::vector<double>> m_tours;
    QSet<QByteArray> m_reussis;
};

// How the bounds read each counter of Tours: what it is, and whether its repetitions count by the
// least of them (the quickest iteration of all) or by their mean.
struct Mesure {
    const char* compteur;
    const char* nom;
    bool moindre;
};
const Mesure k_mesures[] = {
    {k_tourProcesseur, "quickest iteration's CPU in ms", true},
    {k_tourMural, "quickest iteration's wall time in ms", true},
    {k_processeurMoyen, "mean CPU of an iteration in ms", false},
    {k_octetsTour, "bytes written per iteration", false},
};

const Mesure& mesure(const char* compteur) {
    for (const Mesure& m : k_mesures)
        if (qstrcmp(m.compteur, compteur) == 0)
            return m;
    static const Mesure inconnue{"", "an unknown measure", true};
    return inconnue;
}

// A measure over a benchmark's repetitions, each of as many iterations.
double surLesRepetitions(const Mesure& m, const std::vector<double>& valeurs) {
    if (m.moindre)
        return *std::min_element(valeurs.begin(), valeurs.end());
    return std::accumulate(valeurs.begin(), valeurs.end(), 0.0) / double(valeurs.size());
}

// Holds each job that ran beside its baseline to its bound, saying each ratio; false when any went
// over, or did not give what its bound compares.
bool tenirBornes(const std::vector<Borne>& bornes, const RapportSurveille& rapport) {
    bool tenues = true;
    for (const Borne& borne : bornes) {
        // Filtered out, or failed: nothing to compare (a failure fails the program already).
        if (!rapport.reussis().contains(borne.travail) || !rapport.reussis().contains(borne.reference))
            continue;
        const Mesure& m = mesure(borne.mesure);
        const QByteArray compteur = QByteArray(" ") + borne.mesure;
        const auto travail = rapport.tours().constFind(borne.travail + compteur),
                   reference = rapport.tours().constFind(borne.reference + compteur);
        if (travail == rapport.tours().constEnd() || reference == rapport.tours().constEnd()) {
            std::fprintf(stderr, "%s or %s gave no %s to compare\n", borne.travail, borne.reference, m.nom);
            tenues = false;
            continue;
        }
        const size_t repetitions = std::min(travail->size(), reference->size());
        if (repetitions < size_t(k_repetitionsComparees)) {
            std::printf("%s beside %s: not held to its bound of %.2f (%zu repetitions, at least %d needed)\n",
                        borne.travail, borne.reference, borne.plafond, repetitions, k_repetitionsComparees);
            continue;
        }
        const double t = surLesRepetitions(m, *travail), r = surLesRepetitions(m, *reference);
        const double rapport = t / r;
        std::printf("%s beside %s: %.2f times (%s over %zu repetitions: %.4g against %.4g), bound %.2f\n",
                    borne.travail, borne.reference, rapport, m.nom, repetitions, t, r, borne.plafond);
        if (!(rapport <= borne.plafond)) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s took %.2f times %s (%s), over its bound of %.2f\n", borne.travail,
                         rapport, borne.reference, m.nom, borne.plafond);
            tenues = false;
        }
    }
    std::fflush(stdout);
    return tenues;
}

} // namespace

Tours::Tours(benchmark::State& etat)
    : m_etat(etat), m_octetsAvant(octetsEcrits()),
      m_moindreProcesseur(std::numeric_limits<double>::infinity()),
      m_moindreMur(std::numeric_limits<double>::infinity()) {
    commencer();
}

Tours::~Tours() {
    if (m_tours == 0)
        return;
    m_etat.counters[k_tourProcesseur] = m_moindreProcesseur * 1e3;
    if (m_moindreMur != std::numeric_limits<double>::infinity())
        m_etat.counters[k_tourMural] = m_moindreMur * 1e3;
    m_etat.counters[k_processeurMoyen] = m_sommeProcesseur * 1e3 / double(m_tours);
    if (m_octetsAvant >= 0 && m_octets >= 0)
        m_etat.counters[k_octetsTour] = double(m_octets - m_octetsAvant) / double(m_tours);
}

void Tours::commencer() {
    m_processeur = horloge(CLOCK_PROCESS_CPUTIME_ID);
    m_mur = horloge(CLOCK_MONOTONIC);
}

void Tours::tour() {
    const double processeur = horloge(CLOCK_PROCESS_CPUTIME_ID), mur = horloge(CLOCK_MONOTONIC);
    m_moindreMur = std::min(m_moindreMur, mur - m_mur);
    tour(processeur - m_processeur);
    // The bytes read outside the clocks: the next iteration begins after.
    m_octets = octetsEcrits();
    commencer();
}

void Tours::tour(double secondes) {
    m_moindreProcesseur = std::min(m_moindreProcesseur, secondes);
    m_sommeProcesseur += secondes;
    ++m_tours;
}

int foisTravail() {
    static const int fois = qEnvironmentVariableIsSet("VOREN_BANCS_TRAVAIL_DOUBLE") ? 2 : 1;
    return fois;
}

int lancerBancs(int argc, char** argv, const std::vector<Borne>& bornes) {
    const bool agregatsSeulement = agregatsDemandes(argc, argv);
    // The repetitions and their interleaving unless given, then the command line, then both options
    // as false: the last one given is the one the library keeps.
    QList<QByteArray> arguments;
    arguments.append(argv[0]);
    if (!optionDonnee(argc, argv, "benchmark_repetitions"))
        arguments.append("--benchmark_repetitions=" + QByteArray::number(k_repetitions));
    if (!optionDonnee(argc, argv, "benchmark_enable_random_interleaving"))
        arguments.append("--benchmark_enable_random_interleaving=true");
    for (int i = 1; i < argc; ++i)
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
    const bool tenues = tenirBornes(bornes, rapport);
    return rapport.echec() || !tenues ? 1 : 0;
}
