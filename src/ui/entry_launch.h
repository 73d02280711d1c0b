#pragma once
// The grid's side of starting entries: which entry the selection, a context-menu command
// or a drop point means, the cursor following a re-sorted entry, and the redraw after.

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

// The entry of the current tab under the grid's cursor (the target of the item commands).
bool cursorEntry(int32_t* tab, int32_t* position);
// The entry of the current tab under a point of the main window's client area.
bool entryAtClientPoint(POINT client, int32_t* tab, int32_t* position);

// Draws the grid into its back buffer and invalidates the main window.
void redrawAndInvalidate();

// Double click and Enter: the entry under the selection is started, the cursor follows it
// when the tab is re-sorted, the grid is redrawn. False when there is no entry there.
bool launchSelectedEntry(HWND mainWindow);
// A drop with Shift held: the dropped files become the parameters of the entry under the
// drop point. False when no entry is there.
bool launchEntryUnderDrop(HWND mainWindow, HDROP drop);
