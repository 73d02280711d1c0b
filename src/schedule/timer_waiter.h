#pragma once
// The waiter thread of the timer and process-exit launches. It runs while reservations are
// pending: every pass starts the timers that are due and the reservations whose process has
// ended, then waits at most one period on all watched processes and a wake event together,
// so an ending process, a new reservation or a stop is seen at once.

#include <windows.h>

#include <cstdint>

#include "schedule/timer_launch_list.h"

// The longest wait between two passes.
constexpr DWORD TimerWaiterPeriod = 100;

// Adds a reservation to TimerLaunches. A process reservation gets its process opened for
// waiting now, so a process that ends before the waiter's first look is still seen to end
// (one that cannot be opened is tried again on every pass). False when the list is full.
bool addTimerReservation(const TimerLaunch& reservation);
// Removes reservation index (closing its process); false for an index outside the list.
bool removeTimerReservation(int32_t index);

// Starts the waiter unless one runs.
void startTimerWaiter();
// Asks the waiter to end, waits until it has, and drops the reservations still pending.
void stopTimerWaiter();

// Starts a reservation through the launch worker (owner: the current owner of launch
// messages). False when nothing was started.
bool launchTimerReservation(const TimerLaunch& reservation);
