#pragma once
// Applying one batch to its tab's entries (main thread only).

#include "sync/sync_batch.h"

// Registers, removes and renames as the steps say and redraws the tab once when it is
// shown and something changed. Returns whether an entry changed.
bool applySyncBatch(const SyncBatch& batch);
