// Sequential itemAt over a whole tab: each lookup starts from the cursor one step away, so
// the pass is linear. Printed: time for 20,000 items over time for 10,000 (about 2 when
// linear, about 4 when every lookup walked from the head), beside the same ratio for a
// plain walk along the links. Items are 2.6 KB apiece, so memory alone can lift both
// ratios above 2 (26 MB of items still fit a large cache, 52 MB do not); the itemAt ratio
// over the walk ratio stays near 1 when the lookups are linear.

#include <cstdio>

#include "model/item_bench_timing.h"
#include "model/item_fill.h"
#include "model/item_store.h"

namespace {

void fill(int32_t count)
{
    clearItemStore();
    ItemRecord record;
    clearItemRecord(record);
    for (int32_t n = 0; n < count; ++n) {
        char path[40];
        std::snprintf(path, sizeof path, "C:\\bench\\%d.exe", static_cast<int>(n));
        fillItemTexts(record, path, "", "", 0);
        addItem(record, 0, 0, nullptr);
    }
}

volatile uint32_t sink;

constexpr int Passes = 20;

void itemAtPasses(int32_t count)
{
    for (int pass = 0; pass < Passes; ++pass) {
        uint32_t sum = 0;
        for (int32_t n = 0; n < count; ++n) {
            sum += static_cast<uint32_t>(itemAt(0, n)->Position);
        }
        sink = sum;
    }
}

void walkPasses(int32_t count)
{
    for (int pass = 0; pass < Passes; ++pass) {
        uint32_t sum = 0;
        const ItemRecord* item = Items.Rings[0].Head;
        for (int32_t n = 0; n < count; ++n, item = item->Next) {
            sum += static_cast<uint32_t>(item->Position);
        }
        sink = sum;
    }
}

template <typename Run>
double timed(Run run, int32_t count)
{
    return timeOnce([] {}, [&] { run(count); });
}

// Both passes run over the same filled tab, in alternation with the other size.
void report(int32_t small, int32_t large)
{
    TimedPair lookups;
    TimedPair walk;
    for (int r = 0; r < 9; ++r) {
        fill(small);
        lookups.small.add(timed(itemAtPasses, small));
        walk.small.add(timed(walkPasses, small));
        fill(large);
        lookups.large.add(timed(itemAtPasses, large));
        walk.large.add(timed(walkPasses, large));
    }
    const double perPass = 1.0 / Passes;
    std::printf("itemAt sequential pass: %d items %s, %d items %s, ratio %s;"
                " plain walk ratio %s; itemAt over walk %s (linear: 1)\n",
                static_cast<int>(small), describe(lookups.small, 1e3 * perPass, "ms").text, static_cast<int>(large),
                describe(lookups.large, 1e3 * perPass, "ms").text, ratio(lookups.ratios()).text,
                ratio(walk.ratios()).text, ratio(ratiosOf(lookups.ratios(), walk.ratios())).text);
}

}  // namespace

int main()
{
    report(10000, 20000);
    report(2000, 4000);
    clearItemStore();
    return 0;
}
