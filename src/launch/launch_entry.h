#pragma once
// Starting the entries of the grid: the entry under the selection (double click, Enter),
// the two administrator commands, and files dropped onto an entry with Shift held.

#include <windows.h>

#include <cstdint>

constexpr UINT RunAsAdministratorCommand = 1055;       // "管理者権限で実行する"
constexpr UINT AlwaysRunAsAdministratorCommand = 1056; // "常に管理者権限で実行する"
constexpr UINT DroppedArgumentsOverflowMessage = 845;

// What the grid and the item commands tell the launch code; set by their owners. A null
// member is skipped (no redraw) or means "no entry".
struct LaunchEntryHooks {
    // Draws the grid into its back buffer and invalidates the main window.
    void (*redrawGrid)() = nullptr;
    // The entry under a point of the main window's client area (tab and position).
    bool (*entryAtClientPoint)(POINT client, int32_t* tab, int32_t* position) = nullptr;
    // The target of an item command (the entry of the context menu).
    bool (*commandTarget)(int32_t* tab, int32_t* position) = nullptr;
};
extern LaunchEntryHooks LaunchEntryHooksInUse;

// The entry under the grid selection: counted, started, the tab re-sorted when it is kept
// in count order, and the cursor following the entry. False when there is no entry there.
bool launchSelectedEntry(HWND mainWindow);
// The same for an entry given by tab and position.
bool launchEntry(int32_t tab, int32_t position);

// Command 1055: start the command target as administrator, without counting.
void runAsAdministrator();
// Command 1056: turn "always as administrator" of the command target on or off.
void toggleAlwaysRunAsAdministrator();

// Files dropped with Shift onto the entry under the pointer become its parameters. True
// when an entry was there (whether or not it was started after the overflow question).
bool launchEntryWithDroppedFiles(HWND mainWindow, HDROP drop);
