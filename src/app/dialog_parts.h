#pragma once
// Wiring of the dialogs: the options sheet behind commands 27 and 28, and the entry
// commands of the context menu.

#include <windows.h>

// Fills the window's hooks for the sheet and the dialogs' links into the program.
void installDialogParts();
// The entry commands the dialogs own; false when the command is none of theirs.
bool runDialogItemCommand(HWND window, int command);
