#pragma once
// Connects the grid to the program: the lifecycle hooks of the grid, the icon fetcher's
// view of the screen, and the grid's own sources (windows, tabs, entries, drawable icons, background pictures). Members already
// set by someone else are left alone. Call once before the main window is created.

#include <windows.h>

void installGridParts();

// The back buffers and the grid's first picture, before the window is first shown.
void prepareGridDrawing(HWND window);
