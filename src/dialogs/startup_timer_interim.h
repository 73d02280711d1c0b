#pragma once
// TEMPORARY: stands for the startup-timer page of the scheduling code until that page
// joins the sheet; an empty page that carries the page's title so the sheet keeps its
// seven pages in their order. Replace with the scheduling code's page.

#include <windows.h>
#include <prsht.h>

#include <cstdint>

PROPSHEETPAGEA interimStartupTimerPage(HINSTANCE instance);
// Command 1051 hands its entry to the startup-timer page here; the page fills its path field
// from it. Nothing keeps it until that page is in the sheet.
void rememberStartupTimerEntry(int32_t tab, int32_t position);
