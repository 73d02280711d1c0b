#pragma once
// The notification-area icon: added with the window, again when the taskbar comes back,
// removed at shutdown; its clicks show the window or the main menu.

#include <windows.h>
#include <shellapi.h>

// The callback message of the icon.
constexpr UINT NotifyIconCallback = 0x8064;
constexpr UINT NotifyIconId = 4;

// The icon's record: the window, uID 4, message, icon 1 and the window title as tip.
NOTIFYICONDATAA notifyIconRecord(HWND window);

// False when the shell refused (the program goes on without the icon).
bool addNotifyIcon(HWND window);
// "TaskbarCreated": the old icon is removed and the record added again.
void readdNotifyIcon(HWND window);
// At shutdown.
void removeNotifyIcon(HWND window);

// Message 0x8064: left button up shows the window (and the layer view), right button up
// opens the main menu at the pointer.
LRESULT onNotifyIconMessage(HWND window, WPARAM wParam, LPARAM lParam);
