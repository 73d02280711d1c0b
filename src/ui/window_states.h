#pragma once
// How the main window is shown, hidden, kept on top, called up at the pointer and hidden
// automatically; the bookkeeping of its place while it moves.

#include <windows.h>

// What the window states keep between messages (main thread).
struct WindowStateData {
    // The window's rectangle as it was before a call-up: updated on every move unless the
    // window stands at the pointer, and saved as the place of the current style.
    RECT Remembered = {};
    bool HasRemembered = false;
    // Serves timer 6 (the program's one timer procedure); null: WM_TIMER.
    TIMERPROC TimerProcedure = nullptr;
};
extern WindowStateData WindowStates;

// The auto-hide timer's period.
constexpr UINT AutoHidePeriod = 500;

void rememberWindowRect(HWND window);
// Left and top of the remembered rectangle; false before anything was remembered.
bool rememberedWindowPlace(POINT* leftTop);

// Shows the window, restored when minimised, active and in front.
void showMainWindow(HWND window);
// SC_CLOSE: the window and the layer view are hidden, the program keeps running.
void hideMainWindow(HWND window);

void toggleTopMost(HWND window);
void toggleMoveLock(HWND window);
void toggleSizeLock(HWND window);
// Commands 1090 and 1091: timer 6 runs exactly while automatic hiding is on.
void setAutoHide(HWND window, bool on);

// Timer 6: shows the window when the pointer enters its rectangle, hides it when the
// pointer has left and another window is in front, never while a menu or dialog is open.
void onAutoHideTick(HWND window);
// WM_KILLFOCUS: hides (auto-hide), sends a called-up window back, hides the layer view.
void onMainKillFocus(HWND window);
// WM_ACTIVATE (activation only): the layer view follows, the grid is drawn again.
void onMainActivate(HWND window, WPARAM wParam);
// WM_MOVE: the remembered rectangle, the desktop background and the layer view follow.
void onMainMove(HWND window);
// Hotkey 205: the window's top-left corner to the pointer until the next focus loss.
void callUpAtPointer(HWND window);
// Shift+1..4 (corners), Shift+W (horizontal centre), Shift+Q (vertical centre).
void placeByKey(HWND window, WPARAM key);
