#pragma once
// Where windows and dialogs appear: at the pointer, and always inside the work area.

#include <windows.h>

// The z-order every placement of the main window uses: topmost only while TopMost is on.
HWND topMostOrder();

// Moves the window's top-left corner to the pointer, then keeps it inside the work area.
// Dialogs call it as they open.
void placeAtCursor(HWND window);

// Pulls the window back inside the work area; the right and bottom edges win over the left
// and top ones when the window is larger than the area. Returns whether it moved.
bool keepInWorkArea(HWND window);
