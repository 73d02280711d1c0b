#pragma once
// The global hotkeys of the main window that start files (255 to 259) and show their list
// (133). Main thread only.

#include <windows.h>

#include <cstdint>

constexpr int FirstLaunchHotKeyId = 255;
constexpr int LastLaunchHotKeyId = 259;
constexpr int HotKeyListId = 133;
constexpr int HotKeyProbeId = 0xFFFF;
constexpr UINT HotKeyFailedMessage = 792;

// RegisterHotKey's modifiers of a hotkey value and its Windows-key flag.
UINT launchHotKeyModifiers(int32_t value, int32_t windowsKey);

// The five file hotkeys that have a value and a path (message 792 naming the file for each
// one that cannot be registered), then the list hotkey (silently).
void registerLaunchHotKeys();
void unregisterLaunchHotKeys();
// 1 when the combination can be registered now: without the Windows key it needs two of
// Shift, Ctrl and Alt.
int validateHotKey(int32_t value, int32_t windowsKey);
// Starts the file of hotkey 255..259 in its own working folder; 0 for other ids.
int launchHotKeyFile(int id);
// The message box of the hotkeys; a second one is not opened while it is shown.
void showHotKeyList(HWND mainWindow);

