#pragma once
// Rounds of a benchmark and what is printed of them: the median of each figure with its
// spread (lowest and highest round), never the best round alone. Figures that are compared
// are measured side by side, one of each per round, and their ratio is the median of the
// per-round ratios, so a round that the busy machine slowed down slows both sides of it.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <vector>

struct Samples {
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    bool empty() const { return values.empty(); }
    double median() const
    {
        if (values.empty()) {
            return 0;
        }
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const size_t middle = sorted.size() / 2;
        return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }
    double lowest() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double highest() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

// Round by round a / b (both must hold the same rounds).
inline Samples ratiosOf(const Samples& a, const Samples& b)
{
    Samples ratios;
    for (size_t i = 0; i < a.values.size() && i < b.values.size(); ++i) {
        ratios.add(b.values[i] > 0 ? a.values[i] / b.values[i] : 0);
    }
    return ratios;
}

// "1.234 ms (1.100..1.500)": the median and the spread, each value times `scale`.
struct Described {
    char text[96];
};
inline Described describe(const Samples& s, double scale, const char* unit)
{
    Described d;
    std::snprintf(d.text, sizeof d.text, "%.3f %s (%.3f..%.3f)", s.median() * scale, unit, s.lowest() * scale,
                  s.highest() * scale);
    return d;
}
inline Described milliseconds(const Samples& s) { return describe(s, 1e3, "ms"); }
inline Described seconds(const Samples& s) { return describe(s, 1, "s"); }
// A ratio: "2.31x (2.10..2.60)".
inline Described ratio(const Samples& s)
{
    Described d;
    std::snprintf(d.text, sizeof d.text, "%.2fx (%.2f..%.2f)", s.median(), s.lowest(), s.highest());
    return d;
}

// Seconds of one run; prepare() runs untimed before it.
template <typename Prepare, typename Run>
double secondsOnce(Prepare prepare, Run run)
{
    prepare();
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}
