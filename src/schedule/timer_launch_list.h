#pragma once
// The reservations of timer and process-exit launches: up to 10, in the order they were
// added, shared by the dialogs (main thread) and the waiter thread under one lock. The same
// lock guards the waiter's running flag, so a reservation added while the waiter is leaving
// either is seen by that waiter or starts a new one, never neither.

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "base/text.h"

constexpr int32_t TimerLaunchCapacity = 10;
constexpr size_t TimerProcessNameCapacity = 516;

struct TimerLaunch {
    char FilePath[PathCapacity];
    char Arg[PathCapacity];
    char Relative[PathCapacity];
    char WorkPath[PathCapacity];
    char ProcessName[TimerProcessNameCapacity];
    int32_t WaitForProcess;  // set: start when the process ends; clear: start at DueTime
    uint32_t ProcessId;
    uint32_t DueTime;        // timeGetTime value at which the launch falls due
    // Kept with the reservation from the moment it is added: the watched process opened for
    // waiting (nullptr when it could not be opened yet), and a number that names the
    // reservation while others move up in the list.
    void* ProcessHandle;
    uint32_t Serial;
};

struct TimerLaunchList {
    std::mutex Lock;
    TimerLaunch Entries[TimerLaunchCapacity] = {};
    int32_t Count = 0;
    uint32_t NextSerial = 1;
    bool WaiterRunning = false;
    bool ExitRequested = false;
};

extern TimerLaunchList TimerLaunches;

// Copies the reservation into the next slot and gives it its serial; false when the list
// already holds 10. The copy's serial is returned through serial when it is given.
bool addTimerLaunch(TimerLaunchList& list, const TimerLaunch& reservation, uint32_t* serial = nullptr);
// Copies entry index out; false when index is negative or not below the count.
bool getTimerLaunch(TimerLaunchList& list, int32_t index, TimerLaunch* out);
// Removes entry index: the entries behind it move up and the last slot is cleared. The
// removed entry is copied to removed (when given) so its owner can close its handle. False
// when index is negative or not below the count.
bool removeTimerLaunch(TimerLaunchList& list, int32_t index, TimerLaunch* removed = nullptr);
// Removes the reservation with this serial wherever it has moved; false when it is gone.
bool removeTimerLaunchBySerial(TimerLaunchList& list, uint32_t serial, TimerLaunch* removed = nullptr);
// Stores the opened process of the reservation with this serial; false when it is gone
// (the caller keeps the handle then).
bool setTimerLaunchHandle(TimerLaunchList& list, uint32_t serial, void* handle);
int32_t timerLaunchCount(TimerLaunchList& list);
// Calls use(handle, context) for every reservation whose process is open, all under the
// list's lock: no handle is closed meanwhile, so use may copy it.
void forEachWatchedHandle(TimerLaunchList& list, void (*use)(void* handle, void* context), void* context);

// Takes the whole list out (for dropping it at shutdown): copies the entries to out and
// empties the list; returns how many there were.
int32_t takeAllTimerLaunches(TimerLaunchList& list, TimerLaunch (&out)[TimerLaunchCapacity]);

// The waiter's running flag. claimWaiterStart: when no waiter runs, marks one as running,
// clears the exit request and answers true (the caller must start it, or call
// abandonWaiterStart when it cannot). releaseWaiterWhenDone: when the list is empty or an
// exit is asked for, clears the running flag and answers true: the waiter must end then.
bool claimWaiterStart(TimerLaunchList& list);
void abandonWaiterStart(TimerLaunchList& list);
bool releaseWaiterWhenDone(TimerLaunchList& list);
void requestWaiterExit(TimerLaunchList& list);
bool waiterExitRequested(TimerLaunchList& list);
bool waiterRunning(TimerLaunchList& list);
// After the waiter has ended at shutdown: both flags cleared.
void clearWaiterFlags(TimerLaunchList& list);
