#pragma once
// The startup timer on the main window: timer 0 starts the files of the run list one after
// another, each after its own delay, when the launcher was started with Windows.

#include <windows.h>

#include <cstdint>

// Start-up: sets timer 0 (every 500 ms, served by procedure) when the launcher was started
// with "/startup", runs neither in MobileMode nor in ViewMode and the list is not empty.
// Answers whether the timer was set. It is set once per run of the launcher.
bool startStartupTimer(HWND window, bool fromStartupSwitch, TIMERPROC procedure);
// One tick of timer 0.
void onStartupTimer(HWND window);

constexpr UINT StartupTimerInterval = 500;
constexpr UINT StartupQuestionMessage = 892;
