#pragma once
// Running totals of the synchronisation, for the benchmark's report and diagnostics:
// how bursts were batched and whether a read ever overflowed.

#include <atomic>
#include <cstdint>

struct SyncCounters {
    std::atomic<uint32_t> Batches{0};          // batches applied to a tab
    std::atomic<uint32_t> DroppedBatches{0};   // batches of a stopped or restarted run
    std::atomic<uint32_t> Refreshes{0};        // redraws of the shown tab after a batch
    std::atomic<uint32_t> OverflowedReads{0};  // reads that returned no records
};

extern SyncCounters SyncCountersInUse;
