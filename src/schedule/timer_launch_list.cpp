#include "schedule/timer_launch_list.h"

TimerLaunchList TimerLaunches;

namespace {

using Guard = std::lock_guard<std::mutex>;

void removeAt(TimerLaunchList& list, int32_t index, TimerLaunch* removed)
{
    if (removed != nullptr) {
        *removed = list.Entries[index];
    }
    for (int32_t i = index; i + 1 < list.Count; ++i) {
        list.Entries[i] = list.Entries[i + 1];
    }
    list.Entries[list.Count - 1] = TimerLaunch{};
    --list.Count;
}

int32_t indexOfSerial(const TimerLaunchList& list, uint32_t serial)
{
    for (int32_t i = 0; i < list.Count; ++i) {
        if (list.Entries[i].Serial == serial) {
            return i;
        }
    }
    return -1;
}

}  // namespace

bool addTimerLaunch(TimerLaunchList& list, const TimerLaunch& reservation, uint32_t* serial)
{
    Guard guard(list.Lock);
    if (list.Count < 0 || list.Count >= TimerLaunchCapacity) {
        return false;
    }
    TimerLaunch& slot = list.Entries[list.Count++];
    slot = reservation;
    slot.Serial = list.NextSerial++;
    if (list.NextSerial == 0) {
        list.NextSerial = 1;
    }
    if (serial != nullptr) {
        *serial = slot.Serial;
    }
    return true;
}

bool getTimerLaunch(TimerLaunchList& list, int32_t index, TimerLaunch* out)
{
    Guard guard(list.Lock);
    if (index < 0 || index >= list.Count) {
        return false;
    }
    *out = list.Entries[index];
    return true;
}

bool removeTimerLaunch(TimerLaunchList& list, int32_t index, TimerLaunch* removed)
{
    Guard guard(list.Lock);
    if (index < 0 || index >= list.Count) {
        return false;
    }
    removeAt(list, index, removed);
    return true;
}

bool removeTimerLaunchBySerial(TimerLaunchList& list, uint32_t serial, TimerLaunch* removed)
{
    Guard guard(list.Lock);
    int32_t index = indexOfSerial(list, serial);
    if (index < 0) {
        return false;
    }
    removeAt(list, index, removed);
    return true;
}

bool setTimerLaunchHandle(TimerLaunchList& list, uint32_t serial, void* handle)
{
    Guard guard(list.Lock);
    int32_t index = indexOfSerial(list, serial);
    if (index < 0 || list.Entries[index].ProcessHandle != nullptr) {
        return false;
    }
    list.Entries[index].ProcessHandle = handle;
    return true;
}

int32_t timerLaunchCount(TimerLaunchList& list)
{
    Guard guard(list.Lock);
    return list.Count;
}

void forEachWatchedHandle(TimerLaunchList& list, void (*use)(void* handle, void* context), void* context)
{
    Guard guard(list.Lock);
    for (int32_t i = 0; i < list.Count; ++i) {
        if (list.Entries[i].ProcessHandle != nullptr) {
            use(list.Entries[i].ProcessHandle, context);
        }
    }
}

int32_t takeAllTimerLaunches(TimerLaunchList& list, TimerLaunch (&out)[TimerLaunchCapacity])
{
    Guard guard(list.Lock);
    int32_t count = list.Count;
    for (int32_t i = 0; i < TimerLaunchCapacity; ++i) {
        out[i] = list.Entries[i];
        list.Entries[i] = TimerLaunch{};
    }
    list.Count = 0;
    return count;
}

bool claimWaiterStart(TimerLaunchList& list)
{
    Guard guard(list.Lock);
    if (list.WaiterRunning) {
        return false;
    }
    list.WaiterRunning = true;
    list.ExitRequested = false;
    return true;
}

void abandonWaiterStart(TimerLaunchList& list)
{
    Guard guard(list.Lock);
    list.WaiterRunning = false;
}

bool releaseWaiterWhenDone(TimerLaunchList& list)
{
    Guard guard(list.Lock);
    if (list.Count > 0 && !list.ExitRequested) {
        return false;
    }
    list.WaiterRunning = false;
    return true;
}

void requestWaiterExit(TimerLaunchList& list)
{
    Guard guard(list.Lock);
    list.ExitRequested = true;
}

bool waiterExitRequested(TimerLaunchList& list)
{
    Guard guard(list.Lock);
    return list.ExitRequested;
}

bool waiterRunning(TimerLaunchList& list)
{
    Guard guard(list.Lock);
    return list.WaiterRunning;
}

void clearWaiterFlags(TimerLaunchList& list)
{
    Guard guard(list.Lock);
    list.WaiterRunning = false;
    list.ExitRequested = false;
}
