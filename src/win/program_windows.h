#pragma once
// The program's instance and its two top-level windows, set by start-up and read by every
// subsystem that owns a box, a menu or a child window (main thread only).

#include <windows.h>

extern HINSTANCE ProgramInstance;
extern HWND MainWindow;
extern HWND LayerDialog;
