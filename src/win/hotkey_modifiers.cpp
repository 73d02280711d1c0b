/*
 * Splits a packed hotkey value into modifiers and key, and rebinds a window's hotkey id by
 * releasing it before any new registration.
 */
#include "win/hotkey_modifiers.h"

#include <commctrl.h>

UINT hotkeyModifiers(int32_t value)
{
    // 0x0341 gives flags 0x03, shift and control, so MOD_SHIFT | MOD_CONTROL.
    UINT flags = (static_cast<uint32_t>(value) >> 8) & 0xFF;
    UINT modifiers = 0;
    if (flags & HOTKEYF_ALT) {
        modifiers |= MOD_ALT;
    }
    if (flags & HOTKEYF_CONTROL) {
        modifiers |= MOD_CONTROL;
    }
    if (flags & HOTKEYF_SHIFT) {
        modifiers |= MOD_SHIFT;
    }
    return modifiers;
}

bool replaceWindowHotKey(HWND window, int id, int32_t value)
{
    UnregisterHotKey(window, id);
    if ((value & 0xFFFF) == 0) {
        return false;
    }
    return RegisterHotKey(window, id, hotkeyModifiers(value), static_cast<UINT>(value) & 0xFF) != FALSE;
}
