#pragma once
// Styles on the real windows: the standard framed window with menu, tabs and scroll bar,
// or a borderless bar of cells laid out by a user style.

#include <windows.h>

#include <cstdint>

// Lays the main window out for style s (0 standard, 1 to the style count user styles);
// b keeps the status bar at the bottom in a user style. Other numbers change no layout.
// In every case the buffers, the scroll range and the picture are renewed. Returns s.
int32_t applyStyle(int32_t style, int32_t statusBarBottom);
// Leaves the current style (its position and cell size are kept in the Info settings),
// takes the new one's cell size, applies it and moves the window to its position.
// Negative numbers do nothing.
void switchStyle(int32_t style, int32_t statusBarBottom);

// The style menu (commands 1041 to 1046): switch, then keep the window in the work area.
void switchToStyle(int style);
// Shift+S: the next style, from the last back to the standard one.
void nextStyle();
// The current style again (after the status bar was shown or hidden).
void applyCurrentStyle();
// Start-up: the saved cursor and scroll position of the current tab.
void restoreGridPosition(int cursorIndex, int scrollPosition);
