#pragma once
// The main thread's side of the batches: they wait in arrival order until no menu loop,
// modal dialog or command is active, and are then applied to their tab, unless the run
// that found them was stopped or restarted meanwhile.

#include <cstdint>

// Creates the message-only window the batches are announced to (main thread; once).
bool openSyncDelivery();
// Destroys it and frees every waiting batch unused.
void closeSyncDelivery();
// Applies what may be applied now; called by the window and by tests that pump messages.
void applyWaitingBatches();
// Frees the waiting batches of a slot whose watcher has been stopped.
void dropSyncBatches(int32_t slot);
// Number of batches waiting.
int32_t waitingSyncBatches();
// Whether a batch of this slot and start would still be applied (main thread; the slots
// answer it).
bool syncRunCurrent(int32_t slot, uint32_t generation);
