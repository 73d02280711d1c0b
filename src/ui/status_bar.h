#pragma once
// The main window's status bar: created with CreateStatusWindowA and subclassed so that
// it is drawn from its own buffer, moves between top and bottom in the user styles and
// offers its show / hide menu.

#include <windows.h>

HWND createStatusBar(HWND mainWindow);
