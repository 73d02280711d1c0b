#pragma once
// The entry commands of the popup menu list as menus (the main window's context menu and
// the popup launcher's own), the custom programs of the list, and the entry a command
// applies to.

#include <windows.h>

#include <cstdint>

constexpr UINT AlwaysAdministratorItem = 1056;

// Appends one item per list row (separators for 1024); returns the rows appended.
int appendEntryCommandItems(HMENU menu);
// A new popup menu of the list's rows, or null when the list is empty.
HMENU buildEntryCommandMenu();
// Appends 1056 "常に管理者権限で実行する" (checked when the entry runs as administrator)
// from version code 12 on, when the entry exists. 1 when appended.
int addAlwaysAdminItem(HMENU menu, int32_t tab, int32_t index);
// WM_MENURBUTTONUP: the context menu inside the open popup launcher.
void showPopupContextMenu(HWND mainWindow);
// Commands 1064 to 1073: the row's program with the target entry's path as parameter.
void launchCustomMenuItem(uint32_t id);
// The entry a command applies to: the popup launcher's entry under the right button while
// its context menu runs, otherwise the grid selection. False when there is none.
bool resolveCommandTarget(int32_t* tab, int32_t* index);
// Commands without a row of the command table: custom items and the launcher's entries.
void onPopupCommand(HWND mainWindow, WPARAM command);

