#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <vector>

// What Tours gives each run (see below), and what a bound compares.
inline constexpr char k_tourProcesseur[] = "tour_cpu_ms";
inline constexpr char k_tourMural[] = "tour_mur_ms";
inline constexpr char k_processeurMoyen[] = "cpu_moyen_ms";
inline constexpr char k_octetsTour[] = "octets_tour";

// A job held to a bound beside its baseline in the same run: the job's measure may be at most
// plafond times the baseline's. The measure is one of Tours, over all the repetitions: the quickest
// iteration's CPU (a job of some milliseconds or more: a busy machine's other processes take its
// processor away but add little to its CPU time), or its wall time (a job whose cost is waiting, as
// a save's syncing; or one so short that an iteration mostly runs whole, where the CPU clock is too
// coarse); the mean CPU of an iteration (a job whose iterations take one of two times, as a page
// whose glyphs Qt sometimes has in its cache and sometimes draws again: the quickest would say how
// often each side met the quick one); or the bytes written per iteration (a save done twice, which a
// busy disk's time would hide). The quickest iteration is the one a busy machine disturbed least,
// and the repetitions of every benchmark of the program run interleaved, so that both sides meet the
// same load.
struct Borne {
    // The benchmarks' names as registered, with their argument when they take one ("BM_x/1000").
    const char* travail;
    const char* reference;
    double plafond;
    const char* mesure = k_tourProcesseur;
};

// Runs the benchmarks registered, as Google Benchmark's own main does (its options taken from the
// command line), then holds each job of bornes to its bound; returns the program's exit status: 1
// when any run failed (SkipWithError), a job went over its bound or an option was not understood,
// k_aucunBanc when the filter selected no benchmark (said on the error stream), 0 otherwise; so that
// a failed benchmark fails whatever runs it. Unless told otherwise (options or the library's
// environment variables), each benchmark runs k_repetitions times, interleaved with the others.
// A job and its baseline are compared only when each ran at least k_repetitionsComparees times:
// a single short run on a busy machine says little (a line says the bound was not held).
int lancerBancs(int argc, char** argv, const std::vector<Borne>& bornes = {});

// Distinct from a failure: scripts/bench runs every program with the same filter and fails only when
// none of them had a benchmark it selects.
constexpr int k_aucunBanc = 2;
constexpr int k_repetitions = 9;
constexpr int k_repetitionsComparees = 3;

// What the iterations of a benchmark's run cost, given to the run as its counters when the run
// ends: the quickest iteration on the process's CPU clock (k_tourProcesseur, in milliseconds) and on
// the wall clock (k_tourMural), the mean CPU of an iteration (k_processeurMoyen) and the bytes the
// process wrote per iteration (k_octetsTour, from /proc/self/io). Each iteration runs from the call
// of tour() before it (or from the making of this) to its own; or it gives its CPU time itself (a
// start in a process of its own).
class Tours {
public:
    explicit Tours(benchmark::State& etat);
    ~Tours();
    Tours(const Tours&) = delete;
    Tours& operator=(const Tours&) = delete;

    // An iteration ends now.
    void tour();
    // An iteration took secondes of CPU, as the benchmark measured it.
    void tour(double secondes);

private:
    void commencer();

    benchmark::State& m_etat;
    // Where the iteration under way began.
    double m_processeur = 0, m_mur = 0;
    qint64 m_octetsAvant, m_octets = -1;
    double m_moindreProcesseur, m_moindreMur, m_sommeProcesseur = 0;
    qint64 m_tours = 0;
};

// How many times a job does the work it measures in each iteration: 1, or 2 when the environment
// variable VOREN_BANCS_TRAVAIL_DOUBLE is set, to see that each bound refuses a job that does its
// work twice. Baselines do not read it.
int foisTravail();
