#include "sync/sync_delivery.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "base/run_mode.h"
#include "popup/hook_loader.h"
#include "sync/sync_apply.h"
#include "sync/sync_counters.h"
#include "sync/sync_run.h"
#include "win/program_windows.h"

SyncCounters SyncCountersInUse;

namespace {
constexpr char SyncWindowClass[] = "ZelkSyncDelivery";
constexpr UINT BatchArrived = WM_APP + 1;
constexpr UINT_PTR RetryTimer = 1;
constexpr UINT RetryMilliseconds = 200;
constexpr uint32_t BusyModes = ModalDialogOpen | MenuLoopActive | CommandInProgress;

struct Delivery {
    std::mutex Lock;  // guards Waiting: the workers append, the main thread takes
    std::deque<std::unique_ptr<SyncBatch>> Waiting;
    std::atomic<HWND> Window{nullptr};
    bool Retrying = false;  // main thread only
};
Delivery State;

std::unique_ptr<SyncBatch> takeFirst()
{
    std::lock_guard<std::mutex> hold(State.Lock);
    if (State.Waiting.empty()) {
        return nullptr;
    }
    std::unique_ptr<SyncBatch> batch = std::move(State.Waiting.front());
    State.Waiting.pop_front();
    return batch;
}

void retryLater(HWND window)
{
    if (!State.Retrying && SetTimer(window, RetryTimer, RetryMilliseconds, nullptr) != 0) {
        State.Retrying = true;
    }
}

void stopRetrying(HWND window)
{
    if (State.Retrying) {
        KillTimer(window, RetryTimer);
        State.Retrying = false;
    }
}

// An open menu would show entries that are about to change: it is closed first, as is the
// popup launcher's, and the batch waits until the menu loop has ended.
void closeMenus()
{
    if (MainWindow != nullptr) {
        PostMessageA(MainWindow, WM_CANCELMODE, 0, 0);
    }
    setHookMenuOpen(false);
}

LRESULT CALLBACK deliveryProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == BatchArrived) {
        // Once per batch, not on every retry: a dialog open meanwhile keeps its mouse capture.
        if (!hasRunMode(ModalDialogOpen)) {
            closeMenus();
        }
        applyWaitingBatches();
        return 0;
    }
    if (message == WM_TIMER && wParam == RetryTimer) {
        applyWaitingBatches();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}

bool openSyncDelivery()
{
    if (State.Window.load() != nullptr) {
        return true;
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = deliveryProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = SyncWindowClass;
    if (RegisterClassA(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return false;
    }
    HWND window = CreateWindowExA(0, SyncWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    State.Window.store(window);
    return window != nullptr;
}

void closeSyncDelivery()
{
    HWND window = State.Window.exchange(nullptr);
    if (window != nullptr) {
        stopRetrying(window);
        DestroyWindow(window);
    }
    std::lock_guard<std::mutex> hold(State.Lock);
    State.Waiting.clear();
}

void postSyncBatch(std::unique_ptr<SyncBatch> batch)
{
    {
        std::lock_guard<std::mutex> hold(State.Lock);
        State.Waiting.push_back(std::move(batch));
    }
    HWND window = State.Window.load();
    if (window != nullptr) {
        PostMessageA(window, BatchArrived, 0, 0);
    }
}

void applyWaitingBatches()
{
    HWND window = State.Window.load();
    if (waitingSyncBatches() == 0) {
        if (window != nullptr) {
            stopRetrying(window);
        }
        return;
    }
    if (hasRunMode(BusyModes)) {
        if (window != nullptr) {
            retryLater(window);
        }
        return;
    }
    if (window != nullptr) {
        stopRetrying(window);
    }
    while (std::unique_ptr<SyncBatch> batch = takeFirst()) {
        if (!syncRunCurrent(batch->Slot, batch->Generation)) {
            SyncCountersInUse.DroppedBatches.fetch_add(1);
            continue;
        }
        try {
            applySyncBatch(*batch);
        } catch (...) {
            // Out of memory while registering: the rest of this batch is lost.
        }
    }
}

void dropSyncBatches(int32_t slot)
{
    std::lock_guard<std::mutex> hold(State.Lock);
    const auto before = State.Waiting.size();
    State.Waiting.erase(std::remove_if(State.Waiting.begin(), State.Waiting.end(),
                                       [slot](const std::unique_ptr<SyncBatch>& batch) { return batch->Slot == slot; }),
                        State.Waiting.end());
    SyncCountersInUse.DroppedBatches.fetch_add(static_cast<uint32_t>(before - State.Waiting.size()));
}

int32_t waitingSyncBatches()
{
    std::lock_guard<std::mutex> hold(State.Lock);
    return static_cast<int32_t>(State.Waiting.size());
}
