#pragma once
// "TAB_SYNCHRONIZE_DIALOG": the current tab's sync settings, saved as a whole.

#include <windows.h>

constexpr INT_PTR SyncDialogSaved = 6;
constexpr INT_PTR SyncDialogCancelled = 7;

// Runs the dialog for the current tab of the tab strip with ModalDialogOpen set. 6 once
// saved ("現設定で今すぐ同期する" also starts syncing when a path is set), 7 after cancel or
// without a current tab.
INT_PTR runSyncSettingsDialog(HWND owner);

// The dialog procedure (for tests that drive the dialog themselves).
INT_PTR CALLBACK syncSettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
