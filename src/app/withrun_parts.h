#pragma once
// Connects the launches at start and at exit to start-up and the save cycle; the entry
// commands of the two lists and the steps after the message loop.

#include <windows.h>

void installWithRunParts();

// Commands 1052 and 1053 on the command's entry (the popup launcher's or the grid's); false
// for any other command.
bool runWithRunItemCommand(HWND window, int command);

// After the message loop and the mutex: the session end an automatic shutdown asked for,
// otherwise the launches at exit.
void runAfterWindows();
