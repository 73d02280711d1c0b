#pragma once
// The main window's message table, assembled from the handlers of the window, of the parts
// above it and of the save cycle, and the window procedure that searches it.

#include <windows.h>

#include <cstddef>

#include "ui/window_messages.h"

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The handler the table holds for a message (nullptr: swallowed); false when the table has
// no entry for it ("TaskbarCreated" is answered before the table).
bool findMainMessageHandler(UINT message, MessageHandler* handler);
size_t mainMessageCount();
