#pragma once
// Small pieces the general option pages share.

#include <windows.h>

#include <cstdint>

HINSTANCE optionPageInstance();
bool isTicked(HWND page, int box);
void setTicked(HWND page, int box, bool on);
// A plain check box of these pages is toggled by the page itself.
void toggleTick(HWND page, int box);
int32_t tickValue(HWND page, int box);  // 1 or 0
void enableControls(HWND page, int first, int last, bool on);
// The hotkey control's word (virtual key low byte, HOTKEYF_ flags next).
int32_t readHotKeyControl(HWND page, int control);
