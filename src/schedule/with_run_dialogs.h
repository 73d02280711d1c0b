#pragma once
// The windows of the launches at start and at exit: the progress dialog that runs a list,
// the list dialog (command 36), the add dialog, and the entry commands 1052 and 1053.

#include <windows.h>

#include <cstdint>

#include "schedule/with_run_lists.h"

// Start-up, once initialised: the start list's run copy in a modeless progress dialog owned
// by the main window, shown without activation; only from a removable drive while
// WithRunStartRemovable is set.
void startWithRunAtStart(HWND mainWindow);
// The open start dialog (if any) is closed: the message loop has ended, or command 18.
void closeWithRunStartDialog();
HWND withRunStartDialog();

// After the message loop, the window gone: the end list in a modal progress dialog without
// owner, unless the session is ending, the list is empty or the drive does not qualify.
// True when the dialog ran.
bool runWithRunAtExit();

// The progress dialog as a modal dialog for a list (what runWithRunAtExit uses); returns
// when it has closed.
void runWithRunDialogModal(WithRunListKind mode, HWND owner);

// Command 36: "Zelk連動起動一覧".
void openWithRunList(HWND owner);
// Commands 1052 (Start) and 1053 (End) on the entry at (tab, index): message 878 and the list
// dialog when that list is full, else the add dialog filled from the entry.
void addEntryToWithRun(HWND mainWindow, WithRunListKind kind, int32_t tab, int32_t index);
// The add dialog for a list, with the pending target entry when one was set; the list
// decided by the pending kind (message 884 when none is pending).
void openWithRunAdd(HWND owner);
// "追加" of the list dialog: the add dialog for that list without a target entry.
void openWithRunAddForList(HWND owner, WithRunListKind kind);
void setWithRunAddTarget(WithRunListKind kind, int32_t tab, int32_t index);
void setWithRunAddList(WithRunListKind kind);

// The procedures of the list and add dialogs (also driven modeless by the tests).
INT_PTR CALLBACK withRunListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK withRunAddDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
