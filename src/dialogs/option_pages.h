#pragma once
// The general pages of the options sheet: "通常設定", "システム設定" and "その他". Each edits
// the settings directly and stores its controls on OK (PSN_APPLY); Cancel stores nothing.

#include <windows.h>
#include <prsht.h>

#include <cstdint>

constexpr int32_t FewestEntriesLimit = 1;
constexpr int32_t MostEntriesLimit = 999;
constexpr int32_t ShortestSaveMinutes = 5;
constexpr int32_t LongestSaveMinutes = 60;
constexpr int32_t MillisecondsPerMinute = 60000;
constexpr uint8_t LowestAlpha = 20;
constexpr int FirstLayeredVersionCode = 8;  // version codes above 7 have layered windows
constexpr UINT CacheOffNextStartMessage = 802;
constexpr UINT CacheOnNextStartMessage = 803;
constexpr UINT StartupShortcutDescription = 773;

// What the pages need from the program's wiring: the one procedure of the main window's
// timers, for the periodic save (timer 4) and the hook's timer 1.
struct OptionPageLinks {
    TIMERPROC timerProcedure = nullptr;
};
extern OptionPageLinks OptionLinks;
TIMERPROC optionTimerProcedure();  // nullptr while none is known

INT_PTR CALLBACK normalPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK systemPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK otherPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

PROPSHEETPAGEA normalPage(HINSTANCE instance);
PROPSHEETPAGEA systemPage(HINSTANCE instance);
PROPSHEETPAGEA otherPage(HINSTANCE instance);

// A number typed into a field, brought into low..high; an empty or unreadable field gives
// low. At most 31 characters are read.
int32_t clampedFieldNumber(HWND page, int field, int32_t low, int32_t high);
