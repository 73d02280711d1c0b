#pragma once
// The main window's keyboard table (WM_KEYDOWN).

#include <windows.h>

// Space pressed twice within this time centres the background bitmap.
constexpr DWORD DoubleSpaceInterval = 500;

// False for a key the window does not know (Shift with 1 to 4, W and Q place the window:
// the window states take those).
bool onMainKeyDown(HWND window, WPARAM key);

// Changes the selected entry's launch count by delta (never below 0) and re-sorts when
// the tab is sorted by count; true when an entry was there.
bool changeSelectedCount(HWND window, int delta);

// Sorts the current tab again by the current "Sort" (F5).
void resortCurrentTab(HWND window);
