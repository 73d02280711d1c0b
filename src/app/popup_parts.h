#pragma once
// Connects the popup launcher, its menu list and the file hotkeys to start-up and saving,
// and the wheel's long press to the main window's timer.

#include <windows.h>

void installPopupParts();

// Timer 1: a long press of the wheel opens the popup launcher.
void onWheelPollTimer(HWND window);
