// sortTab in every comparison mode on sorted, reversed and all-equal tabs, with the names
// compared as the program compares them (lstrcmpA, the user's locale order). Printed: time
// for 20,000 items over time for 10,000, and the same ratio for one plain walk around the
// ring. Items are 2.6 KB apiece, so memory alone makes the walk ratio exceed 2; the sort
// ratio divided by the walk ratio is then about 1.08 for n log n and 2 for quadratic.
// The same ratio for 2,000 over 1,000 items (a tab that fits the caches) shows the
// n log n growth (about 2.2) without the memory effect. The name comparisons per run
// (modes 1 and 2) are counted as well: their ratio is 2.15 for n log n. Times are medians
// of the rounds with their spread, ratios medians of the per-round ratios.

#include <cstdio>

#include "model/item_bench_timing.h"
#include "model/item_fill.h"
#include "model/item_store.h"
#include "model/sort.h"
#include "model/sort_tab.h"

namespace {

enum Shape { Sorted, Reversed, Equal };
const char* const ShapeNames[] = {"sorted", "reversed", "all equal"};
const char* const ModeNames[] = {"count", "name", "count+name"};

// Keys that are already in the order of the mode for Sorted (higher count and smaller
// name first), the opposite for Reversed.
void fill(int32_t count, Shape shape)
{
    clearItemStore();
    ItemRecord record;
    clearItemRecord(record);
    for (int32_t n = 0; n < count; ++n) {
        int32_t key = shape == Equal ? 0 : (shape == Sorted ? n : count - 1 - n);
        char path[40];
        std::snprintf(path, sizeof path, "C:\\bench\\%06d.exe", static_cast<int>(key));
        fillItemTexts(record, path, "", "", static_cast<uint32_t>(count - key));
        record.Attribute = 0x20;
        addItem(record, 0, 0, nullptr);
    }
}

long nameComparisons;

int countedCompare(const char* a, const char* b)
{
    ++nameComparisons;
    return compareItemNames(a, b);
}

TimedPair sortTimes(int32_t small, int32_t large, int32_t mode, Shape shape)
{
    return timePair(
        7, small, large, [shape](int32_t count) { fill(count, shape); },
        [mode](int32_t count) { sortTab(count - 1, 0, mode); });
}

long comparisonsFor(int32_t count, int32_t mode, Shape shape)
{
    fill(count, shape);
    nameComparisons = 0;
    sortTabWith(count - 1, 0, mode, countedCompare);
    return nameComparisons;
}

volatile uint32_t sink;

TimedPair walkTimes()
{
    return timePair(
        15, 10000, 20000, [](int32_t count) { fill(count, Reversed); },
        [](int32_t count) {
            uint32_t sum = 0;
            const ItemRecord* item = Items.Rings[0].Head;
            for (int32_t n = 0; n < count; ++n, item = item->Next) {
                sum += item->Count + static_cast<uint32_t>(item->Name[0]);
            }
            sink = sum;
        });
}

}  // namespace

int main()
{
    TimedPair walkPair = walkTimes();
    double walk = walkPair.ratio();
    std::printf("ring walk 20,000 / 10,000 items: ratio %s (memory baseline)\n", ratio(walkPair.ratios()).text);
    for (int32_t mode = 0; mode < 3; ++mode) {
        for (Shape shape : {Sorted, Reversed, Equal}) {
            TimedPair t = sortTimes(10000, 20000, mode, shape);
            TimedPair inCache = sortTimes(1000, 2000, mode, shape);
            long smallCalls = comparisonsFor(10000, mode, shape);
            long largeCalls = comparisonsFor(20000, mode, shape);
            std::printf("sortTab %-10s %-9s: 10,000 items %s, 20,000 items %s, ratio %s,"
                        " over walk %.2f; 2,000 / 1,000 items %s; name comparisons ratio %.2f\n",
                        ModeNames[mode], ShapeNames[shape], milliseconds(t.small).text, milliseconds(t.large).text,
                        ratio(t.ratios()).text, t.ratio() / walk, ratio(inCache.ratios()).text,
                        smallCalls > 0 ? static_cast<double>(largeCalls) / smallCalls : 0.0);
        }
    }
    clearItemStore();
    return 0;
}
