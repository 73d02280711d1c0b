#pragma once
// The one timer procedure of the main window's timers and the tab strip's timer 2.

#include <windows.h>

#include "ui/window_timer_ids.h"

void CALLBACK mainTimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);

