#include "schedule/timer_waiter.h"

#include <mmsystem.h>
#include <process.h>

#include "launch/launch_request.h"
#include "schedule/timer_clock.h"

namespace {

// Owned by the thread that starts and stops the waiter (the main thread).
HANDLE WaiterThread = nullptr;
// Auto-reset; set when the list changes or the waiter must end. Made once, never closed.
HANDLE WakeEvent = nullptr;
INIT_ONCE WakeEventOnce = INIT_ONCE_STATIC_INIT;

BOOL CALLBACK createWakeEvent(INIT_ONCE*, void*, void**)
{
    WakeEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    return WakeEvent != nullptr;
}

HANDLE wakeEvent()
{
    InitOnceExecuteOnce(&WakeEventOnce, createWakeEvent, nullptr, nullptr);
    return WakeEvent;
}

void wakeWaiter()
{
    if (HANDLE wake = wakeEvent()) {
        SetEvent(wake);
    }
}

void closeProcessHandle(void* handle)
{
    if (handle != nullptr) {
        CloseHandle(static_cast<HANDLE>(handle));
    }
}

HANDLE openWatchedProcess(uint32_t processId)
{
    return OpenProcess(SYNCHRONIZE, FALSE, processId);
}

// Launches the reservation if it is still in the list (it may have been removed by the
// user since it was copied out); its process handle goes with it.
void launchAndRemove(uint32_t serial)
{
    TimerLaunch removed = {};
    if (removeTimerLaunchBySerial(TimerLaunches, serial, &removed)) {
        closeProcessHandle(removed.ProcessHandle);
        launchTimerReservation(removed);
    }
}

// One look at every reservation there was when the pass began.
void runPass()
{
    const int32_t count = timerLaunchCount(TimerLaunches);
    for (int32_t i = 0; i < count && !waiterExitRequested(TimerLaunches); ++i) {
        TimerLaunch entry = {};
        if (!getTimerLaunch(TimerLaunches, i, &entry)) {
            continue;
        }
        if (!entry.WaitForProcess) {
            if (timerLaunchIsDue(timeGetTime(), entry.DueTime)) {
                launchAndRemove(entry.Serial);
            }
            continue;
        }
        if (entry.ProcessHandle == nullptr) {
            HANDLE opened = openWatchedProcess(entry.ProcessId);
            if (opened == nullptr) {
                continue;
            }
            if (!setTimerLaunchHandle(TimerLaunches, entry.Serial, opened)) {
                CloseHandle(opened);
                continue;
            }
            entry.ProcessHandle = opened;
        }
        // The handle is closed only after its reservation has left the list, and
        // launchAndRemove checks that it is still there, so a reused handle value never
        // starts anything.
        if (WaitForSingleObject(static_cast<HANDLE>(entry.ProcessHandle), 0) == WAIT_OBJECT_0) {
            launchAndRemove(entry.Serial);
        }
    }
}

struct WaitSet {
    HANDLE Handles[TimerLaunchCapacity + 1];
    DWORD Count;
};

void copyIntoWaitSet(void* handle, void* context)
{
    auto* set = static_cast<WaitSet*>(context);
    const HANDLE self = GetCurrentProcess();
    HANDLE copy = nullptr;
    if (set->Count < TimerLaunchCapacity + 1 &&
        DuplicateHandle(self, static_cast<HANDLE>(handle), self, &copy, SYNCHRONIZE, FALSE, 0)) {
        set->Handles[set->Count++] = copy;
    }
}

// Waits until a watched process ends, the list changes, a stop is asked or a period has
// passed. The waiter waits on its own copies of the handles, so a reservation removed
// meanwhile may close its own.
void waitForChange()
{
    WaitSet set = {};
    set.Handles[set.Count++] = wakeEvent();
    forEachWatchedHandle(TimerLaunches, copyIntoWaitSet, &set);
    WaitForMultipleObjects(set.Count, set.Handles, FALSE, TimerWaiterPeriod);
    for (DWORD i = 1; i < set.Count; ++i) {
        CloseHandle(set.Handles[i]);
    }
}

unsigned __stdcall timerWaiter(void*)
{
    while (!releaseWaiterWhenDone(TimerLaunches)) {
        runPass();
        if (releaseWaiterWhenDone(TimerLaunches)) {
            break;
        }
        waitForChange();
    }
    return 0;
}

HWND currentLaunchOwner()
{
    // The main thread changes the owner while a progress dialog opens and closes.
    return static_cast<HWND>(InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&LaunchOwnerWindow),
                                                               nullptr, nullptr));
}

}  // namespace

bool launchTimerReservation(const TimerLaunch& reservation)
{
    return startLaunch(currentLaunchOwner(), reservation.FilePath, reservation.Arg, reservation.WorkPath,
                       reservation.Relative, 0);
}

bool addTimerReservation(const TimerLaunch& reservation)
{
    TimerLaunch entry = reservation;
    entry.ProcessHandle = nullptr;
    if (entry.WaitForProcess) {
        entry.ProcessHandle = openWatchedProcess(entry.ProcessId);
    }
    if (!addTimerLaunch(TimerLaunches, entry)) {
        closeProcessHandle(entry.ProcessHandle);
        return false;
    }
    wakeWaiter();
    return true;
}

bool removeTimerReservation(int32_t index)
{
    TimerLaunch removed = {};
    if (!removeTimerLaunch(TimerLaunches, index, &removed)) {
        return false;
    }
    closeProcessHandle(removed.ProcessHandle);
    wakeWaiter();
    return true;
}

void startTimerWaiter()
{
    if (wakeEvent() == nullptr || !claimWaiterStart(TimerLaunches)) {
        return;
    }
    if (WaiterThread != nullptr) {
        // The last waiter has left its loop; it may still be returning.
        CloseHandle(WaiterThread);
        WaiterThread = nullptr;
    }
    uintptr_t thread = _beginthreadex(nullptr, 0, timerWaiter, nullptr, 0, nullptr);
    if (thread == 0) {
        abandonWaiterStart(TimerLaunches);
        return;
    }
    WaiterThread = reinterpret_cast<HANDLE>(thread);
}

void stopTimerWaiter()
{
    requestWaiterExit(TimerLaunches);
    wakeWaiter();
    if (WaiterThread != nullptr) {
        // A launch on the waiter may be showing a box owned by the main window, which sends
        // to this thread: messages sent meanwhile are served, so neither thread waits for ever.
        while (MsgWaitForMultipleObjects(1, &WaiterThread, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
            MSG message;
            PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        CloseHandle(WaiterThread);
        WaiterThread = nullptr;
    }
    clearWaiterFlags(TimerLaunches);
    TimerLaunch dropped[TimerLaunchCapacity];
    const int32_t count = takeAllTimerLaunches(TimerLaunches, dropped);
    for (int32_t i = 0; i < count; ++i) {
        closeProcessHandle(dropped[i].ProcessHandle);
    }
}
