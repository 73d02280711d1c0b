#pragma once
// The opacity of the whole main window.

#include <windows.h>

#include <cstdint>

// The least opacity allowed; lower values leave the window opaque.
constexpr int32_t MinimumWindowAlpha = 20;

// Sets the window's opacity (20 to 255; anything lower or higher makes it opaque). False
// when the system has no layered windows or refused.
bool applyTransparency(HWND window, int32_t alpha);
