#pragma once
// The grid's context menu and the main menu popup (also used by the notification-area
// icon). Both are built fresh each time; the caller destroys what it gets.

#include <windows.h>

// The main menu popup; its items are greyed while a modal dialog is open.
HMENU buildMainMenu();

// The whole context menu around the popup launcher's entry items, which it takes over (a
// popup menu the caller filled); nullptr, with the items destroyed, when there are none.
HMENU buildGridContextMenu(HMENU entryItems);

// WM_RBUTTONUP over the grid: builds, tracks at the pointer and destroys the menu.
void showGridContextMenu(HWND window, HMENU entryItems);

// A menu caption from the string table (256 bytes); the given text when it is missing.
const char* menuCaption(UINT id, const char* fallback, char (&buffer)[256]);
