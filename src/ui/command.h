#pragma once
// WM_COMMAND routing of the main window: the status-bar commands, the tab commands that
// belong to the strip, the (command id, handler) table, and the popup launcher's items.

#include <windows.h>

#include <cstddef>

using CommandHandler = void (*)(HWND window);

struct CommandEntry {
    WORD Id;
    CommandHandler Handler;
};

constexpr size_t MainCommandCount = 47;
// Searched from the first row.
extern const CommandEntry MainCommandTable[MainCommandCount];

// Tab commands forwarded (posted) to the tab strip.
constexpr WORD FirstStripCommand = 1075;
constexpr WORD LastStripCommand = 1085;
constexpr WORD ShowStatusBarCommand = 1087;
constexpr WORD HideStatusBarCommand = 1088;
constexpr WORD FirstUserStyleCommand = 1042;

// Routes one WM_COMMAND; a table command runs with CommandInProgress set and is followed
// by the end-of-command message 0x8007.
void dispatchCommand(HWND window, WPARAM wParam, LPARAM lParam);

// The radio marks of the menu bar's sort popup for a "Sort" value.
void markSortMenu(HMENU menu, int sort);
