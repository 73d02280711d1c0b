#pragma once
// The program's instance, its two top-level windows and the main window's children, set by
// start-up and read by every subsystem that owns a box, a menu or a child window, and by
// the grid that draws around them (main thread only).

#include <windows.h>

#include <cstdint>

extern HINSTANCE ProgramInstance;
extern HWND MainWindow;
extern HWND LayerDialog;

// Child windows of the main window (the tab strip is TabStrip.Window, ui/tab_strip.h).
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
