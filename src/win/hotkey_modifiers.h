#pragma once
// Hotkey control words as RegisterHotKey's modifiers.

#include <windows.h>

#include <cstdint>

// A hotkey control word (virtual key low byte, HOTKEYF_ flags next) as RegisterHotKey's
// modifiers: HOTKEYF_ALT -> MOD_ALT, HOTKEYF_CONTROL -> MOD_CONTROL, HOTKEYF_SHIFT -> MOD_SHIFT.
UINT hotkeyModifiers(int32_t value);
