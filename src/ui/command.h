#pragma once
// WM_COMMAND routing of the main window: the status-bar commands, the tab commands that
// belong to the strip, the window's own (command id, handler) table, the program's table of
// the commands of the subsystems above the window, and the popup launcher's items.

#include <windows.h>

#include <cstddef>

using CommandHandler = void (*)(HWND window);

struct CommandEntry {
    WORD Id;
    CommandHandler Handler;
};

constexpr size_t MainCommandCount = 13;
// The window's own commands (tabs, sorting, help, hiding, styles); searched from the first row.
extern const CommandEntry MainCommandTable[MainCommandCount];

// The commands of the dialogs, the window states, launching and scheduling, which sit above
// the window: the program sets its table once before the window is created.
struct ProgramCommands {
    const CommandEntry* Table = nullptr;  // searched after the window's own table
    size_t Count = 0;
    // Ids of neither table (the popup launcher's items).
    void (*otherCommand)(HWND window, WORD command) = nullptr;
};
extern ProgramCommands ProgramCommandsInUse;

// Tab commands forwarded (posted) to the tab strip.
constexpr WORD FirstStripCommand = 1075;
constexpr WORD LastStripCommand = 1084;
constexpr WORD ShowStatusBarCommand = 1087;
constexpr WORD HideStatusBarCommand = 1088;
constexpr WORD FirstUserStyleCommand = 1042;
constexpr WORD TopMostCommand = 1036;
constexpr WORD MoveLockCommand = 1037;
constexpr WORD SizeLockCommand = 1038;

// Routes one WM_COMMAND; a table command runs with CommandInProgress set and is followed
// by the end-of-command message 0x8007.
void dispatchCommand(HWND window, WPARAM wParam, LPARAM lParam);

// The radio marks of the menu bar's sort popup for a "Sort" value.
void markSortMenu(HMENU menu, int sort);
