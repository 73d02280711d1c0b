#pragma once
// Starting entries given by tab and position: the entry under the selection (double click,
// Enter), the two administrator commands, and files dropped onto an entry with Shift held.

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

constexpr UINT RunAsAdministratorCommand = 1055;       // "管理者権限で実行する"
constexpr UINT AlwaysRunAsAdministratorCommand = 1056; // "常に管理者権限で実行する"
constexpr UINT DroppedArgumentsOverflowMessage = 845;

// Counts and starts the entry at tab and position, and re-sorts the tab when it is kept in
// count order; then *sortedPosition (when given) gets the entry's new place, so the grid's
// cursor can follow it. False when there is no entry there.
bool launchEntry(int32_t tab, int32_t position, int32_t* sortedPosition = nullptr);

// Command 1055: start the entry as administrator, without counting.
void runAsAdministrator(int32_t tab, int32_t position);
// Command 1056: turn "always as administrator" of the entry on or off.
void toggleAlwaysRunAsAdministrator(int32_t tab, int32_t position);

// Files dropped with Shift onto an entry become its parameters. True when the entry exists
// (whether or not it was started after the overflow question).
bool launchEntryWithDroppedFiles(HWND mainWindow, HDROP drop, int32_t tab, int32_t position);
