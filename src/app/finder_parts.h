#pragma once
// The search, rebuild, entry editor, process monitor and about box as parts of the main
// window (commands 32, 33, 1029, 34 and 41).

#include <windows.h>

#include <cstdint>

void installFinderParts();

// The entry editor on an entry of a tab, with the refresh every dialog's caller runs.
void openEntryEditor(HWND window, int32_t tab, int32_t index);
