// Sequential itemAt over a whole tab: each lookup starts from the cursor one step away, so
// the pass is linear. Printed: time for 20,000 items over time for 10,000 (about 2 when
// linear, about 4 when every lookup walked from the head).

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

double sequentialPass(int32_t count)
{
    return bestSeconds(
        5, [count] { fill(count); },
        [count] {
            for (int pass = 0; pass < 20; ++pass) {
                uint32_t sum = 0;
                for (int32_t n = 0; n < count; ++n) {
                    sum += static_cast<uint32_t>(itemAt(0, n)->Position);
                }
                sink = sum;
            }
        });
}

}  // namespace

int main()
{
    double small = sequentialPass(10000);
    double large = sequentialPass(20000);
    std::printf("itemAt sequential pass: 10,000 items %.3f ms, 20,000 items %.3f ms, ratio %.2f (linear: 2)\n",
                small * 1000 / 20, large * 1000 / 20, large / small);
    clearItemStore();
    return 0;
}
