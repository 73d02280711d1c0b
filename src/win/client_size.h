#pragma once
// Sizing a framed window by its client area.

#include <windows.h>

// Client area of exactly width x height: a first SetWindowPos to that size, then a second
// one corrected by what the frame took. A negative height does nothing.
void setClientSize(HWND window, int width, int height);
