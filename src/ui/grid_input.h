#pragma once
// The grid's share of the main window's input: where the grid starts, whether the pointer
// is over it, clicks, the navigation keys, Shift with the wheel or the arrows (cell size),
// and one tooltip tool per cell.

#include <windows.h>

#include <cstdint>

// y of the grid's first row in client coordinates: 30 below an enabled tab strip, plus
// the status bar's height while it is enabled and sits at the top.
int gridTop();
// The status bar carries CCS_BOTTOM in its low style bits.
bool statusBarAtBottom();
// False while the pointer's screen y lies within the tab strip or the status bar (each
// only while enabled and visible); a pointer inside the layer view counts as over the grid.
bool isPointerOverGrid();

// WM_LBUTTONDOWN / WM_RBUTTONDOWN over the grid: the cursor goes to the cell under the
// client point (when it lies below the grid's top); then redraw and invalidate.
void selectCellAt(HWND window, int x, int y);
// Entry index of the cell under a client point, -1 above the grid (tooltips).
int32_t entryIndexAtPoint(int x, int y);

// Arrows, Page Up/Down, Home, End; Shift+Up/Down change the cell size. False for any
// other key.
bool onNavigationKey(HWND window, WPARAM key);
// Shift with the wheel: the cell size steps (user styles without size lock only).
void onWheelCellSize(HWND window, int delta);

// One tooltip tool per cell, numbered row by row, with callback text; the rectangles are
// client coordinates, so they start at gridTop.
void registerCellTools(HWND window);
// WM_SIZE: the cell tools again, the back buffers for the new client size, redraw.
void onGridSize(HWND window, int width, int height);

// Space twice: when the current tab uses a background bitmap, ask (message 851) and on Yes
// put the bitmap back in the middle (offsets 0).
void centreBackgroundBitmap(HWND window);
