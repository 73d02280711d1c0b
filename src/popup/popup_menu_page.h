#pragma once
// The page "POPUPMENU_EDIT_DIALOG" of the options sheet and its dialog
// "POPUPMENU_ADD_DIALOG": they work on the live popup menu list; every change counts at
// once and is saved with the settings.

#include <windows.h>
#include <prsht.h>

constexpr UINT PopupPageFillMessage = 0x8002;  // wParam: the row to select

INT_PTR CALLBACK popupMenuPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK popupMenuAddProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
PROPSHEETPAGEA popupMenuPage(HINSTANCE instance);
