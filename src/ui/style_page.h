#pragma once
// The style page "OPTION_STYLE_DIALOG" of the options sheet: adds, changes and removes
// user styles. The page changes the style list directly; OK and Cancel only close it.

#include <windows.h>
#include <prsht.h>

INT_PTR CALLBACK stylePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// The page's description for a property sheet.
PROPSHEETPAGEA stylePage(HINSTANCE instance);

// One line of the page's list for a style (string 821).
bool formatStyleLine(HINSTANCE instance, int position, char* line, size_t capacity);
