#pragma once
// One directory-change record as the watcher hands it to the worker, and the queue
// between them.

#include <cstdint>

#include "sync/sync_queue.h"

constexpr uint32_t SyncNameCapacity = 513;  // 512 bytes + terminator

// Change codes as the system reports them, plus the worker's own code for a move.
enum SyncAction : uint32_t {
    SyncAdded = 1,
    SyncRemoved = 2,
    SyncModified = 3,
    SyncRenamedOld = 4,
    SyncRenamedNew = 5,
    SyncMoved = 255,  // a removal and an addition of the same file name
};

struct _tag_SYNC_INFO {
    char FileName[SyncNameCapacity];  // relative to the watched folder, ANSI code page
    uint32_t Action;
};
using SyncInfo = _tag_SYNC_INFO;

using SyncQueue = CQueue<_tag_SYNC_INFO>;
