#pragma once
// Connects the main window to the parts of the program that are there: fills the
// window's hooks and the lifecycle hooks that the window owns. Members someone else has
// already set are left alone.

#include <windows.h>

void installWindowParts();

// The entry commands the window itself serves (the icon commands); the others say that they
// are not available. A part that serves more of them hands the rest on to this.
void runWindowEntryCommand(HWND window, int command);
