#pragma once
// The options page "スタートアップタイマー設定" (template "STARTUP_TIMER_DIALOG"): edits the
// startup timer's settings list at once; the page has nothing to apply.

#include <windows.h>
#include <prsht.h>

INT_PTR CALLBACK startupTimerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// The page for the options sheet.
PROPSHEETPAGEA startupTimerPage(HINSTANCE instance);

// Command 1051 puts the entry's path here; the page takes it into its path field when it
// opens, and clears it.
void setPendingStartupTimerPath(const char* path);

constexpr const char* StartupTimerPageTitle = "スタートアップタイマー設定";
