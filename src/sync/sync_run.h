#pragma once
// One start of a slot's watcher: what the starter, the watcher and the worker share. The
// starter owns it and frees it only after the watcher thread (which waits for its worker)
// has ended.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "model/tab_record.h"
#include "sync/notify_records.h"
#include "sync/sync_batch.h"
#include "sync/sync_record.h"

struct SyncRun {
    int32_t Slot = -1;
    uint32_t Generation = 0;
    TabSyncSettings Settings{};          // normalised copy, TabSyncDirPath expanded
    HANDLE StopEvent = nullptr;          // unnamed, manual reset: a stop is never lost
    std::atomic<bool> StopRequested{false};  // also ends a walk the worker is in
    std::atomic<bool>* Syncing = nullptr;    // the slot's flag, cleared by the watcher at its end
    SyncQueue Queue;
    alignas(DWORD) uint8_t Buffer[NotifyBufferSize];  // the watcher's one notification buffer
};

// The watcher thread procedure (argument: the SyncRun).
DWORD WINAPI syncWatcherMain(void* parameter);
// The worker thread procedure (argument: the worker's hand-over block).
DWORD WINAPI syncWorkerMain(void* parameter);

struct SyncWorkerHandOver {
    SyncRun* Run = nullptr;
    HANDLE RunEvent = nullptr;   // run the queue
    HANDLE ExitEvent = nullptr;  // end the worker
};

// Hands a batch over to the main thread (the worker's only way to reach it).
void postSyncBatch(std::unique_ptr<SyncBatch> batch);
