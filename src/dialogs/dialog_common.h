#pragma once
// Small chores the finder's dialogs share: centring, reading a field whole characters at a
// time, and error boxes.

#include <windows.h>

#include <cstddef>

// Centres the dialog on the work area of the primary monitor.
void centreDialog(HWND dialog);

// Reads a control's text into `text` (capacity bytes with the terminator). A text that
// does not fit is cut at a character boundary: half a two-byte character never stays.
void readControlText(HWND dialog, int control, char* text, size_t capacity);

// Error box (caption "エラー", error icon) with a string-table message.
void showFinderError(HWND owner, UINT message);
