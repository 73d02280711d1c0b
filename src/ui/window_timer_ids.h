#pragma once
// The numbers of the main window's timers and the tab strip's timer 2; one procedure (in
// the program's wiring) serves them all.

#include <windows.h>

constexpr UINT_PTR StartupTimerId = 0;
constexpr UINT_PTR WheelPollTimerId = 1;
constexpr UINT_PTR DesktopRedrawTimerId = 2;  // set on the tab strip
constexpr UINT_PTR PeriodicSaveTimerId = 4;
constexpr UINT_PTR AutoShutdownTimerId = 5;
constexpr UINT_PTR AutoHideTimerId = 6;
constexpr UINT_PTR WindowStateTimerId = 7;
