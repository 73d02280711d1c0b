#pragma once
// Wiring of the dialogs: their links into the program, and the entry commands of the
// context menu.

#include <windows.h>

// Fills the dialogs' links into the program.
void installDialogParts();
// The entry commands the dialogs own; false when the command is none of theirs.
bool runDialogItemCommand(HWND window, int command);
