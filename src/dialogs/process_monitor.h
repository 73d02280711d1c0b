#pragma once
// The dialog "プロセスモニター" ("PROCESS_MONITOR_DIALOG"): the running processes by program
// path, sorted on request, with registration of a program in a tab, a polite close request
// and termination.

#include <windows.h>

// Modal; the command that opens it runs with CommandInProgress set.
INT_PTR runProcessMonitor(HWND owner);

INT_PTR CALLBACK processMonitorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
