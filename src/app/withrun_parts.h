#pragma once
// The launches at start and at exit as the program uses them: the entry commands of the
// two lists and the steps after the message loop.

#include <windows.h>

// Commands 1052 and 1053 on the command's entry (the popup launcher's or the grid's); false
// for any other command.
bool runWithRunItemCommand(HWND window, int command);

// After the message loop and the mutex: the session end an automatic shutdown asked for,
// otherwise the launches at exit.
void runAfterWindows();
