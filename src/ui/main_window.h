#pragma once
// The launcher's main window: its class, creation, child windows and the state that the
// message and command handlers share. Main thread only.

#include <windows.h>

#include <cstdint>

#include "win/client_size.h"
#include "win/program_windows.h"

constexpr char MainWindowClassName[] = "ZELK_WINC";
constexpr int MainWindowLeft = 30;
constexpr int MainWindowTop = 30;
constexpr int MainClientWidth = 378;
constexpr int MainClientHeight = 330;
constexpr int StatusBarControlId = 2;
constexpr int ScrollBarLeft = 360;
constexpr int ScrollBarTop = 30;
constexpr int ScrollBarWidth = 18;
constexpr int ScrollBarHeight = 300;
constexpr int TabStripHeight = 30;

// What an automatic-shutdown request (0x8001..0x8005) asked for; read after the message loop.
struct ShutdownRequest {
    bool Requested = false;  // shut down or restart
    bool Forced = false;
    bool Restart = false;
    bool LogOff = false;
};
extern ShutdownRequest PendingShutdown;

// Registers "ZELK_WINC" with the program's window procedure and creates the window (title
// by run mode); nullptr on failure.
HWND createMainWindow(HINSTANCE instance, WNDPROC procedure);

// Height of the status bar's client area (0 without a status bar).
int statusBarClientHeight();

// Title of the main window (and tip of the notification-area icon) for the run mode.
const char* mainWindowTitle();

// WM_CREATE: common controls, status bar, tooltip, scroll bar, tab strip, buffers.
LRESULT onMainWindowCreate(HWND window);

// Destroys the status bar, the scroll bar and the tooltip window (shutdown).
void destroyMainChildWindows();
