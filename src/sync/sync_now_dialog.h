#pragma once
// "TAB_SYNCHRONIZE_OPTION_NOW_DIALOG": explores a folder once and registers what it finds
// into the current tab, with the tab's sync settings ("基本設定") as the starting point.

#include <windows.h>

// Runs the dialog for the current tab with ModalDialogOpen set: 6 after a run (or
// "登録を行う" with an empty path), 7 after cancel or without a current tab.
INT_PTR runSyncNowDialog(HWND owner);

INT_PTR CALLBACK syncNowDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
