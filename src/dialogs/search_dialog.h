#pragma once
// The search dialog "SEARCH_DIALOG": finds entries by words of their name or comment,
// moves the grid to a chosen hit and starts it on a double click or Enter.

#include <windows.h>

// Modal, with ModalDialogOpen set while it is open. The search hotkey (311 of the main
// window) is released while the dialog is open and registered again as it closes.
INT_PTR runSearchDialog(HWND owner);

// The procedure (tests run the dialog modeless).
INT_PTR CALLBACK searchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
