#pragma once
// Dialog tooltips: each listed control of a dialog gets the string-table text whose number
// is the control's id. The tooltip window lives as long as the dialog.

#include <windows.h>

#include <cstddef>

// Creates the dialog's tooltip window with one tool per listed control that has a text.
void attachDialogTooltips(HWND dialog, HINSTANCE instance, const int* controls, size_t count);
// Destroys it (WM_DESTROY of the dialog); nothing when there is none.
void releaseDialogTooltips(HWND dialog);
