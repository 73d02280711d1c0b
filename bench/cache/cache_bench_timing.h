#pragma once
// Rounds of the cache benchmarks: every named step runs once per round (prepare() untimed
// before it), so all steps of a round share the state of the machine; figures are printed
// as medians with their spread (bench_stats.h).

#include "bench_stats.h"

#include <cstdio>
#include <map>
#include <string>

class CacheRounds {
public:
    template <typename Prepare, typename Run>
    void time(const std::string& step, Prepare prepare, Run run)
    {
        steps_[step].add(secondsOnce(prepare, run));
    }
    const Samples& of(const std::string& step) { return steps_[step]; }
    // "label  1.234 ms (1.100..1.500) vs <base> 0.500 ms (...): 2.47x (2.20..2.71)"
    void compare(const char* label, const std::string& step, const std::string& base)
    {
        const Samples& a = of(step);
        const Samples& b = of(base);
        std::printf("%-52s %s vs %s %s: %s\n", label, milliseconds(a).text, base.c_str(), milliseconds(b).text,
                    ratio(ratiosOf(a, b)).text);
    }

private:
    std::map<std::string, Samples> steps_;
};
