#pragma once
// The best of several timed runs, in seconds; prepare() runs untimed before each.

#include <algorithm>
#include <chrono>

template <typename Prepare, typename Run>
double bestSeconds(int repeats, Prepare prepare, Run run)
{
    double best = 1e30;
    for (int r = 0; r < repeats; ++r) {
        prepare();
        auto start = std::chrono::steady_clock::now();
        run();
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count());
    }
    return best;
}
