#pragma once
// Timing helpers of the data model benchmarks. The two sizes of a comparison are measured
// in alternation and the best run of each is kept, so that a busy machine slows both
// alike and the ratio stays meaningful.

#include <algorithm>
#include <chrono>

struct TimedPair {
    double small = 1e30;  // seconds
    double large = 1e30;
    double ratio() const { return large / small; }
};

template <typename Prepare, typename Run>
double timeOnce(Prepare prepare, Run run)
{
    prepare();
    auto start = std::chrono::steady_clock::now();
    run();
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

// prepare(n) sets up a run of size n, run(n) is timed.
template <typename Prepare, typename Run>
TimedPair timePair(int repeats, int small, int large, Prepare prepare, Run run)
{
    TimedPair best;
    for (int r = 0; r < repeats; ++r) {
        best.small = std::min(best.small, timeOnce([&] { prepare(small); }, [&] { run(small); }));
        best.large = std::min(best.large, timeOnce([&] { prepare(large); }, [&] { run(large); }));
    }
    return best;
}
