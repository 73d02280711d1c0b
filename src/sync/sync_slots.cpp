// Starting and stopping the slots' watchers (main thread). A slot's flag is set before its
// watcher thread starts and cleared by the watcher at its end; a stop always waits on the
// thread handle, so a stop made while the watcher is still starting stops it too.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "base/path_expand.h"
#include "model/tab_record.h"
#include "sync/sync_delivery.h"
#include "sync/sync_rules.h"
#include "sync/sync_run.h"
#include "sync/tab_sync.h"

namespace {

// Thread and Run are set together once a start has succeeded and stay set after a watcher ends by
// itself, until reapSlot clears them. Syncing lives outside the run because the watcher clears it
// through a pointer as its last step.
struct SlotState {
    std::atomic<bool> Syncing{false};
    HANDLE Thread = nullptr;
    std::unique_ptr<SyncRun> Run;
};
SlotState Slots[TabSyncSlots];
// Raised before use, so the first run gets 1. The counter is shared by all slots.
uint32_t LastGeneration = 0;

bool validSlot(int32_t slot)
{
    return slot >= 0 && slot < TabSyncSlots;
}

// Asks the watcher to end; its thread is waited for by reapSlot.
void signalStop(SlotState& state)
{
    // The flag ends a walk or queue run in progress, while the event wakes a watcher waiting for
    // changes.
    if (state.Run != nullptr) {
        state.Run->StopRequested.store(true);
        SetEvent(state.Run->StopEvent);
    }
}

// The order matters: the thread uses the run and its stop event until it ends, and could still
// post batches. Only after the wait can the slot's batches be dropped, the event closed and the
// run freed. A slot that never started passes through unharmed.
void reapSlot(SlotState& state)
{
    if (state.Thread != nullptr) {
        WaitForSingleObject(state.Thread, INFINITE);
        CloseHandle(state.Thread);
        state.Thread = nullptr;
    }
    if (state.Run != nullptr) {
        dropSyncBatches(state.Run->Slot);
        CloseHandle(state.Run->StopEvent);
        state.Run.reset();
    }
    state.Syncing.store(false);
}

std::unique_ptr<SyncRun> prepareRun(int32_t slot)
{
    // This is a reference, so the event name and slot index are written into the tab's record
    // itself; slot 7 gets "TabSync_7". Normalising and expanding below change only the run's copy,
    // leaving the user's path with its variables.
    TabSyncSettings& stored = TabRecords[slot].Sync;
    std::snprintf(stored.StopEventName, sizeof stored.StopEventName, "%s%d", "TabSync_", static_cast<int>(slot));
    stored.TabIndex = slot;

    std::unique_ptr<SyncRun> run(new (std::nothrow) SyncRun);
    if (run == nullptr) {
        return nullptr;
    }
    run->Slot = slot;
    run->Settings = stored;
    normaliseSyncSettings(run->Settings);
    char expanded[TabTextCapacity];
    const char* path = run->Settings.TabSyncDirPath;
    if (path[0] == '\0' || expandEnvironmentPath(expanded, sizeof expanded, path, std::strlen(path)) != 0 ||
        expanded[0] == '\0') {
        return nullptr;
    }
    std::memcpy(run->Settings.TabSyncDirPath, expanded, sizeof expanded);
    run->StopEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (run->StopEvent == nullptr) {
        return nullptr;
    }
    return run;
}

}

bool startTabSync(int32_t slot)
{
    if (!validSlot(slot)) {
        return false;
    }
    // Also clears up after a watcher that ended by itself, whose thread handle and run are still
    // held.
    stopTabSync(slot);
    SlotState& state = Slots[slot];
    std::unique_ptr<SyncRun> run = prepareRun(slot);
    if (run == nullptr || !openSyncDelivery()) {
        if (run != nullptr) {
            // The run holds its event as a plain handle, so freeing the run alone would leak it.
            CloseHandle(run->StopEvent);
        }
        return false;
    }
    run->Generation = ++LastGeneration;
    run->Syncing = &state.Syncing;
    // Set before the thread exists, because a watcher that ends at once may clear the flag before
    // CreateThread returns; setting it afterwards would leave the slot marked as syncing.
    state.Syncing.store(true);
    HANDLE thread = CreateThread(nullptr, 0, syncWatcherMain, run.get(), 0, nullptr);
    if (thread == nullptr) {
        state.Syncing.store(false);
        CloseHandle(run->StopEvent);
        return false;
    }
    state.Thread = thread;
    // Moving the pointer leaves the SyncRun at the address the thread already holds.
    state.Run = std::move(run);
    return true;
}

void stopTabSync(int32_t slot)
{
    if (!validSlot(slot) || Slots[slot].Thread == nullptr) {
        return;
    }
    signalStop(Slots[slot]);
    reapSlot(Slots[slot]);
}

bool isTabSyncing(int32_t slot)
{
    return validSlot(slot) && Slots[slot].Syncing.load();
}

void startSyncAtStartup()
{
    for (int32_t slot = 0; slot < TabSyncSlots; ++slot) {
        if (TabRecords[slot].TabSyncUseDefault != 0) {
            startTabSync(slot);
        }
    }
}

void stopAllTabSync()
{
    // All watchers are told to stop before the first wait, so they wind down side by side rather
    // than one after another.
    for (SlotState& state : Slots) {
        signalStop(state);
    }
    for (SlotState& state : Slots) {
        reapSlot(state);
    }
}

bool syncRunCurrent(int32_t slot, uint32_t generation)
{
    if (!validSlot(slot)) {
        return false;
    }
    const SlotState& state = Slots[slot];
    // A restart gives the slot a new generation, so a number kept from the earlier run fails here.
    // A run asked to stop is no longer current even before it is reaped.
    return state.Run != nullptr && state.Run->Generation == generation && !state.Run->StopRequested.load();
}
