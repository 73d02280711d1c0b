#pragma once
// Directory synchronisation of tabs: one watcher and one worker thread per syncing slot
// (slot = tab position 0..29). The worker only reads the file system and posts what it
// found to the main window; the main thread applies each batch to the tab's entries, so
// entries, icon caches and the grid are touched by the main thread alone.

#include <cstdint>

#include "sync/tree_walk.h"  // WalkCallback

constexpr int32_t TabSyncSlots = 30;

// Resolves the directory-change functions of the system once at start; freed at shutdown
// after stopAllTabSync. Without them every watcher ends at once.
void loadDirectoryChangeFunctions();
void freeDirectoryChangeFunctions();

// Starts the slot's watcher on a copy of TabRecords[slot].Sync (stopping a running one
// first). False when nothing started: slot outside 0..29, the copy could not be made, the
// path does not expand into 512 bytes, or the thread could not be created. The watcher may
// still end by itself at once (directory missing); isTabSyncing tells.
bool startTabSync(int32_t slot);
// Stops the slot's watcher and returns once its threads have ended. Returns at once when
// the slot is not syncing. Batches of the stopped run are dropped unused.
void stopTabSync(int32_t slot);
// True from startTabSync until the slot's watcher has ended; false for slots outside 0..29.
bool isTabSyncing(int32_t slot);

// At the end of initialisation: (re)starts every slot whose TabSyncUseDefault is set.
void startSyncAtStartup();
// At shutdown: stops every syncing slot; returns when every watcher has ended.
void stopAllTabSync();


// Walks dir in the order the system lists it. Files whose name matches extensions (";"
// list, see matchExtension) go to the callback; folders are entered while depth is not 1
// (depth <= 0: no limit; n >= 2: n - 1 further levels) and the joined path stays below 513
// bytes. Returns the number of files handed to the callback; 0 without a callback or when
// the folder cannot be listed.
int walkDirectory(const char* dir, const char* extensions, const char* filter, int32_t depth,
                  WalkCallback callback, void* context);

// The walk callback of the sync worker: context is the worker's pending batch (SyncBatch);
// the file is added to it by the filter mode of the batch's settings and applied later on
// the main thread. Other callers use their own callback.
void registerFoundFile(const char* dir, const char* fileName, bool filterMatched, void* context);
