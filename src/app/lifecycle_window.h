#pragma once
// Small window chores shared by initialisation, saving and shutdown.

#include <windows.h>

#include <cstdint>

#include "win/hotkey_modifiers.h"

// Timers of the main window, all served by its one timer procedure.
constexpr UINT_PTR MainWindowTimers[] = {0, 1, 2, 4, 5, 6, 7};

// Hotkey ids of the window-wide hotkeys.
constexpr int MainHotKeyId = 0xCD;
constexpr int PopupMenuHotKeyId = 0xE6;
constexpr int DialogSearchHotKeyId = 0x137;

void killMainWindowTimers(HWND window);
// The hook library, the wheel timer and the window-wide hotkeys go (file hotkeys too).
void releaseHotkeysAndHook(HWND window);

// Registers a hotkey when the setting holds one; failures are ignored (false).
bool registerSettingHotkey(HWND window, int id, int32_t value);

// Centres the window on the screen (halves by arithmetic shift), keeping its size.
void centreMainWindow(HWND window);
// Moves the window, on top of all windows when "TopMost" is set.
void placeMainWindow(HWND window, int x, int y);
