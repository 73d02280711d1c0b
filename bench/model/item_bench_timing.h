#pragma once
// Timing helpers of the data model benchmarks. The two sizes of a comparison are measured
// in alternation, one run of each per round, so that a busy machine slows both alike; the
// figures are the medians of the rounds with their spread, the ratio the median of the
// per-round ratios (bench_stats.h).

#include "bench_stats.h"

struct TimedPair {
    Samples small;  // seconds
    Samples large;
    Samples ratios() const { return ratiosOf(large, small); }
    double ratio() const { return ratios().median(); }
};

template <typename Prepare, typename Run>
double timeOnce(Prepare prepare, Run run)
{
    return secondsOnce(prepare, run);
}

// prepare(n) sets up a run of size n, run(n) is timed.
template <typename Prepare, typename Run>
TimedPair timePair(int repeats, int small, int large, Prepare prepare, Run run)
{
    TimedPair pair;
    for (int r = 0; r < repeats; ++r) {
        pair.small.add(timeOnce([&] { prepare(small); }, [&] { run(small); }));
        pair.large.add(timeOnce([&] { prepare(large); }, [&] { run(large); }));
    }
    return pair;
}
