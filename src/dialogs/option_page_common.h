#pragma once
// Small pieces the general option pages share.

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "settings/settings_tables.h"

HINSTANCE optionPageInstance();
bool isTicked(HWND page, int box);
void setTicked(HWND page, int box, bool on);
// A plain check box of these pages is toggled by the page itself.
void toggleTick(HWND page, int box);
int32_t tickValue(HWND page, int box);  // 1 or 0
// A check box that stands for one on/off setting of the Info record.
struct SwitchBox {
    int box;
    int32_t InfoRecord::*setting;
};
void fillSwitches(HWND page, const SwitchBox* switches, size_t count);
void storeSwitches(HWND page, const SwitchBox* switches, size_t count);
// Toggles the box when it is one of the switches; false otherwise.
bool toggleSwitch(HWND page, const SwitchBox* switches, size_t count, int control);
template <size_t N>
void fillSwitches(HWND page, const SwitchBox (&switches)[N]) { fillSwitches(page, switches, N); }
template <size_t N>
void storeSwitches(HWND page, const SwitchBox (&switches)[N]) { storeSwitches(page, switches, N); }
template <size_t N>
bool toggleSwitch(HWND page, const SwitchBox (&switches)[N], int control) { return toggleSwitch(page, switches, N, control); }

// A page that fills its controls when it opens, acts on button clicks and stores its
// controls when the sheet applies: one procedure serves them all.
struct PlainOptionPage {
    const int* tooltipControls;
    size_t tooltipCount;
    void (*fill)(HWND page);
    void (*onClick)(HWND page, int control);
    void (*store)(HWND page);
};
INT_PTR runPlainOptionPage(const PlainOptionPage& kind, HWND page, UINT message, WPARAM wParam, LPARAM lParam);

void enableControls(HWND page, int first, int last, bool on);
// The hotkey control's word (virtual key low byte, HOTKEYF_ flags next).
int32_t readHotKeyControl(HWND page, int control);
