#pragma once

#include <vector>

/// Milliseconds, or their ratios.
using Samples = std::vector<double>;

/// Milliseconds on the wall, on one scale for all processes.
double WallClock();
/// Milliseconds for which this thread has run: other programs' turns do not count, nor does waiting.
double ThreadClock();

/// How far `clock` moves during `work`.
template <class Work>
double Elapsed(double (*clock)(), Work&& work) {
    const double start = clock();
    work();
    return clock() - start;
}

double Mean(const Samples& samples);
/// The smallest sample that is at least as large as that share of them.
double Percentile(Samples samples, double share);
double Median(Samples samples);
/// For repeats of the same frames, each frame's median. A slow frame stays slow; a disturbed one does not.
Samples MedianOfEach(const std::vector<Samples>& repeats);
