#pragma once
// Hotkey control words as RegisterHotKey's modifiers.

#include <windows.h>

#include <cstdint>

// A hotkey control word (virtual key low byte, HOTKEYF_ flags next) as RegisterHotKey's
// modifiers: HOTKEYF_ALT -> MOD_ALT, HOTKEYF_CONTROL -> MOD_CONTROL, HOTKEYF_SHIFT -> MOD_SHIFT.
UINT hotkeyModifiers(int32_t value);

// Gives the window's hotkey id the combination of a control word: the id is let go first
// (RegisterHotKey on an id already taken would keep the old combination firing too), and
// only a non-zero value is registered again. False when nothing is registered now.
bool replaceWindowHotKey(HWND window, int id, int32_t value);
