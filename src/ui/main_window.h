#pragma once
// The launcher's main window: its class, creation, child windows and the state that the
// message and command handlers share. Main thread only.

#include <windows.h>

#include <cstdint>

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

// Child windows of the main window (the tab strip is TabStrip.Window, model/tabs.h).
struct MainWindowChildren {
    HWND StatusBar = nullptr;
    HWND Tooltip = nullptr;
    HWND ScrollBar = nullptr;
    HMENU MenuBar = nullptr;
    // The menu item under the pointer, kept for the popup launcher (WM_MENUSELECT).
    uint16_t HighlightedMenuItem = 0;
    // Last pointer position seen by WM_MOUSEMOVE (client coordinates), for cell tooltips.
    POINT LastPointer = {0, 0};
};
extern MainWindowChildren MainChildren;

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

// Client area of exactly width x height: a first SetWindowPos to that size, then a second
// one corrected by what the frame took. A negative height does nothing.
void setClientSize(HWND window, int width, int height);

// Height of the status bar's client area (0 without a status bar).
int statusBarClientHeight();

// Title of the main window (and tip of the notification-area icon) for the run mode.
const char* mainWindowTitle();

// WM_CREATE: common controls, status bar, tooltip, scroll bar, tab strip, buffers.
LRESULT onMainWindowCreate(HWND window);

// Destroys the status bar, the scroll bar and the tooltip window (shutdown).
void destroyMainChildWindows();
