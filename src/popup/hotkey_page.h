#pragma once
// The page "HOTKEY_DIALOG" of the options sheet: the five file hotkeys and the list
// hotkey. While it is open those hotkeys are released, so that their combinations can be
// typed; they are registered again when it closes.

#include <windows.h>
#include <prsht.h>

#include <cstdint>

INT_PTR CALLBACK hotKeyPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
PROPSHEETPAGEA hotKeyPage(HINSTANCE instance);

// Subclasses a hotkey control so that Shift, Ctrl and the left Alt alone are ignored and
// any other key becomes that key with Shift and Ctrl (nothing when already subclassed).
void keepShiftAndControl(HWND control);

// What "利用出来るか確認する" finds first among the five values and Windows-key flags and
// the list hotkey: 0 none, otherwise 1 when two of them are the same non-zero value with
// the same Windows-key flag.
int hotKeysDuplicate(const int32_t values[5], const int32_t windows[5], int32_t listValue, int32_t listWindows);
