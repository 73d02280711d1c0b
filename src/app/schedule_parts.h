#pragma once
// Connects the timer and process-exit launches and the startup timer to start-up, saving,
// shutdown and the main window.

#include <windows.h>

void installScheduleParts();

// The item command of scheduling (1049) on the command's entry; false for any
// other command.
bool runScheduleEntryCommand(HWND window, int command);
