#pragma once
// Texts of the scheduling dialogs made from string-table formats.

#include <windows.h>

#include <cstddef>

#include "schedule/timer_launch_list.h"

// The format numbered id, filled with the arguments; "" when the string is missing.
void formatStringText(char* out, size_t cap, UINT id, ...);
// "起動時刻:" of a reservation: message 861 for a process, 860 with what is left for a timer.
void reservationWhenText(char* out, size_t cap, const TimerLaunch& reservation, uint32_t now);

HINSTANCE scheduleInstance();
