#pragma once

// Runs the benchmarks registered, as Google Benchmark's own main does (its options taken from the
// command line), and returns the program's exit status: 1 when any run failed (SkipWithError) or an
// option was not understood, k_aucunBanc when the filter selected no benchmark (said on the error
// stream), 0 otherwise; so that a failed benchmark fails whatever runs it.
int lancerBancs(int argc, char** argv);

// Distinct from a failure: scripts/bench runs every program with the same filter and fails only when
// none of them had a benchmark it selects.
constexpr int k_aucunBanc = 2;
