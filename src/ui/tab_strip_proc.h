#pragma once
// The tab strip's window procedure (the subclass of the tab control), its commands and
// the refresh after a change of tabs.

#include <windows.h>

// Menu commands of the tab menu, also forwarded by the main window.
constexpr WORD RenameTabCommand = 1075;
constexpr WORD DeleteTabCommand = 1076;
constexpr WORD MoveTabLeftCommand = 1077;
constexpr WORD MoveTabRightCommand = 1078;
constexpr WORD SyncMenuCaption = 1079;
constexpr WORD SyncSettingsCommand = 1080;
constexpr WORD StartSyncCommand = 1081;
constexpr WORD StopSyncCommand = 1082;
constexpr WORD SyncNowCommand = 1083;
constexpr WORD SyncAtStartCommand = 1084;
constexpr WORD TabBackgroundCommand = 1085;

LRESULT CALLBACK tabStripProc(HWND strip, UINT message, WPARAM wParam, LPARAM lParam);

// Scroll range, grid redraw and an invalidation of the main window without erasing.
void refreshAfterTabChange();
// The same after another tab was selected, with only what shows the tab invalidated: the
// grid and the status bar. The strip has invalidated its changed tabs itself, and the
// scroll bar draws itself when its range changes.
void refreshAfterTabSwitch();

// One tab command (1075 to 1085).
void runTabCommand(HWND strip, WORD command);
