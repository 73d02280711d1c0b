#pragma once
// The main window's grid with its scroll bar control: the grid arithmetic of grid_layout.h
// on the process-wide Grid, mirrored into the scroll bar after every change.

#include <windows.h>

#include <cstdint>

#include "ui/grid_layout.h"

// Scroll range for the current tab's entries; the position returns to the top.
void updateScrollRange();
// False when the scroll bar is disabled.
bool setScrollPosition(int32_t row);
void setCursorToEntry(int32_t index);
bool cursorUp();    // true when something moved
bool cursorDown();
int32_t cursorEntryIndex();
int32_t entryIndexAt(int32_t column, int32_t row);

// WM_VSCROLL (request in the low word, thumb position in the high word): new position,
// then the tooltip is hidden, the grid redrawn and the window invalidated.
void onVerticalScroll(HWND window, WPARAM wParam);
// Plain wheel over the grid: one line up for a forward step, down for a backward one,
// posted as WM_VSCROLL while the scroll bar is enabled.
void onWheelScroll(HWND window, int delta);

// Hides the tooltip, redraws the grid and invalidates the window (after every move).
void showGridMove(HWND window);
