#pragma once
// TEMPORARY: stands for the startup-timer page of the scheduling code until that page
// joins the sheet; an empty page that carries the page's title so the sheet keeps its
// seven pages in their order. Replace with the scheduling code's page.

#include <windows.h>
#include <prsht.h>

PROPSHEETPAGEA interimStartupTimerPage(HINSTANCE instance);
