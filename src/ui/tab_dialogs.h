#pragma once
// The three small tab dialogs: create, rename and the tab picker.

#include <windows.h>

constexpr INT_PTR TabDialogDone = 1;
constexpr INT_PTR TabDialogCancelled = 7;
constexpr UINT TabNameTakenMessage = 784;
constexpr UINT TabNameBlankMessage = 785;
constexpr UINT CreateInViewModeMessage = 868;
constexpr UINT AllTabsTakenMessage = 783;
constexpr UINT TabListTooltipText = 364;

// Command 16: runs "TAB_CREATE_DIALOG"; a new tab is selected and the grid redrawn.
void runTabCreateCommand(HWND mainWindow);
// "TAB_RENAME_DIALOG" for the current tab, owned by the strip. 1 when renamed, else 7.
INT_PTR runTabRenameDialog(HWND strip);
// "TAB_LIST_DIALOG": the chosen tab position, or -1.
INT_PTR runTabListDialog(HWND owner);

// Dialog procedures (for tests that drive the dialogs themselves).
INT_PTR CALLBACK tabCreateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK tabRenameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK tabListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Checks a typed name: 0 when usable, else the message to show (785 leading blank, 784
// taken). An empty name is not checked here.
UINT checkNewTabName(const char* name);

// Shared by the dialogs: opened at the pointer, kept inside the work area.
void placeTabDialog(HWND dialog);
// Runs a modal dialog with ModalDialogOpen set for its duration.
INT_PTR runModalDialog(const char* templateName, HWND owner, DLGPROC procedure, LPARAM parameter);
