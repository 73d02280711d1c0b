#pragma once
// Connects the grid to the program: the program's timer procedure on the grid's window
// side and the icon fetcher's view of the screen. Members already set by someone else are
// left alone. Call once before the main window is created.

#include <windows.h>

void installGridParts();

// The back buffers and the grid's first picture, before the window is first shown.
void prepareGridDrawing(HWND window);
