#pragma once
// The timer launches as the program uses them: the startup timer's start and the
// reservation command of an entry.

#include <windows.h>

// The startup timer on the main window (at start with "/startup"), served by the program's
// timer procedure.
void startTimerOnWindow(HWND window, bool fromStartupSwitch);

// The item command of scheduling (1049) on the command's entry; false for any
// other command.
bool runScheduleEntryCommand(HWND window, int command);
