#pragma once

// Runs the benchmarks registered, as Google Benchmark's own main does (its options taken from the
// command line), and returns 1 when any run failed (SkipWithError), 0 otherwise: the program's exit
// status, so that a failed benchmark fails whatever runs it.
int lancerBancs(int argc, char** argv);
